#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace engine {

struct TransferResult;

class HttpRequest : public Object {
public:
    enum HttpRequestType { kHttpGet = 0, kHttpPost = 1, kHttpUnkown = 4 };
    using ResponseCallback = Callback<HttpRequest*, const TransferResult&>;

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

private:
    std::string m_url, m_body;
    HttpRequestType m_type = kHttpUnkown;
    bool m_httpsUnlessLoopback = false;
    ResponseCallback m_onResponse;
};

}  // namespace engine
