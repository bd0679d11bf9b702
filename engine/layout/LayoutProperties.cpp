/*
 * Computes lengths in points from a share of the parent and an offset, and gives texts either as
 * they stand or localized, as the value's first number tells.
 */
#include "engine/layout/LayoutProperties.h"

#include "engine/layout/LayoutReader.h"

namespace engine {

std::optional<float> LayoutProperties::length(std::string_view name, Axis axis) const {
    auto value = find<Point>(name);
    if (!value) return std::nullopt;
    // In a parent 200 wide, (0.5, -10) gives 0.5 * 200 - 10 = 90.
    return value->x * (axis == Axis::kHorizontal ? m_parentSize.width : m_parentSize.height) + value->y;
}

std::optional<float> LayoutProperties::extent(Axis axis) const {
    bool horizontal = axis == Axis::kHorizontal;
    auto low = length(horizontal ? "left" : "bottom", axis), high = length(horizontal ? "right" : "top", axis);
    // Both edges together win over a width or height: in a parent 200 wide, a left of 20 and a
    // right of 30 leave 150. Edges that cross give 0.
    if (low && high) return std::max(0.f, (horizontal ? m_parentSize.width : m_parentSize.height) - *low - *high);
    return length(horizontal ? "width" : "height", axis);
}

Size LayoutProperties::size(Size fallback) const {
    return {extent(Axis::kHorizontal).value_or(fallback.width), extent(Axis::kVertical).value_or(fallback.height)};
}

std::string LayoutProperties::textOf(const LayoutValue& value) const {
    bool isKey = value.numbers[0] != 0;
    return isKey ? m_reader.localize(value.text) : value.text;
}

}  // namespace engine
