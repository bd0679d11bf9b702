#pragma once

#include <cstdint>

#include "app/SceneManager.h"
#include "utils/Core.h"
#include "utils/JsonView.h"

class HttpClient;

// Owns the request client, keeps the server's clock and runs the game login.
class GameManager : public engine::Object {
public:
    static GameManager* sharedGameManager();
    static void purgeGameManager();

    ~GameManager() override;
    bool init();

    HttpClient* getHttpClient() const { return m_httpClient; }

    // At start-up, and again after every purge of the script engine.
    void initScriptEngine();
    // Drops everything read from the content files, models and scripts included, so that they are read again on first
    // use: after an update has replaced them. The scripts start again with initScriptEngine.
    void forgetContent();
    void goScene(int tag) { SceneManager::goScene(static_cast<SceneManager::sceneTag>(tag)); }
    void startGame(float = 0) { goScene(SceneManager::kSceneGame); }

    // Logs in to the current server, fetches the initial data and shows the game scene. A refusal ends it there.
    void login();
    void initDatas();
    // Today's reminders on the device; none while the server's time zone is unknown.
    void registerLocalNotification();

    // The clock: the server's time at the last sync, plus the local time that has passed since.
    bool isTimeSynced() const { return m_timeSynced; }
    int getTimer() const;
    double getTimerMilliSecond() const;
    unsigned getServerTime() const { return m_syncServerTime + getTimer(); }
    double getServerTimeMilliSecond() const { return m_syncServerTime * 1000.0 + getTimerMilliSecond(); }
    void onSyncTime(JsonView request, JsonView reply);
    // After the background: the clock counts as unsynchronised until the server has told the time again.
    void SyncGame();

private:
    void logined(JsonView request, JsonView reply);
    void getDataComplete(JsonView request, JsonView reply);
    void checkTutorial();
    void initTutorial();

    RefPtr<HttpClient> m_httpClient;
    unsigned m_syncServerTime = 0;
    std::int64_t m_syncLocalTime = 0;  // microseconds
    bool m_timeSynced = false;
};
