/*
 * Picks a compression for a reply body and applies it. The content type is checked first, then the
 * client's list is searched for brotli and after that for gzip. A compressor that fails yields
 * nothing, so the choice moves on to the next one and at last to no result, which tells the caller
 * to send the body as it is.
 */
#include "tools/server/Encoding.h"

#include <brotli/encode.h>
#include <zlib.h>

#include <algorithm>

namespace server {
namespace {

// Brotli's and zlib's quickest: the replies cross the loopback, where their size hardly counts.
constexpr int kBrotliQuality = 1, kGzipLevel = 1;

// Strips spaces alone, and returns a view into the same text, so nothing is copied.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Whether the list names the encoding without ruling it out by a weight of 0.
bool accepts(std::string_view accepted, std::string_view name) {
    // The first item with the name decides. In "gzip;q=0, br" gzip is refused and br accepted;
    // "q=0.5" has a digit above 0 and so counts as accepted. Names must match exactly, and "*"
    // stands for nothing here.
    while (!accepted.empty()) {
        const std::size_t comma = std::min(accepted.find(','), accepted.size());
        std::string_view item = accepted.substr(0, comma), weight;
        // The last item has no comma, so the minimum empties the list and ends the loop.
        accepted.remove_prefix(std::min(comma + 1, accepted.size()));
        if (const std::size_t semicolon = item.find(';'); semicolon != item.npos) {
            weight = trimmed(item.substr(semicolon + 1));
            item = item.substr(0, semicolon);
        }
        if (trimmed(item) == name)
            return !(weight.starts_with("q=0") && weight.find_first_of("123456789") == weight.npos);
    }
    return false;
}

// Tested by prefix, so a type with a charset after it still matches.
bool shrinks(std::string_view type) { return type.starts_with("text/") || type.starts_with("application/json"); }

std::optional<std::string> brotli(std::string_view body) {
    std::string out(BrotliEncoderMaxCompressedSize(body.size()), '\0');
    // Goes in as the room available and comes back as the length written.
    std::size_t size = out.size();
    if (out.empty() || !BrotliEncoderCompress(kBrotliQuality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, body.size(),
                                              reinterpret_cast<const std::uint8_t*>(body.data()), &size,
                                              reinterpret_cast<std::uint8_t*>(out.data()))) {
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

std::optional<std::string> gzip(std::string_view body) {
    z_stream stream{};
    constexpr int kGzipWindow = 15 + 16;  // the largest window, with a gzip header
    if (deflateInit2(&stream, kGzipLevel, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
    // With deflateBound's worst case as room, a single call with Z_FINISH can take the whole body.
    std::string out(deflateBound(&stream, body.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = uInt(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(stream.total_out);
    // Comes before the check of done, so that zlib's memory is freed on failure too.
    deflateEnd(&stream);
    if (!done) return std::nullopt;
    return out;
}

}  // namespace

std::optional<Encoded> encoded(std::string_view body, std::string_view type, std::string_view accepted) {
    if (!shrinks(type)) return std::nullopt;
    std::optional<std::string> packed;
    if (accepts(accepted, "br") && (packed = brotli(body))) return Encoded{"br", std::move(*packed)};
    if (accepts(accepted, "gzip") && (packed = gzip(body))) return Encoded{"gzip", std::move(*packed)};
    return std::nullopt;
}

}  // namespace server
