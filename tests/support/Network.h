#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/Support.h"
#include "utils/JsonView.h"

// JSON texts given to these helpers may be written with ' for ".
namespace test {

JsonDocument parseJson(const std::string& text);

// Sets the server's clock, which also lets its timers run.
void syncClock(unsigned serverTime = kStartTime);

// Puts a successful reply to "Service_method" through the reply handler. Returns the request's "uuid".
unsigned feedReply(const std::string& name, const std::string& data, const std::string& args = "{}",
                   bool autoSave = true);
void feedError(const std::string& name, const std::string& code, const std::string& args = "{}");

struct SentRequest {
    std::string name;  // "Service_method", or the file name of another page
    std::string args;  // compact, keys in order, with ' for "
    std::string target, body, cookie;
};

// A loopback server that the game's client talks to while this lives. Replies arrive with the next passTime; a request
// for which none is set gets an envelope without a code, which changes nothing.
class FakeServer {
public:
    FakeServer();
    ~FakeServer();

    // These hold for every later request of that name.
    void reply(const std::string& name, const std::string& data = "{}");
    void replyError(const std::string& name, const std::string& code);
    void replyBattle(const std::string& name, const std::string& record, const std::string& data = "{}");
    void replyRaw(const std::string& name, const std::string& body, int status = 200, const std::string& cookie = {});

    // Those that arrived since the last call of either; waits for the ones under way.
    std::vector<SentRequest> takeRequests();
    // The same as texts: "Soul_get" without arguments, else "Soul_getOne {'wid':5}".
    std::vector<std::string> sent();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace test
