#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

class Worker;

// Holds textures by their file's full path, or by any other key. A key that is present keeps its texture and format.
class TextureCache : public Object {
public:
    static TextureCache* shared() { return singleton<TextureCache>(); }

    // Null, with a logged error, for a missing or damaged file.
    Texture* addImage(const std::string& file, PixelFormat format = Texture::getDefaultPixelFormat());
    Texture* addImage(const Image& image, const std::string& key,
                      PixelFormat format = Texture::getDefaultPixelFormat());
    // Sent to GL at once while frames are drawn and a GL context is current.
    Texture* addImage(PackedImage packed, const std::string& key);
    Texture* textureForKey(const std::string& key) const;
    // Decodes and packs the files on a thread of the cache's own, so that a screen about to be built finds its
    // pictures ready. They come in a few a frame, within a budget of bytes. A file asked for before its turn is
    // added at once: decoded here if the thread has not begun it, else taken from the thread when it is done. Files
    // already in or on their way are skipped; a missing one is logged.
    void preloadImages(const std::vector<std::string>& files, PixelFormat format = Texture::getDefaultPixelFormat());
    // Calls back once every picture on its way has come in; at once when none is.
    void whenPreloaded(Callback<> done);
    // How many files were decoded when asked for, read ahead by nothing or not yet begun by the thread: each one a
    // stall of the frame that asked.
    std::uint64_t decodedAtOnce() const { return m_decodedAtOnce; }
    // The bytes of pictures handed over in one frame; at least one picture goes each frame.
    static constexpr std::size_t kBytesPerFrame = 4 << 20;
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
    RefPtr<Worker> m_decoder;
    std::vector<Callback<>> m_waiting;
    std::uint64_t m_budgetUpdate = 0;  // the scheduler's update that the bytes below count in
    std::size_t m_bytesThisFrame = 0;
    std::uint64_t m_decodedAtOnce = 0;
    bool m_uploading = true;
};

}  // namespace engine
