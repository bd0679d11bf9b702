#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "network/Request.h"
#include "utils/Core.h"
#include "utils/JsonView.h"

class BusyLayer;
class HttpHandler;
class json_serializer;
namespace engine {
class HttpAgent;
}

// Takes the request's arguments (with "uuid") and the whole reply, whatever its code, after the models have seen it.
// The request keeps the target alive until then. A failed transfer never calls it.
using ReplyCallback = Callback<JsonView, JsonView>;

// The only channel to the game server and the platform's pages.
class HttpClient : public engine::Object {
public:
    enum ResponseType {
        kResponseJson,    // the reply envelope
        kResponseRaw,     // any body, which is wrapped into a success envelope
        kResponseBattle,  // a 16-bit length, a battle record of that length, then the envelope
        kResponseAudio,   // a voice message
    };

    class HttpRequest;

    static HttpClient* create() { return engine::make<HttpClient>(); }
    bool init();

    // The game server's base URL, without a slash at the end.
    const std::string& getURL() const { return m_url; }
    void setURL(std::string url) { m_url = std::move(url); }
    BusyLayer* getBusyLayer() const { return m_busyLayer; }
    engine::HttpAgent* getAgent() const { return m_agent; }
    HttpHandler* getHttpHandler() const { return m_handler; }
    void setHttpHandler(HttpHandler* handler);
    // The script function that hears every reply; 0 for none.
    void setHttpHandler(int handler);
    static std::string cookieFile();

    // A request that is not sent at once is autoreleased, and goes out through `doRequset(request)`.
    HttpRequest* doRequset(ReplyCallback callback, bool autoSave, const Request& name, const json_serializer& arguments,
                           bool showBusy = true, ResponseType type = kResponseJson, bool send = true);
    HttpRequest* doRequset(ReplyCallback callback, bool autoSave, const Request& name, bool showBusy = true,
                           ResponseType type = kResponseJson, bool send = true);
    HttpRequest* doBattleRequset(ReplyCallback callback, bool autoSave, const Request& name,
                                 const json_serializer& arguments, bool showBusy = true, bool send = true);
    // To a full URL; the name and arguments only name the request to its handlers.
    HttpRequest* doRequset(const std::string& url, ReplyCallback callback, bool autoSave, const Request& name,
                           const json_serializer& arguments, bool showBusy, ResponseType type, bool send = true);
    void doRequset(HttpRequest* request);
    HttpRequest* requestFromLua(int handler, const std::string& service, const std::string& method,
                                const std::string& argumentsText, bool battle = false, bool autoSave = true,
                                bool showBusy = true, bool send = true);

    // Sends again, in the order they failed, the requests that "request failed" announced.
    void retryFailedRequest();
    // The number of the next request; see HttpRequest::getUuid.
    unsigned takeUuid() { return ++m_lastUuid; }
    // For a logout: forgets the failed requests, and the replies still to come.
    void reset();

    // The platform's pages. A query must already be encoded.
    void getServerList(ReplyCallback callback);
    void getVersion(ReplyCallback callback);
    void getFileUrl(ReplyCallback callback);
    void getFileVersion(ReplyCallback callback, const std::string& url);
    void getMyServerList(const std::string& query, ReplyCallback callback);
    void checkMaint();
    void login(const std::string& query, ReplyCallback callback = {});
    void loginSetTokken(const std::string& query, ReplyCallback callback);
    void chatGetSoundFile(const std::string& path, ReplyCallback callback = {}, bool autoSave = true);

#include "network/requests/Catalogue.inc"

private:
    static constexpr bool kNoBusy = false;

    void upload(HttpRequest* request, const std::string& bytes);
    void getPage(const std::string& url, const char* method, ReplyCallback callback, ResponseType type);
    void getUpdatePage(const std::string& url, const char* method, ReplyCallback callback);
    void onHttpRequestCompleted(engine::HttpRequest* sent, const engine::TransferResult& result);
    void onFailure(HttpRequest* request);
    // `envelope` is the reply's, when the agent's thread has parsed it.
    void onBody(HttpRequest* request, std::string_view body, const JsonDocument* envelope);

    std::string m_url;
    RefPtr<engine::HttpAgent> m_agent;
    RefPtr<HttpHandler> m_handler;
    RefPtr<BusyLayer> m_busyLayer;
    int scriptHandler = 0;
    unsigned m_lastUuid = 0;
    ArrayOf<HttpRequest> m_inFlight;
    DictionaryOf<HttpRequest> failedRequests;  // by record text
};

class HttpClient::HttpRequest : public engine::HttpRequest {
public:
    explicit HttpRequest(unsigned uuid) : m_uuid(uuid) {}
    ~HttpRequest() override;

    bool getAutoSaveData() const { return m_autoSave; }
    void setAutoSaveData(bool autoSave) { m_autoSave = autoSave; }
    bool getShowBusy() const { return m_showBusy; }
    void setShowBusy(bool showBusy) { m_showBusy = showBusy; }
    ResponseType getResponseType() const { return m_responseType; }
    void setResponseType(ResponseType type) { m_responseType = type; }
    // Counts from 1 through the life of the client, which is the game manager's and lasts as long as the process.
    unsigned getUuid() const { return m_uuid; }

    void setCallback(ReplyCallback callback);
    void doCallback(JsonView arguments, JsonView reply) const { m_callback(arguments, reply); }
    void doCallbackLua(std::string_view recordText, std::string_view bodyText) const;

private:
    friend class HttpClient;

    bool m_autoSave = true;
    bool m_showBusy = false;
    ResponseType m_responseType = kResponseJson;
    RefPtr<engine::Object> m_target;
    ReplyCallback m_callback;
    int scriptHandler = 0;
    unsigned m_uuid;
    std::string requestRecord;  // {"a": arguments, "sm": "Service_method"}; never sent
    std::string m_tapName;      // the ready-looking button whose tap sent it, in the checked builds
};

// The game manager's client.
HttpClient* httpClient();
