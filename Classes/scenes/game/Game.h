#pragma once

#include "components/DPopup.h"
#include "components/gui/DMarqueeView.h"
#include "scenes/BaseScenes.h"
#include "scenes/game/navigation/NavigationDelegate.h"
#include "utils/JsonView.h"

class BusyWait;
class DEffectLayer;
class DEffectNode;
class DPopupLayer;
class Navigation;

// The scene of the running game, from login to logout. It shows one feature screen at a time below a fixed stack of
// layers, and answers the events that cross features.
class Game : public BaseScenes, public NavigationDelegate, public DMarqueeViewDataSouce, public DPopupDelegate {
public:
    static constexpr int kFocusTag = 9999;

    static Game* sharedGame();
    ~Game() override;
    // Logs out: drops the scene, every model and the scripts, and shows the login scene.
    static void purgeSharedGame();
    // Starts decoding the pictures of the scene's frame and of the home screen that it opens on.
    static void preloadPictures();
    bool init();
    void onEnter() override;

    void NavigateTo(navigation::NavigationType type, bool force = false, Object* userObject = nullptr) override;
    Node* getFocusLayer() const { return m_focus; }
    navigation::NavigationType getNavigationType() const { return m_navigationType; }
    // The battle while one is on, and otherwise the focus screen.
    Node* getShownScreen() const {
        return m_battleLayer->getParent() ? m_battleLayer->getChildren().back() : m_focus.get();
    }
    Navigation* getNavigation() const { return m_navigation; }
    void setNavigatorVisable(bool visible);

    DPopup* openPopup(DPopup* popup) override;
    DPopup* openActivityPopup(DPopup* popup) override;
    // A screen's own popup, over the header, the navigation and the chat button, under the game's popups and prompts:
    // the screen's child, which goes with it.
    void openScreenPopup(Observing* screen, DPopup* popup);
    void showAnnounce() override;
    // Shown or waiting; activity and recharge popups do not count.
    bool hasPopup() const;
    // Shown or waiting, on any of the game's popup layers.
    bool hasAnyPopup() const;
    // The popups that the player sees on the game's own popup layers, the lowest first.
    std::vector<DPopup*> shownPopups() const;
    // Popups wait while they are hidden.
    void setPopupVisible(bool visible);
    void onPopupClose(DPopup* popup) override;
    // Not enough gems, coins or VIP levels: for a player who has recharged before, and for one who has not.
    // `heading` names what is short; without one the popup keeps its own title.
    void showLowBalance(const std::string& text, const std::string& heading = {});
    void showLowBalanceFirst(const std::string& text, const std::string& heading = {});
    void showEquipLimit();
    void checkLoginReward();

    // A forced effect starts at once, the others in turn.
    void playEffect(DEffectNode* effect, bool force = false);
    void setTouchEnable(bool enable);
    // A script's switch: its touches stay off until it or the game switches them on, but the back key still works,
    // and switches them on as it goes.
    void setTouchEnableByScript(bool enable);
    void setTutorialRunning(bool running);
    void clearCache(float = 0);

    // The skip type may be null.
    void startBattle(engine::Integer* skipType);
    void endBattle();

    // The message may be null.
    void forceLogout(engine::String* message);
    void userLogout() { purgeSharedGame(); }
    // Every answer to the forced logout's message logs out.
    void forceLogoutCallBack() { purgeSharedGame(); }

    engine::String* getMarqueeText() override;
    void keyBackClicked() override;

private:
    // Game.cpp
    void initLayers();
    void readAheadAfterBattle();
    void initNoticeBar();
    void initMemoryReadout();
    void addChatButton();
    void placeChatButton(float = 0);
    void LoginRewardRetFunc(JsonView args, JsonView reply);
    std::vector<Node*> layersHiddenByBattle() const;
    bool ignoresBackKey() const;
    bool closeTopmostOverlay();
    void takeDown();

    // GameNavigation.cpp
    bool checkUnlocked(navigation::NavigationType type) const;
    void playSound(navigation::NavigationType type);
    Node* screenFor(navigation::NavigationType type, Node* kept, RefPtr<Object>& userObject);

    // GameEvents.cpp
    void addNotifyHandler();
    void removeNotifyHandler();
    void showDropsHandler(engine::Integer* uuid);
    void removeDropsHandler(engine::Integer* uuid);
    void confirmShowDecompose();
    void showShortage(const std::string& text, const std::string& heading);
    void notEnoughPoint();
    void notEnoughCoin();
    void notEnoughItems(engine::Integer* itemId);
    void callBackUnenough();
    void notEnoughVipLv(engine::String* text);
    void showRecharge();
    void showVipView(engine::Integer* level);
    void showRechargeLoading();
    void hideRechargeLoading();
    void requestFailed();
    void activityReset();
    void shareMsg(engine::String* text);
    void shareMsgSuc();
    void onActivityShare(JsonView args, JsonView reply);
    void strategyShowCallback() { m_chatLayer->setVisible(false); }
    void strategyHideCallback() { m_chatLayer->setVisible(true); }
    void chatCheckNew(engine::Integer* count);
    void finishLastEnforceTutorial();
    void confirmCommentApp();
    void getCommentAppReward();

    // GameDailyUpdate.cpp
    void startUpdateCountDown();
    void updateGame(float = 0);
    void doUpdateGame(engine::Bool* newResources);
    void refreshFocusData();

    static constexpr int kChatButtonTag = 101;

    RefPtr<Navigation> m_navigation;
    WeakRef<Node> m_focus;
    navigation::NavigationType m_navigationType = navigation::kNavNIL;
    RefPtr<DPopupLayer> m_rechargePopupLayer, m_popupLayer, m_activityPopupLayer;
    RefPtr<DEffectLayer> m_effectLayer;
    RefPtr<Node> m_contentLayer, m_screenPopupLayer, m_noticeLayer, m_chatLayer, m_battleLayer, m_tutorialLayer,
        m_messageLayer, m_touchLayer;
    bool m_touchOffByScript = false;
    // The payments that the player waits for, which end with the game that counted them.
    std::vector<std::unique_ptr<BusyWait>> m_payWaits;
    bool m_dropsHaveEquip = false;
    bool m_commentingApp = false;
    unsigned m_lastResyncTime = 0;
};

inline Game* game() { return Game::sharedGame(); }
