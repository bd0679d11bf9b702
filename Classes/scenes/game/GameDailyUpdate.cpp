/*
 * Carries the running game over a change of day on the server's clock. The countdown either asks
 * for a version check at once or schedules one for a spread-out moment after midnight. The check's
 * completion event, tied up in addNotifyHandler, leads to doUpdateGame, which logs out when there
 * are new resources and otherwise resets the models, logs in again, refreshes the screen on show
 * and starts the next countdown.
 */
#include "engine/base/Clock.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/platform/AnalyticsManager.h"
#include "model/platform/PlatformManager.h"
#include "model/pve/PveModel.h"
#include "model/version/VersionModel.h"
#include "network/HttpClient.h"
#include "network/HttpHandler.h"
#include "scenes/game/Game.h"
#include "scenes/game/navigation/Screens.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"
#include "utils/TimerUtil.h"

using namespace navigation;

void Game::startUpdateCountDown() {
    const unsigned now = serverTime();
    // Right after a re-sync its replies are still to come, and the last one is yesterday's.
    const unsigned lastSync =
        std::max<unsigned>(httpClient()->getHttpHandler()->getLastResponseTime(), m_lastResyncTime);
    // With the last reply at 23:50 and now at 00:10, the two days start at different times, so the
    // check runs at once. After a re-sync m_lastResyncTime is in today, which keeps doUpdateGame's
    // closing call from starting the check over and over.
    if (TimeUtil::getStartTimeOfToday(lastSync) < TimeUtil::getStartTimeOfToday(now)) return updateGame();

    // Keeps the clients from all calling in the same second.
    const unsigned spread = engine::Random::below(std::max(0, configInt("UPDATE_DELAY")));
    // With 3600 left until tomorrow and a spread of 120 the delay is 3720. The spread is only ever
    // added, so it cannot move the check back before midnight.
    serverTimers()->scheduleOnce({this, &Game::updateGame}, float(TimeUtil::getTimeDiffToTomorrow(now) + spread));
}

void Game::updateGame(float) { VersionModel::sharedVersionModel()->checkResVersion(); }

void Game::doUpdateGame(engine::Bool* newResources) {
    if (!newResources) return;
    if (newResources->getValue()) return forceLogout(engine::String::create(localText("NeedUpdateRes")));

    // Has to be set before startUpdateCountDown reads it below. The models are reset before the
    // login goes out, so that its replies do not land in yesterday's data.
    m_lastResyncTime = serverTime();
    models()->resetData();
    AnalyticsManager::sharedAnalyticsManager()->setSysInited(false);
    httpClient()->initData();
    httpClient()->login(PlatformManager::sharedPlatformManager()->getLoginParam());
    refreshFocusData();
    startUpdateCountDown();
}

void Game::refreshFocusData() {
    // The home screen needs no request of its own here, only a new look at the login reward. Types
    // without a case below send nothing.
    if (isHomeScreen(m_focus)) return checkLoginReward();
    HttpClient* client = httpClient();
    switch (m_navigationType) {
    case kNavPve:
        if (int chapter = models()->getPveModel()->getLastShowChapterID(); chapter != -1) client->getMaps(chapter);
        break;
    case kNavExperience:
    case kNavLadder: client->initPvpInfo(); break;
    case kNavLottery: client->getCardInfo(); break;
    case kNavGuild: client->guildGet(); break;
    case kNavTeam: client->FriendDungeon(); break;
    case kNavGuildBoss: client->guildExploreGet(); break;
    default: break;
    }
}
