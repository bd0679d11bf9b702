/*
 * Plays a reveal animation for a drawn hero or soul and then lays a panel with its name and basic
 * values on top. The hero and soul versions of init() pass their base info to a shared one, then
 * set the count and mark that only a soul shows. The panel is loaded and filled at once but
 * attached by showPanel(), either when the animation completes or when a tap skips it. The
 * opener's callback can be reached by several closing routes, and m_called lets it through once.
 */
#include "scenes/game/lottery/LotteryEffect.h"

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "armature/Bone.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "components/gui/DMenuItemImageSound.h"
#include "engine/widget/Menu.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/share/ShareEvents.h"
#include "model/share/ShareModel.h"
#include "model/warrior/WarriorCurInfo.h"
#include "scenes/game/warrior/WarriorInfoView.h"
#include "utils/Lang.h"

using warrior::WarriorBaseInfo;

namespace {

constexpr int kZDetails = 1, kZPanel = 2;

// The grades that decorate the card: one node each, the best first.
constexpr int kLowestGrade = 1, kBestGrade = 4;

// A missing animation is left out, so its absence alone doesn't fail the popup.
void addCentred(engine::Node* parent, engine::Node* node) {
    if (!node) return;
    node->setPosition(kDesignSize.center());
    parent->addChild(node);
}

}  // namespace

bool LotteryEffect::init(warrior::WarriorCurInfo* hero) {
    // The shared init() must run first, because it loads the layout that binds the labels touched
    // below.
    if (!hero || !init(hero->getBaseInfo())) return false;
    m_pNum->setString("");
    m_pNum->setVisible(false);
    m_pSoulMark->setVisible(false);
    return true;
}

bool LotteryEffect::init(warrior::SoulInfo* soul) {
    if (!soul || !init(soul->getBaseInfo())) return false;
    m_pNum->setString(std::to_string(soul->getNum()));
    m_pNum->setVisible(true);
    m_pSoulMark->setVisible(true);
    return true;
}

bool LotteryEffect::init(WarriorBaseInfo* config) {
    if (!config || !DPopup::init()) return false;
    // Its owner hears that it is done however it closes, by its button, the back key or its screen's leaving.
    whenClosed([this] { callback(); });
    m_config = config;
    // The panel has no parent until showPanel() adds it, but its bound labels can already be
    // filled here.
    m_panel = loadLayout(kLayout);
    if (!m_panel) return false;

    if (models()->getShareModel()->getHideShare()) {
        m_pShareButton->setVisible(false);
        // With the share button gone, the node moves halfway to where that button was: from x 100
        // with the button at 300, it goes to 200.
        m_pNode1->setPositionX((m_pNode1->getPositionX() + m_pShareButton->getPositionX()) / 2);
    }
    m_pName->setString(config->getWarriorName());
    m_pAttack->setString(std::to_string(config->getBasicAttack()));
    m_pDefence->setString(std::to_string(config->getBasicDefence()));
    m_pHp->setString(std::to_string(config->getBasicHp()));
    m_pSpeed->setString(std::to_string(config->getBasicSpeed()));

    const int grade = config->getColorGrade();
    addCentred(this, resources()->getUIAnimate("lottery_base", sp::RENDER_TYPE(1)));
    // Of the grades that decorate the card, 1 to 4, only 3 and 4 get the lightning.
    if (grade > 2) addCentred(this, resources()->getUIAnimate("lottery_lightning", sp::RENDER_TYPE(1)));
    m_show = resources()->getUIAnimate("lottery_warriorshow", sp::RENDER_TYPE(0));
    // Unlike the other animations this one is required, since menuCallBack() uses m_show without a
    // test.
    if (!m_show) return false;
    m_show->getAnimation()->addObserver({this, &LotteryEffect::animateEnd}, sp::COMPLETE);
    // Replaces display 0 of the bone with this hero's picture; an animation without that bone
    // plays unchanged.
    if (sp::Bone* character = m_show->getBone("character"))
        character->replaceDisplayAt(resources()->getWarriorIcon50PForLottery(config->getResId()), 0);
    addCentred(this, m_show);

    addChild(tapAnywhere({this, &LotteryEffect::menuCallBack}));

    for (auto& node : m_pNodeGrade) node->setVisible(false);
    // The nodes run from the best grade down, so grade 4 lights index 0 and grade 1 index 3. A
    // grade outside that range lights none, and the test keeps the index within the array.
    if (grade >= kLowestGrade && grade <= kBestGrade) m_pNodeGrade[unsigned(kBestGrade - grade)]->setVisible(true);
    setOpacity(0);
    // The one who opened it hears of the close whatever the route, the back key included.
    whenLeaving([this] { callback(); });
    return true;
}

void LotteryEffect::bind(LayoutBinder& layout) {
    layout.member("m_pCloseButton", m_pCloseButton);
    layout.member("m_pName", m_pName);
    layout.member("m_pNum", m_pNum);
    layout.member("m_pSpeed", m_pSpeed);
    layout.member("m_pHp", m_pHp);
    layout.member("m_pDefence", m_pDefence);
    layout.member("m_pAttack", m_pAttack);
    layout.member("m_pSoulMark", m_pSoulMark);
    layout.member("m_pShareButton", m_pShareButton);
    layout.member("m_pCheckButton", m_pCheckButton);
    layout.member("m_pNode1", m_pNode1);
    layout.members("m_pNodeGrade{}", m_pNodeGrade, 1);
    layout.menu("closeCallBack", &LotteryEffect::closeCallBack);
    layout.menu("shareCallBack", &LotteryEffect::shareCallBack);
    layout.menu("checkCallBack", &LotteryEffect::checkCallBack);
}

void LotteryEffect::callback() {
    // The callback is tested first, so a call made before one is set doesn't use up the single
    // turn. The flag is set before the callback runs, so a callback that itself closes the popup
    // can't be entered again.
    if (m_callback && !std::exchange(m_called, true)) m_callback(this);
}

void LotteryEffect::animateEnd() { showPanel(); }

void LotteryEffect::showPanel() {
    // A tap after the animation has ended comes here a second time, so the panel is detached
    // first; a node can have only one parent.
    m_panel->removeFromParent();
    addChild(m_panel, kZPanel, 0);
}

// Skips to the hero at rest, with the card.
void LotteryEffect::menuCallBack() {
    // The observer goes before the next animation starts, or the end of that one would call
    // animateEnd() as well.
    m_show->getAnimation()->removeObserver(this, sp::COMPLETE);
    m_show->getAnimation()->playByIndex(1);
    showPanel();
}

void LotteryEffect::checkCallBack() {
    if (!m_config) return;
    WarriorInfoView* view = WarriorInfoView::create(WarriorInfoView::kTypeCloseOnly);
    if (!view) return;
    view->setWarrior(m_config);
    openChild(view, {.zOrder = kZDetails});
}

void LotteryEffect::closeCallBack() {
    // Either call below may let go of the last reference to the popup, and this one keeps it alive
    // until the method returns.
    RefPtr<LotteryEffect> self = this;
    callback();
    closePopup();
}

void LotteryEffect::shareCallBack() {
    RefPtr<LotteryEffect> self = this;
    globalEvents()->postNotification(kShareMsg, engine::String::create(localText("ShareMessage")));
    // Sharing also ends the popup: the opener is told here, and the hooks that run on closing then
    // find the turn already used.
    callback();
    closePopup();
}
