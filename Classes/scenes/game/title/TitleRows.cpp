#include "model/title/TitleEvents.h"
#include "scenes/game/Game.h"
#include "scenes/game/GameEvents.h"
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/title/Title.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavTitle, [](NavigationDelegate*) -> engine::Node* { return Title::create(); }},
};

// Both are posted by the scripts: a new title level, and an amount of honour gained.
const GameEventRows kEvents{
    {kTitleUp, [](engine::Object*) { game()->openPopup(TitleUp::create()); }},
    {kTitleGetHonor,
     [](engine::Object* posted) {
         if (auto* amount = dynamic_cast<engine::Integer*>(posted)) {
             game()->openPopup(TitleGetHonor::create(amount->getValue()));
         }
     }},
};

}  // namespace
