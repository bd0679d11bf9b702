#include "model/config/ConfigModel.h"
#include "model/platform/AnalyticsManager.h"
#include "model/platform/PlatformManager.h"
#include "model/pve/PveEvents.h"
#include "scenes/game/Game.h"
#include "scenes/game/GameEvents.h"
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/pve/Pve.h"
#include "scenes/game/pve/WatchMoviePopup.h"

namespace {

constexpr int kFirstChapter = 1;

// A chapter's story has been told: the first asks the player to bind the account, the next few offer its movie.
void afterChapterDialog(engine::Object* posted) {
    auto* chapterId = dynamic_cast<engine::Integer*>(posted);
    if (!chapterId) return;
    const int chapter = chapterId->getValue();
    AnalyticsManager::sharedAnalyticsManager()->unlockNewChapter(chapter);
    if (chapter == kFirstChapter) return PlatformManager::sharedPlatformManager()->showBindAccount();
    if (chapter <= configInt("SHOWMOVIE")) game()->openPopup(WatchMovieTips::create());
}

const ScreenRows kScreens{
    {navigation::kNavPve, [](NavigationDelegate*) -> engine::Node* { return Pve::create(); }},
};

const GameEventRows kEvents{{kAfterDialog, afterChapterDialog}};

}  // namespace
