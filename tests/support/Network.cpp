/*
 * Gives the client replies by two routes. The feed functions hand a made-up request record and
 * reply straight to the HTTP handler, with no connection. FakeServer instead reroutes the
 * content's address to a local web server, which notes each request and answers with the reply
 * stored under its name. Its replies must therefore be set before the request goes out, and its
 * requests are read once background work is idle.
 */
#include "tests/support/Network.h"

#include <json/value.h>

#include "app/GameManager.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/ByteReader.h"
#include "engine/net/Transfer.h"
#include "network/HttpClient.h"
#include "network/HttpHandler.h"
#include "tests/support/WebServer.h"

namespace test {
namespace {

// Where the sample content expects its servers.
constexpr const char* kContentAddress = "127.0.0.1:8642";

Json::Value envelope(const std::string& code, const std::string& data) {
    Json::Value reply;
    reply["code"] = code;
    reply["data"] = parseJson(data).view().value();
    reply["ts"] = GameManager::sharedGameManager()->getServerTime();
    return reply;
}

unsigned feed(const std::string& name, const std::string& args, const Json::Value& reply, bool autoSave) {
    unsigned uuid = httpClient()->takeUuid();
    Json::Value record;
    record["sm"] = name;
    record["a"] = parseJson(args).view().value();
    // The record carries a fresh uuid from the client's own counter, as the caller gets it back; a
    // uuid in the arguments is overwritten.
    record["a"]["uuid"] = uuid;
    httpClient()->getHttpHandler()->parseResult(record, reply, autoSave);
    return uuid;
}

SentRequest describe(const httplib::Request& request) {
    std::string name = request.path.substr(request.path.rfind('/') + 1);
    // A path ending in interface.php names the call in its parameters: s=Friend and m=go give
    // "Friend_go". Other paths are named by their last part.
    if (name == "interface.php") name = request.get_param_value("s") + '_' + request.get_param_value("m");
    std::string args = engine::replaceAll(std::string(engine::trim(request.get_param_value("a"))), "\"", "'");
    return {name, args, request.target, request.body, request.get_header_value("Cookie")};
}

}  // namespace

JsonDocument parseJson(const std::string& text) {
    JsonDocument document = JsonDocument::parse(text);
    // Quotes are swapped only when the text does not parse as it stands, so valid JSON keeps the
    // apostrophes in its strings.
    if (document.view().isNull()) document = JsonDocument::parse(engine::replaceAll(text, "'", "\""));
    EXPECT_TRUE(!document.view().isNull() || text == "null") << "not JSON: " << text;
    return document;
}

void syncClock(unsigned serverTime) {
    Json::Value reply = envelope("0000", "{}");
    reply["ts"] = serverTime;
    GameManager::sharedGameManager()->onSyncTime({}, reply);
}

unsigned feedReply(const std::string& name, const std::string& data, const std::string& args, bool autoSave) {
    return feed(name, args, envelope("0000", data), autoSave);
}

void feedError(const std::string& name, const std::string& code, const std::string& args) {
    feed(name, args, envelope(code, "{}"), true);
}

// Shared by the test's thread, which sets replies and takes requests, and the server's handler;
// both hold the mutex to touch them.
struct FakeServer::State {
    struct Reply {
        std::string body = "{}";
        int status = 200;
        std::string cookie;
    };

    void answer(const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        requests.push_back(describe(request));
        // A name without a stored reply gets the default one here: status 200 and the body "{}". A
        // stored reply stays, so it answers every later request of that name until replaced.
        const Reply& reply = replies[requests.back().name];
        response.body = reply.body;
        response.status = reply.status;
        if (!reply.cookie.empty()) response.set_header("Set-Cookie", reply.cookie + "; Path=/");
    }

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<SentRequest> requests;
    // Declared last, so that it starts after the members its handler uses and is destroyed before
    // them.
    WebServer server{
        [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); }};
};

FakeServer::FakeServer() : m_state(std::make_unique<State>()) {
    engine::Transfer::reroute(kContentAddress, m_state->server.address());
    httpClient()->setURL(fmt::format("http://{}/s1", kContentAddress));
}

// Waits while the state still exists, so that work in progress can finish against a live server.
FakeServer::~FakeServer() { engine::BackgroundWork::waitUntilIdle(60); }

void FakeServer::reply(const std::string& name, const std::string& data) {
    replyRaw(name, JsonView(envelope("0000", data)).toString());
}

void FakeServer::replyError(const std::string& name, const std::string& code) {
    replyRaw(name, JsonView(envelope(code, "{}")).toString());
}

void FakeServer::replyBattle(const std::string& name, const std::string& record, const std::string& data) {
    std::string body;
    // The record's length goes first in two bytes, so a record must stay under 65536 bytes; the
    // JSON starts right after it.
    engine::appendBytes(body, static_cast<std::uint16_t>(record.size()));
    replyRaw(name, body + record + JsonView(envelope("0000", data)).toString());
}

void FakeServer::replyRaw(const std::string& name, const std::string& body, int status, const std::string& cookie) {
    std::lock_guard lock(m_state->mutex);
    m_state->replies[name] = {body, status, cookie};
}

std::vector<SentRequest> FakeServer::takeRequests() {
    // Waits before taking the lock, since the handler needs it to answer the requests being waited
    // for.
    EXPECT_TRUE(engine::BackgroundWork::waitUntilIdle(60));
    std::lock_guard lock(m_state->mutex);
    return std::exchange(m_state->requests, {});
}

std::vector<std::string> FakeServer::sent() {
    std::vector<std::string> texts;
    for (const SentRequest& request : takeRequests()) {
        texts.push_back(request.args.empty() || request.args == "{}" ? request.name
                                                                     : request.name + ' ' + request.args);
    }
    return texts;
}

}  // namespace test
