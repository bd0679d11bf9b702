#pragma once

#include <string>
#include <string_view>

#include "utils/Core.h"
#include "utils/JsonView.h"

// Turns each reply into changes of the models before its caller sees it, by the tables of Replies.h.
// A record is {"a": the request's arguments, "sm": "Service_method"}.
class HttpHandler : public engine::Object {
public:
    static HttpHandler* create() { return engine::construct<HttpHandler>(); }

    // The server's time in the last reply that told it.
    int getLastResponseTime() const { return m_lastResponseTime; }
    void setLastResponseTime(int time) { m_lastResponseTime = time; }

    void parseResult(JsonView record, JsonView reply, bool autoSave);
    void parseError(JsonView record, JsonView reply);
    void parseData(JsonView record, JsonView reply);
    void parseRequest(JsonView record, JsonView reply);

    virtual void onBattleData(std::string_view bytes);
    // False when the voice message could not be stored.
    virtual bool onRecordData(std::string_view bytes, const std::string& path);

private:
    int m_lastResponseTime = 0;
};
