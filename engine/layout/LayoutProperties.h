#pragma once

#include <algorithm>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/layout/LayoutDocument.h"

namespace engine {

class LayoutReader;

enum class Axis { kHorizontal, kVertical };

// The properties of one element, read as the types that its loader wants.
class LayoutProperties {
public:
    LayoutProperties(const LayoutValues& values, Size parentSize, LayoutReader& reader)
        : m_values(values), m_parentSize(parentSize), m_reader(reader) {}

    LayoutReader& reader() const { return m_reader; }
    // What percentages are taken of.
    Size parentSize() const { return m_parentSize; }
    bool has(std::string_view name) const { return m_values.contains(name); }

    // T is a text, flag, number, enumeration, Point, Size, Color3B, Color4B or LayoutValue.
    template <class T>
    std::optional<T> find(std::string_view name) const {
        auto found = m_values.find(name);
        return found == m_values.end() ? std::nullopt : std::optional(convert<T>(found->second));
    }
    template <class T>
    T get(std::string_view name, T fallback = {}) const {
        return find<T>(name).value_or(fallback);
    }
    // A property hook: calls the setter with the value, in its parameter's type, when the element has the property.
    template <class Target, class Base, class Value>
    void apply(std::string_view name, Target* target, void (Base::*setter)(Value)) const {
        if (auto value = find<std::remove_cvref_t<Value>>(name)) (target->*setter)(*value);
    }

    // In points.
    std::optional<float> length(std::string_view name, Axis axis) const;
    // The width or height, given as such or by two opposite edges.
    std::optional<float> extent(Axis axis) const;
    bool hasSize() const { return extent(Axis::kHorizontal) || extent(Axis::kVertical); }
    // With the fallback's side for one that is not given.
    Size size(Size fallback = {}) const;

private:
    std::string textOf(const LayoutValue& value) const;

    template <class T>
    T convert(const LayoutValue& value) const {
        const auto& [a, b, c, d] = value.numbers;
        auto byte = [](float channel) { return std::uint8_t(std::clamp(channel, 0.f, 255.f)); };
        if constexpr (std::is_same_v<T, LayoutValue>) {
            return value;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return textOf(value);
        } else if constexpr (std::is_same_v<T, Point> || std::is_same_v<T, Size>) {
            return {a, b};
        } else if constexpr (std::is_same_v<T, Color3B>) {
            return {byte(a), byte(b), byte(c)};
        } else if constexpr (std::is_same_v<T, Color4B>) {
            return {byte(a), byte(b), byte(c), byte(d)};
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            return byte(a);
        } else if constexpr (std::is_floating_point_v<T>) {
            return a;
        } else {
            return static_cast<T>(static_cast<int>(std::clamp(a, -2e9f, 2e9f)));
        }
    }

    const LayoutValues& m_values;
    Size m_parentSize;
    LayoutReader& m_reader;
};

}  // namespace engine
