#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

namespace engine {

struct TransferResult;

class HttpRequest : public Object {
public:
    enum HttpRequestType { kHttpGet = 0, kHttpPost = 1, kHttpUnkown = 4 };
    using ResponseCallback = Callback<HttpRequest*, const TransferResult&>;
    // Runs on the agent's thread on a whole body that came with a success, so that the main thread finds it read; what
    // it returns is the result's `read`. It must touch nothing that the main thread uses.
    using BodyReader = std::function<std::any(std::string_view body)>;

    const std::string& getUrl() const { return m_url; }
    void setUrl(std::string url) { m_url = std::move(url); }

    HttpRequestType getRequestType() const { return m_type; }
    void setRequestType(HttpRequestType type) { m_type = type; }

    // The body of a POST.
    const std::string& getRequestData() const { return m_body; }
    int getRequestDataSize() const { return static_cast<int>(m_body.size()); }
    void setRequestData(std::string bytes) { m_body = std::move(bytes); }

    // Plain http only to this machine, also after a redirect.
    bool getHttpsUnlessLoopback() const { return m_httpsUnlessLoopback; }
    void setHttpsUnlessLoopback(bool only) { m_httpsUnlessLoopback = only; }

    const ResponseCallback& getResponseCallback() const { return m_onResponse; }
    void setResponseCallback(ResponseCallback callback) { m_onResponse = std::move(callback); }
    const BodyReader& getBodyReader() const { return m_readBody; }
    void setBodyReader(BodyReader reader) { m_readBody = std::move(reader); }

private:
    std::string m_url, m_body;
    HttpRequestType m_type = kHttpUnkown;
    bool m_httpsUnlessLoopback = false;
    ResponseCallback m_onResponse;
    BodyReader m_readBody;
};

}  // namespace engine
