#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The compiled form of a layout, shared with the packer.
namespace engine {

// A text, or up to four numbers: a flag or choice, a point, a colour's channels, or a length as (share of the parent,
// points).
struct LayoutValue {
    std::string text;
    std::array<float, 4> numbers{};
};

// Names go by their length first, which settles most of a look-up's comparisons without reading them.
struct ShorterFirst {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};

using LayoutValues = std::map<std::string, LayoutValue, ShorterFirst>;

// The keys of one property in one timeline, in the order of their times.
struct LayoutTrack {
    struct Key {
        float time = 0;
        std::array<float, 4> value{};
    };

    int timeline = 0;
    std::string property;
    int easing = 0;  // an Easing
    std::vector<Key> keys;
};

struct LayoutElement {
    std::string type;
    LayoutValues values;
    std::vector<LayoutTrack> tracks;
    std::vector<LayoutElement> children;
};

struct LayoutDocument {
    struct Timeline {
        std::string name;
        float duration = 0;
        int next = -1;
    };

    LayoutElement root;
    std::vector<Timeline> timelines;  // a timeline's id is its index
    int autoPlay = -1;

    std::string encode() const;
    // Nothing for bytes that are no whole layout.
    static std::optional<LayoutDocument> decode(std::string_view bytes);
};

}  // namespace engine
