#pragma once

#include <string>
#include <string_view>

#include "utils/Rows.h"

namespace engine {
class Object;
}

// The global events that the game scene answers for a feature, from login to logout. Each feature adds its rows from a
// file of its own:
//
//     const GameEventRows kEvents{{kUserLevelup, [](engine::Object*) { game()->openPopup(UserLevelup::create()); }}};
//
// The handler gets the posted object, which may be null.
using GameEventHandler = void (*)(engine::Object* posted);

struct GameEvent {
    using Key = std::string_view;
    using Name = std::string;
    using Value = GameEventHandler;
    static constexpr const char* kWhat = "game event";
    static std::string name(Key key) { return std::string(key); }
};
using GameEventRows = Rows<GameEvent>;
