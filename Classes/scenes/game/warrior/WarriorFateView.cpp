/*
 * Shows a hero's fates as a scrolling list, one row for each fate with its state, description and
 * percentage bonus. setFateArray copies the list and keeps the hero, then the table asks fillCell
 * for rows by index, and each cell draws itself from the fate and the hero together.
 */
#include "scenes/game/warrior/WarriorFateView.h"

#include "model/DataManager.h"
#include "model/equip/EquipModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "utils/Lang.h"

using warrior::FateInfo;
using warrior::WarriorCurInfo;

namespace {

constexpr engine::Size kView{640, 255}, kRow{640, 73};

}  // namespace

bool WarriorFateView::init() {
    if (!DLayer::init()) return false;
    m_table = ListView<WarriorFateCell>::create(kView, kRow, "ui/ccb/warrior/warriorFateCell",
                                                {this, &WarriorFateView::fillCell});
    setContentSize(kView);
    addChild(m_table);
    return true;
}

void WarriorFateView::setFateArray(engine::Array* fates, WarriorCurInfo* hero) {
    // The fates and the hero are replaced before setCount, because the rows are filled from both.
    m_fates.clear();
    for (FateInfo* fate : ArrayOf<FateInfo>(fates)) m_fates.add(fate);
    m_hero = hero;
    m_table->setCount(m_fates.size());
    // Returns to the minimum offset, so the scroll position of an earlier hero does not carry
    // over.
    m_table->setContentOffset(m_table->minContainerOffset());
}

void WarriorFateView::setFateArray(engine::Array* fates, warrior::WarriorBaseInfo* base) {
    // A hero known only by base data is wrapped in a record, so both overloads share one path.
    setFateArray(fates, WarriorCurInfo::create(base));
}

void WarriorFateView::fillCell(WarriorFateCell* cell, unsigned index) { cell->setFateInfo(m_fates.at(index), m_hero); }

void WarriorFateCell::bind(LayoutBinder& layout) {
    layout.member("m_pStateAct", m_pStateAct);
    layout.member("m_pStateNotAct", m_pStateNotAct);
    layout.member("m_pFateName", m_pFateName);
    layout.member("m_pPropWord", m_pPropWord);
    layout.member("m_pPropAdd", m_pPropAdd);
    layout.member("m_pFateInfo", m_pFateInfo);
}

void WarriorFateCell::setFateInfo(FateInfo* fate, WarriorCurInfo* hero) {
    m_fate = fate;
    m_hero = hero;
    updateCellView();
}

// A partner or a piece of equipment without a row reads as nothing.
void WarriorFateCell::updateCellView() {
    if (!m_fate) return;
    WarriorModel* heroes = models()->getWarriorModel();
    // Both conditions must hold: for a hero that is not the player's own, the fate shows as
    // inactive and its activation is not checked.
    const bool active = heroes->isMyWarrior(m_hero) && heroes->checkFateActivated(m_fate);
    m_pStateAct->setVisible(active);
    m_pStateNotAct->setVisible(!active);
    m_pFateName->setString(m_fate->fateName);
    m_pPropWord->removeAllChildren();
    std::string text;
    bool bonus = false;
    if (m_fate->fateType == warrior::kFateTypeWarrior) {
        std::string names;
        for (engine::Integer* partner : m_fate->partnerIds) {
            auto* base = heroes->getWarriorBaseByWID(unsigned(partner->getValue()));
            // The comma goes in only after a first name, so a skipped partner leaves no gap: A,
            // one without a row, then C reads "A, C".
            if (base) names += (names.empty() ? "" : ", ") + base->getWarriorName();
        }
        text = localText("FateDesc1%s", names.c_str());
        bonus = true;
    } else if (m_fate->equipResId) {
        auto* piece = models()->getEquipModel()->getEquipBaseInfoByID(m_fate->equipResId);
        text = localText("FateDesc2%s", piece ? piece->getEquipName().c_str() : "");
        bonus = true;
    }
    m_pPropAdd->setVisible(bonus);
    if (bonus) {
        // One bonus is shown, the first that is not zero in the order attack, defence, hp. Attack
        // 0, defence 15 and hp 10 give the defence image and "+15%"; with attack and defence both
        // 0, hp is used whatever its value.
        const auto [image, value] =
            m_fate->attackPercent    ? std::pair("ui/common/font_pro_gong.png", m_fate->attackPercent)
            : m_fate->defencePercent ? std::pair("ui/common/font_pro_fang.png", m_fate->defencePercent)
                                     : std::pair("ui/common/font_pro_xue.png", m_fate->hpPercent);
        fillHolder(m_pPropWord, engine::Sprite::create(image));
        m_pPropAdd->setString(formatText("+%d%%", value));
    }
    // Set even when the text is empty, so a refilled cell does not keep the description of its
    // previous fate.
    m_pFateInfo->setString(text);
}
