/*
 * Keeps a single JSON object in the settings, with accounts as keys and player names as values.
 * Each call parses the stored text afresh, so no copy in memory can go stale, and remember writes
 * the whole object back.
 */
#include "model/platform/KnownAccounts.h"

#include <json/value.h>

#include "engine/base/Settings.h"
#include "utils/JsonView.h"

namespace knownAccounts {
namespace {

constexpr const char* kKey = "KEY_PLAYER_NAMES";

// By account, the name its player goes by.
Json::Value stored() {
    JsonDocument document = JsonDocument::parse(engine::Settings::shared().getStringForKey(kKey));
    // Stored text that is not an object counts as no accounts, which lets remember add a key to
    // the result.
    return document.view().isObject() ? document.view().value() : Json::Value(Json::objectValue);
}

}  // namespace

void remember(const std::string& account, const std::string& playerName) {
    if (account.empty() || playerName.empty()) return;
    Json::Value names = stored();
    // An unchanged name costs no write to the settings.
    if (JsonView(names)[account].asString() == playerName) return;
    names[account] = playerName;
    engine::Settings::shared().setStringForKey(kKey, JsonView(names).toString());
}

bool isKnown(const std::string& account) { return JsonView(stored()).has(account); }

std::string accountOf(const std::string& playerName) {
    const Json::Value names = stored();
    std::string found;
    for (const auto& [account, name] : JsonView(names).members()) {
        if (name.asString() != playerName || account == playerName) continue;
        // A second match makes the name ambiguous: with a1 and b2 both played by "Ann", the answer
        // for "Ann" is empty.
        if (!found.empty()) return {};
        found = account;
    }
    return found;
}

}  // namespace knownAccounts
