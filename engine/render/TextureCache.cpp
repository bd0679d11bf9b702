/*
 * Loads pictures into textures, keeps them by full path, and has threads decode what is preloaded
 * or awaited. addImage tries the cached textures, then the preloads that have arrived, then an
 * awaited texture of the measured size, and decodes on the spot when none of these works. A
 * preload moves from m_decoding to m_arrivals when its worker reports, and handOver turns arrivals
 * into textures within a byte budget. finishAwaited fills the awaited textures when one is about
 * to go to GL. A thread's job works on its Decode, whose claimed flag settles who decodes it.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <ranges>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Worker.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// handOver and takeArrived send full keys through here again, so a full path has to come back
// unchanged.
std::string fullKey(const std::string& key) { return FileUtils::shared().fullPathForFilename(key); }

}  // namespace

// One file for the thread. Whoever claims it first decodes it: the thread, or the main thread that needs it now.
struct TextureCache::Decode {
    std::string file;
    PixelFormat format;
    std::optional<std::string> bytes{};  // read already, when the texture is awaited
    std::atomic<bool> claimed = false;
    // Set before finished, and read after done or in the worker's report; that order stands in for
    // a lock.
    std::optional<PackedImage> packed{};
    std::promise<void> finished{};
    std::shared_future<void> done = finished.get_future().share();
};

// A file read already is decoded quietly: the main thread logs it when it needs it.
std::optional<PackedImage> TextureCache::packedOf(const Decode& decode) {
    auto image = decode.bytes ? Image::decode(*decode.bytes) : Image::load(decode.file);
    return image ? std::optional(PackedImage::pack(*image, decode.format)) : std::nullopt;
}

Texture* TextureCache::addImage(const std::string& file, PixelFormat format) {
    if (Texture* texture = textureForKey(file)) return texture;
    const std::string key = fullKey(file);
    if (takeArrived(key)) return textureForKey(file);
    if (Texture* texture = await(file, key, format)) return texture;
    if (takeEarly(key)) return textureForKey(file);
    ++m_decodedAtOnce;
    auto image = Image::load(file);
    return image ? addImage(*image, file, format) : nullptr;
}

Texture* TextureCache::addImage(const Image& image, const std::string& key, PixelFormat format) {
    Cached& cached = m_textures[fullKey(key)];
    // The first texture under a key stays: a later picture or format for it is ignored.
    if (!cached.texture) cached.texture = Texture::create(image, format);
    return use(cached);
}

Texture* TextureCache::addImage(PackedImage packed, const std::string& key) {
    Cached& cached = m_textures[fullKey(key)];
    if (!cached.texture) {
        cached.texture = Texture::create(std::move(packed));
        if (m_uploading && SDL_GL_GetCurrentContext()) cached.texture->upload();
    }
    return use(cached);
}

Texture* TextureCache::textureForKey(const std::string& key) const {
    auto found = m_textures.find(fullKey(key));
    return found == m_textures.end() ? nullptr : use(found->second);
}

Texture* TextureCache::use(const Cached& cached) const {
    // A running number rather than a time: the smallest is the least recently asked for.
    cached.used = ++m_uses;
    return cached.texture.get();
}

void TextureCache::preloadImages(const std::vector<std::string>& files, PixelFormat format) {
    for (const std::string& file : files) {
        std::string key = fullKey(file);
        if (m_textures.contains(key) || m_decoding.contains(key) ||
            std::ranges::find(m_arrivals, key, &Arrival::key) != m_arrivals.end())
            continue;
        auto decode = std::make_shared<Decode>(file, format);
        m_decoding.emplace(key, decode);
        submit(decode, [self = WeakRef<TextureCache>(this), key, decode] {
            if (!self) return;
            // Unless the main thread took it when it needed it.
            auto found = self->m_decoding.find(key);
            // The same key may have been taken and then preloaded afresh, so the entry must hold
            // this very Decode.
            if (found != self->m_decoding.end() && found->second == decode) {
                self->m_decoding.erase(found);
                if (decode->packed && !self->m_textures.contains(key))
                    self->m_arrivals.push_back({key, std::move(*decode->packed)});
            }
            // Runs after a failed decode too, since that may be the last one that whenPreloaded
            // waits for.
            self->handOver();
        });
    }
}

// Preloads go in order on a thread of their own; what a frame awaits is shared among the others.
void TextureCache::submit(const std::shared_ptr<Decode>& decode, Worker::Step report) {
    // An empty report marks an awaited picture; those go round the kDecoders threads in turn.
    RefPtr<Worker>& decoder = report ? m_preloader : m_decoders[m_nextDecoder++ % kDecoders];
    if (!decoder) decoder = RefPtr<Worker>::adopt(new Worker);
    decoder->submit(
        [decode] {
            // A picture claimed elsewhere is skipped, but finished is still set so that no waiter
            // hangs.
            if (!decode->claimed.exchange(true)) decode->packed = packedOf(*decode);
            decode->finished.set_value();
        },
        report ? std::move(report) : [] {});
}

Texture* TextureCache::await(const std::string& file, const std::string& key, PixelFormat format) {
    auto bytes = FileUtils::shared().getFileData(file);
    auto size = bytes ? Image::measure(*bytes) : std::nullopt;
    // Null sends addImage on to takeEarly and then to a plain load.
    if (!size) return nullptr;
    std::shared_ptr<Decode> decode;
    if (auto decoding = m_decoding.find(key); decoding != m_decoding.end()) {
        // In the format it is being packed in.
        decode = decoding->second;
        // Taken out of m_decoding so that the preload's report does not queue it as an arrival as
        // well.
        m_decoding.erase(decoding);
    } else {
        decode = std::make_shared<Decode>(file, format, std::move(bytes));
        submit(decode, {});
    }
    // The Decode's format counts, not the one asked for: fill would answer a mismatch with zeros.
    Texture* texture = Texture::createAwaited(size->first, size->second, decode->format);
    m_awaited.push_back({texture, decode});
    m_textures[key].texture = texture;
    return textureForKey(file);
}

void TextureCache::finishAwaited() {
    std::vector<Awaited> awaited = std::exchange(m_awaited, {});
    std::erase_if(awaited, [](const Awaited& each) { return !each.texture; });
    std::vector<std::optional<PackedImage>> packed(awaited.size());
    std::vector<bool> here(awaited.size());
    // The main thread decodes those that no thread has begun, from the last, while the threads go on from the first.
    for (std::size_t i = awaited.size(); i-- > 0;) {
        if (awaited[i].decode->claimed.exchange(true)) continue;
        ++m_decodedAtOnce;
        here[i] = true;
        packed[i] = packedOf(*awaited[i].decode);
    }
    for (std::size_t i = 0; i < awaited.size(); ++i) {
        const Decode& decode = *awaited[i].decode;
        if (!here[i]) {
            // Waiting comes last: of four pictures with threads on the first two, the main thread
            // decodes the fourth and the third, then waits.
            decode.done.wait();
            packed[i] = std::move(awaited[i].decode->packed);
        }
        if (!packed[i] && decode.bytes) logError("picture {} is damaged", decode.file);
        awaited[i].texture->fill(std::move(packed[i]).value_or(PackedImage{}));
    }
}

void TextureCache::handOver() {
    Scheduler* scheduler = Scheduler::main();
    if (std::exchange(m_budgetUpdate, scheduler->updateCount()) != scheduler->updateCount()) m_bytesThisFrame = 0;
    // The first picture of an update goes through whatever its size, or one above kBytesPerFrame
    // would block the queue for good.
    while (!m_arrivals.empty() &&
           (m_bytesThisFrame == 0 || m_bytesThisFrame + m_arrivals.front().packed.bytes.size() <= kBytesPerFrame)) {
        Arrival& next = m_arrivals.front();
        // At least 1, so that an empty picture uses up that exemption too.
        m_bytesThisFrame += std::max<std::size_t>(1, next.packed.bytes.size());
        addImage(std::move(next.packed), next.key);
        m_arrivals.pop_front();
    }
    callBackIfPreloaded();
    // Asked after the callbacks, which may themselves change the arrivals or the schedule.
    const bool scheduled = scheduler->isScheduled(this, &TextureCache::handOver);
    if (m_arrivals.empty() && scheduled) scheduler->unschedule(this, &TextureCache::handOver);
    if (!m_arrivals.empty() && !scheduled) scheduler->schedule({this, &TextureCache::handOver}, 0);
}

void TextureCache::whenPreloaded(Callback<> done) {
    m_waiting.push_back(std::move(done));
    callBackIfPreloaded();
}

void TextureCache::callBackIfPreloaded() {
    if (!m_decoding.empty() || !m_arrivals.empty()) return;
    // The list is emptied before the calls, so a callback may register another one.
    for (const Callback<>& done : std::exchange(m_waiting, {})) done();
}

bool TextureCache::takeArrived(const std::string& key) {
    auto arrived = std::ranges::find(m_arrivals, key, &Arrival::key);
    if (arrived == m_arrivals.end()) return false;
    addImage(std::move(arrived->packed), key);
    m_arrivals.erase(arrived);
    return true;
}

bool TextureCache::takeEarly(const std::string& key) {
    auto decoding = m_decoding.find(key);
    if (decoding == m_decoding.end()) return false;
    std::shared_ptr<Decode> decode = decoding->second;
    m_decoding.erase(decoding);
    // False from the exchange means that no thread had begun: the claim makes the worker skip it,
    // and addImage decodes it itself.
    if (!decode->claimed.exchange(true)) return false;
    decode->done.wait();
    if (!decode->packed) return false;
    addImage(std::move(*decode->packed), key);
    decode->packed.reset();
    return true;
}

// Whoever still holds the texture keeps it, and the next addImage then makes a second one.
void TextureCache::removeTextureForKey(const std::string& key) { m_textures.erase(fullKey(key)); }

void TextureCache::keep(const std::vector<std::string>& files) {
    for (const std::string& file : files) m_kept.insert(fullKey(file));
}

bool TextureCache::isIdle(const std::string& key, const Cached& cached) const {
    // A count of 1 is the cache's own reference.
    return cached.texture->retainCount() == 1 && !m_kept.contains(key);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_textures, [this](const auto& entry) { return isIdle(entry.first, entry.second); });
}

void TextureCache::removeUnusedTextures(std::size_t bytes) {
    if (Texture::totalBytes() <= bytes) return;
    std::vector<std::pair<std::uint64_t, std::string>> idle;
    for (const auto& [key, cached] : m_textures)
        if (isIdle(key, cached)) idle.emplace_back(cached.used, key);
    std::sort(idle.begin(), idle.end());
    // Least recently used first: with a limit of 10 MB, a total of 14 and idle textures of 3, 2
    // and 5, the first two go. The total counts textures outside this cache too, so it may stay
    // above the limit.
    for (const auto& [used, key] : idle) {
        if (Texture::totalBytes() <= bytes) break;
        m_textures.erase(key);
    }
}

std::string TextureCache::summary() const {
    std::size_t bytes = 0;
    // Counts the cached textures alone, unlike Texture::totalBytes; the KB are rounded down.
    for (const auto& [key, cached] : m_textures) bytes += cached.texture->getBytes();
    return fmt::format("{} cached textures, {} KB", m_textures.size(), bytes / 1024);
}

}  // namespace engine
