/*
 * Plays a battle from a stored record as a tutorial step. loadUI lays down black and starts the
 * cover; its completion, or a missing cover, leads to onAniComplete, which clears the layer and
 * starts the battle. The event for the battle's end then brings back the black and reports the
 * step.
 */
#include "scenes/game/tutorials/steps/StepFirstBattle.h"

#include "armature/Armature.h"
#include "armature/SPNotification.h"
#include "components/DesignSize.h"
#include "components/ResourceManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/LayerColor.h"
#include "model/DataManager.h"
#include "model/battle/BattleEvents.h"
#include "model/battle/BattleModel.h"
#include "scenes/game/Game.h"
#include "utils/Lang.h"

bool StepFirstBattle::dTouchBegan(engine::Touch* touch, bool* stop) {
    bool claimed = StepEnForce::dTouchBegan(touch, stop);
    // The game gets the touch as well, but the answer remains that of the step.
    if (m_battleRunning && isVisible()) game()->dTouchBegan(touch);
    return claimed;
}

void StepFirstBattle::dTouchEnded(engine::Touch* touch) {
    StepEnForce::dTouchEnded(touch);
    // Not tied to m_battleRunning, so a touch begun in the battle still gets its end when the
    // battle stops in between.
    game()->dTouchEnded(touch);
}

void StepFirstBattle::loadUI() {
    addBlackness();
    m_cover = resources()->getUIAnimate("cover");
    if (!m_cover) return onAniComplete();
    m_cover->setPosition(kDesignSize.center());
    m_cover->getAnimation()->addObserver({this, &StepFirstBattle::onAniComplete}, sp::COMPLETE);
    // The cover joins the layer only when this action runs, not within loadUI; until then m_cover
    // keeps it alive.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(0), engine::CallFunc::create({this, &StepFirstBattle::startSplash})}));
}

void StepFirstBattle::addBlackness() { addChild(engine::LayerColor::create({0, 0, 0, 255}, kDesignSize)); }

void StepFirstBattle::startSplash() {
    addChild(m_cover);
    m_cover->getAnimation()->playByIndex(0, -1, 0, false);
}

void StepFirstBattle::onAniComplete() {
    // Keeps the step alive to the end of this function, whatever the calls below release.
    RefPtr<StepFirstBattle> held = this;
    removeAllChildren();
    // Subscribed before loadBattle posts the start, so that no end can be missed.
    m_battleEvents.add(globalEvents(), kEndBattle, this, &StepFirstBattle::endBattle);
    m_battleRunning = true;
    m_cover.reset();
    loadBattle();
}

void StepFirstBattle::loadBattle() {
    BattleModel* battles = models()->getBattleModel();
    battles->parseInfo(JsonDocument::parse(kFirstBattleRecord, true).view());
    // The written form of a record names no side, so the two sides' plates take theirs from the texts.
    if (battle::BattleInfo* record = battles->getBattleInfo()) {
        if (battle::BattleForce* left = record->getForce(battle::kForcePlayer))
            left->name = localText("TutorialWardens");
        if (battle::BattleForce* right = record->getForce(battle::kForceOpponent))
            right->name = localText("TutorialHollowKing");
    }
    battles->setIsShowResult(false);
    battles->setIsShowStart(false);
    globalEvents()->postNotification(kStartBattle, engine::Integer::create(0));
}

void StepFirstBattle::endBattle() {
    // Later battles post the same event and must not finish this step again.
    m_battleEvents.clear();
    m_battleRunning = false;
    // Covers the game while the server's answer is awaited.
    addBlackness();
    finishStep();
}
