/*
 * Builds the game scene as a stack of layers and steers what shows on them: screens, popups,
 * battles, the tutorial and the back key. init makes the layers first, because the notice bar, the
 * tutorial and the chat button are put into them. A battle takes the layers named by
 * layersHiddenByBattle off the stage without cleaning them up, and endBattle puts them back.
 * Whether m_battleLayer has a parent is the mark of a running battle. On logout purgeSharedGame
 * strips the scene, drops the shared data and goes to the login scene.
 */
#include "scenes/game/Game.h"

#include "app/GameManager.h"
#include "components/BackKeyInterface.h"
#include "components/BaseTips.h"
#include "components/BusyLayer.h"
#include "components/DEffectLayer.h"
#include "components/DMessageBox.h"
#include "components/DPopupLayer.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "components/SoundManager.h"
#include "engine/base/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/script/ScriptEngine.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/activity/ActivityModel.h"
#include "model/battle/BattleEvents.h"
#include "model/chat/ChatModel.h"
#include "model/loginreward/LoginRewardModel.h"
#include "model/navigation/NavigationEvents.h"
#include "model/navigation/NavigationModel.h"
#include "model/notice/NoticeModel.h"
#include "model/platform/AnalyticsManager.h"
#include "model/tutorials/TutorialModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/TouchLayer.h"
#include "scenes/game/alchemy/Alchemy.h"
#include "scenes/game/announce/Announce.h"
#include "scenes/game/battle/Battle.h"
#include "scenes/game/chat/ChatButton.h"
#include "scenes/game/chat/ChatButtonSpot.h"
#include "scenes/game/common/LoadingLayer.h"
#include "scenes/game/formation/Formation.h"
#include "scenes/game/home/HomeView.h"
#include "scenes/game/loginReward/LoginReward.h"
#include "scenes/game/navigation/Navigation.h"
#include "scenes/game/navigation/Screens.h"
#include "scenes/game/pve/Pve.h"
#include "scenes/game/tutorials/Tutorial.h"
#include "scenes/game/user/UserInfoView.h"
#include "utils/Format.h"
#include "utils/SystemUtil.h"
#include "utils/TimerUtil.h"

using engine::Node;
using engine::Point;
using navigation::kNavHome;

namespace {

// Higher numbers are drawn over lower ones. Message boxes (66), tips (70) and the busy layer (80)
// lie above a battle (50), so they can still show during one. The three popup layers (40, 42, 44)
// must keep the order in which closeTopmostOverlay and shownPopups go through them.
enum ZOrder {
    kZContent = 10,
    kZNavigation = 20,
    kZNotice = 30,
    kZChat = 35,
    kZScreenPopup = 38,
    kZRechargePopup = 40,
    kZPopup = 42,
    kZActivityPopup = 44,
    kZBattle = 50,
    kZEffect = 60,
    kZTutorial = 65,
    kZMessage = 66,
    kZTips = 70,
    kZBusy = 80,
    kZTouchBlocker = 90,
    kZBorder = 100,
    kZMemoryReadout = 101,
};

constexpr float kSmallFontSize = 11;
// Added to half the height of the notice bar to place the marquee: 11 + 3 = 14.
constexpr float kMarqueeDrop = kSmallFontSize + 3;
constexpr Point kChatButtonAt{0, 250};
constexpr int kMarqueeNoticeType = 1;
constexpr const char* kBorderLayout = "ui/ccb/mainBorder";
constexpr const char* kNoticeBackground = "ui/common/system_noticebg.png";

engine::Size windowSize() { return engine::Director::shared()->getWinSize(); }

// Where the design area's lower left corner lies in the window. A window 80 units wider than the
// design gives x = 40, so the spare width is split evenly between both sides.
Point designOrigin() { return windowSize().center() - kDesignSize.center(); }

// Adds a layer over the design area, which lies in the middle of the window.
template <class Layer>
Layer* stack(Node* scene, Layer* layer, ZOrder zOrder) {
    if (layer) layer->setPosition(designOrigin());
    scene->addChild(layer, zOrder);
    return layer;
}

// placeChatButton calls this again and again, so a node whose state already fits is left alone.
void setVisibleIfChanged(Node* node, bool visible) {
    if (node->isVisible() != visible) node->setVisible(visible);
}

// Whether a view that the view opened over itself, or one opened over that, shows on that part of the window.
bool showsViewOverAt(Node* view, const engine::Rect& spot) {
    // A null view, or one that isn't Observing, has no views over it; this also ends the
    // recursion.
    auto* parent = dynamic_cast<Observing*>(view);
    if (!parent) return false;
    for (Node* child : parent->viewsOver()) {
        // A hidden view rules out everything opened over it too. One that shows but has no extent
        // doesn't count itself, yet the views over it are still searched.
        if (!child->isVisibleInTree()) continue;
        const std::optional<engine::Rect> extent = child->worldExtent();
        if ((extent && !extent->intersection(spot).isEmpty()) || showsViewOverAt(child, spot)) return true;
    }
    return false;
}

}  // namespace

Game* Game::sharedGame() { return engine::singleton<Game>(); }

void Game::preloadPictures() {
    preloadLayoutPictures({kBorderLayout, Navigation::kLayout});
    // The battles' loading pages must show at once whenever a battle starts, after however many screens.
    engine::TextureCache::shared()->keep(preloadLayoutPictures({LoadingLayer::kLayout, LoadingLayer::kPlotLayout}));
    engine::TextureCache::shared()->preloadImages({kNoticeBackground});
    HomeView::preloadPictures();
    Alchemy::preloadPictures();
    preloadLayoutPictures({Pve::kLayouts.begin(), Pve::kLayouts.end()});
}

bool Game::init() {
    if (!BaseScenes::init()) return false;
    initLayers();
    initNoticeBar();
    initMemoryReadout();
    addNotifyHandler();
    // What the back key does once a screen has nothing left to close: the home screen leaves the game, another leads
    // home.
    BackKeyInterface::setDefaultAction({this, [this] {
                                            // The base class is named because Game's own
                                            // keyBackClicked would go through the overlays and the
                                            // screen again instead of quitting.
                                            if (isHomeScreen(m_focus)) return BaseScenes::keyBackClicked();
                                            NavigateTo(kNavHome);
                                        }});

    // Once all steps are complete the tutorial layer stays without the tutorial.
    if (!models()->getTutorialModel()->isAllStepComplete()) m_tutorialLayer->addChild(Tutorial::sharedTutorial());
    NavigationModel* navigationModel = models()->getNavigationModel();
    if (navigationModel->getNavigationFuncVisible(navigation::kNavFuncChat)) {
        // The guild may still be locked now, so the button is tried at once and again at each lock
        // update. addChatButton returns early if the button is already there.
        observe(navigationModel, kNvaLockUpdate, &Game::addChatButton);
        addChatButton();
    }
    schedule({this, &Game::placeChatButton});
    if (!m_focus) NavigateTo(kNavHome);
    startUpdateCountDown();
    models()->getActivityModel()->syncFromServer();
    return true;
}

// The home screen is built by then, and its pictures are on their way before the line-up's.
void Game::onEnter() {
    BaseScenes::onEnter();
    Formation::preloadPictures();
}

// Makes the layers that the rest of the scene relies on, so it must run before anything is added
// to them. Those placed by stack use design coordinates; the chat and battle layers keep the
// window's corner as their origin.
void Game::initLayers() {
    m_contentLayer = stack(this, DLayer::create(), kZContent);
    m_navigation = stack(this, Navigation::create(), kZNavigation);
    if (m_navigation) m_navigation->setDelegate(this);
    m_noticeLayer = stack(this, DLayer::create(), kZNotice);
    // Left unmoved because the chat button's place is worked out across the whole window;
    // addChatButton adds designOrigin itself.
    m_chatLayer = DLayer::create();
    addChild(m_chatLayer, kZChat);
    m_screenPopupLayer = stack(this, DLayer::create(), kZScreenPopup);
    m_rechargePopupLayer = stack(this, DPopupLayer::create(), kZRechargePopup);
    m_popupLayer = stack(this, DPopupLayer::create(), kZPopup);
    m_activityPopupLayer = stack(this, DPopupLayer::create(), kZActivityPopup);
    // Only created here, not added: startBattle puts it on the stage, and its having a parent
    // means that a battle is running.
    m_battleLayer = DLayer::create();
    m_effectLayer = stack(this, DEffectLayer::create(), kZEffect);
    m_tutorialLayer = stack(this, DLayer::create(), kZTutorial);
    m_messageLayer = stack(this, DLayer::create(), kZMessage);
    DMessageBox::setContainer(m_messageLayer);

    Node* tipsLayer = stack(this, DLayer::create(), kZTips);
    tipsLayer->setContentSize(kDesignSize);
    tips()->setParent(tipsLayer);

    // The busy layer belongs to the HTTP client and may still hang in an earlier scene, so it is
    // taken from there first, without cleanup. The node around it gives it a z order and the
    // design origin.
    BusyLayer* busy = httpClient()->getBusyLayer();
    busy->removeFromParent(false);
    stack(this, Node::create(), kZBusy)->addChild(busy);

    m_touchLayer = stack(this, TouchLayer::create(), kZTouchBlocker);
    // The layer is shown to block touches and hidden to allow them, so its visibility is the state
    // that setTouchEnable sets and ignoresBackKey reads.
    m_touchLayer->setVisible(false);
    if (Node* border = readLayout(kBorderLayout)) stack(this, border, kZBorder);
}

// The background hangs from the middle of the top edge by its own top. If the picture can't be
// made, height stays 0 and the marquee is still placed. With a background 20 high, the marquee
// sits 10 + 14 = 24 below the top.
void Game::initNoticeBar() {
    float height = 0;
    if (auto* background = engine::Sprite::create(kNoticeBackground)) {
        background->setAnchorPoint({0.5f, 1});
        background->setPosition(kDesignSize.width / 2, kDesignSize.height);
        m_noticeLayer->addChild(background);
        height = background->getContentSize().height;
    }
    auto* marquee = DMarqueeView::create(kDesignSize.width, engine::kWhite, "Arial", kSmallFontSize);
    marquee->setPosition(0, kDesignSize.height - height / 2 - kMarqueeDrop);
    marquee->setDataSource(this);
    m_noticeLayer->addChild(marquee);
}

void Game::initMemoryReadout() {
    // The readout exists only where a file named debug is found. It is a child of the scene
    // itself, so it is placed in window coordinates rather than those of the design.
    if (!engine::FileUtils::shared().isFileExist("debug")) return;
    auto* label = engine::TtfLabel::create("", "Arial", scaledFontSize(kSmallFontSize));
    label->setAnchorPoint({0, 1});
    label->setPosition(0, windowSize().height);
    label->setColor(engine::kRed);
    label->schedule({label, [label] {
                         label->setString(formatText("Av:%d,Us:%d", int(SystemUtil::availableMemory()),
                                                     int(SystemUtil::usedMemory())));
                     }});
    addChild(label, kZMemoryReadout);
}

void Game::addChatButton() {
    auto* guild = models()->getNavigationModel()->getNavigationNodeByNavType(navigation::kNavGuild);
    // Waits for the guild to be unlocked, and the tag keeps a second button from being added when
    // a lock update calls this again.
    if (m_chatLayer->getChildByTag(kChatButtonTag) || !guild || !guild->isUnlocked()) return;
    ChatButton* button = ChatButton::create();
    if (!button) return;
    button->setRest(designOrigin() + kChatButtonAt);
    m_chatLayer->addChild(button, 0, kChatButtonTag);
    models()->getChatModel()->openCheckNew();
}

// The chat button hides while a view that the screen opened over itself, such as a picker, lies under it, and comes
// back once none does, however it closed. Elsewhere it steps aside from a list, a text or a button that it would hide,
// and back to where it rests once they are gone; it hides where it can find no place to show. It keeps its state while
// it moves. The notice bar's text, which is drawn over the screen, hides as well while such a view lies under it.
void Game::placeChatButton(float) {
    // The bar's extent is the union of the notice layer's parts; with no parts there is nothing to
    // hide and its visibility isn't touched.
    std::optional<engine::Rect> bar;
    for (Node* part : m_noticeLayer->getChildren()) {
        bar = bar ? bar->unionWith(part->worldBoundingBox()) : part->worldBoundingBox();
    }
    if (bar) setVisibleIfChanged(m_noticeLayer, !showsViewOverAt(m_focus, *bar));
    auto* button = dynamic_cast<ChatButton*>(m_chatLayer->getChildByTag(kChatButtonTag));
    // A button in motion is left to finish, and its place is worked out on a later call.
    if (!button || button->isMoving()) return;
    const engine::Size size = button->getContentSize();
    // Cleared before the early return, so a button hidden under a view isn't also marked as
    // lacking a place. The test below uses the resting spot, not the place it may have stepped
    // aside to.
    button->setPlaceless(false);
    if (showsViewOverAt(m_focus, engine::Rect(button->getRest(), size))) return setVisibleIfChanged(button, false);
    const ChatButtonObstacles obstacles = chatButtonObstacles({m_contentLayer, m_navigation, m_noticeLayer});
    const std::optional<Point> spot = chatButtonSpot(button->getRest(), size, windowSize(), obstacles);
    if (spot && button->getPosition() != *spot) button->setPosition(*spot);
    button->setPlaceless(!spot);
    setVisibleIfChanged(button, spot.has_value());
}

// Notices come first; a hint fills in when none is waiting. Null means that there is neither.
engine::String* Game::getMarqueeText() {
    NoticeModel* notices = models()->getNoticeModel();
    if (engine::String* notice = notices->getNextNoticeText(kMarqueeNoticeType)) return notice;
    notice::TipsInfo* hints = notices->getTipsInfo();
    return hints ? hints->getDialog() : nullptr;
}

// Popups and overlays

DPopup* Game::openPopup(DPopup* popup) {
    m_popupLayer->openPopup(popup);
    return popup;
}

DPopup* Game::openActivityPopup(DPopup* popup) {
    m_activityPopupLayer->openPopup(popup);
    return popup;
}

// The screen opens the popup as its own child, but it is drawn in a layer at 38, above the
// navigation (20) and the chat button (35). Without a screen nothing is opened.
void Game::openScreenPopup(Observing* screen, DPopup* popup) {
    if (screen) screen->openChild(popup, {.parent = m_screenPopupLayer, .zOrder = 0});
}

void Game::showAnnounce() { openActivityPopup(Announce::create()); }

// Looks at m_popupLayer alone; hasAnyPopup also counts the recharge and activity popups.
bool Game::hasPopup() const { return m_popupLayer->getPopupCount() > 0; }

bool Game::hasAnyPopup() const {
    return std::ranges::any_of(std::array{m_rechargePopupLayer.get(), m_popupLayer.get(), m_activityPopupLayer.get()},
                               [](DPopupLayer* layer) { return layer->getPopupCount() > 0; });
}

// At most one popup from each layer, listed from the lowest layer to the highest.
std::vector<DPopup*> Game::shownPopups() const {
    std::vector<DPopup*> shown;
    for (DPopupLayer* layer : {m_rechargePopupLayer, m_popupLayer, m_activityPopupLayer}) {
        if (DPopup* popup = layer->getPopingUp()) shown.push_back(popup);
    }
    return shown;
}

void Game::setPopupVisible(bool visible) { setVisibleIfChanged(m_popupLayer, visible); }

// Hiding the activity layer also makes checkLoginReward return at once, so the login rewards
// aren't asked for while the tutorial runs.
void Game::setTutorialRunning(bool running) { setVisibleIfChanged(m_activityPopupLayer, !running); }

void Game::setNavigatorVisable(bool visible) {
    if (m_navigation) m_navigation->setVisible(visible);
}

void Game::playEffect(DEffectNode* effect, bool force) { m_effectLayer->addNode(effect, force); }

// Clears the script's mark in both directions: a block set through here isn't one that the back
// key may lift.
void Game::setTouchEnable(bool enable) {
    m_touchOffByScript = false;
    m_touchLayer->setVisible(!enable);
}

void Game::setTouchEnableByScript(bool enable) {
    // The mark is set after this call, since setTouchEnable resets it.
    setTouchEnable(enable);
    m_touchOffByScript = !enable;
}

void Game::clearCache(float) { resources()->trimCache(); }

void Game::checkLoginReward() {
    // Once the rewards have been parsed from a reply no second request is needed.
    if (!m_activityPopupLayer->isVisible() || models()->getLoginRewardModel()->isSynced()) return;
    httpClient()->getLoginRewardInfo({this, &Game::LoginRewardRetFunc});
}

// A failed reply opens nothing, not even the announcement. After a good one the reward popup is
// handed to the activity layer before the announcement, and only if there is a reward to claim.
void Game::LoginRewardRetFunc(JsonView, JsonView reply) {
    if (!succeeded(reply)) return;
    LoginRewardModel* rewards = models()->getLoginRewardModel();
    rewards->ParseLoginRewardFromJson(reply);
    if (rewards->IsHaveLoginAward()) openActivityPopup(LoginReward::create());
    showAnnounce();
}

// Battles

// Message boxes stay: a battle must still be able to ask, as when the login has expired.
std::vector<Node*> Game::layersHiddenByBattle() const {
    // startBattle, endBattle and takeDown share this list, so a layer added here is removed,
    // restored and cleaned up by all three. The tutorial layer is missing because it leaves only
    // in some battles; endBattle and takeDown handle it apart. m_navigation can be null, which the
    // latter two check for.
    return {m_activityPopupLayer, m_chatLayer,  m_contentLayer, m_screenPopupLayer, m_popupLayer,
            m_rechargePopupLayer, m_navigation, m_effectLayer,  m_noticeLayer};
}

// A second call during a battle does nothing. A null skipType leaves the battle's own setting in
// place.
void Game::startBattle(engine::Integer* skipType) {
    if (m_battleLayer->getParent()) return;
    SoundManager::sharedSoundManager()->stopBackgroundMusic();
    stack(this, m_battleLayer.get(), kZBattle);
    // Removed without cleanup, so the layers keep their timers and actions and can return as they
    // were.
    for (Node* layer : layersHiddenByBattle()) removeChild(layer, false);
    if (models()->getTutorialModel()->isNeedHide()) removeChild(m_tutorialLayer, false);

    Battle* battle = Battle::create();
    // The layers are already off the stage here, so endBattle is needed to bring them back.
    if (!battle) return endBattle();
    if (skipType) battle->setSkipType(skipType->getValue());
    m_battleLayer->addChild(battle);
    globalEvents()->postNotification(kBattleStarted);
}

void Game::endBattle() {
    m_battleLayer->removeFromParent();
    m_battleLayer->removeAllChildren();
    // The parent test below skips what is still on the stage, such as a tutorial layer that the
    // battle didn't hide.
    std::vector<Node*> layers = layersHiddenByBattle();
    layers.push_back(m_tutorialLayer);
    for (Node* layer : layers) {
        if (layer && !layer->getParent()) addChild(layer);  // each has kept its z order
    }
    readAheadAfterBattle();
    globalEvents()->postNotification(kBattleEnded);
}

// A battle clears the caches as it starts and ends, so the screens that players go to after one, the home screen and
// the line-up, are read ahead again unless one of them is the screen that the battle returns to.
void Game::readAheadAfterBattle() {
    if (!isHomeScreen(m_focus)) HomeView::preloadPictures();
    if (!dynamic_cast<Formation*>(m_focus.get())) Formation::preloadPictures();
}

// The back key

void Game::keyBackClicked() {
    // During a battle the key goes to the battle alone and never reaches the screens or popups
    // beneath.
    if (m_battleLayer->getParent()) {
        for (Node* child : m_battleLayer->getChildren()) {
            if (auto* battle = dynamic_cast<BackKeyInterface*>(child)) battle->onBackKey();
        }
        return;
    }
    // A block set by a script is lifted by the back key. This must come before ignoresBackKey,
    // which would otherwise see the blocker and drop the key.
    if (m_touchOffByScript) setTouchEnable(true);
    if (ignoresBackKey()) return;
    if (models()->getTutorialModel()->getIsRunning()) return BaseScenes::keyBackClicked();
    // Handling the key can close the screen or the scene itself, so both are held until this
    // method returns.
    RefPtr<Node> held[] = {this, m_focus.get()};
    if (closeTopmostOverlay()) return;
    if (!pressBackKey(m_focus)) NavigateTo(kNavHome);
}

// The key is dropped while an effect plays, touches are blocked, a request keeps the busy layer up
// or a battle runs.
bool Game::ignoresBackKey() const {
    return !m_effectLayer->isIdle() || m_touchLayer->isVisible() || httpClient()->getBusyLayer()->getBusyCount() > 0 ||
           m_battleLayer->getParent();
}

// Tries the tutorial's prompt, then the last message box, then the popups from the highest layer
// down. True means that the key has been used up.
bool Game::closeTopmostOverlay() {
    auto* tutorial = static_cast<Tutorial*>(m_tutorialLayer->getChildren().back());
    if (tutorial && tutorial->closePrompt()) return true;
    if (auto* box = dynamic_cast<DMessageBox*>(m_messageLayer->getChildren().back())) {
        box->onTouchCancel();
        return true;
    }
    // The first popup found decides the result, and lower layers aren't asked. If it doesn't take
    // the key, keyBackClicked goes on to the screen.
    for (DPopupLayer* layer : {m_activityPopupLayer, m_popupLayer, m_rechargePopupLayer}) {
        if (RefPtr<DPopup> popup = layer->getPopingUp()) {
            return pressBackKey(popup);
        }
    }
    return false;
}

// Logout

Game::~Game() = default;

// This reference keeps the scene alive after the shared slot is reset. Without a scene there is
// nothing to take down, and the login scene isn't opened either.
void Game::purgeSharedGame() {
    RefPtr<Game> scene = engine::singletonSlot<Game>();
    if (!scene) return;
    scene->takeDown();
    // Read now because the user's data goes with the DataManager below, while the analytics need
    // the id and level at the end.
    const unsigned userId = player()->getUserId(), level = player()->getUserLv();

    // takeDown has to run before this: it still uses the models to end its observing. The script
    // engine is then purged and started anew before the login scene is asked for.
    engine::singletonSlot<Game>().reset();
    DataManager::purgeSharedDataManager();
    engine::ScriptEngine::purge();
    GameManager::sharedGameManager()->initScriptEngine();
    SceneManager::goScene(SceneManager::kSceneLogin);

    AnalyticsManager* analytics = AnalyticsManager::sharedAnalyticsManager();
    analytics->setSysInited(false);
    analytics->logout(std::to_string(userId), level);
}

// The scene stays on stage, empty and deaf, until the login scene replaces it in the next frame.
void Game::takeDown() {
    // Input and notifications are cut off first, so nothing calls back into the scene while its
    // layers go.
    setKeypadEnabled(false);
    endObserving(models()->getNavigationModel());
    removeNotifyHandler();
    DMessageBox::setContainer(nullptr);
    Tutorial::purgeTutorial();

    removeAllChildren();
    // Logging out during a battle finds these layers off the stage, still with their timers, where
    // removeAllChildren doesn't reach them. They are therefore cleaned up one by one, as is the
    // tutorial layer.
    for (Node* layer : layersHiddenByBattle()) {
        if (layer) layer->cleanup();
    }
    m_tutorialLayer->cleanup();
    SoundManager::purgeSoundManager();
    httpClient()->reset();
    m_payWaits.clear();
    UserInfoView::purgeUserInfoView();
    TimerUtil::purgeTimerUtil();
}
