#pragma once

// Every action, for code that builds animations.
#include "engine/action/Composite.h"
#include "engine/action/Easing.h"
#include "engine/action/Instant.h"
#include "engine/action/Tween.h"
