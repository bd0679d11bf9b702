/*
 * Builds requests, sends them through the agent and hands each reply to those who wait for it. The
 * doRequset() overloads that take a name end in the one that builds the HttpRequest; the one that
 * takes a request puts it in m_inFlight and sends it. onHttpRequestCompleted() then goes to
 * onBody(), which feeds the handler, the callback and the scripts in that order, or to
 * onFailure(), which keeps busy requests in failedRequests for retryFailedRequest(). A request
 * that has left m_inFlight, as after reset(), goes unanswered.
 */
#include "network/HttpClient.h"

#include <any>
#include <optional>

#include "app/GameManager.h"
#include "components/BaseTips.h"
#include "components/BusyLayer.h"
#include "engine/base/ByteReader.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "engine/net/HttpAgent.h"
#include "engine/script/ScriptEngine.h"
#include "model/RequestEvents.h"
#include "network/HttpHandler.h"
#include "network/Replies.h"
#include "network/json_serializer.h"
#include "scenes/game/RefusedTap.h"
#include "utils/Crypto.h"
#include "utils/Lang.h"
#include "utils/Notification.h"
#include "utils/Query.h"
#include "utils/VersionUtil.h"

namespace {

constexpr double kConnectTimeout = 15;
// Stands for the envelope where a body has none of its own. Its zero "ts" leaves the handler's
// last response time as it was.
constexpr std::string_view kSuccessEnvelope = R"({"code":"0000","data":{},"ts":0})";

// JSON becomes the "data" of a success envelope; other bytes go in as base64 one level deeper. The
// body [1,2] gives "data": [1,2], while hello gives "data": {"data": "aGVsbG8="}.
Json::Value wrapRawBody(std::string_view body) {
    Json::Value reply = JsonDocument::parse(kSuccessEnvelope).view().value();
    JsonDocument parsed = JsonDocument::parse(body);
    if (parsed.view().isNull()) {
        reply["data"]["data"] = base64_encode(body);
    } else {
        reply["data"] = parsed.view().value();
    }
    return reply;
}

void callScript(int handler, std::string_view recordText, std::string_view bodyText, bool autoSave) {
    engine::ScriptEngine* scripts = engine::ScriptEngine::current();
    if (!scripts || handler == 0) return;
    scripts->clean();
    scripts->pushString(recordText);
    scripts->pushString(bodyText);
    scripts->pushBoolean(autoSave);
    scripts->executeFunction(handler, 3);
}

void removeScript(int handler) {
    engine::ScriptEngine* scripts = engine::ScriptEngine::current();
    if (scripts && handler != 0) scripts->removeHandler(handler);
}

}  // namespace

HttpClient* httpClient() { return GameManager::sharedGameManager()->getHttpClient(); }

// The request owns its script handler, which is removed along with it.
HttpClient::HttpRequest::~HttpRequest() { removeScript(scriptHandler); }

void HttpClient::HttpRequest::setCallback(ReplyCallback callback) {
    // Taken before the move, which may leave the callback without its target.
    m_target = callback.target();
    m_callback = std::move(callback);
}

void HttpClient::HttpRequest::doCallbackLua(std::string_view recordText, std::string_view bodyText) const {
    callScript(scriptHandler, recordText, bodyText, m_autoSave);
}

bool HttpClient::init() {
    m_busyLayer = BusyLayer::create();
    m_agent = engine::HttpAgent::create();
    // What a write cut short left of the cookies.
    engine::removeTemporaryCopies(cookieFile());
    m_agent->setCookieFile(cookieFile());
    m_agent->setConnectTimeout(kConnectTimeout);
    return true;
}

std::string HttpClient::cookieFile() { return engine::FileUtils::shared().getWritablePath() + "cookie"; }

void HttpClient::setHttpHandler(HttpHandler* handler) { m_handler = handler; }

void HttpClient::setHttpHandler(int handler) { removeScript(std::exchange(scriptHandler, handler)); }

HttpClient::HttpRequest* HttpClient::doRequset(ReplyCallback callback, bool autoSave, const Request& name,
                                               const json_serializer& arguments, bool showBusy, ResponseType type,
                                               bool send) {
    std::string url =
        fmt::format("{}/interface.php?{}", m_url,
                    Query().add("s", name.service).add("m", name.method).add("a", arguments.toString()).text());
    return doRequset(url, std::move(callback), autoSave, name, arguments, showBusy, type, send);
}

HttpClient::HttpRequest* HttpClient::doRequset(ReplyCallback callback, bool autoSave, const Request& name,
                                               bool showBusy, ResponseType type, bool send) {
    return doRequset(std::move(callback), autoSave, name, json_serializer(), showBusy, type, send);
}

HttpClient::HttpRequest* HttpClient::doBattleRequset(ReplyCallback callback, bool autoSave, const Request& name,
                                                     const json_serializer& arguments, bool showBusy, bool send) {
    return doRequset(std::move(callback), autoSave, name, arguments, showBusy, kResponseBattle, send);
}

HttpClient::HttpRequest* HttpClient::doRequset(const std::string& url, ReplyCallback callback, bool autoSave,
                                               const Request& name, const json_serializer& arguments, bool showBusy,
                                               ResponseType type, bool send) {
    Query versions;
    versions.add("v", VersionUtil::getShortVersion()).add("fv", VersionUtil::getFullVersion());

    auto* request = engine::construct<HttpRequest>(takeUuid());
    // A URL that already has a query, like the interface one above, gets the versions after '&'; a
    // bare page URL gets them after '?'.
    request->setUrl(url + (url.find('?') == std::string::npos ? '?' : '&') + versions.text());
    request->setRequestType(HttpRequest::kHttpGet);
    request->setResponseCallback({this, &HttpClient::onHttpRequestCompleted});
    request->setShowBusy(showBusy);
    request->setAutoSaveData(autoSave);
    request->setResponseType(type);
    request->setCallback(std::move(callback));
    // Holds no uuid, so two requests with the same name and arguments have the same text, and with
    // it the same key in failedRequests.
    request->requestRecord = (json_serializer() << "a" << arguments << "sm" << name.key()).toString();
    request->m_tapName = readyTapName();
    if (send) doRequset(request);
    return request;
}

namespace {

struct Reply {
    std::string_view battle, envelope;
};

// A battle reply's record, and the envelope after it. Nothing when the body is cut short.
std::optional<Reply> partsOf(HttpClient::ResponseType type, std::string_view body) {
    if (type != HttpClient::kResponseBattle) return Reply{{}, body};
    engine::ByteReader reader(body);
    // With a length of 3, the record is bytes 2 to 4 and the envelope starts at byte 5. Both views
    // point into the body and last no longer than it does.
    const std::string_view battle = reader.readBytes(reader.read<std::uint16_t>());
    if (!reader.ok()) return std::nullopt;
    return Reply{battle, reader.rest()};
}

// Parses the envelope of a reply on the agent's thread, rather than on the main thread as it is answered.
engine::HttpRequest::BodyReader envelopeReader(HttpClient::ResponseType type) {
    if (type != HttpClient::kResponseJson && type != HttpClient::kResponseBattle) return {};
    // The type is captured by value, as the reader runs after this function has returned.
    return [type](std::string_view body) -> std::any {
        const std::optional<Reply> parts = partsOf(type, body);
        if (!parts) return {};
        return JsonDocument::parse(parts->envelope);
    };
}

}  // namespace

void HttpClient::doRequset(HttpRequest* request) {
    if (!request) return;
    request->setBodyReader(envelopeReader(request->getResponseType()));
    if (request->getShowBusy()) m_busyLayer->showBusy();
    // Must come before the send: a completion that does not find its request here is ignored.
    m_inFlight.add(request);
    m_agent->send(request);
}

void HttpClient::upload(HttpRequest* request, const std::string& bytes) {
    // Requests are built as GET, so one with a body must be made unsent and turned into a POST
    // here before it goes out.
    request->setRequestType(HttpRequest::kHttpPost);
    request->setRequestData(bytes);
    doRequset(request);
}

HttpClient::HttpRequest* HttpClient::requestFromLua(int handler, const std::string& service, const std::string& method,
                                                    const std::string& argumentsText, bool battle, bool autoSave,
                                                    bool showBusy, bool send) {
    JsonDocument parsed = JsonDocument::parse(argumentsText);
    json_serializer arguments;
    for (const auto& [name, value] : parsed.view().members()) arguments << name << value.value();
    HttpRequest* request = doRequset(nullptr, autoSave, Request{service, method}, arguments, showBusy,
                                     battle ? kResponseBattle : kResponseJson, send);
    // Set when the request may already have been sent, so this relies on send() not completing it
    // on the spot.
    request->scriptHandler = handler;
    return request;
}

void HttpClient::retryFailedRequest() {
    // The same objects go out again, with their URL, uuid and callback unchanged.
    for (HttpRequest* request : failedRequests) doRequset(request);
    failedRequests.clear();
}

void HttpClient::reset() {
    failedRequests.clear();
    // Once off the list, a request is ignored when it completes, so its busy layer must be hidden
    // here instead. Clearing the callback also lets go of its target.
    for (HttpRequest* request : std::exchange(m_inFlight, {})) {
        if (request->getShowBusy()) m_busyLayer->hideBusy();
        request->setCallback(nullptr);
    }
}

void HttpClient::onHttpRequestCompleted(engine::HttpRequest* sent, const engine::TransferResult& result) {
    auto* request = static_cast<HttpRequest*>(sent);
    if (!m_inFlight.contains(request)) return;
    m_inFlight.remove(request);
    if (request->getShowBusy()) m_busyLayer->hideBusy();
    if (result.succeeded) {
        // The cast gives null when the reader left no document, and onBody() then parses the body
        // itself.
        onBody(request, result.body, std::any_cast<JsonDocument>(&result.read));
    } else {
        onFailure(request);
    }
}

void HttpClient::onFailure(HttpRequest* request) {
    if (request->getResponseType() == kResponseAudio) {
        tips()->alert(localText("ChatAudioError"));
    } else if (request->getShowBusy()) {
        // Read before the request is added, so that only the first failure is announced: if three
        // different requests fail before a retry, there is one notification and all three wait.
        // Emptying the map lets the next failure be announced again.
        bool first = failedRequests.empty();
        failedRequests.set(request->requestRecord, request);
        if (first) globalEvents()->postNotification(kRequestFailed);
    } else {
        // Nobody will retry it; its sender may want to know.
        globalEvents()->postNotification(kRequestDropped, engine::String::create(request->requestRecord));
    }
}

void HttpClient::onBody(HttpRequest* request, std::string_view body, const JsonDocument* envelope) {
    Json::Value recordValue = JsonDocument::parse(request->requestRecord).view().value();
    // Added to the parsed copy only: the handler, callbacks and scripts see the uuid, while
    // requestRecord stays fit as a key.
    recordValue["a"]["uuid"] = request->getUuid();
    JsonView record = recordValue;

    switch (request->getResponseType()) {
    case kResponseJson: break;
    // Bypasses the handler and the scripts; the callback alone hears of it.
    case kResponseRaw: return request->doCallback(record["a"], wrapRawBody(body));
    case kResponseBattle: {
        const std::optional<Reply> parts = partsOf(kResponseBattle, body);
        if (!parts) {
            logWarning("the battle reply to {} is cut short", record["sm"].asString());
            // Counts as a failed transfer, so a busy request can be retried; no part of the body
            // has been used yet.
            return onFailure(request);
        }
        // The record goes in first, so that it has been handed over when the envelope's rows run.
        if (m_handler) m_handler->onBattleData(parts->battle);
        body = parts->envelope;
        break;
    }
    case kResponseAudio:
        // A voice message that cannot be saved ends here, and its callback is not called.
        if (m_handler && !m_handler->onRecordData(body, record["a"]["path"].asString())) {
            tips()->alert(localText("ChatAudioError"));
            return;
        }
        body = kSuccessEnvelope;
        envelope = nullptr;
        break;
    }

    const JsonDocument reply = envelope ? *envelope : JsonDocument::parse(body);
    // A shortage the server finds refuses the tap that sent the request, which should have looked shut.
    AnsweringTap answering(replies::isForeseen(reply["code"].asString()) ? request->m_tapName : std::string());
    // The handler updates the models before the callback, the client's script and the request's
    // own script run, as these may read them.
    if (m_handler) m_handler->parseResult(record, reply, request->getAutoSaveData());
    request->doCallback(record["a"], reply);
    std::string recordText = record.toString();
    callScript(scriptHandler, recordText, body, request->getAutoSaveData());
    request->doCallbackLua(recordText, body);
}
