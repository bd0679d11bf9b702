/*
 * Turns <Timeline> and <Keys> tags into the timelines of a document and the tracks of its
 * elements. Tracks and successors refer to a timeline by its index in document.timelines, so
 * declareTimelines() has to run over the whole tree before addTracks() looks a name up, and the
 * list must not be reordered afterwards.
 */
#include "tools/pack/layout/Timelines.h"

#include "tools/pack/layout/Values.h"

namespace pack {
namespace {

using engine::LayoutDocument;

void gather(const Tag& tag, std::vector<Tag>& timelines) {
    if (tag.name == "Timeline") timelines.push_back(tag);
    for (const Tag& child : tag.children) gather(child, timelines);
}

int indexOf(const std::string& name, const LayoutDocument& document) {
    auto found = std::ranges::find(document.timelines, name, &LayoutDocument::Timeline::name);
    return found == document.timelines.end() ? -1 : found - document.timelines.begin();
}

int requireTimeline(const std::string& name, const Place& place, const LayoutDocument& document) {
    if (indexOf(name, document) < 0) place.fail("there is no timeline \"{}\"", name);
    return indexOf(name, document);
}

// The attribute's name decides how the value is read. Unused places of the four are zero: opacity
// 200 gives 200, 0, 0, 0.
Numbers parseKeyValue(const Attribute& value, const Styles& styles) {
    if (value.name == "move" || value.name == "scale") return parsePair(value);
    if (value.name == "rotation" || value.name == "opacity") return {parseNumber(value)};
    if (value.name == "visible") return {float(parseFlag(value))};
    if (value.name == "color") return parseColor(value, styles);
    value.place.fail("<Keys> takes no {}=", value.name);
}

}  // namespace

void declareTimelines(const Tag& root, LayoutDocument& document) {
    // Copies, so that taking attributes off them leaves the tree as it was.
    std::vector<Tag> tags;
    gather(root, tags);
    // Resolved only after all timelines are declared, because next= may name a later one.
    std::map<int, Attribute> successors;
    for (Tag& tag : tags) {
        std::string name = tag.require("name");
        // A repeated declaration is skipped before its other attributes are read, so they are not
        // checked either.
        if (indexOf(name, document) >= 0) continue;
        int id = document.timelines.size();
        auto duration = tag.take("duration");
        document.timelines.push_back({name, duration ? parseNumber(*duration) : 0});
        if (auto automatic = tag.take("auto"); automatic && parseFlag(*automatic)) {
            if (document.autoPlay >= 0) tag.place.fail("only one timeline can start by itself");
            document.autoPlay = id;
        }
        if (auto next = tag.take("next")) successors[id] = *next;
        // Everything valid has been taken by now, so whatever is left is unknown.
        if (!tag.attributes.empty()) tag.place.fail("<Timeline> takes no {}=", tag.attributes.front().name);
    }
    for (auto& [id, next] : successors) document.timelines[id].next = requireTimeline(next.value, next.place, document);
}

void addTracks(Tag keys, const Styles& styles, LayoutDocument& document, engine::LayoutElement& element) {
    int timeline = requireTimeline(keys.require("in"), keys.place, document);
    auto ease = keys.take("ease");
    // Stored as the word's index: "out" gives 2, and leaving ease= out is the same as "linear".
    int easing = ease ? parseChoice(*ease, "linear in out inOut") : 0;
    // "in" and "ease" are gone, so each attribute left is a track of its own.
    for (const Attribute& attribute : keys.attributes) {
        engine::LayoutTrack track{timeline, attribute.name, easing, {}};
        for (const std::string& key : splitWords(attribute.value)) {
            // move="0:0,0 0.5:10,20" gives a key at 0 with 0, 0 and one at 0.5 with 10, 20. Blanks
            // separate keys, so a pair can't contain one.
            std::size_t colon = key.find(':');
            if (colon == key.npos) attribute.place.fail("{}: expected time:value, not \"{}\"", attribute.name, key);
            float time = parseNumber({attribute.place, attribute.name, key.substr(0, colon)});
            // Equal times pass, which allows two values at one moment.
            if (!track.keys.empty() && time < track.keys.back().time) attribute.place.fail("keys go back in time");
            track.keys.push_back(
                {time, parseKeyValue({attribute.place, attribute.name, key.substr(colon + 1)}, styles)});
            // Only ever lengthens: a declared duration of 1 with a key at 1.5 becomes 1.5, while a
            // longer declared one stays.
            document.timelines[timeline].duration = std::max(document.timelines[timeline].duration, time);
        }
        element.tracks.push_back(std::move(track));
    }
}

}  // namespace pack
