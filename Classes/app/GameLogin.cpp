// The game manager's road from the chosen server to the game scene.
#include "app/GameManager.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/platform/PlatformManager.h"
#include "model/platform/PlatformModel.h"
#include "model/tutorials/TutorialEvents.h"
#include "model/tutorials/TutorialModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "utils/SystemUtil.h"
#include "utils/TimeUtil.h"
#include "utils/TimerUtil.h"

void GameManager::login() {
    // The reply goes to logined. The pictures are asked for here too, without regard to whether
    // the login succeeds.
    m_httpClient->login(platformManager()->getLoginParam(), {this, &GameManager::logined});
    Game::preloadPictures();
}

void GameManager::logined(JsonView request, JsonView reply) {
    // A refusal ends the chain here: the user does not count as logged in and the server is not
    // saved.
    if (!succeeded(reply)) return;
    // The login reply carries the server's time as well, so the clock is set before the initial
    // data are requested.
    onSyncTime(request, reply);
    models()->getUserModel()->setLogin(true);
    models()->getPlatformModel()->saveMyCurrentServer();
    initDatas();
}

void GameManager::initDatas() { m_httpClient->initData({this, &GameManager::getDataComplete}); }

void GameManager::getDataComplete(JsonView, JsonView reply) {
    if (succeeded(reply)) checkTutorial();
}

void GameManager::checkTutorial() {
    TutorialModel* tutorial = models()->getTutorialModel();
    // With a maximum of 10, a player of level 11 goes straight to the game, while one of level 10
    // still waits for the tutorial's data.
    if (tutorial->getMaxLevel() < player()->getUserLv()) return startGame();
    // Observes before it asks, so that an answer that comes at once is not missed.
    tutorial->addObserver(this, &GameManager::initTutorial, kInitComplete);
    tutorial->getRookieInfo();
}

void GameManager::initTutorial() {
    // Otherwise a later kInitComplete would start the game scene again.
    models()->getTutorialModel()->removeAllObservers(this);
    // Leaves the change of scene to the timer, so that it does not happen while the tutorial model
    // is still notifying.
    serverTimers()->scheduleOnce({this, &GameManager::startGame}, 0);
}

void GameManager::registerLocalNotification() {
    if (!TimeUtil::isInited()) return;
    // A later login comes here twice, from its clock and from its initial data.
    SystemUtil::cancelNotification();
    ArrayOf<config::LocalNotiConfig> reminders;
    models()->getConfigModel()->getLocalNotifications(reminders);
    unsigned now = getServerTime();
    for (config::LocalNotiConfig* reminder : reminders) {
        unsigned time = TimeUtil::getTimeToday(now, reminder->getHour(), reminder->getMinute(), reminder->getSecond());
        SystemUtil::sendLocalNotification(reminder->getContent().c_str(), TimeUtil::getDiff(now, time));
    }
}
