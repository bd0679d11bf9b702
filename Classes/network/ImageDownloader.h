#pragma once

#include <string>

#include "engine/base/Array.h"
#include "engine/net/HttpRequest.h"
#include "utils/Notification.h"

namespace engine {
class HttpAgent;
}

class ImageRequest : public engine::HttpRequest, public Notification {
public:
    // Posted when the transfer has ended, even when it failed.
    static constexpr const char* DOWNLOAD_COMPLETE = "DOWNLOAD_COMPLETE";

    const std::string& getLocalFile() const { return m_localFile; }
    void setLocalFile(std::string path) { m_localFile = std::move(path); }

private:
    std::string m_localFile;
};

// Fetches pictures over http and https, one at a time, into files and into the texture cache under the files' paths.
class ImageDownloader : public engine::Object {
public:
    static ImageDownloader* getInstance() { return engine::singleton<ImageDownloader>(); }
    // Breaks off what is pending, without telling anybody.
    static void destroyInstance() { engine::singletonSlot<ImageDownloader>().reset(); }
    // Clears what a write cut short left in the folder.
    void init();
    // Of the downloaded pictures.
    static std::string folder();

    // A request for that file that is still pending is returned in place of a new one.
    ImageRequest* download(const std::string& url, const std::string& localFile);

private:
    void dispatchResponseCallbacks(engine::HttpRequest* finished, const engine::TransferResult& result);

    engine::RefPtr<engine::HttpAgent> m_agent;
    engine::ArrayOf<ImageRequest> m_pending;
};
