#pragma once

#include "engine/base/Geometry.h"

// What every screen is laid out for, in points.
inline constexpr engine::Size kDesignSize{640, 960};

// A font size that was chosen for a window whose shorter side is 320, as a whole number for this window.
float scaledFontSize(float size);
