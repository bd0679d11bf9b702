#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/net/Transfer.h"

namespace engine {

class Worker;

// Sends requests one after the other on a thread of its own, and answers each on the main thread.
class HttpAgent : public Object {
public:
    static HttpAgent* create() { return construct<HttpAgent>(); }
    // At most that many requests are answered in a frame.
    explicit HttpAgent(unsigned answersPerFrame = ~0u);
    // Breaks off the running transfer; nothing more is answered.
    ~HttpAgent() override;

    // These apply to the requests sent from now on.
    void setCookieFile(std::string path) { m_defaults.cookieFile = std::move(path); }
    void setConnectTimeout(double seconds) { m_defaults.connectTimeout = seconds; }
    void setTimeout(double seconds) { m_defaults.timeout = seconds; }

    // Holds the request until its response callback has run. It may be sent again afterwards.
    void send(HttpRequest* request);

private:
    TransferOptions m_defaults;
    std::shared_ptr<Transfer> m_transfer = std::make_shared<Transfer>();
    RefPtr<Worker> m_worker;
};

}  // namespace engine
