#pragma once

#include <string>
#include <string_view>

#include "model/battle/BattleInfo.h"

// A battle record's two encodings: the byte form of the server and the story files, and JSON for hand-made battles.
namespace battle {

// Null when the bytes end before the record does.
BattleInfo* readBytes(std::string_view bytes);
// Lists are cut at what their counts can hold.
std::string writeBytes(const BattleInfo& battle);

BattleInfo* readJson(JsonView json);

}  // namespace battle
