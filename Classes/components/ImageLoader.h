#pragma once

#include <string>

#include "engine/scene/Node.h"

// Shows the picture at a URL, which is fetched once and then kept in the writable folder. It stays empty when the
// download fails.
class ImageLoader : public engine::Node {
public:
    static ImageLoader* create(const std::string& url) { return engine::make<ImageLoader>(url); }
    bool init(const std::string& url);

    static std::string localPathFor(const std::string& url);

private:
    bool showLocalCopy();
    void onDownLoadComplete();

    std::string m_localPath;
};
