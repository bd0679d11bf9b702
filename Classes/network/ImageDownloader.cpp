/*
 * Downloads pictures and puts each into the texture cache and onto disk under the same path. A
 * call to download() queues a request on the agent, and dispatchResponseCallbacks() takes it off
 * the pending list, stores the picture and then notifies whoever listens to the request. Since
 * init() creates the agent, it has to run before the first download.
 */
#include "network/ImageDownloader.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/HttpAgent.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr int kStatusOk = 200;
// Decoding and writing a picture takes time.
constexpr unsigned kPicturesPerFrame = 1;

void store(const std::string& bytes, const std::string& localFile) {
    // Bytes that do not decode reach neither the cache nor the disk.
    const auto image = engine::Image::decode(bytes);
    if (!image) return engine::logWarning("the download for {} is no picture", localFile);
    engine::TextureCache::shared()->addImage(*image, localFile);
    // A failed write is only logged: the picture is in the cache by then and stays usable from
    // there.
    if (!engine::writeFileAtomically(localFile, bytes)) engine::logWarning("cannot write {}", localFile);
}

}  // namespace

void ImageDownloader::init() {
    engine::removeTemporaryCopies(folder());
    m_agent = engine::construct<engine::HttpAgent>(kPicturesPerFrame);
}

std::string ImageDownloader::folder() { return engine::FileUtils::shared().getWritablePath() + "dimages/"; }

ImageRequest* ImageDownloader::download(const std::string& url, const std::string& localFile) {
    // The match is by target file alone; a second call with another url for the same file gets the
    // first request.
    if (auto* pending = m_pending.find([&](ImageRequest* each) { return each->getLocalFile() == localFile; })) {
        return pending;
    }
    auto* request = engine::construct<ImageRequest>();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::kHttpGet);
    request->setLocalFile(localFile);
    request->setResponseCallback({this, &ImageDownloader::dispatchResponseCallbacks});
    m_pending.add(request);
    m_agent->send(request);
    return request;
}

void ImageDownloader::dispatchResponseCallbacks(engine::HttpRequest* finished, const engine::TransferResult& result) {
    auto* request = static_cast<ImageRequest*>(finished);
    m_pending.remove(request);
    if (result.succeeded && result.status == kStatusOk) store(result.body, request->getLocalFile());
    // Comes after store(), so that listeners find the texture in the cache. It is also posted for
    // a failed transfer, so listeners cannot take the picture for granted.
    request->postNotification(ImageRequest::DOWNLOAD_COMPLETE);
}
