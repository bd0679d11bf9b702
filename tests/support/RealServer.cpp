/*
 * Runs a tarv-server on the test's scratch folder and points the game's own HTTP client at it. A
 * login or a request goes out through that client, and one frame is then run so that its reply is
 * there on return. Control commands go straight to the server process instead and leave the client
 * out.
 */
#include "tests/support/RealServer.h"

#include "app/GameManager.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "model/DataManager.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "network/json_serializer.h"
#include "utils/Query.h"

namespace test {
namespace {

constexpr const char* kServerUrl = "http://127.0.0.1:8642/s1";

// Sends through `send(callback)` and waits for the reply.
template <class Send>
JsonDocument replyTo(Send send) {
    // The callback shares ownership of the document, so it may outlive this call. If it never
    // runs, the caller gets a default JsonDocument.
    auto reply = std::make_shared<JsonDocument>();
    send(ReplyCallback(engine::Array::create(), [reply](JsonView, JsonView answer) { *reply = JsonDocument(answer); }));
    // Zero seconds still make one frame: passTime waits for background work, then updates the
    // scheduler, and the reply has to arrive in that frame.
    passTime(0);
    return *reply;
}

}  // namespace

RealServer::RealServer() {
    restart();
    httpClient()->setURL(kServerUrl);
}

// This body runs before m_process is destroyed, so the server can still be asked for its faults.
RealServer::~RealServer() { EXPECT_EQ(control("faults").view().toString(), "[]\n"); }

void RealServer::restart() {
    // emplace destroys the old server before it builds the new one, so two never share the folder
    // and port.
    m_process.emplace(host::LocalServer::Options{scratchFolder() + "server",
                                                 engine::FileUtils::shared().getContentRoot(), kStartTime});
}

void RealServer::login(const std::string& account) {
    std::string url = fmt::format("{}/local/login.php?{}", kServerUrl, Query().add("u", account).text());
    JsonDocument reply = replyTo([&](ReplyCallback callback) {
        httpClient()->doRequset(url, callback, true, Request{"Platform", "login"}, json_serializer(), true,
                                HttpClient::kResponseJson);
    });
    ASSERT_TRUE(succeeded(reply)) << reply.view().toString();
    // The reply was only stored by replyTo, so its time is applied by hand here, before
    // System_init is requested.
    GameManager::sharedGameManager()->onSyncTime({}, reply);
    models()->getUserModel()->setLogin(true);
    ASSERT_TRUE(succeeded(request("System", "init")));
}

JsonDocument RealServer::request(const std::string& service, const std::string& method, const std::string& args,
                                 bool battle) {
    JsonDocument parsed = parseJson(args);
    json_serializer arguments;
    for (const auto& [name, value] : parsed.view().members()) arguments << name << value.value();
    return replyTo([&](ReplyCallback callback) {
        httpClient()->doRequset(callback, true, Request{service, method}, arguments, true,
                                battle ? HttpClient::kResponseBattle : HttpClient::kResponseJson);
    });
}

JsonDocument RealServer::control(const std::string& name, const std::string& args) {
    return JsonDocument(m_process->control(name, parseJson(args).view().value()));
}

void RealServer::advance(double seconds) {
    // Both clocks move by the same amount and so stay in step. No frame is run here.
    m_process->advance(seconds);
    engine::Clock::advance(seconds);
}

}  // namespace test
