#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/net/Transfer.h"

namespace engine {

// The outcome of a request as an object, for scripts.
class HttpResponse : public Object {
public:
    HttpResponse(HttpRequest* request, TransferResult result) : m_request(request), m_result(std::move(result)) {}

    HttpRequest* getHttpRequest() const { return m_request; }
    bool isSucceed() const { return m_result.succeeded; }
    int getResponseCode() const { return m_result.status; }
    const std::string& getResponseData() const { return m_result.body; }
    const std::string& getError() const { return m_result.error; }

private:
    RefPtr<HttpRequest> m_request;
    TransferResult m_result;
};

}  // namespace engine
