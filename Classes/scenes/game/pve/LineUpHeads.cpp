/*
 * Fills the nine line-up places shown after a run. The bind method ties the numbered layout nodes
 * to an array of heads, and showGains then walks that array alongside the formation. A place with
 * a hero gets its face, level, gained experience and level-up mark; one without gets the lock and
 * perhaps its opening level. The layout must be bound before showGains, which uses the nodes
 * untested.
 */
#include "scenes/game/pve/LineUpHeads.h"

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/formation/FormationModel.h"
#include "model/settlement/SettlementInfo.h"
#include "model/warrior/WarriorModel.h"
#include "utils/Lang.h"

namespace {

const LayoutWidget<LineUpHeads> kWidget{"LineUpHeads", "ui/ccb/pve/lineUpHeads"};

}  // namespace

void LineUpHeads::bind(LayoutBinder& layout) {
    for (unsigned i = 0; i < kPlaces; ++i) {
        Head& head = m_heads[i];
        // Layout names count from 1 and the array from 0, so m_heads[0] takes m_pWarrior1Node and
        // m_heads[8] takes m_pWarrior9Node.
        const unsigned n = i + 1;
        layout.member(fmt::format("m_pWarrior{}Node", n), head.icon);
        layout.member(fmt::format("m_pFrame{}", n), head.frame);
        layout.member(fmt::format("m_pLevel{}", n), head.level);
        layout.member(fmt::format("m_pExp{}", n), head.exp);
        layout.member(fmt::format("m_pLevelUp{}", n), head.levelUp);
        layout.member(fmt::format("m_pLock{}", n), head.lock);
        layout.member(fmt::format("m_pLockLevel{}", n), head.lockLevel);
    }
}

void LineUpHeads::showGains(const settlement::StageSettlement& gains) {
    FormationModel* lineUp = models()->getFormationModel();
    for (unsigned i = 0; i < kPlaces; ++i) {
        Head& head = m_heads[i];
        formation::PositionInfo* place = lineUp->getPositionInfoByIndex(i);
        warrior::WarriorCurInfo* hero =
            place ? models()->getWarriorModel()->getWarriorCurInfoByWID(place->wid) : nullptr;
        // Removes the face left by an earlier call, which would otherwise stay under the new one
        // or in a place now empty.
        head.icon->removeAllChildren();
        head.level->setVisible(hero);
        head.exp->setVisible(hero);
        head.levelUp->setVisible(false);
        head.lock->setVisible(!hero);
        head.frame->setColor(hero ? models()->getWarriorModel()->getWarriorColorByWid(hero->getWid()) : engine::kWhite);
        if (!hero) {
            const int opensAt = place ? lineUp->getUnlockLevel(place->pid) : 0;
            // The level is shown for a place still closed: one that opens at level 20 shows it
            // until isOpened is true, and an open place without a hero shows the lock without it.
            head.lockLevel->setVisible(opensAt > 0 && !(place && place->isOpened()));
            head.lockLevel->setString(localText("LineUpOpensAt%d", opensAt));
            continue;
        }
        if (engine::Sprite* face = resources()->getWarriorIcon40P(hero->getWid())) {
            face->setPosition(head.icon->getContentSize().center());
            head.icon->addChild(face);
        }
        head.level->setString(fmt::format("Lv {}", hero->getWarriorLv()));
        // wExp is one amount for the whole line-up, so every hero shows the same gain.
        head.exp->setString(fmt::format("+{}", gains.wExp));
        engine::Bool* leveled = gains.levelUps.at(hero->getWid());
        // A hero without an entry in levelUps counts as not levelled.
        head.levelUp->setVisible(leveled && leveled->getValue());
    }
}
