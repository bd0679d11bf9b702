/*
 * Routes a reply to the rows of the reply tables. A failed one goes to the row for its code, or
 * else to a general tip; a good one goes through the rows for its data keys, if auto-save is on,
 * and then to the row for its request.
 */
#include "network/HttpHandler.h"

#include <ranges>

#include "model/battle/BattleModel.h"
#include "model/chat/ChatModel.h"
#include "network/Replies.h"

namespace {

// False when the table has no such row.
bool runRow(const replies::Table& table, std::string_view key, JsonView first, JsonView second) {
    auto row = table.find(key);
    if (row == table.end()) return false;
    row->second(first, second);
    return true;
}

}  // namespace

void HttpHandler::parseResult(JsonView record, JsonView reply, bool autoSave) {
    // A time of 0 keeps the last one; a failed reply still updates it.
    if (unsigned time = reply["ts"].asUInt()) m_lastResponseTime = static_cast<int>(time);
    if (!succeeded(reply)) return parseError(record, reply);
    if (autoSave) parseData(record, reply);
    parseRequest(record, reply);
}

void HttpHandler::parseError(JsonView record, JsonView reply) {
    if (!runRow(replies::ErrorRows::all(), reply["code"].asString(), record, reply)) replies::showTip(record, reply);
}

void HttpHandler::parseData(JsonView record, JsonView reply) {
    // The server relies on this order: "user" comes before "drops", for one.
    auto members = reply["data"].members();
    // Runs from the last member to the first; keys without a row are passed over.
    for (const auto& [name, value] : members | std::views::reverse) {
        runRow(replies::DataKeyRows::all(), name, record["a"], value);
    }
}

void HttpHandler::parseRequest(JsonView record, JsonView reply) {
    runRow(replies::RequestRows::all(), record["sm"].asString(), record["a"], reply["data"]);
}

void HttpHandler::onBattleData(std::string_view bytes) { models()->getBattleModel()->parseInfo(bytes); }

bool HttpHandler::onRecordData(std::string_view bytes, const std::string& path) {
    return models()->getChatModel()->saveAudio(bytes, path);
}
