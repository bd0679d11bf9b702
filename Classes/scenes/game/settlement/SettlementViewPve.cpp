/*
 * Shows the result of a campaign battle, with stars and gains after a win or two hints after a
 * loss. init casts the record, loads the layout and lets the base class fill the shared part
 * before it sets what differs between win and loss. Both ways out, the leave button and a hint's
 * button, end in quitBattle, which announces the drops and then tells the delegate.
 */
#include "scenes/game/settlement/SettlementViewPve.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "engine/action/Tween.h"
#include "model/DataManager.h"
#include "model/drop/DropEvents.h"
#include "model/pve/PveEvents.h"
#include "model/pve/PveModel.h"
#include "model/settlement/SettlementEvents.h"
#include "model/settlement/SettlementInfo.h"
#include "scenes/game/Game.h"

using namespace settlement;

namespace {

constexpr float kTitleFadeSeconds = 1;

}  // namespace

bool SettlementViewPve::init(SettlementDelegate* delegate, SettlementInfo* info) {
    m_info = dynamic_cast<SettlementInfoPve*>(info);
    if (!m_info || !DLayer::init() || !addLayout("ui/ccb/pve/pveSettle")) return false;
    m_delegate = delegate;
    PveModel* campaign = models()->getPveModel();
    pve::MapInfo* stage = campaign->getMapInfo(m_info->mapId);
    // An unknown stage is no failure: the screen still opens, with an empty name and no chapter
    // title.
    if (!stage) logWarning("a result came for the unknown stage {}", m_info->mapId);
    m_pMapName->setString(stage ? stage->name : "");
    showStage(*m_info);

    const bool win = m_info->win;
    m_pEffectNode->removeAllChildren();
    m_pEffectNode->setVisible(win);
    if (win) {
        if (Node* flash = resources()->getUIAnimate("starsflash")) m_pEffectNode->addChild(flash);
    }
    m_pWarriors->setVisible(win);
    m_pUpgrade->setVisible(!win);
    for (unsigned i = 0; i < m_stars.size(); ++i) {
        m_stars[i]->setVisible(win);
        // A grade of 2 selects the stars at index 0 and 1 and leaves index 2 unselected.
        i < m_info->grade ? m_stars[i]->selected() : m_stars[i]->unselected();
    }
    // Posted after a loss as well as a win.
    globalEvents()->postNotification(kShowPveSettlement);

    if (engine::Sprite* title = stage ? resources()->getSettlementTitle(stage->chapterId) : nullptr) {
        title->setAnchorPoint({0.5f, 0.5f});
        // Starts transparent, so that the fade has something to bring in.
        title->setOpacity(0);
        title->runAction(engine::FadeIn::create(kTitleFadeSeconds));
        m_pMapEffectNode->addChild(title);
    }
    if (!win) {
        showHint(m_normal, campaign->getFailureInfo());
        showHint(m_great, campaign->getFailureInfoHigher());
    }
    return true;
}

void SettlementViewPve::bind(LayoutBinder& layout) {
    StageSettlementView::bind(layout);
    layout.members("m_pStar{}", m_stars, 1);
    layout.member("m_pUpgrade", m_pUpgrade);
    layout.member("m_pLabelNormal", m_normal.label);
    layout.member("m_pLabelGreat", m_great.label);
    layout.member("m_pButtonNormal", m_normal.button);
    layout.member("m_pButtonGreat", m_great.button);
    layout.member("m_pNodeNormal", m_normal.icon);
    layout.member("m_pNodeGreat", m_great.icon);
}

// A hint that is missing leaves its row empty, and its button without a target.
void SettlementViewPve::showHint(Hint& hint, pve::PveFailureInfo* info) {
    hint.icon->removeAllChildren();
    hint.button->setVisible(info);
    if (!info) return hint.label->setString("");
    hint.label->setString(info->desc);
    // Both rows share one callback, so each button carries its own hint to tell callBackUpgrade
    // which was tapped.
    hint.button->setUserObject(info);
    hint.button->setCallback({this, &SettlementViewPve::callBackUpgrade});
    if (engine::Sprite* icon = engine::Sprite::create(info->icon)) {
        icon->setPosition(hint.icon->getContentSize().center());
        hint.icon->addChild(icon);
    }
}

void SettlementViewPve::quitBattle() {
    // The delegate may release this view while it leaves the battle.
    RefPtr<SettlementViewPve> keep(this);
    globalEvents()->postNotification(kShowDrops, engine::Integer::create(m_info->uuid));
    if (m_delegate) m_delegate->quitBattle();
}

void SettlementViewPve::callBackUpgrade(engine::MenuItem* button) {
    // Held by a reference of its own, because the navigation may release the button that carries
    // it and the hint is posted afterwards.
    RefPtr<pve::PveFailureInfo> hint = dynamic_cast<pve::PveFailureInfo*>(button->getUserObject());
    if (!hint) return;
    RefPtr<SettlementViewPve> keep(this);
    // A navArg of 0 means that the target takes no argument, so null is passed instead of a zero.
    game()->NavigateTo(navigation::NavigationType(hint->navType), false,
                       hint->navArg ? engine::Integer::create(int(hint->navArg)) : nullptr);
    globalEvents()->postNotification(kPveFailure, hint);
    quitBattle();
}
