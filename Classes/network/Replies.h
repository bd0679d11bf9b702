#pragma once

#include <map>
#include <string>

#include "model/DataManager.h"
#include "network/Request.h"
#include "utils/Core.h"
#include "utils/JsonView.h"
#include "utils/Rows.h"

// The tables of HttpHandler. Each feature adds its rows from a file of its own in replies/:
//
//     const DataKeyRows kDataKeys{{"souls", souls}, {"soul", soul}};
//     const RequestRows kRequests{{requests::Soul_recruit, recruitSoul}};
//
// A key has one handler: a second one ends the game at start-up.
namespace replies {

using Handler = void (*)(JsonView, JsonView);
using Table = std::map<std::string, Handler, std::less<>>;

struct DataKey {
    using Key = std::string_view;
    using Name = std::string;
    using Value = Handler;
    static constexpr const char* kWhat = "data key";
    static std::string name(Key key) { return std::string(key); }
};
struct RequestKey : DataKey {
    using Key = Request;
    static constexpr const char* kWhat = "request";
    static std::string name(Key key) { return key.key(); }
};
struct ErrorCode : DataKey {
    static constexpr const char* kWhat = "error code";
};

// By the name of a member of "data"; handlers take the request's arguments and that member.
using DataKeyRows = Rows<DataKey>;
// By request; handlers take the request's arguments and "data".
using RequestRows = Rows<RequestKey>;
// By reply code; handlers take the request's record and the whole reply, and replace the default tip.
using ErrorRows = Rows<ErrorCode>;

// For request handlers that apply a data key themselves. Does nothing for an absent value.
void applyDataKey(std::string_view name, JsonView args, JsonView value);
// The "ts" of the reply being handled.
int lastResponseTime();

// Opens the positions of both line-ups that the player's level has reached.
void updateLineUpLocks();

// The default for an error: the tip of the reply's code.
void showTip(JsonView record, JsonView reply);
// Whether the error is a shortage that the player's own records show before asking (too few coins, gems, items or
// points, too low a level, no attempts left), so that the button asking should have looked shut.
bool isForeseen(std::string_view code);

// Has the game scene show, or discard, the awards of the request with these arguments.
void showDrops(JsonView args, JsonView data = {});
void removeDrops(JsonView args, JsonView data = {});
// Has the game scene replay the battle that the battle model holds.
void startBattle();
void startBattle(int settlementKind);
// An analytics event of a reply.
void logEvent(const char* event, const char* message);

}  // namespace replies
