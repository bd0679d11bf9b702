/*
 * Turns a layout into bytes and back: a magic word, then the fields in a fixed order, with a count
 * ahead of each text, map and list. One template names the fields of each struct, and the codec
 * passed to it writes or reads them, calling the template again for nested structs. Decoding goes
 * on to the end and checks the reader's state once there, so damaged bytes give nothing instead of
 * half a document.
 */
#include "engine/layout/LayoutDocument.h"

#include <cmath>

#include "engine/base/ByteReader.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "TLY1";
constexpr int kDeepestTree = 64;

// Encoder and Decoder walk the same fields, so the two directions cannot drift apart.
template <class Codec, class T>
void fields(Codec& codec, T& item) {
    using Plain = std::remove_const_t<T>;
    // The order of the arguments is the order in the bytes. After a change here, layouts that were
    // encoded before can no longer be read.
    if constexpr (std::is_same_v<Plain, LayoutValue>) {
        codec(item.text, item.numbers);
    } else if constexpr (std::is_same_v<Plain, LayoutTrack::Key>) {
        codec(item.time, item.value);
    } else if constexpr (std::is_same_v<Plain, LayoutTrack>) {
        codec(item.timeline, item.property, item.easing, item.keys);
    } else if constexpr (std::is_same_v<Plain, LayoutElement>) {
        codec(item.type, item.values, item.tracks, item.children);
    } else if constexpr (std::is_same_v<Plain, LayoutDocument::Timeline>) {
        codec(item.name, item.duration, item.next);
    } else if constexpr (std::is_same_v<Plain, LayoutDocument>) {
        codec(item.root, item.timelines, item.autoPlay);
    } else {
        // Only the arrays of numbers are left. Their length is fixed, so no count is written.
        for (auto& number : item) codec(number);
    }
}

struct Encoder {
    std::string bytes{kMagic};

    void operator()(const auto&... items) { (put(items), ...); }

    void put(int number) { appendBytes(bytes, number); }
    void put(float number) { appendBytes(bytes, number); }
    void put(const std::string& text) {
        put(static_cast<int>(text.size()));
        bytes += text;
    }
    void put(const LayoutValues& values) {
        put(static_cast<int>(values.size()));
        for (const auto& [name, value] : values) (*this)(name, value);
    }
    template <class T>
    void put(const std::vector<T>& items) {
        put(static_cast<int>(items.size()));
        for (const T& item : items) put(item);
    }
    // Takes the types that have no overload above; fields() then calls back with their parts.
    void put(const auto& item) { fields(*this, item); }
};

struct Decoder {
    ByteReader reader;
    int depth = 0;

    void operator()(auto&... items) { (get(items), ...); }

    void get(int& number) { number = reader.read<int>(); }
    void get(float& number) {
        number = reader.read<float>();
        // An infinity or NaN counts as damage, so users of a decoded document may rely on finite
        // numbers.
        if (!std::isfinite(number)) reader.fail();
    }
    void get(std::string& text) { text = reader.readBytes(reader.read<unsigned>()); }
    void get(LayoutValues& values) {
        // Asks for ok() on each round, as a damaged count may claim billions of entries. A name
        // that comes twice keeps its later value.
        for (auto count = reader.read<unsigned>(); count > 0 && reader.ok(); --count) {
            std::string name;
            get(name);
            get(values[name]);
        }
    }
    template <class T>
    void get(std::vector<T>& items) {
        // Bounds the recursion, which damaged bytes could otherwise drive until the stack runs
        // out. Every list counts: the root's children are at depth 1, a child's tracks at 2 and
        // the keys of those at 3.
        if (++depth > kDeepestTree) reader.fail();
        for (auto count = reader.read<unsigned>(); count > 0 && reader.ok(); --count) get(items.emplace_back());
        --depth;
    }
    void get(auto& item) { fields(*this, item); }
};

}  // namespace

std::string LayoutDocument::encode() const {
    Encoder encoder;
    encoder(*this);
    return encoder.bytes;
}

std::optional<LayoutDocument> LayoutDocument::decode(std::string_view bytes) {
    if (!bytes.starts_with(kMagic)) return std::nullopt;
    Decoder decoder{ByteReader(bytes.substr(kMagic.size()))};
    LayoutDocument document;
    decoder(document);
    // Bytes left over are damage too, even when each field was read well.
    if (!decoder.reader.ok() || !decoder.reader.rest().empty()) return std::nullopt;
    return document;
}

}  // namespace engine
