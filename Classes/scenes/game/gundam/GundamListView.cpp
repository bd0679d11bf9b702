/*
 * Lists the player's gundams in rows, of which one at a time can be opened to reveal its buttons.
 * The list view copies the sorted gundams from the model into m_gundams, and m_selected names the
 * open one; the cell size callback and fillCell both read these two, so they must be up to date
 * before the table is told to lay out again. GundamCell draws the common part of a row, and
 * GundamListCell adds the opening and the buttons, which lead to the delegate or to a decompose
 * request.
 */
#include "scenes/game/gundam/GundamListView.h"

#include <fmt/format.h>
#include <json/value.h>

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/gundam/GundamEvents.h"
#include "model/gundam/GundamModel.h"
#include "model/skill/Skill.h"
#include "model/warrior/WarriorCurInfo.h"
#include "network/HttpClient.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/gundam/GundamDelegate.h"
#include "utils/Lang.h"

using namespace gundam;

namespace {

constexpr float kEmptyFontSize = 24;

}  // namespace

void GundamCell::bind(LayoutBinder& layout) {
    layout.member("m_pBgGrade", m_pBgGrade);
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pAbility", m_pAbility);
    layout.member("m_pEquipedNode", m_pEquipedNode);
    layout.member("m_pEquiped", m_pEquiped);
    layout.member("m_pFightSp", m_pFightSp);
    layout.member("m_pHealSp", m_pHealSp);
    layout.member("m_pUnequipedSp", m_pUnequipedSp);
    layout.member("m_pUpLevel", m_pUpLevel);
    layout.member("m_pInFormation", m_pInFormation);
    layout.member("m_pAvatorContainer", m_pAvatorContainer);
}

void GundamCell::setGundam(GundamInfo* gundam) {
    // The same gundam again does nothing here, so a caller that needs a fresh drawing has to call
    // updateView itself.
    if (gundam != m_gundam.get()) m_gundam.watch(gundam, kGundamInfoUpdate, &GundamCell::updateView);
}

void GundamCell::updateView() {
    const GundamInfo* gundam = m_gundam;
    if (!gundam) return;
    const GundamBaseInfo* base = gundam->getBaseInfo();
    // Without base data the old picture is replaced by null, while the name and the grade colours
    // stay as they were.
    fillHolder(m_pAvatorContainer, base ? resources()->getGundamIcon50PForList(base->getResId()) : nullptr);
    if (base) {
        m_pName->setString(base->getGName());
        if (const GundamGradeInfo* grade = base->getGradeInfo()) {
            m_pGrade->setColor(grade->getColor());
            m_pBgGrade->setColor(grade->getColor());
        }
    }
    m_pLevel->setString(fmt::format("{}", gundam->getLevel()));
    m_pAbility->setString(fmt::format("{:.0f}", gundam->getAbility()));
    const warrior::WarriorCurInfo* warrior = gundam->getEquipedWarrior();
    // The equipped node and the unequipped mark are opposites: exactly one of them is visible.
    m_pEquipedNode->setVisible(warrior != nullptr);
    m_pUnequipedSp->setVisible(warrior == nullptr);
    m_pEquiped->setString(warrior ? warrior->getBaseInfo()->getWarriorName() : localText("GundamUnEquiped"));
    m_pInFormation->setVisible(gundam->getIsFormation());
    fillHolder(m_pUpLevel, resources()->getUpLevel(std::int8_t(gundam->getUpLevel())));
    const skill::Skill* skill = gundam->getSkill();
    // A gundam without a skill counts as a fighter, so one of the two marks is always shown.
    const bool heals = skill && skill->type == skill::kSkillHeal;
    m_pFightSp->setVisible(!heals);
    m_pHealSp->setVisible(heals);
}

void GundamListCell::bind(LayoutBinder& layout) {
    // The base class binds the members that GundamCell::updateView draws on, and this class's
    // updateView calls that one first.
    GundamCell::bind(layout);
    layout.member("m_pRoot", m_pRoot);
    layout.member("m_pUpAvailable", m_pUpAvailable);
    layout.member("m_pExplodeContainer", m_pExplodeContainer);
    layout.member("m_pExplodeBtn", m_pExplodeBtn);
    layout.member("m_pAvatarBtn", m_pAvatarBtn);
    layout.member("m_pPromoteBtn", m_pPromoteBtn);
    layout.member("m_pEnhanceBtn", m_pEnhanceBtn);
    layout.member("m_pDecomposeBtn", m_pDecomposeBtn);
    layout.menu("onExplodeClick", {this, [this] {
                                       // m_onExplode is read at the time of the tap, so the list
                                       // can set or replace it long after the layout was bound.
                                       if (m_onExplode) m_onExplode();
                                   }});
    layout.menu("onAvatarClick", {this, &GundamListCell::onAvatarClick});
    layout.menu("onPromoteClick", {this, &GundamListCell::onPromoteClick});
    layout.menu("onEnhanceClick", {this, &GundamListCell::onEnhanceClick});
    layout.menu("onDecomposeClick", {this, &GundamListCell::onDecomposeClick});
}

void GundamListCell::updateView() {
    GundamCell::updateView();
    m_pUpAvailable->setVisible(false);
    updatePos();
}

void GundamListCell::updatePos() {
    // Shifts the content by the height an open row gains: if that were 100 more than a closed row,
    // the root would sit at 100, and back at 0 once closed.
    m_pRoot->setPositionY(m_exploded ? GundamListView::kOpenRow.height - GundamListView::kRow.height : 0);
    m_pExplodeContainer->setVisible(m_exploded);
    const GundamInfo* gundam = m_gundam;
    const GundamGradeInfo* grade = gundam ? gundam->getGradeInfo() : nullptr;
    // The button is brought up to date only for an open row; a closed one gets its turn when it is
    // opened and drawn again.
    if (m_exploded && grade) m_pPromoteBtn->getButton()->setEnabled(grade->getMaxPromote() != 0);
}

void GundamListCell::onAvatarClick() {
    if (m_delegate && m_gundam)
        m_delegate->showInfoView(GundamDelegate::kGundamViewInfo, m_gundam, GundamInfoView::kTypeOperate);
}

void GundamListCell::onPromoteClick() {
    if (m_delegate && m_gundam)
        m_delegate->showInfoView(GundamDelegate::kGundamViewPromote, m_gundam, GundamInfoView::kTypeCloseOnly);
}

void GundamListCell::onEnhanceClick() {
    if (m_delegate && m_gundam)
        m_delegate->showInfoView(GundamDelegate::kGundamViewEnhance, m_gundam, GundamInfoView::kTypeCloseOnly);
}

void GundamListCell::onDecomposeClick() {
    const GundamInfo* gundam = m_gundam;
    if (!m_delegate || !gundam) return;
    // The same refusals as in the info view: equipped first, then in the formation.
    if (gundam->getFid() != 0) return prompts::tip(localText("GundamEquip"));
    if (gundam->getIsFormation()) return prompts::tip(localText("GundamInfor"));
    // Picks the wording of the question. Level 1 without promotion is not grown and gets the
    // second text; level 2, or level 1 with a promotion, gets the first.
    const bool grown = gundam->getLevel() > 1 || gundam->getUpLevel() != 0;
    prompts::confirmIf(gundam->needConfirmDecompose(), grown ? "ConfirmGundamDecompose1" : "ConfirmGundamDecompose2",
                       {this, &GundamListCell::confirmDecompose});
}

void GundamListCell::confirmDecompose() {
    const GundamInfo* gundam = m_gundam;
    // The state may have changed since the tap, so the gundam has to pass again before the request
    // goes out.
    if (!gundam || !gundam->canDecompose()) return;
    Json::Value ids(Json::arrayValue);
    ids.append(gundam->getId());
    // Nothing waits for the reply here; the row goes when the model announces a changed list.
    httpClient()->decomposeGundam(ids);
}

GundamListView* GundamListView::create(GundamDelegate* delegate, engine::Size size) {
    auto* view = engine::construct<GundamListView>();
    return view->init(delegate, size) ? view : nullptr;
}

bool GundamListView::init(GundamDelegate* delegate, engine::Size size) {
    if (!DLayer::init()) return false;
    m_delegate = delegate;
    setContentSize(size);
    m_table =
        ListView<GundamListCell>::create(size, kRow, "ui/ccb/gundam/gundamListCell", {this, &GundamListView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillTopDown);
    m_table->setCellSizes([this](unsigned index) {
        // The size depends on which gundam is selected, not on a fixed index, so the open row
        // keeps its height when sorting moves it. The range check comes before at, in case the
        // table asks about a row the array no longer has.
        return m_selected && index < m_gundams.size() && m_gundams.at(index) == m_selected ? kOpenRow : kRow;
    });
    addChild(m_table);
    m_empty = engine::TtfLabel::create(localText("GundamNoneHere"), "fonts/regular.ttf", kEmptyFontSize);
    m_empty->setPosition(size.center());
    m_empty->setVisible(false);
    addChild(m_empty);
    return true;
}

void GundamListView::onEnter() {
    DLayer::onEnter();
    // The immediate refresh catches up with changes made while the view was off the scene and not
    // observing.
    observe(models()->getGundamModel(), kGundamListUpdate, &GundamListView::updateView, Refresh::now);
}

void GundamListView::updateView() {
    GundamModel* model = models()->getGundamModel();
    // Before the first sync an empty model says nothing about what the player owns, so neither the
    // rows nor the "none" text are touched.
    if (!model->isSynced()) return;
    m_gundams.clear();
    model->sortedGundams(m_gundams);
    // If the open gundam has gone, for example by being decomposed, the selection is dropped so
    // that it does not keep the record. This precedes setCount, since the row sizes depend on it.
    if (m_selected && !m_gundams.contains(m_selected)) m_selected.reset();
    m_table->setCount(m_gundams.size());
    m_empty->setVisible(m_gundams.empty());
}

void GundamListView::fillCell(GundamListCell* cell, unsigned index) {
    GundamInfo* gundam = m_gundams.at(index);
    cell->setGundamDelegate(m_delegate);
    // Set before the drawing below, because updatePos reads it to place the root and show the
    // buttons.
    cell->setExploded(gundam == m_selected);
    // The handler keeps the cell rather than the gundam, so a tap acts on whatever gundam the cell
    // holds by then.
    cell->setOnExplode({this, [this, cell] { onExplode(cell); }});
    cell->setGundam(gundam);
    // Needed even when the gundam is the same: setGundam then skips the drawing, though the row
    // may have just opened or closed.
    cell->updateView();
}

void GundamListView::onExplode(GundamListCell* cell) {
    // Tapping the open row closes it; tapping another moves the selection there, which closes the
    // former one. The selection changes before the table calls below, since the size callback and
    // fillCell go by it.
    m_selected = cell->getExploded() ? nullptr : cell->getGundam();
    m_table->updateCellPositions(cell);
    m_table->reloadData();
}
