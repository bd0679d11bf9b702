/*
 * Shows what the next advance step of a piece needs and gives, and sends the request for it.
 * setEquip watches the piece and fills the view through updateInfo, which hands one recipe row to
 * each visible cell and enables the advance button when no cell is short. A tap on advance just
 * sends the request; the outcome comes back as a change of the watched piece, which onAdvanced
 * turns into a popup or an animation. The owner has to be set before setEquip, because the cells
 * receive it while the view is being filled.
 */
#include "scenes/game/equip/EquipAdvance.h"
#include "model/equip/EquipEvents.h"

#include <fmt/format.h>

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/Label.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/equip/EquipModel.h"
#include "model/item/ItemModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/gui/EquipGradeName.h"
#include "scenes/game/common/gui/EquipPropertyType.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/ItemBox.h"
#include "scenes/game/equip/EquipLook.h"
#include "scenes/game/equip/EquipSmritiOKPopup.h"

using namespace equip;

namespace {

const LayoutWidget<EquipAdvanceCell> kWidget{"EquipAdvanceCell", "ui/ccb/equip/equipAdvanceCell"};

// The first two are the need types that a recipe row can carry here; the third is the badge level
// drawn for the result of the last step.
constexpr unsigned kNeedItem = 1, kNeedEquip = 3, kTopBadge = 10;
constexpr engine::Color3B kEnough{255, 255, 255}, kShort{255, 0, 0};

}  // namespace

void EquipAdvanceCell::bind(LayoutBinder& layout) {
    layout.member("m_pItemBox", m_pItemBox);
    layout.member("m_pItemName", m_pItemName);
    layout.member("m_pNum1", m_pNum1);
    layout.member("m_pNum2", m_pNum2);
}

// The piece that advances never counts as its own material.
void EquipAdvanceCell::setData(unsigned ownConfigId, unsigned needId, unsigned needType, unsigned needNum) {
    // Kept for onTouchEquip, which needs the type to tell whether the id names an item or a piece.
    m_needId = needId;
    m_needType = needType;
    m_pItemBox->getContainer()->removeAllChildren();
    m_pNum2->setString(fmt::format("{}", needNum));
    unsigned held = 0;
    engine::Color3B grade;
    if (needType == kNeedItem) {
        ItemModel* items = models()->getItemModel();
        item::ItemBase* base = items->getItemBaseByID(needId);
        m_pItemName->setString(base ? base->getItemName() : "");
        m_pItemBox->getContainer()->addChild(resources()->getItemIcon50P(needId));
        held = items->getItemNum(needId);
        grade = items->getItemColorByGrade(base ? base->getItemGrade() : 0);
    } else if (needType == kNeedEquip) {
        EquipModel* equipment = models()->getEquipModel();
        EquipBaseInfo* base = equipment->getEquipBaseInfoByID(needId);
        m_pItemName->setString(base ? base->getEquipName() : "");
        m_pItemBox->getContainer()->addChild(resources()->getEquipIcon50P(needId));
        const engine::Array* owned = equipment->getEquipCurInfosByEquipID(needId);
        held = owned ? owned->count() : 0;
        // The count includes the advancing piece when the material has its own config id. With
        // three copies owned, one of them advancing, held drops from 3 to 2, so a need of 2 is met
        // and a need of 3 is not. The check for zero keeps the unsigned count from wrapping.
        if (needId == ownConfigId && held > 0) --held;
        grade = equipment->getEquipColorByGrade(base ? base->getEquipGrade() : 0);
    } else {
        return;
    }
    // Holding exactly the needed number is enough.
    m_enough = held >= needNum;
    m_pItemBox->getGrade()->setVisible(true);
    m_pItemBox->getGrade()->setColor(grade);
    m_pNum1->setString(fmt::format("{}", held));
    m_pNum1->setColor(m_enough ? kEnough : kShort);
}

void EquipAdvanceCell::setDelegate(EquipAdvanceDelegate* delegate) {
    m_delegate = delegate;
    m_pItemBox->getTouchEvent()->setCallback({this, &EquipAdvanceCell::onTouchEquip});
}

// Asks the owner to show the material. Without an owner the tap does nothing.
void EquipAdvanceCell::onTouchEquip() {
    if (!m_delegate) return;
    if (m_needType == kNeedItem) m_delegate->showAdvancItem(m_needId);
    if (m_needType == kNeedEquip) m_delegate->showAdvancEquip(m_needId);
}

bool EquipAdvance::init() {
    // The members used below are bound while the layout loads, so nothing may touch them before
    // this line has succeeded.
    if (!DLayer::init() || !addLayout("ui/ccb/equip/equipRevolution")) return false;
    m_model = models()->getEquipModel();
    m_pAniUpLevel->stop();
    m_pAniUpLevel->setVisible(false);
    m_pAniUpLevel->setDelegate(this);
    m_pAdvance->getButton()->setCallback({this, &EquipAdvance::onAdvance});
    m_pCancel->getButton()->setCallback({this, &EquipAdvance::onClose});
    // The piece is looked up at the time of the tap, so the box follows later calls of setEquip
    // without being wired again.
    m_pNextItemBox->getTouchEvent()->setCallback({this, [this] {
                                                      if (m_owner && m_piece && m_piece->getBaseInfo())
                                                          m_owner->showAdvancEquip(
                                                              unsigned(m_piece->getBaseInfo()->getRevolutionId()));
                                                  }});
    return true;
}

void EquipAdvance::bind(LayoutBinder& layout) {
    // The layout counts from 1 and the arrays from 0: m_cells[0] is m_pEquipPromoteCell1, and
    // m_markers[4] is m_duan5.
    for (unsigned cell = 0; cell < m_cells.size(); ++cell)
        layout.member(fmt::format("m_pEquipPromoteCell{}", cell + 1), m_cells[cell]);
    for (unsigned marker = 0; marker < m_markers.size(); ++marker)
        layout.member(fmt::format("m_duan{}", marker + 1), m_markers[marker]);
    layout.member("m_pAniUpLevel", m_pAniUpLevel);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pEquipGradeName", m_pEquipGradeName);
    layout.member("m_pRefineLevel", m_pRefineLevel);
    layout.member("m_pCurUpLevel", m_pCurUpLevel);
    layout.member("m_pToUpLevel", m_pToUpLevel);
    layout.member("m_pTenLevel", m_pTenLevel);
    layout.member("m_pCurProps", m_pCurProps);
    layout.member("m_pToProps", m_pToProps);
    layout.member("m_pEquipPropertyType", m_pEquipPropertyType);
    layout.member("m_pNextItemBox", m_pNextItemBox);
    layout.member("m_pAdvance", m_pAdvance);
    layout.member("m_pCancel", m_pCancel);
    layout.menu("closeCallBack", {this, &EquipAdvance::onClose});
}

// Rebinds even for the same piece.
void EquipAdvance::setEquip(EquipCurInfo* piece) {
    // The handler is meant for the outcome of an advance, with its popup and animation, so the
    // first fill goes through updateInfo instead.
    m_piece.watch(piece, kUpdateEquipInfo, &EquipAdvance::onAdvanced, Refresh::later);
    updateInfo();
}

// Fills the view from the piece as it stands now. With no piece or no base info it returns early
// and leaves the last contents and the remembered ids alone.
void EquipAdvance::updateInfo() {
    const EquipCurInfo* piece = m_piece;
    if (!piece || !piece->getBaseInfo()) return;
    const EquipBaseInfo* base = piece->getBaseInfo();
    const unsigned advance = piece->getAdvance(), limit = piece->AdvanceMaxLevel();
    // onAdvanced compares the changed piece with these two ids, so they must describe what is on
    // screen and not the newest data.
    m_shownConfigId = piece->getEquipId();
    m_shownPieceId = piece->getId();
    fillHolder(m_pRefineLevel, resources()->getUpLevel(std::int8_t(piece->getRefineLevel())));
    fillHolder(m_pContainer, resources()->getEquipIcon(piece->getEquipId()));
    fillName(m_pEquipGradeName, piece);
    fillHolder(m_pTenLevel, nullptr);
    // Marker n is lit for advance n alone: at advance 2 just m_duan2 shows, and at advance 0 none
    // does.
    for (unsigned marker = 0; marker < m_markers.size(); ++marker) m_markers[marker]->setVisible(marker + 1 == advance);
    // The step that reaches the limit makes another piece. With a limit of 5, advance 4 is the
    // last step and gets the top badge 10, while advance 3 shows 4 as its target.
    const bool lastStep = advance + 1 == limit;
    fillHolder(m_pToUpLevel, resources()->getAdvanceLevel(std::int8_t(lastStep ? kTopBadge : advance + 1)));
    fillHolder(m_pCurUpLevel, resources()->getAdvanceLevel(std::int8_t(advance)));

    m_allPresent = true;
    // The cells are reused, so those left over from a longer recipe have to disappear first.
    for (EquipAdvanceCell* cell : m_cells) cell->setVisible(false);
    unsigned used = 0;
    for (EquipAdvanceRecipe* row :
         ArrayOf<EquipAdvanceRecipe>(m_model->getEquipedAdvances(unsigned(base->getRecipeId()), advance + 1))) {
        // Keeps the index inside the array when a recipe has more rows than there are cells.
        if (used == m_cells.size()) break;
        EquipAdvanceCell* cell = m_cells[used++];
        cell->setVisible(true);
        cell->setData(piece->getEquipId(), row->getNeedId(), row->getNeedType(), row->getNeedNum());
        // One short material is enough to shut the advance button below.
        if (!cell->isEnough()) m_allPresent = false;
        cell->setDelegate(m_owner);
    }

    const EquipPropType prop = mainStat(base->getEquipType());
    m_pEquipPropertyType->setEquipType(prop);
    const unsigned level = piece->getLevel(), refine = piece->getRefineLevel();
    // Both values use the same level and refine level, so the difference between them comes from
    // the advance alone. The cast drops any fraction.
    m_pCurProps->setString(fmt::format("+{}", int(m_model->computeEquipInfo(piece, prop, level, refine, advance))));
    m_pToProps->setString(fmt::format("+{}", int(m_model->computeEquipInfo(piece, prop, level, refine, advance + 1))));
    // On the last step the badge takes the place of the target value.
    m_pToProps->setVisible(!lastStep);
    m_pTenLevel->setVisible(lastStep);
    if (lastStep) fillHolder(m_pTenLevel, resources()->getAdvanceLevel(std::int8_t(kTopBadge)));
    m_pAdvance->getButton()->setEnabled(m_allPresent);

    const unsigned next = unsigned(base->getRevolutionId());
    fillHolder(m_pNextItemBox->getContainer(), resources()->getEquipIcon50P(next));
    EquipBaseInfo* nextBase = m_model->getEquipBaseInfoByID(next);
    m_pNextItemBox->getGrade()->setVisible(true);
    m_pNextItemBox->getGrade()->setColor(gradeColour(nextBase ? nextBase->getEquipGrade() : 0));
}

// The reply has changed the piece: into another one after the last step, or one step further.
void EquipAdvance::onAdvanced() {
    EquipCurInfo* piece = m_piece;
    if (!m_shownConfigId || !piece) return;
    // The same owned id with a new config id means that the last step has replaced the piece. If
    // piece 7 was shown with config 100 and now has config 200, the popup opens; if it still has
    // 100, the animation plays. A different owned id never counts as a replacement.
    if (piece->getId() == m_shownPieceId && piece->getEquipId() != m_shownConfigId) {
        EquipSmritiOKPopup* popup = EquipSmritiOKPopup::create();
        if (popup) {
            popup->setEquip(piece);
            popup->isAdvance();
            game()->openPopup(popup);
        }
        return onClose();
    }
    m_pAniUpLevel->setVisible(true);
    // Touches stay off for the whole game until animationComplete turns them on again, so each
    // start of this animation must reach that callback.
    game()->setTouchEnable(false);
    m_pAniUpLevel->playAtIndex(0);
}

// Refreshes the view only now, so the old values stay on screen while the animation runs.
void EquipAdvance::animationComplete(UIAnimate* animate) {
    game()->setTouchEnable(true);
    if (animate) animate->setVisible(false);
    updateInfo();
}

void EquipAdvance::onAdvance() {
    // No callback is given, because the watch on the piece leads to onAdvanced.
    if (m_piece) httpClient()->advanceEquip(m_piece->getId(), {}, true);
}

void EquipAdvance::onClose() {
    // Leaving the parent may release the last reference to this view, and m_owner is still read
    // afterwards.
    RefPtr<EquipAdvance> keep(this);
    removeFromParent();
    if (m_owner) m_owner->closeAdvancEquip();
}
