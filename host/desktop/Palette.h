/*
 * Gives the panels one shared set of colours. Those with a fourth number are opaque at 255 and
 * serve as fills; the three-part ones colour text.
 */
#pragma once

#include "engine/base/Color.h"

// The look of the desktop's own panels.
namespace host::palette {

inline constexpr engine::Color4B kNight{12, 17, 33, 255};
inline constexpr engine::Color4B kSlate{28, 37, 60, 255};
inline constexpr engine::Color4B kEmber{110, 44, 22, 255};
inline constexpr engine::Color4B kGold{240, 190, 90, 255};
inline constexpr engine::Color4B kSelection{70, 110, 190, 255};
inline constexpr engine::Color3B kParchment{244, 236, 216};
inline constexpr engine::Color3B kFaint{150, 162, 190};

}  // namespace host::palette
