#include "engine/net/Transfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

using CurlList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

constexpr long kMaxRedirects = 5;

// Transfers may still run on their threads while the process exits, so the route is never destroyed.
struct Route {
    std::mutex mutex;
    std::string hosts, from, to;
};
Route& route() {
    static Route* shared = new Route;
    return *shared;
}

CurlList listOf(std::initializer_list<std::string> lines) {
    curl_slist* list = nullptr;
    for (const std::string& line : lines) {
        if (!line.empty()) list = curl_slist_append(list, line.c_str());
    }
    return {list, curl_slist_free_all};
}

CurlList currentRoute() {
    std::lock_guard lock(route().mutex);
    return listOf({route().hosts});
}

// What the callbacks of one transfer share.
struct Receiver {
    const TransferOptions& options;
    std::string& body;
    const std::atomic<bool>& aborted;
};

std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* data) {
    auto* receiver = static_cast<Receiver*>(data);
    std::string_view chunk(bytes, size * count);
    if (!receiver->options.onData) {
        receiver->body.append(chunk);
    } else if (!receiver->options.onData(chunk)) {
        return 0;
    }
    return chunk.size();
}

int onProgress(void* data, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto* receiver = static_cast<Receiver*>(data);
    if (receiver->options.onProgress) receiver->options.onProgress(static_cast<double>(received));
    return receiver->aborted;
}

bool isPlainHttp(const std::string& url) { return url.starts_with("http:") && !isLoopbackUrl(url); }

// A redirect from this machine may still lead to plain http elsewhere.
bool leftForPlainHttp(CURL* curl) {
    char* url = nullptr;
    curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &url);
    return url && isPlainHttp(url);
}

std::string cookiesOf(CURL* curl) {
    curl_slist* first = nullptr;
    curl_easy_getinfo(curl, CURLINFO_COOKIELIST, &first);
    CurlList list(first, curl_slist_free_all);
    std::string text;
    for (curl_slist* item = first; item; item = item->next) text.append(item->data).push_back('\n');
    return text;
}

// The file is the only memory of cookies, so deleting it forgets them.
void loadCookies(CURL* curl, const std::string& file) {
    curl_easy_setopt(curl, CURLOPT_COOKIELIST, "ALL");
    if (file.empty()) return;
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    for (const std::string& line : split(readFile(file).value_or(""), '\n')) {
        if (line.find('\t') != std::string::npos) curl_easy_setopt(curl, CURLOPT_COOKIELIST, line.c_str());
    }
}

void saveChangedCookies(CURL* curl, const std::string& file, const std::string& before) {
    std::string cookies = cookiesOf(curl);
    if (file.empty() || cookies == before) return;
    if (!writeFileAtomically(file, cookies, FileAccess::kOwnerOnly)) logWarning("cannot write {}", file);
}

void configure(CURL* curl, const TransferOptions& options) {
    curl_easy_setopt(curl, CURLOPT_URL, options.url.c_str());
    bool httpsOnly = options.httpsUnlessLoopback && !isLoopbackUrl(options.url);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, httpsOnly ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR,
                     httpsOnly || options.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout * 1000));
    if (isLoopbackUrl(options.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (options.postBody) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.postBody->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options.postBody->data());
    }
}

}  // namespace

Transfer::Transfer() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_curl = curl_easy_init();
}

Transfer::~Transfer() { curl_easy_cleanup(m_curl); }

TransferResult Transfer::perform(const TransferOptions& options) {
    TransferResult result;
    CurlList connectTo = currentRoute();
    CurlList postHeaders = listOf({"Content-Type: application/octet-stream", "Expect:"});

    // A reset keeps the open connections.
    curl_easy_reset(m_curl);
    configure(m_curl, options);
    if (options.postBody) curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, postHeaders.get());
    curl_easy_setopt(m_curl, CURLOPT_CONNECT_TO, connectTo.get());
    Receiver receiver{options, result.body, m_aborted};
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &receiver);
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, &receiver);

    loadCookies(m_curl, options.cookieFile);
    std::string cookies = cookiesOf(m_curl);
    CURLcode code = curl_easy_perform(m_curl);
    saveChangedCookies(m_curl, options.cookieFile, cookies);
    // The handle keeps its list of cookie files through a reset, which would lose it: let it go now.
    curl_easy_setopt(m_curl, CURLOPT_COOKIEFILE, nullptr);

    long status = 0;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    result.succeeded = code == CURLE_OK && status / 100 == 2;
    if (code == CURLE_OK && options.httpsUnlessLoopback && leftForPlainHttp(m_curl)) {
        result = {false, 0, {}, "redirected to plain http", {}};
    } else if (!result.succeeded) {
        result.error = code == CURLE_OK ? fmt::format("HTTP status {}", status) : curl_easy_strerror(code);
    }
    return result;
}

void Transfer::reroute(std::string_view from, std::string_view to) {
    std::lock_guard lock(route().mutex);
    route().hosts = fmt::format("{}:{}", from, to);
    route().from = fmt::format("//{}/", from);
    route().to = fmt::format("//{}/", to);
}

std::string Transfer::reachedAs(std::string_view url) {
    std::lock_guard lock(route().mutex);
    std::string reached(url);
    const std::size_t at = reached.find(route().from);
    if (!route().from.empty() && at != reached.npos && at == reached.find("//")) {
        reached.replace(at, route().from.size(), route().to);
    }
    return reached;
}

bool isLoopbackUrl(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    std::string host = text;
    curl_free(text);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace engine
