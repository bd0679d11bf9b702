#include "scenes/game/activity/Activity.h"

#include "engine/base/Boxed.h"
#include "model/activity/ActivityModel.h"
#include "scenes/game/Game.h"

void Activity::runLua() { runModule("Activity", "activity.activity"); }

// The soul exchange is opened from the summons, and its back key leads there, as its back arrow does.
void Activity::onBackKey() {
    auto* shown = dynamic_cast<engine::Integer*>(getUserObject());
    if (!shown || shown->getValue() != ActivityTypeSoulExchange) return LuaContainer::onBackKey();
    game()->NavigateTo(navigation::kNavLottery);
}
