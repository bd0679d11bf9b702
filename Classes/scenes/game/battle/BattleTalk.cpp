/*
 * Shows a dialogue one line at a time in a box read from a layout. init keeps the callback and
 * loads the layout, and only then can showInfo fill the portrait, name and text. A tap on
 * nextDialog just runs the callback, so the owner decides which line follows or whether the talk
 * ends.
 */
#include "scenes/game/battle/BattleTalk.h"

#include "components/ResourceManager.h"
#include "components/SoundManager.h"
#include "model/DataManager.h"
#include "model/warrior/WarriorModel.h"
#include "model/warrior/WarriorTables.h"

bool BattleTalk::init(Callback<> next) {
    if (!Node::init()) return false;
    m_next = std::move(next);
    return addLayout("ui/ccb/battle/battleTalk");
}

void BattleTalk::bind(LayoutBinder& layout) {
    layout.member("m_pLeftPortrait", m_pLeftPortrait);
    layout.member("m_pRightPortrait", m_pRightPortrait);
    layout.member("m_pName", m_pName);
    layout.member("m_pContent", m_pContent);
    layout.menu("nextDialog", &BattleTalk::onNext);
}

void BattleTalk::onNext() { m_next(); }

void BattleTalk::showInfo(battle::BattleDialogInfo* line) {
    bool right = line->getDirection() == 2;
    engine::Node* shown = right ? m_pRightPortrait : m_pLeftPortrait;
    // Both sides are emptied, as the previous speaker may have stood on the other one.
    m_pLeftPortrait->removeAllChildren();
    m_pRightPortrait->removeAllChildren();
    engine::Sprite* portrait = resources()->getWarriorIcon50PForDetail(line->getWarriorId());
    portrait->setScale(1.6f);
    // The negative x scale mirrors the right portrait at the same size. It has to follow setScale,
    // which would overwrite it.
    if (right) portrait->setScaleX(-1.6f);
    shown->addChild(portrait);
    warrior::WarriorBaseInfo* speaker = models()->getWarriorModel()->getWarriorBaseByWID(line->getWarriorId());
    // A warrior id without base data leaves the name empty.
    m_pName->setString(speaker ? speaker->getWarriorName() : "");
    m_pName->setPositionX(right ? 420 : 220);
    m_pContent->setString(line->getContent());
    if (!line->getSound().empty()) {
        SoundManager::sharedSoundManager()->playSFX(engine::String::create(line->getSound()));
    }
}
