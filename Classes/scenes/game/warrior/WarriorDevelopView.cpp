/*
 * Lets the player train a hero in one of four modes and then keep or give up the result. After a
 * successful request, WarriorDevelopView asks its delegate for the settle view, which reads the
 * pending result from the hero model, sends the choice and asks the delegate for the training view
 * again. Both views draw the hero through the same helpers, and timesOf gives both the number of
 * rounds, so the cost checked before training matches the cost shown after it.
 */
#include "scenes/game/warrior/WarriorDevelopView.h"

#include <cmath>

#include "armature/Armature.h"
#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/item/ItemModel.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "utils/Lang.h"

using warrior::WarriorCurInfo;

namespace {

// kKeep and kGiveUp are the act codes that settle sends. kModes is the number of mode buttons; the
// modes themselves run from 1 to 4.
constexpr unsigned kKeep = 2, kGiveUp = 3, kModes = 4;
constexpr std::string_view kResultGone = "1011";  // the server's "That no longer exists."
constexpr engine::Color3B kRise{255, 255, 255}, kFall{80, 100, 145};

WarriorModel* heroes() { return models()->getWarriorModel(); }
unsigned pills() { return models()->getItemModel()->getItemNum(configUInt("ITEM_PEIYANGDAN")); }

std::string prop(const WarriorCurInfo* hero, warrior::WarriorPropType type) {
    return std::to_string(hero->computeWarriorFinalProps(type));
}

// The icon, grade colour, level, name and type mark that both views show.
void showHero(const WarriorCurInfo* hero, engine::Node* icon, engine::Sprite* grade, engine::Label* level,
              engine::Label* name, WarriorTypeMark* mark) {
    fillHolder(icon, resources()->getWarriorIcon50PForDetail(hero->getAvatarId()));
    grade->setColor(heroes()->getWarriorColorByGrade(hero->getBaseInfo()->getRealGrade()));
    level->setString(formatText("%i", hero->getWarriorLv()));
    name->setString(hero->getBaseInfo()->getWarriorName());
    mark->setWarriorInfo(hero->getBaseInfo());
}

// One change: a white arrow up, a grey-blue arrow down, none for nothing.
void showAtt(engine::Node* arrowNode, engine::Label* label, int value) {
    // Cleared first, so a second call replaces the arrow instead of stacking another on it.
    arrowNode->removeAllChildren();
    sp::Armature* arrow = resources()->getUIAnimate("aw");
    if (value != 0 && arrow) {
        arrow->setColor(value > 0 ? kRise : kFall);
        // The same animation serves both directions; a negative vertical scale turns it upside
        // down.
        if (value < 0) arrow->setScaleY(-1);
        arrowNode->addChild(arrow);
    }
    // Only the plus is added by hand, as %d brings its own minus: 12 reads "+ 12", 0 reads "+ 0"
    // and -5 reads " -5".
    label->setString(formatText("%s %d", value >= 0 ? "+" : "", value));
}

}  // namespace

// Modes 1 and 2 train one round, modes 3 and 4 the configured maximum.
unsigned WarriorDevelopView::timesOf(unsigned mode) { return mode >= 3 ? configUInt("WARRIOR_DEV_ONCE_MAX") : 1; }

unsigned WarriorDevelopView::pointsOf(unsigned mode) {
    // Odd modes are paid with pills alone, so only modes 2 and 4 get past this line.
    if (mode % 2 == 1) return 0;
    const double cost = double(timesOf(mode)) * configUInt("WARRIOR_DEV_COST") *
                        double(models()->getUserModel()->getPrivilegeDiscount());
    // The factor is single precision: 0.8 × 5 should cost 4, not 5.
    return unsigned(std::ceil(cost - 1e-4));
}

bool WarriorDevelopView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/warrior/warriorDevelop")) return false;
    // The buttons exist only once addLayout has bound them, so the callbacks are set after it.
    m_pDevelopeButton->getButton()->setCallback({this, &WarriorDevelopView::developCallBack});
    for (unsigned i = 0; i < kModes; ++i) {
        // The tag is the mode itself, counted from 1; selectCallBack reads it back.
        m_pSelectButton[i]->getButton()->setTag(int(i + 1));
        m_pSelectButton[i]->getButton()->setCallback({this, &WarriorDevelopView::selectCallBack});
    }
    return true;
}

void WarriorDevelopView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pAttack", m_pAttack);
    layout.member("m_pDefence", m_pDefence);
    layout.member("m_pSpeed", m_pSpeed);
    layout.member("m_pHp", m_pHp);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pPot", m_pPot);
    layout.member("m_pPill", m_pPill);
    layout.member("m_pPointsCost", m_pPointsCost);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pName", m_pName);
    layout.member("m_pDevelopeButton", m_pDevelopeButton);
    for (unsigned i = 0; i < kModes; ++i) layout.member(fmt::format("m_pSelectButton{}", i + 1), m_pSelectButton[i]);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
    layout.menu("closeCallBack", &WarriorDevelopView::closeCallBack);
    layout.menu("selectCallBack", &WarriorDevelopView::selectCallBack);
}

void WarriorDevelopView::setWarrior(WarriorCurInfo* hero) {
    // Watching the record makes kUpdateWarriorInfo run updateWarriorDevelop, so the figures follow
    // changes to the hero while the view is open.
    m_hero.watch(hero, kUpdateWarriorInfo, &WarriorDevelopView::updateWarriorDevelop);
}

void WarriorDevelopView::updateWarriorDevelop() {
    // Without a complete record only the tip appears, and the labels keep what they showed before.
    if (!m_hero || !m_hero->getBaseInfo()) return tips()->error(localText("WarriorInfoError"));
    showHero(m_hero, m_pContainer, m_pGrade, m_pLevel, m_pName, m_pWarriorTypeMark);
    fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(m_hero->getWarriorUpLv())));
    m_pAttack->setString(prop(m_hero, warrior::kPropTypeAttak));
    m_pDefence->setString(prop(m_hero, warrior::kPropTypeDefence));
    m_pHp->setString(prop(m_hero, warrior::kPropTypeHp));
    m_pSpeed->setString(prop(m_hero, warrior::kPropTypeSpeed));
    m_pPill->setString(std::to_string(pills()));
    m_pPot->setString(std::to_string(m_hero->getPotential()));
    updateButtons();
}

void WarriorDevelopView::updateButtons() {
    for (unsigned i = 0; i < kModes; ++i) {
        engine::MenuItem* item = m_pSelectButton[i]->getButton();
        // The buttons act as a radio group: the one whose number equals m_mode looks selected and
        // the others are reset. For mode 3 that is index 2.
        i + 1 == m_mode ? item->selected() : item->unselected();
    }
    m_pPointsCost->setString(m_mode % 2 ? "0" : formatText("%i", pointsOf(m_mode)));
    // Only a missing hero really disables the button; a shortage is handled below by its look
    // alone.
    m_pDevelopeButton->getButton()->setEnabled(m_hero != nullptr);
    // Short of pills or gems the button takes the tap to offer more, but looks shut.
    const bool pills = models()->getItemModel()->getItemNum(configUInt("ITEM_PEIYANGDAN")) >= timesOf(m_mode);
    // Odd modes need no points, so the player's balance is not looked at for them.
    const bool gems = m_mode % 2 != 0 || player()->getPoints() >= pointsOf(m_mode);
    m_pDevelopeButton->getButton()->setReady(pills && gems);
}

void WarriorDevelopView::selectCallBack(engine::MenuItem* sender) {
    // The layout can wire this callback too, with tags that init did not set, so the value is
    // forced into 1 to 4: a tag of 0 selects mode 1 and a tag of 9 selects mode 4.
    m_mode = unsigned(std::clamp(sender->getTag(), 1, int(kModes)));
    updateButtons();
}

void WarriorDevelopView::developCallBack() {
    if (!m_hero) return;
    // The checks run from level to pills to points, and the first that fails ends the tap before
    // any request is sent.
    if (!m_hero->checkDevelopLevel())
        return tips()->alert(localText("WarriorLevel%dCantDev", WarriorCurInfo::kDevelopLevel));
    if (!prompts::hasItems(configUInt("ITEM_PEIYANGDAN"), timesOf(m_mode))) return;
    if (m_mode % 2 == 0 && !prompts::hasPoints(pointsOf(m_mode))) return;
    httpClient()->developWarrior(m_hero->getWid(), m_mode, {this, [this](JsonView, JsonView reply) {
                                                                // The reply may arrive after the view has left the
                                                                // stage; the result view is then not opened from
                                                                // here.
                                                                if (!succeeded(reply) || !isRunning()) return;
                                                                if (m_delegate)
                                                                    m_delegate->showInfoView(kDevSettleView, m_hero,
                                                                                             nullptr);
                                                            }});
}

void WarriorDevelopView::closeCallBack() {
    // With a delegate the host decides what replaces the view; without one the view just removes
    // itself.
    if (m_delegate) return m_delegate->closeInfoView(kDevelopView);
    removeFromParent();
}

// The result

bool WarriorDevelopSettleView::init() {
    if (!DPopup::init() || !addLayout("ui/ccb/warrior/warriorDevelopSettle")) return false;
    // Both buttons share settle and differ only in the code they send.
    m_pSubmit->getButton()->setCallback({this, [this] { settle(kKeep); }});
    m_pGiveup->getButton()->setCallback({this, [this] { settle(kGiveUp); }});
    return true;
}

void WarriorDevelopSettleView::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pAttack", m_pAttack);
    layout.member("m_pDefence", m_pDefence);
    layout.member("m_pHp", m_pHp);
    layout.member("m_pAttackAdd", m_pAttackAdd);
    layout.member("m_pDefenceAdd", m_pDefenceAdd);
    layout.member("m_pHpAdd", m_pHpAdd);
    layout.member("m_pAttackAni", m_pAttackAni);
    layout.member("m_pDefenceAni", m_pDefenceAni);
    layout.member("m_pHpAni", m_pHpAni);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pName", m_pName);
    layout.member("m_pGiveup", m_pGiveup);
    layout.member("m_pSubmit", m_pSubmit);
    layout.member("m_pCurPot", m_pCurPot);
    layout.member("m_pPotCost", m_pPotCost);
    layout.member("m_pItemNum", m_pItemNum);
    layout.member("m_pItemCost", m_pItemCost);
    layout.member("m_pEffectNode", m_pEffectNode);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
}

void WarriorDevelopSettleView::onEnter() {
    DPopup::onEnter();
    // Filled on entry and not in init, because m_hero is assigned from outside after create.
    updateWarriorSettle();
}

// A result that no longer exists, or never came in whole, has nothing to keep or give up: the popup closes.
void WarriorDevelopSettleView::updateWarriorSettle() {
    if (!m_hero || !m_hero->getBaseInfo()) {
        tips()->error(localText("WarriorInfoError"));
        return closePopup();
    }
    // With no pending result the popup closes without a tip, before any label is filled.
    if (!heroes()->getWarriorPotBuff(m_hero)) return closePopup();
    fillHolder(m_pEffectNode, resources()->getUIAnimate("develop"));
    showHero(m_hero, m_pContainer, m_pGrade, m_pLevel, m_pName, m_pWarriorTypeMark);
    m_pAttack->setString(prop(m_hero, warrior::kPropTypeAttak));
    m_pDefence->setString(prop(m_hero, warrior::kPropTypeDefence));
    m_pHp->setString(prop(m_hero, warrior::kPropTypeHp));
    m_pCurPot->setString(std::to_string(m_hero->getPotential()));
    const warrior::PotBuff* result = heroes()->getWarriorPotBuff(m_hero);
    m_pPotCost->setString(formatText("- %d", result ? result->cost : 0));
    // The result's type is a training mode, so timesOf turns it back into the rounds that were
    // paid for.
    const unsigned times = result ? WarriorDevelopView::timesOf(result->type) : 0;
    m_pItemCost->setString(formatText("- %d", times));
    // Adding the rounds back shows the stock from before the training: with 7 pills left after 10
    // rounds it reads 17, beside a cost of "- 10".
    m_pItemNum->setString(std::to_string(pills() + times));
    showAtt(m_pAttackAni, m_pAttackAdd, result ? result->attack : 0);
    showAtt(m_pDefenceAni, m_pDefenceAdd, result ? result->defence : 0);
    showAtt(m_pHpAni, m_pHpAdd, result ? result->hp : 0);
}

void WarriorDevelopSettleView::settle(unsigned act) {
    if (!m_hero) return closePopup();
    httpClient()->confDevelopWarrior(m_hero->getWid(), act, {this, [this](JsonView, JsonView reply) {
                                                                 if (!isRunning()) return;
                                                                 // The server has no such result any more.
                                                                 if (reply["code"].asString() == kResultGone) {
                                                                     // The local result is cleared as well, and control
                                                                     // then goes on as after a success, so the player is
                                                                     // not held in a popup whose result cannot be
                                                                     // settled.
                                                                     heroes()->dealWithPotBuff(m_hero, false);
                                                                 } else if (!succeeded(reply)) {
                                                                     // After other failures the popup stays open with its
                                                                     // result, so the choice can be made again.
                                                                     return;
                                                                 }
                                                                 // The delegate call can replace views and drop
                                                                 // references; these two keep the popup and its host
                                                                 // alive until closePopup has run.
                                                                 RefPtr<WarriorDevelopSettleView> self = this;
                                                                 RefPtr<engine::Object> host = m_delegate.hold();
                                                                 // The weak delegate is empty when the hero screen
                                                                 // has gone; the popup then only closes.
                                                                 if (m_delegate)
                                                                     m_delegate->showInfoView(kDevelopView, m_hero,
                                                                                              nullptr);
                                                                 closePopup();
                                                             }});
}
