#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Worker.h"
#include "engine/render/Texture.h"

namespace engine {

// Holds textures by their file's full path, or by any other key. A key that is present keeps its texture and format.
class TextureCache : public Object {
public:
    static TextureCache* shared() { return singleton<TextureCache>(); }

    // Null, with a logged error, for a missing or damaged file. A PNG or JPEG that is not in comes at once with the
    // size that its header gives, and is decoded on the threads, in step with the others asked for in the same frame,
    // until the frame is drawn (`finishAwaited`); one whose pixels then prove damaged is logged and stays clear.
    Texture* addImage(const std::string& file, PixelFormat format = Texture::getDefaultPixelFormat());
    Texture* addImage(const Image& image, const std::string& key,
                      PixelFormat format = Texture::getDefaultPixelFormat());
    // Sent to GL at once while frames are drawn and a GL context is current.
    Texture* addImage(PackedImage packed, const std::string& key);
    Texture* textureForKey(const std::string& key) const;
    // Gives the textures asked for since the last call their pixels, helping the threads decode them. The frame calls
    // it before it draws, and so does a texture that is drawn before then.
    void finishAwaited();
    // Decodes and packs the files on a thread of the cache's own, so that a screen about to be built finds its
    // pictures ready. They come in a few a frame, within a budget of bytes. A file asked for before its turn is
    // awaited, in the format it is packed in, as one that was never read ahead. Files
    // already in or on their way are skipped; a missing one is logged.
    void preloadImages(const std::vector<std::string>& files, PixelFormat format = Texture::getDefaultPixelFormat());
    // Calls back once every picture on its way has come in; at once when none is.
    void whenPreloaded(Callback<> done);
    // How many files the main thread decoded itself: asked for when their header could not be read, or not yet begun
    // by a thread when the frame was drawn.
    std::uint64_t decodedAtOnce() const { return m_decodedAtOnce; }
    // The bytes of pictures handed over in one frame; at least one picture goes each frame.
    static constexpr std::size_t kBytesPerFrame = 4 << 20;
    // The threads that decode what a frame awaits.
    static constexpr unsigned kDecoders = 3;
    // Set while frames are drawn, so that pictures that come in are uploaded as they come.
    void setUploading(bool uploading) { m_uploading = uploading; }

    // Pictures that the two calls below never drop once they are in: for a page that must show at once whenever it
    // comes, however long it has not been shown, such as a battle's loading page.
    void keep(const std::vector<std::string>& files);

    void removeTextureForKey(const std::string& key);
    // Drops those that nothing else holds and that are not kept.
    void removeUnusedTextures();
    // Drops those that nothing else holds and that are not kept, the least recently used first, until the living
    // textures take at most `bytes`.
    void removeUnusedTextures(std::size_t bytes);
    void removeAllTextures() { m_textures.clear(); }

    // One line for the log: how many textures, and their size.
    std::string summary() const;

private:
    struct Decode;
    struct Arrival {
        std::string key;
        PackedImage packed;
    };
    // Adds what the frame's budget allows, and comes back next frame for the rest.
    void handOver();
    struct Awaited {
        WeakRef<Texture> texture;
        std::shared_ptr<Decode> decode;
    };
    static std::optional<PackedImage> packedOf(const Decode& decode);
    // With a report for a preload, else for an awaited texture.
    void submit(const std::shared_ptr<Decode>& decode, Worker::Step report);
    // An awaited texture for the file, or null when its header cannot be read.
    Texture* await(const std::string& file, const std::string& key, PixelFormat format);
    // Adds a picture that has come in but waits for its frame.
    bool takeArrived(const std::string& key);
    // Adds a picture that is on its way, if it is one; false when the caller must decode it.
    bool takeEarly(const std::string& key);
    void callBackIfPreloaded();

    struct Cached {
        RefPtr<Texture> texture;
        mutable std::uint64_t used = 0;  // the count of uses when it was last added or looked up
    };
    Texture* use(const Cached& cached) const;
    bool isIdle(const std::string& key, const Cached& cached) const;

    std::unordered_map<std::string, Cached> m_textures;
    std::unordered_set<std::string> m_kept;
    mutable std::uint64_t m_uses = 0;
    std::deque<Arrival> m_arrivals;                                       // decoded, waiting for their frame
    std::unordered_map<std::string, std::shared_ptr<Decode>> m_decoding;  // on the thread
    RefPtr<Worker> m_preloader;
    std::array<RefPtr<Worker>, kDecoders> m_decoders;
    std::size_t m_nextDecoder = 0;
    std::vector<Awaited> m_awaited;
    std::vector<Callback<>> m_waiting;
    std::uint64_t m_budgetUpdate = 0;  // the scheduler's update that the bytes below count in
    std::size_t m_bytesThisFrame = 0;
    std::uint64_t m_decodedAtOnce = 0;
    bool m_uploading = true;
};

}  // namespace engine
