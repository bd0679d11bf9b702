#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TransferOptions {
    std::string url;
    std::optional<std::string> postBody;
    // Cookies are read from it and written back to it, readable by its owner only. Empty for none.
    std::string cookieFile;
    double connectTimeout = 30, timeout = 60;  // seconds
    // Plain http only to this machine, also after a redirect; anywhere else https.
    bool httpsUnlessLoopback = false;
    // When given, the body goes here instead of into the result, on the transfer's thread; false breaks it off.
    std::function<bool(std::string_view)> onData;
    // The bytes received so far, on the transfer's thread.
    std::function<void(double)> onProgress;
};

struct TransferResult {
    bool succeeded = false;  // the whole body came, with a status from 200 to 299
    int status = 0;
    std::string body;
    std::string error;  // never holds the query, so it may be logged
    std::any read;      // what the request's body reader made of the body
};

// Runs HTTP and HTTPS transfers on the calling thread, one at a time, with certificates and host names verified.
class Transfer {
public:
    Transfer();
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    TransferResult perform(const TransferOptions& options);
    // From any thread: ends the running transfer and fails all later ones.
    void abort() { m_aborted = true; }

    // From now on the whole process connects to `to` where a URL says `from`; both are "host:port".
    static void reroute(std::string_view from, std::string_view to);
    // The URL as it is really reached, for messages: with the address it is rerouted to.
    static std::string reachedAs(std::string_view url);

private:
    void* m_curl;
    std::atomic<bool> m_aborted = false;
};

// Whether the URL names this machine.
bool isLoopbackUrl(const std::string& url);

}  // namespace engine
