/*
 * Holds the game's one manager, which creates the request client, starts the script engine, drops
 * cached content and keeps the server's clock. onSyncTime stores the server's time next to the
 * local time of its arrival, and the timers measure from the latter. SyncGame marks the clock as
 * out of date and, for a user who is logged in, asks for a new time that ends in onSyncTime again.
 */
#include "app/GameManager.h"

#include "armature/ArmatureDataManager.h"
#include "components/ResourceManager.h"
#include "components/SoundManager.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/script/ScriptEngine.h"
#include "engine/script/ScriptModules.h"
#include "model/DataManager.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "network/HttpHandler.h"
#include "scripting/Bindings.h"
#include "scripting/ScriptGuards.h"
#include "scripting/ScriptHost.h"
#include "scripting/ScriptLoader.h"
#include "utils/Lang.h"
#include "utils/SystemUtil.h"
#include "utils/TimerUtil.h"

GameManager* GameManager::sharedGameManager() { return engine::singleton<GameManager>(); }

void GameManager::purgeGameManager() { engine::singletonSlot<GameManager>().reset(); }

GameManager::~GameManager() { DataManager::purgeSharedDataManager(); }

bool GameManager::init() {
    SystemUtil::cancelNotification();
    m_httpClient = HttpClient::create();
    m_httpClient->setHttpHandler(HttpHandler::create());
    return true;
}

// The order is part of what scripts see: a later module replaces an earlier one's names.
void GameManager::initScriptEngine() {
    auto* scripts = engine::ScriptEngine::defaultEngine();  // the state, with the engine's own bindings
    lua_State* state = scripts->state();
    // Added before "init" runs, so that the modules this script asks for can already go through
    // the loader.
    scripts->addLoader(lua_loader);
    luaopen_ScriptHost(state);
    luaopen_lua_extensions(state);
    luaopen_TARV(state);
    luaopen_Armature(state);
    // Comes after the last module, whose names would otherwise be put in place behind the guards,
    // and before the first script.
    guardScriptBindings(state);
    scripts->executeScriptFile("init");
}

void GameManager::forgetContent() {
    engine::SpriteFrameCache::shared()->removeUnusedSpriteFrames();
    engine::Director::shared()->purgeCachedData();
    engine::FileUtils::shared().purgeCachedEntries();
    Lang::purgeLang();
    ResourceManager::purgeResourceManager();
    sp::ArmatureDataManager::purgeArmatureDataManager();
    TimerUtil::purgeTimerUtil();
    DataManager::purgeSharedDataManager();
    SoundManager::purgeSoundManager();
    engine::ScriptEngine::purge();
}

// The sync time is cut to whole seconds: synchronised at 10,900,000 microseconds and read at
// 11,100,000, the timer shows 1.
int GameManager::getTimer() const { return static_cast<int>(engine::Clock::seconds() - m_syncLocalTime / 1'000'000); }

double GameManager::getTimerMilliSecond() const {
    return static_cast<double>(engine::Clock::microseconds() / 1000 - m_syncLocalTime / 1000);
}

void GameManager::onSyncTime(JsonView, JsonView reply) {
    if (!succeeded(reply)) return;
    m_syncLocalTime = engine::Clock::microseconds();
    m_syncServerTime = reply["ts"].asUInt();
    m_timeSynced = true;
    // Needs the clock set above, as the reminders are reckoned from getServerTime.
    registerLocalNotification();
}

void GameManager::SyncGame() {
    // onSyncTime registers the reminders again once the server has answered.
    SystemUtil::cancelNotification();
    m_timeSynced = false;
    if (models()->getUserModel()->getLogin()) m_httpClient->syncServerTime({this, &GameManager::onSyncTime});
}
