/*
 * Scales by the window's shorter side and drops the fraction: size 20 on a 750 by 1334 window
 * gives 46.875, so 46.
 */
#include "components/DesignSize.h"

#include <algorithm>

#include "engine/scene/Director.h"

float scaledFontSize(float size) {
    const engine::Size window = engine::Director::shared()->getWinSize();
    return std::trunc(size * std::min(window.width, window.height) / 320);
}
