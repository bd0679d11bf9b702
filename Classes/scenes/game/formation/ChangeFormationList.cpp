/*
 * Fills a horizontal strip with either heroes or gundams and marks its cells to match the editor's
 * state. collect asks the model for the entries, updateView passes their count to the table, and
 * fillCell gives each cell its entry and then its marks. A tap goes straight to the editor, which
 * holds the selection; the list keeps none itself. A cell watches the entry it shows and redraws
 * itself when that entry reports a change, while changes to the set of entries reload the whole
 * list.
 */
#include "scenes/game/formation/ChangeFormationList.h"

#include <cmath>

#include "components/ResourceManager.h"
#include "model/DataManager.h"
#include "model/formation/FormationEvents.h"
#include "model/formation/FormationModel.h"
#include "model/gundam/GundamEngineerFModel.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "model/warrior/WarriorEvents.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "scenes/game/formation/ChangeFormationView.h"
#include "utils/Lang.h"

namespace {

// Both kinds share the strip's height and differ in width, which also decides how many pictures
// are preloaded.
constexpr engine::Size kListSize{640, 190}, kHeroCell{130, 190}, kGundamCell{135, 190};

engine::Size cellOf(ChangeFormationListView::Entries entries) {
    return entries == ChangeFormationListView::kHeroes ? kHeroCell : kGundamCell;
}

}  // namespace

void ChangeFormationListViewCell::bind(LayoutBinder& layout) {
    layout.member("m_pPrice", m_pPrice);
    layout.member("m_pWarriorTypeMark", m_pWarriorTypeMark);
    layout.member("m_pSelected", m_pSelected);
    layout.member("m_pCanChange", m_pCanChange);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pName", m_pName);
    layout.member("m_pWarriorName", m_pWarriorName);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pGrade", m_pGrade);
}

// Letting go of the gundam first keeps a cell to one kind, which getEntryId relies on: it answers
// with the hero whenever there is one. The same hero again needs no new watch, as its updates
// already reach the view. Null passes on to watch and so replaces the former hero.
void ChangeFormationListViewCell::setWarriorInfo(warrior::WarriorCurInfo* hero) {
    m_gundam.reset();
    if (hero && hero == m_hero.get()) return;
    m_hero.watch(hero, kUpdateWarriorInfo, &ChangeFormationListViewCell::updateWarriorView);
}

// Mirrors setWarriorInfo. Here the release matters even more, since a hero left behind would make
// getEntryId return the wrong kind of id.
void ChangeFormationListViewCell::setGundamInfo(gundam::GundamInfo* gundam) {
    m_hero.reset();
    if (gundam && gundam == m_gundam.get()) return;
    m_gundam.watch(gundam, kGundamInfoUpdate, &ChangeFormationListViewCell::updateGundamView);
}

void ChangeFormationListViewCell::setSelected(bool selected) { m_pSelected->setVisible(selected); }

void ChangeFormationListViewCell::setChangeState(bool on) { m_pCanChange->setVisible(on); }

// Must ask for the same pictures with the same arguments as updateWarriorView, or the decoding
// done here is of no use to the cell.
void ChangeFormationListViewCell::preloadPictures(const warrior::WarriorCurInfo* hero) {
    if (!hero || !hero->getBaseInfo()) return;
    resources()->preload(&ResourceManager::getUpLevel, std::int8_t(hero->getWarriorUpLv()));
    resources()->preload(&ResourceManager::getWarriorIcon40PForChangeFormation, hero->getAvatarId());
}

void ChangeFormationListViewCell::preloadPictures(const gundam::GundamInfo* gundam) {
    if (!gundam) return;
    if (const gundam::GundamBaseInfo* base = gundam->getBaseInfo())
        resources()->preload(&ResourceManager::getGundamIcon40PForChangeFormation, base->getResId());
    // Depends on the gundam alone, so it is preloaded even when the base info is absent.
    resources()->preload(&ResourceManager::getUpLevel, std::int8_t(gundam->getUpLevel()));
}

void ChangeFormationListViewCell::updateWarriorView() {
    const warrior::WarriorCurInfo* hero = m_hero;
    const warrior::WarriorBaseInfo* base = hero ? hero->getBaseInfo() : nullptr;
    // The two kinds share one layout, so each update sets the visibility of all three nodes that
    // differ. For a hero the own name goes to m_pName, and m_pWarriorName stays hidden.
    m_pPrice->setVisible(true);
    m_pWarriorTypeMark->setVisible(true);
    m_pWarriorName->setVisible(false);
    if (!base) return;
    m_pPrice->setString(std::to_string(hero->computeWarriorForce()));
    m_pWarriorTypeMark->setWarriorInfo(base);
    fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(hero->getWarriorUpLv())));
    m_pLevel->setString(std::to_string(hero->getWarriorLv()));
    m_pName->setString(base->getWarriorName());
    fillHolder(m_pContainer, resources()->getWarriorIcon40PForChangeFormation(hero->getAvatarId()));
    m_pGrade->setColor(models()->getWarriorModel()->getWarriorColorByWid(hero->getWid()));
}

void ChangeFormationListViewCell::updateGundamView() {
    const gundam::GundamInfo* gundam = m_gundam;
    m_pWarriorTypeMark->setVisible(false);
    m_pPrice->setVisible(false);
    m_pWarriorName->setVisible(true);
    // Emptied before the checks below, so an absent gundam or base info doesn't leave the picture
    // of an earlier entry.
    m_pContainer->removeAllChildren();
    m_pUpLevel->removeAllChildren();
    if (!gundam) return;
    if (const gundam::GundamBaseInfo* base = gundam->getBaseInfo()) {
        m_pName->setString(base->getGName());
        const warrior::WarriorCurInfo* carrier = gundam->getEquipedWarrior();
        // No carrier and a carrier without base info are treated alike: both give the unequipped
        // text in white. A set carrierBase also proves that carrier is not null, which the colour
        // lookup needs.
        const warrior::WarriorBaseInfo* carrierBase = carrier ? carrier->getBaseInfo() : nullptr;
        m_pWarriorName->setString(carrierBase ? carrierBase->getWarriorName() : localText("GundamUnEquiped"));
        m_pWarriorName->setColor(carrierBase ? models()->getWarriorModel()->getWarriorColorByWid(carrier->getWid())
                                             : engine::Color3B{255, 255, 255});
        fillHolder(m_pContainer, resources()->getGundamIcon40PForChangeFormation(base->getResId()));
        if (const gundam::GundamGradeInfo* grade = base->getGradeInfo()) m_pGrade->setColor(grade->getColor());
    }
    m_pLevel->setString(std::to_string(gundam->getLevel()));
    fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(gundam->getUpLevel())));
}

// The editor is kept as a plain pointer and fillCell calls it unchecked, so it must not be null
// and must outlive the list's use of it. Kind and editor are stored before onFormationJoined,
// because the first fill reads both.
bool ChangeFormationListView::init(Entries entries, ChangeFormationView* editor) {
    m_kind = entries;
    m_editor = editor;
    setContentSize(kListSize);
    m_table = ListView<ChangeFormationListViewCell>::addTo(
        this, cellOf(entries), "ui/ccb/formation/formationHeadSmallSelect", {this, &ChangeFormationListView::fillCell});
    m_table->setDirection(engine::kScrollHorizontal);
    m_table->setOnTap({this, &ChangeFormationListView::touchCell});
    onFormationJoined();
    return true;
}

// The hero list listens to two models because joining either line-up can take a hero out of it.
// The gundam list depends on the gundam model alone.
void ChangeFormationListView::onEnter() {
    OnStage::onEnter();
    if (m_kind == kHeroes) {
        observe(models()->getFormationModel(), kJoinFormation, &ChangeFormationListView::onFormationJoined);
        observe(models()->getGundamEFModel(), kGundamEFormationJoin, &ChangeFormationListView::onFormationJoined);
    } else {
        observe(models()->getGundamModel(), kGundamInformationUpdate, &ChangeFormationListView::onFormationJoined,
                Refresh::now);
    }
}

// Static, so it can run before a list exists; it therefore collects the entries for itself and
// drops them at the end.
void ChangeFormationListView::preloadPictures(Entries kind) {
    ArrayOf<engine::Object> entries;
    collect(kind, entries);
    // Rounded up to count the cell cut off at the edge: 640 / 130 is about 4.9 and 640 / 135 about
    // 4.7, so both kinds give 5. A shorter list ends the loop earlier.
    const auto inView = unsigned(std::ceil(kListSize.width / cellOf(kind).width));
    for (unsigned i = 0; i < std::min(inView, entries.size()); ++i) {
        if (kind == kHeroes)
            ChangeFormationListViewCell::preloadPictures(dynamic_cast<warrior::WarriorCurInfo*>(entries.at(i)));
        else
            ChangeFormationListViewCell::preloadPictures(dynamic_cast<gundam::GundamInfo*>(entries.at(i)));
    }
}

// Shared by preloading and by the list itself, so that the pictures decoded early belong to the
// entries shown first.
void ChangeFormationListView::collect(Entries kind, engine::Array* entries) {
    if (kind == kHeroes)
        models()->getWarriorModel()->getWarriorsUnBattle(entries);
    else
        models()->getGundamModel()->updateCanInforGundams(entries);
}

void ChangeFormationListView::onFormationJoined() {
    // The entries are replaced before updateView, which takes the row count from them.
    m_entries.clear();
    collect(m_kind, m_entries);
    updateView();
}

void ChangeFormationListView::fillCell(ChangeFormationListViewCell* cell, unsigned index) {
    if (m_kind == kHeroes)
        cell->setWarriorInfo(dynamic_cast<warrior::WarriorCurInfo*>(m_entries.at(index)));
    else
        cell->setGundamInfo(dynamic_cast<gundam::GundamInfo*>(m_entries.at(index)));
    // Runs after the entry is set, because the selected mark compares the cell's id. Each case
    // sets both marks, so none survives from an earlier fill: no editing shows neither, a chosen
    // slot marks each filled cell as a possible change, and a chosen entry marks the cell with
    // that id.
    switch (m_editor->getChangeStatus()) {
    case kFormationChangeNone:
        cell->setChangeState(false);
        cell->setSelected(false);
        return;
    case kFormationChangeSlot:
        cell->setChangeState(true);
        cell->setSelected(false);
        return;
    case kFormationChangeEntry:
        cell->setChangeState(false);
        cell->setSelected(cell->getEntryId() == m_editor->getSelectedId());
        return;
    }
}

// The index is ignored, as the editor gets the cell and can read the entry's id from it.
void ChangeFormationListView::touchCell(ChangeFormationListViewCell* cell, unsigned) {
    m_editor->touchChangeListViewCell(cell);
}

void ChangeFormationListView::setChangeState(bool on) {
    for (unsigned i = 0; i < m_entries.size(); ++i) {
        // An entry without a cell at the moment gives null and is skipped. It gets its mark from
        // fillCell later, so the editor's status has to agree with the value passed here.
        if (ChangeFormationListViewCell* cell = m_table->cellAt(i)) cell->setChangeState(on);
    }
}

// Takes both marks off the present cells without a reload. The editor's status is not touched, and
// cells filled afterwards still follow it.
void ChangeFormationListView::resetChangeState() {
    for (unsigned i = 0; i < m_entries.size(); ++i) {
        if (ChangeFormationListViewCell* cell = m_table->cellAt(i)) {
            cell->setChangeState(false);
            cell->setSelected(false);
        }
    }
}
