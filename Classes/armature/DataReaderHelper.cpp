/*
 * Turns armature files, plain XML or packed together with their picture, into records in the
 * ArmatureDataManager and textures in the TextureCache. The work has two halves: a Load reads and
 * decodes one file, then registerLoad publishes the result on the main thread. A load at once runs
 * both in a row. An asynchronous one wraps the Load in a Request, which the worker reads and the
 * main thread registers afterwards; until then m_requests lists it, so that later calls can join
 * it, take it over or drop it.
 */
#include "armature/DataReaderHelper.h"

#include <tinyxml2.h>

#include <atomic>
#include <mutex>

#include "armature/ArmatureDataManager.h"
#include "armature/PackedSkeleton.h"
#include "armature/SkeletonDecoder.h"
#include "armature/SpriteFrameCacheHelper.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Worker.h"
#include "engine/render/Image.h"
#include "engine/render/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace sp {

using engine::PixelFormat;

// One file on its way in. Reading touches nothing that is shared, so it may happen on any thread.
struct DataReaderHelper::Load {
    // `path` stays empty for XML handed over in memory, and registerLoad then remembers no file.
    std::string name{}, path{}, imagePath{}, plistPath{};
    float positionScale = 1;
    PixelFormat format = engine::Texture::getDefaultPixelFormat();

    std::optional<tinyxml2::XMLDocument> document{std::in_place};  // gone once read
    std::vector<SpriteFrameCacheHelper::AtlasPicture> atlas{};
    std::optional<engine::PackedImage> picture{};
    // Nothing when the file is refused.
    std::optional<Skeleton> skeleton{};

    std::optional<std::string> readFile() const {
        auto bytes = engine::FileUtils::shared().getFileData(path);
        if (!bytes) engine::logError("cannot read the armature file {}", path);
        return bytes;
    }

    void readXml(std::string_view xml) {
        if (document->Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
            return engine::logError("skeleton {} is damaged: {}", name, document->ErrorStr());
        }
        readDocument();
    }

    void readPacked(bool needsPicture) {
        const auto file = readFile();
        const auto packed = file ? unpackSkeleton(*file, path, *document) : std::nullopt;
        if (!packed) return;
        if (needsPicture) {
            // Decoded before the document is read, so that a damaged picture leaves `skeleton`
            // empty and refuses the whole file.
            auto image = engine::Image::decode(*packed);
            if (!image) return engine::logError("armature file {} holds a damaged picture", path);
            picture = engine::PackedImage::pack(*image, format);
        }
        readDocument();
    }

    // Leaves nothing of the document for the main thread to free.
    void readDocument() {
        skeleton = SkeletonDecoder::decodeSkeleton(*document, name, positionScale);
        if (plistPath.empty()) atlas = SpriteFrameCacheHelper::readAtlas(*document);
        document.reset();
    }
};

struct DataReaderHelper::Request {
    Load load;
    // Set by whoever comes first: the thread that begins the load, or the main thread that drops it or reads it.
    std::atomic<bool> claimed = false;
    std::vector<engine::Callback<>> waiting;
    std::mutex reading;       // held by the thread while it reads
    bool registered = false;  // by the main thread, which needed it before the thread was done
};

std::string DataReaderHelper::addDataFromXML(const std::string& xmlPath, const std::string& name,
                                             const std::string& imagePath, const std::string& plistPath) {
    if (hasDataCache(xmlPath, name)) return name;
    Load load{name, xmlPath, imagePath, plistPath, m_positionScale};
    if (auto xml = load.readFile()) load.readXml(*xml);
    return registerLoad(load);
}

// Without a path there is no cache to consult: a second call parses again and hands its records to
// the manager again.
std::string DataReaderHelper::addDataFromXMLData(std::string_view xml, const std::string& name) {
    Load load{.name = name, .positionScale = m_positionScale};
    load.readXml(xml);
    return registerLoad(load);
}

std::string DataReaderHelper::addDataFromImage(const std::string& imagePath, const std::string& name,
                                               const std::string& plistPath) {
    // Needs both the data and the texture. If only the texture has gone, the file is read again,
    // and registerLoad adds the picture but not the records.
    if (hasCache(imagePath, name)) return name;
    if (const std::shared_ptr<Request> pending = plistPath.empty() ? pendingLoad(imagePath, name) : nullptr) {
        // Read here when the thread has not begun it, else waited for; its callers are still called back.
        if (!pending->claimed.exchange(true)) {
            pending->load.readPacked(true);
            ++m_readAtOnce;
        } else {
            const std::lock_guard done(pending->reading);
        }
        // Tells addImageAsyncCallBack not to register the load again, since registerLoad moves the
        // picture and the atlas out of it.
        pending->registered = true;
        return registerLoad(pending->load);
    }
    Load load{name, imagePath, imagePath, plistPath, m_positionScale};
    load.readPacked(!hasTextureCache(imagePath));
    ++m_readAtOnce;
    return registerLoad(load);
}

// The format must match too, because a load at once uses the default one: while that is kRGBA8888,
// a request queued as kRGBA4444 is passed over and the file is read a second time.
std::shared_ptr<DataReaderHelper::Request> DataReaderHelper::pendingLoad(const std::string& imagePath,
                                                                         const std::string& name) const {
    for (const auto& pending : m_requests) {
        const Load& load = pending->load;
        if (load.path == imagePath && load.name == name && !pending->registered &&
            load.format == engine::Texture::getDefaultPixelFormat())
            return pending;
    }
    return nullptr;
}

void DataReaderHelper::addDataFromImageAsync(const std::string& imagePath, const std::string& name,
                                             engine::Callback<> done, bool fullColor) {
    requestLoad(imagePath, name, std::move(done), fullColor ? PixelFormat::kRGBA8888 : PixelFormat::kRGBA4444);
}

void DataReaderHelper::preloadDataFromImage(const std::string& imagePath, const std::string& name) {
    requestLoad(imagePath, name, {}, engine::Texture::getDefaultPixelFormat());
}

// A cached file calls `done` before this returns. A second request for the same path and name
// joins the first one, whose pixel format then holds for both.
void DataReaderHelper::requestLoad(const std::string& imagePath, const std::string& name, engine::Callback<> done,
                                   PixelFormat format) {
    if (hasCache(imagePath, name)) return done();
    for (const auto& pending : m_requests) {
        if (pending->load.path == imagePath && pending->load.name == name) return pending->waiting.push_back(done);
    }

    std::shared_ptr<Request> request(
        new Request{{name, imagePath, imagePath, "", m_positionScale, format}, false, {std::move(done)}, {}, false});
    m_requests.push_back(request);
    if (!m_worker) m_worker = engine::construct<engine::Worker>(1);
    m_worker->submit(
        [request] {
            // Locked before the claim, so that a main thread which finds the request claimed can
            // wait on this mutex for the finished read. In the other order, the main thread could
            // slip in between and register an unread load.
            const std::lock_guard lock(request->reading);
            if (!request->claimed.exchange(true)) request->load.readPacked(true);
        },
        [self = engine::WeakRef<DataReaderHelper>(this), request] {
            if (self) self->addImageAsyncCallBack(request);
        });
}

void DataReaderHelper::addImageAsyncCallBack(const std::shared_ptr<Request>& request) {
    // A request that clearLoadingQueue dropped is no longer listed, and its callbacks are not
    // called. Erasing first also means that a callback asking for the same file cannot add to the
    // list being walked below.
    if (std::erase(m_requests, request) == 0) return;
    if (!request->registered) registerLoad(request->load);
    // Called for a refused file as well, so a caller has to check whether the data arrived.
    for (const auto& done : request->waiting) done();
}

void DataReaderHelper::clearLoadingQueue() {
    // Claiming a request makes the thread skip it; one already claimed stays listed and still
    // calls back.
    std::erase_if(m_requests, [](const auto& request) { return !request->claimed.exchange(true); });
}

std::string DataReaderHelper::registerLoad(Load& load) {
    if (!load.skeleton) return {};
    const Skeleton& skeleton = *load.skeleton;
    const std::string& name = skeleton.name;
    auto* registry = ArmatureDataManager::sharedArmatureDataManager();

    if (load.picture) engine::TextureCache::shared()->addImage(std::move(*load.picture), load.imagePath);
    if (!hasDataCache(load.path, name)) {
        for (ArmatureData* data : skeleton.armatures) registry->addArmatureData(name, data->getName(), data);
        for (AnimationData* data : skeleton.animations) registry->addAnimationData(name, data->getName(), data);
        for (TextureData* data : skeleton.textures) registry->addTextureData(name, data->name, data);
        if (!load.path.empty()) m_files[load.path] = name;
    }

    // A known skeleton keeps its info, so the image path and atlas of a second file under that
    // name are not taken.
    _ArmatureFileInfo* info = registry->getArmatureFileInfo(name);
    if (!info) {
        info = engine::construct<_ArmatureFileInfo>();
        info->skeletonName = name;
        info->imagePath = load.imagePath;
        info->timeStep = skeleton.timeStep;
        info->fileScale = skeleton.fileScale;
        for (ArmatureData* data : skeleton.armatures) info->armatureNames.push_back(data->getName());
        if (load.plistPath.empty()) {
            info->atlas = std::move(load.atlas);
        } else {
            info->frames = engine::loadPropertyList(load.plistPath);
        }
    }
    registry->_addArmatureFileInfo(info);
    return name;
}

bool DataReaderHelper::hasCache(const std::string& path, const std::string& name) const {
    return hasDataCache(path, name) && hasTextureCache(path);
}

// A path remembers one skeleton name: once a file registered as `a` is registered again as `b`, it
// no longer counts as cached under `a`.
bool DataReaderHelper::hasDataCache(const std::string& path, const std::string& name) const {
    auto found = m_files.find(path);
    return found != m_files.end() && found->second == name;
}

bool DataReaderHelper::hasTextureCache(const std::string& path) const {
    return engine::TextureCache::shared()->textureForKey(path) != nullptr;
}

// Forgets only that the file was read; the records and the texture stay where they are.
void DataReaderHelper::removeCache(const std::string& path, const std::string& name) {
    if (hasDataCache(path, name)) m_files.erase(path);
}

}  // namespace sp
