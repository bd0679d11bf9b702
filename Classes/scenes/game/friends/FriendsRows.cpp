#include "components/ResourceManager.h"
#include "scenes/game/Game.h"
#include "scenes/game/GameEvents.h"
#include "scenes/game/friends/Friends.h"
#include "scenes/game/friends/FriendsMessageView.h"
#include "scenes/game/navigation/Screens.h"

namespace {

const ScreenRows kScreens{
    {navigation::kNavFriends, [](NavigationDelegate*) -> engine::Node* { return Friends::create(); }},
};

// The rows of friends that the model already holds are made as the screen enters, with their gifts' animations.
void readAhead() { resources()->preloadUIAnimates({"friendPower", "friendCoins"}); }

const ScreenAheadRows kAhead{{navigation::kNavFriends, readAhead}};

// A message to the player that the record names, from the mail or the guild's members.
void showEditMessage(engine::Object* posted) {
    auto* recipient = dynamic_cast<engine::Dictionary*>(posted);
    auto* name = recipient ? dynamic_cast<engine::String*>(recipient->objectForKey("name")) : nullptr;
    auto* id = recipient ? dynamic_cast<engine::Integer*>(recipient->objectForKey("id")) : nullptr;
    auto* type = recipient ? dynamic_cast<engine::Integer*>(recipient->objectForKey("type")) : nullptr;
    if (!name || !id || !type) return;
    FriendsMessageView* popup = FriendsMessageView::create();
    if (!popup) return;
    popup->setName(name->getValue());
    popup->setUserID(static_cast<unsigned>(id->getValue()));
    popup->setType(static_cast<mail::MailType>(type->getValue()));
    game()->openPopup(popup);
}

const GameEventRows kEvents{
    {"edit message", showEditMessage},
};

}  // namespace
