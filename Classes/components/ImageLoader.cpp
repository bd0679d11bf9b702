/*
 * Shows a picture from the texture cache, else from its file on disk, else after a download to
 * that same file. The path derived from the URL is both the file name and the texture key, so
 * `init` must set it before the first look. The finished download simply runs the same local
 * lookup again.
 */
#include "components/ImageLoader.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "engine/base/Files.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/Sprite.h"
#include "network/ImageDownloader.h"
#include "utils/Crypto.h"

namespace {

// With its dot. Only a short run of letters and digits counts, as the URL must not steer the path.
std::string extensionOf(const std::string& url) {
    constexpr std::size_t kLongest = 8;
    // Without a dot `rfind` gives `npos`, which `min` turns into the end of the string, so
    // `substr` yields nothing instead of throwing. For "a/pic.png?v=2" the result is ".png?v=2",
    // which fits the length but fails on the '?', so the file gets no extension.
    const std::string extension = url.substr(std::min(url.rfind('.'), url.size()));
    if (extension.size() < 2 || extension.size() > kLongest) return {};
    const bool isPlain =
        std::all_of(extension.begin() + 1, extension.end(), [](unsigned char c) { return std::isalnum(c); });
    return isPlain ? extension : std::string();
}

}  // namespace

std::string ImageLoader::localPathFor(const std::string& url) {
    return ImageDownloader::folder() + md5(url) + extensionOf(url);
}

bool ImageLoader::init(const std::string& url) {
    m_localPath = localPathFor(url);
    if (showLocalCopy()) return true;

    if (engine::Node* loading = resources()->getUIAnimate("loading")) addChild(loading);
    ImageRequest* request = ImageDownloader::getInstance()->download(url, m_localPath);
    request->addObserver(this, &ImageLoader::onDownLoadComplete, ImageRequest::DOWNLOAD_COMPLETE);
    // True although the picture is still on its way: until then the node shows at most the loading
    // animation.
    return true;
}

bool ImageLoader::showLocalCopy() {
    auto* cache = engine::TextureCache::shared();
    engine::Texture* texture = cache->textureForKey(m_localPath);
    if (!texture) {
        const auto image = engine::Image::decode(engine::readFile(m_localPath).value_or(""));
        if (!image) return false;
        texture = cache->addImage(*image, m_localPath);
    }
    addChild(engine::Sprite::createWithTexture(texture));
    return true;
}

void ImageLoader::onDownLoadComplete() {
    // Takes the loading animation away first, so after a failed download nothing is left showing.
    removeAllChildren();
    showLocalCopy();
}
