#include "engine/net/HttpAgent.h"

#include "engine/base/Log.h"
#include "engine/base/Worker.h"

namespace engine {

HttpAgent::HttpAgent(unsigned answersPerFrame) : m_worker(RefPtr<Worker>::adopt(new Worker(answersPerFrame))) {}

HttpAgent::~HttpAgent() { m_transfer->abort(); }

void HttpAgent::send(HttpRequest* request) {
    TransferOptions options = m_defaults;
    options.url = request->getUrl();
    options.httpsUnlessLoopback = request->getHttpsUnlessLoopback();
    if (request->getRequestType() == HttpRequest::kHttpPost) options.postBody = request->getRequestData();

    auto result = std::make_shared<TransferResult>();
    m_worker->submit(
        [transfer = m_transfer, options = std::move(options), result, read = request->getBodyReader()]() mutable {
            *result = transfer->perform(options);
            if (result->succeeded && read) result->read = read(result->body);
            result.reset();
        },
        [request = RefPtr(request), result, worker = m_worker.get()]() mutable {
            // The query may hold a token.
            const std::string url = Transfer::reachedAs(request->getUrl());
            if (!result->succeeded) logWarning("{}: {}", url.substr(0, url.find('?')), result->error);
            request->getResponseCallback()(request, *result);
            // The body and what the thread read of it are freed there, unless the callback kept a share.
            worker->letGo([result = std::move(result)] {});
        });
}

}  // namespace engine
