/*
 * Sends requests through an HttpAgent to small web servers on this machine and checks the answers,
 * the threads they come on, cookies, errors and what is logged. A request is carried out on the
 * agent's thread, and its callback runs on the main thread while the test lets time pass. The
 * fixture gathers the answers in one list, which is therefore touched by the main thread alone.
 * The log sink and the rerouted addresses lie outside the fixture, so tests that set a sink put
 * the earlier one back.
 */
#include <openssl/x509.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/net/HttpAgent.h"
#include "tests/support/Support.h"
#include "tests/support/WebServer.h"

namespace {

using namespace engine;

class Http : public testing::Test {
protected:
    void send(const std::string& url, std::optional<std::string> body = {}, bool httpsUnlessLoopback = false) {
        auto* request = construct<HttpRequest>();
        request->setUrl(url);
        request->setHttpsUnlessLoopback(httpsUnlessLoopback);
        // The presence of a body decides the method, so an empty string still makes a POST and
        // only no body at all makes a GET.
        request->setRequestType(body ? HttpRequest::kHttpPost : HttpRequest::kHttpGet);
        request->setRequestData(body.value_or(""));
        request->setResponseCallback({agent.get(), [this](HttpRequest*, const TransferResult& result) {
                                          EXPECT_EQ(std::this_thread::get_id(), mainThread);
                                          results.push_back(result);
                                      }});
        agent->send(request);
    }

    TransferResult fetch(const std::string& url, std::optional<std::string> body = {},
                         bool httpsUnlessLoopback = false) {
        send(url, std::move(body), httpsUnlessLoopback);
        test::passTime(0);
        // The last answer is taken as the one to this request. That holds only when nothing else
        // is pending, and back() needs the answer to have come during passTime.
        return results.back();
    }

    RefPtr<HttpAgent> agent = HttpAgent::create();
    std::vector<TransferResult> results;
    // Taken while the fixture is built, on the thread that runs the test, to be compared with the
    // one each callback comes on.
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(Http, AnswersInOrderOnTheMainThread) {
    test::WebServer server([](const httplib::Request& request, httplib::Response& response) {
        // The first request is the slowest, so if the later ones could overtake it the order of
        // the results would show it.
        if (request.path == "/slow") std::this_thread::sleep_for(std::chrono::milliseconds(30));
        if (request.path == "/missing") response.status = 404;
        response.body = request.method + request.path + request.body;
    });
    // The length is given because the text has a zero byte inside; without it the string would end
    // after the first letter.
    const std::string bytes("a\0\xff", 3);
    send(server.url() + "/slow");
    send(server.url() + "/missing");
    send(server.url() + "/upload", bytes);
    // Answers wait until the main thread lets time pass, however soon the server replies.
    EXPECT_TRUE(results.empty());
    test::passTime(0);

    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].body, "GET/slow");
    // An answer did come, but a status of 404 counts as failure, with the status still told.
    EXPECT_FALSE(results[1].succeeded);
    EXPECT_EQ(results[1].status, 404);
    EXPECT_EQ(results[2].body, "POST/upload" + bytes);
}

TEST_F(Http, ReadsABodyOnItsThreadForTheMainThread) {
    test::WebServer server([](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/missing") response.status = 404;
        response.body = "body of " + request.path;
    });
    std::vector<std::thread::id> readers;
    for (const char* path : {"/found", "/missing"}) {
        auto* request = construct<HttpRequest>();
        request->setUrl(server.url() + path);
        request->setRequestType(HttpRequest::kHttpGet);
        request->setBodyReader([&readers](std::string_view body) -> std::any {
            // This list is filled on the agent's thread without a lock; the test looks at it only
            // after the answers have been delivered.
            readers.push_back(std::this_thread::get_id());
            return std::string(body).size();
        });
        request->setResponseCallback(
            {agent.get(), [this](HttpRequest*, const TransferResult& result) { results.push_back(result); }});
        agent->send(request);
    }
    test::passTime(0);

    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(std::any_cast<std::size_t>(results[0].read), std::string("body of /found").size());
    EXPECT_FALSE(results[1].read.has_value());  // no success, nothing read
    ASSERT_EQ(readers.size(), 1u);
    EXPECT_NE(readers[0], mainThread);
}

TEST_F(Http, FreesWhatItsThreadReadOnThatThreadOnceAnswered) {
    test::WebServer server([](const httplib::Request&, httplib::Response& response) { response.body = "reply"; });
    struct Read {
        std::function<void()> onFree;
        // Runs when the last shared pointer to the object goes, on whichever thread lets go of it,
        // and that is the thread the test wants to know.
        ~Read() { onFree(); }
    };
    std::atomic<bool> freed = false;
    std::thread::id freer;
    bool freedBeforeAnswer = false;
    auto* request = construct<HttpRequest>();
    request->setUrl(server.url() + "/read");
    request->setRequestType(HttpRequest::kHttpGet);
    request->setBodyReader([&](std::string_view) -> std::any {
        auto read = std::make_shared<Read>();
        read->onFree = [&] {
            freer = std::this_thread::get_id();
            // The flag is set after the thread id is stored. As it is atomic, a main thread that
            // sees it true also sees the id.
            freed = true;
        };
        return read;
    });
    request->setResponseCallback({agent.get(), [&](HttpRequest*, const TransferResult& result) {
                                      // Noted inside the callback, since what was read has to be
                                      // alive for as long as the answer is being handled.
                                      freedBeforeAnswer = freed;
                                      EXPECT_TRUE(result.read.has_value());
                                  }});
    agent->send(request);
    test::passTime(0);
    // Freeing comes some time after the answer, so up to 500 waits of 10 ms, five seconds, are
    // allowed. The object's function also refers to local variables here, which must still exist
    // when it runs.
    for (int wait = 0; wait < 500 && !freed; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));

    EXPECT_FALSE(freedBeforeAnswer);
    ASSERT_TRUE(freed);
    EXPECT_NE(freer, mainThread);
}

TEST_F(Http, KeepsCookiesInAPrivateFileAndNowhereElse) {
    test::WebServer server([](const httplib::Request& request, httplib::Response& response) {
        // No expiry is given, which makes this a session cookie; it must reach the file all the
        // same, for the next agent to find.
        if (request.path == "/in") response.set_header("Set-Cookie", "id=7; HttpOnly");
        response.body = request.get_header_value("Cookie");
    });
    const std::string file = test::scratchFolder() + "jar";
    agent->setCookieFile(file);
    fetch(server.url() + "/in");
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    // Only the owner may read or write the file, as cookies can stand for a login.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // A new agent has nothing in memory, so the cookie it sends can only come from the file.
    agent = HttpAgent::create();
    agent->setCookieFile(file);
    EXPECT_EQ(fetch(server.url()).body, "id=7");
    // With the file gone the same agent sends no cookie, although it has just used one: it keeps
    // no copy of its own.
    std::filesystem::remove(file);
    EXPECT_EQ(fetch(server.url()).body, "");
}

TEST_F(Http, FailsOnRefusalSilenceAndOtherSchemes) {
    // The server is a temporary that ends with this statement, so the address is a real one on
    // which nobody listens any more.
    std::string closed = test::WebServer([](auto&, auto&) {}).url();
    std::string logged;
    LogSink earlier = setLogSink([&](LogLevel, const std::string& line) { logged += line; });
    TransferResult refused = fetch(closed + "/?token=secret");
    // The sink writes to a local string, so the earlier one goes back before that string is gone.
    setLogSink(earlier);
    EXPECT_FALSE(refused.succeeded);
    EXPECT_THAT(refused.error, testing::HasSubstr("connect"));
    // The failure is logged by address, without the query.
    EXPECT_THAT(logged, testing::HasSubstr(closed));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("secret")));
    TransferResult local = fetch("file:///etc/passwd");
    EXPECT_FALSE(local.succeeded);
    EXPECT_THAT(local.body, testing::IsEmpty()) << "nothing is read from the machine's own files";

    test::WebServer slow([](auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
    // 0.05 seconds against a server that sleeps for 0.4: the time limit runs out well before the
    // reply.
    agent->setTimeout(0.05);
    EXPECT_THAT(fetch(slow.url()).error, testing::HasSubstr("Timeout"));
}

TEST_F(Http, RefusesAnUntrustedCertificate) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same and the certificate is signed with its own key, so no
    // authority vouches for it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago for an hour, so its dates give no ground for refusing it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    // The connection has to fail during the handshake: a request that reached this handler would
    // already have been sent to an unproven server.
    test::WebServer server([](auto&, auto&) { ADD_FAILURE() << "the request went out"; },
                           std::make_unique<httplib::SSLServer>(certificate.get(), key.get()));
    TransferResult result = fetch("https://" + server.address());
    EXPECT_FALSE(result.succeeded);
    EXPECT_THAT(result.error, testing::HasSubstr("certificate"));
}

TEST_F(Http, ReroutesAnAddress) {
    test::WebServer server([](const httplib::Request& request, httplib::Response& response) {
        response.body = request.get_header_value("Host");
    });
    Transfer::reroute("127.0.0.1:9", server.address());
    // Only the connection goes elsewhere; the Host header still names the address that was asked
    // for.
    EXPECT_EQ(fetch("http://127.0.0.1:9/").body, "127.0.0.1:9");

    // A failure names the address that was really tried.
    const std::string closed = test::WebServer([](auto&, auto&) {}).address();
    // A second reroute of the same address takes the place of the first.
    Transfer::reroute("127.0.0.1:9", closed);
    std::string logged;
    LogSink earlier = setLogSink([&](LogLevel, const std::string& line) { logged += line; });
    EXPECT_FALSE(fetch("http://127.0.0.1:9/s1/interface.php?a=1").succeeded);
    setLogSink(earlier);
    // The line is matched from its start: the rerouted address, the path, and then a colon where
    // the query would have been.
    EXPECT_THAT(logged, testing::StartsWith("warning: http://" + closed + "/s1/interface.php: "));
}

TEST_F(Http, KeepsToHttpsBeyondThisMachineWhenAsked) {
    std::atomic<int> served = 0;
    test::WebServer server([&served](const httplib::Request& request, httplib::Response& response) {
        ++served;
        if (request.path == "/hop") return response.set_redirect("http://updates.example:9/file");
        response.body = "file";
    });
    // The name leads to the local server, so following the redirect would succeed if it were
    // allowed. It also shows that the rule goes by the address in the URL and not by where the
    // connection ends up.
    Transfer::reroute("updates.example:9", server.address());
    const std::string hop = server.url() + "/hop";
    EXPECT_EQ(fetch(hop).body, "file");

    // Plain http to this machine is still allowed with the rule on, so the refusal below concerns
    // the second step of the redirect.
    EXPECT_TRUE(fetch(server.url() + "/file", {}, true).succeeded);
    TransferResult redirected = fetch(hop, {}, true);
    EXPECT_FALSE(redirected.succeeded);
    EXPECT_EQ(redirected.body, "");
    EXPECT_THAT(redirected.error, testing::HasSubstr("plain http"));
    // Counting starts again here, so the zero below proves that the request was refused before
    // anything was sent.
    served = 0;
    EXPECT_THAT(fetch("http://updates.example:9/file", {}, true).error, testing::HasSubstr("Unsupported protocol"));
    EXPECT_EQ(served, 0);
}

}  // namespace
