/*
 * Shows one piece with its stats, its skills and the warriors whose fates involve it, and leads on
 * to enhancing, refining, advancing or changing it. setEquip decides through updateStatus which
 * buttons suit the owner and the player's level, then fills the rest through updateEquipInfo,
 * which also collects the fates that the horizontal list reads by index. The tap handlers check
 * the piece again and tell the reason when they refuse. Otherwise they pass the request to the
 * formation delegate if there is one, or else to the equip delegate.
 */
#include "scenes/game/equip/EquipInfoView.h"
#include "model/equip/EquipEvents.h"

#include <fmt/format.h>

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "engine/widget/Label.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationDelegate.h"
#include "model/user/UserModel.h"
#include "model/warrior/WarriorModel.h"
#include "scenes/game/common/gui/EquipGradeName.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/common/gui/WarriorHeadSmall.h"
#include "utils/Lang.h"

using namespace equip;

namespace {

constexpr engine::Size kFateCell{130, 165};

// Returns the condition it was given and shows the tip on the way, so checks can be chained with
// ||: the first one that refuses ends the chain, and just one tip appears.
bool refuses(bool refused, const char* textKey) {
    if (refused) prompts::tip(localText(textKey));
    return refused;
}

}  // namespace

// A head layout that fails to load leaves the cell empty but usable, so whoever fills the cell has
// to check head() first.
bool EquipFateCell::init() {
    if (!ListCell::init()) return false;
    m_head = readLayout<WarriorHeadSmall>("ui/ccb/common/warriorHeadSmall");
    if (m_head) {
        // Centres the head across the cell: a head 90 wide in the cell of 130 starts at x 20.
        m_head->setPosition({(kFateCell.width - m_head->getContentSize().width) / 2, 20});
        addChild(m_head, 0, 0);
    }
    return true;
}

// Gives null when init fails, for instance because the layout did not load.
EquipInfoView* EquipInfoView::create(EquipInfoType mode) {
    auto* view = engine::construct<EquipInfoView>();
    return view->init(mode) ? view : nullptr;
}

// Before `init` there is no fate table, and nothing to answer for.
unsigned EquipInfoView::numberOfCellsInTableView(engine::TableView* table) {
    return m_fateTable ? m_fateTable->getDataSource()->numberOfCellsInTableView(table) : 0;
}

// This and the callbacks below hand the call to the fate list's own data source or delegate.
// Before that list exists they answer with null or an empty size, or do nothing.
engine::TableViewCell* EquipInfoView::tableCellAtIndex(engine::TableView* table, unsigned index) {
    return m_fateTable ? m_fateTable->getDataSource()->tableCellAtIndex(table, index) : nullptr;
}

engine::Size EquipInfoView::tableCellSizeForIndex(engine::TableView* table, unsigned index) {
    return m_fateTable ? m_fateTable->getDataSource()->tableCellSizeForIndex(table, index) : engine::Size{};
}

void EquipInfoView::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    if (m_fateTable && cell) m_fateTable->getDelegate()->tableCellTouched(table, cell);
}

void EquipInfoView::scrollViewDidScroll(engine::ScrollView* view) {
    if (m_fateTable) m_fateTable->getDelegate()->scrollViewDidScroll(view);
}

void EquipInfoView::scrollViewDidZoom(engine::ScrollView* view) {
    if (m_fateTable) m_fateTable->getDelegate()->scrollViewDidZoom(view);
}

bool EquipInfoView::init(EquipInfoType mode) {
    if (!DLayer::init() || !addLayout("ui/ccb/equip/bookInfo")) return false;
    m_model = models()->getEquipModel();
    m_mode = mode;
    // Needs the container that the layout has bound, so it comes after addLayout. The list calls
    // fillFate for the contents of a cell.
    m_fateTable = ListView<EquipFateCell>::addTo(m_pFateContainer, kFateCell, "", {this, &EquipInfoView::fillFate});
    m_fateTable->setDirection(engine::kScrollHorizontal);
    // These buttons and the menu callbacks in bind share their handlers, so the same refusals
    // apply to both.
    m_pEnhanceButton0->getButton()->setCallback({this, &EquipInfoView::onEnhance});
    m_pRefineButton0->getButton()->setCallback({this, &EquipInfoView::onRefine});
    m_pSmritiButton->getButton()->setCallback({this, &EquipInfoView::onAdvance});
    m_pCloseButton->getButton()->setCallback({this, &EquipInfoView::onClose});
    return true;
}

void EquipInfoView::bind(LayoutBinder& layout) {
    // The first panel uses the plain names and the second the same names with a 1 appended, such
    // as m_pContainer and m_pContainer1.
    for (unsigned kind = 0; kind < m_panels.size(); ++kind) {
        const std::string suffix = kind ? "1" : "";
        layout.member("m_pContainer" + suffix, m_panels[kind].icon);
        layout.member("m_pEquipGradeName" + suffix, m_panels[kind].name);
        layout.member("m_pEquipUpLevel" + suffix, m_panels[kind].refineBadge);
    }
    // The order matters: updateEquipInfo takes panel 1 for a piece with skills and panel 0 for the
    // others.
    layout.member("m_pGradeBlue", m_panels[0].root);
    layout.member("m_pGradePurple", m_panels[1].root);
    for (unsigned place = 0; place < m_refineTexts.size(); ++place) {
        // The first text has no number, the second ends in 1, the third in 2.
        const std::string suffix = place ? fmt::format("{}", place) : "";
        layout.member("m_pRefineText" + suffix, m_refineTexts[place]);
        layout.member("m_pUnderstandingText" + suffix, m_understandingTexts[place]);
    }
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pPropertyGroup", m_pPropertyGroup);
    layout.member("m_pPropertyGroup1", m_pPropertyGroup1);
    layout.member("m_pAdvanceRow", m_pAdvanceRow);
    layout.member("m_pNowLevel", m_pNowLevel);
    layout.member("m_pNowLevel1", m_pNowLevel1);
    layout.member("m_pDuan", m_pDuan);
    layout.member("m_pDuan1", m_pDuan1);
    layout.member("m_pEnhanceOnly", m_pEnhanceOnly);
    layout.member("m_pEhanceAndChange", m_pEhanceAndChange);
    layout.member("m_pCloseOnly", m_pCloseOnly);
    layout.member("m_pNode15", m_pNode15);
    layout.member("m_pNode30", m_pNode30);
    layout.member("m_pNode30Plus", m_pNode30Plus);
    layout.member("m_pEnhanceButton0", m_pEnhanceButton0);
    layout.member("m_pRefineButton0", m_pRefineButton0);
    layout.member("m_pSmritiButton", m_pSmritiButton);
    layout.member("m_pSmritiButton1", m_pSmritiButton1);
    layout.member("m_pCloseButton", m_pCloseButton);
    layout.member("m_pFateContainer", m_pFateContainer);
    m_stats.bind(layout);
    m_skills.bind(layout);
    layout.menu("enhanceCallBack", {this, &EquipInfoView::onEnhance});
    layout.menu("refineCallBack", {this, &EquipInfoView::onRefine});
    layout.menu("SmritiCallBack", {this, &EquipInfoView::onAdvance});
    layout.menu("changeCallBack", {this, &EquipInfoView::onChange});
    layout.menu("closeCallBack", {this, &EquipInfoView::onClose});
}

void EquipInfoView::setEquip(EquipCurInfo* piece) {
    // The two calls below do the first fill; later changes of the piece reach updateEquipInfo
    // through the watch.
    m_piece.watch(piece, kUpdateEquipInfo, &EquipInfoView::updateEquipInfo, Refresh::later);
    updateStatus();
    updateEquipInfo();
}

void EquipInfoView::updateStatus() {
    const EquipCurInfo* piece = m_piece;
    // A null piece counts as not owned and leaves just the close button group. The return below
    // also keeps the rest from reading it.
    const bool owned = piece && m_model->isMyEquip(piece);
    m_pCloseOnly->setVisible(!owned);
    m_pEnhanceOnly->setVisible(owned && m_mode == kTypeEnhanceOnly);
    m_pEhanceAndChange->setVisible(owned && m_mode == kTypeEnhanceAndChange);
    if (!owned) return;
    const bool treasure = piece->getBaseInfo()->isTreasure();
    for (unsigned place = 0; place < m_refineTexts.size(); ++place) {
        m_refineTexts[place]->setVisible(!treasure);
        m_understandingTexts[place]->setVisible(treasure);
    }
    // A disabled button differs from one that is not ready: the latter still takes the tap, and
    // onEnhance then tells the reason.
    m_pEnhanceButton0->getButton()->setEnabled(piece->isCanEnhance());
    m_pEnhanceButton0->getButton()->setReady(!enhanceRefusal(*piece));
    const unsigned level = player()->getUserLv();
    // Splits the player's level into three bands. If the limits were 15 and 30, level 14 would
    // show m_pNode15, levels 15 to 29 m_pNode30, and level 30 m_pNode30Plus.
    m_pNode15->setVisible(float(level) < configFloat("EQUIP_REFINE_LV"));
    m_pNode30->setVisible(float(level) >= configFloat("EQUIP_REFINE_LV") && level < configUInt("EQUIP_ADVANCE_LV"));
    m_pNode30Plus->setVisible(level >= configUInt("EQUIP_ADVANCE_LV"));
}

void EquipInfoView::updateEquipInfo() {
    const EquipCurInfo* piece = m_piece;
    if (!piece || !piece->getBaseInfo()) return prompts::tip(localText("EquipInfoError"));
    const EquipBaseInfo* base = piece->getBaseInfo();
    // Emptied first so that the fates of the former piece do not stay, and filled before setCount,
    // because the list reads m_fates by index.
    m_fates.clear();
    models()->getWarriorModel()->getWarriorFatesByEquipId(unsigned(base->getResId()), m_fates);
    m_fateTable->setCount(m_fates.size());

    m_pDuan->setVisible(piece->isCanAdvance());
    m_pDuan1->setVisible(piece->isCanAdvance());
    // A revolution id of 0 means that there is no further piece to become.
    m_pSmritiButton->getButton()->setEnabled(base->getRevolutionId() != 0);
    // Both advance buttons look ready only when their tap advances.
    const bool canAdvance = !advanceRefusal(*piece);
    m_pSmritiButton->getButton()->setReady(canAdvance);
    m_pSmritiButton1->setReady(canAdvance);
    // The advance row shows the piece's advance and whether it can advance; with neither, it is left out.
    engine::Node* advance =
        piece->getAdvance() > 0 ? resources()->getAdvanceLevel(std::int8_t(piece->getAdvance())) : nullptr;
    // Treasures and other pieces have separate holders for the badge. The unused one is emptied,
    // or it could keep the badge of the piece shown before.
    engine::Node* holder = base->isTreasure() ? m_pNowLevel : m_pNowLevel1;
    fillHolder(holder, advance);
    fillHolder(base->isTreasure() ? m_pNowLevel1 : m_pNowLevel, nullptr);
    if (advance) advance->setPosition(holder->getContentSize().center());
    // A holder shows only when it has a badge; at advance 0 none is made and both stay hidden.
    m_pNowLevel->setVisible(m_pNowLevel->getChildrenCount() > 0);
    m_pNowLevel1->setVisible(m_pNowLevel1->getChildrenCount() > 0);
    m_pAdvanceRow->setVisible(advance || piece->isCanAdvance());

    // Only a treasure above blue has the skills panel. A blue treasure, like any piece that is not
    // a treasure, uses the plain one.
    const bool withSkills = base->isTreasure() && piece->getGrade() > kEquipGradeBlue;
    m_panels[0].root->setVisible(!withSkills);
    m_panels[1].root->setVisible(withSkills);
    const Panel& panel = m_panels[withSkills ? 1 : 0];
    fillHolder(panel.icon, resources()->getEquipIcon(piece->getEquipId()));
    fillName(panel.name, piece);
    fillHolder(panel.refineBadge, resources()->getUpLevel(std::int8_t(piece->getRefineLevel())));
    if (withSkills) m_skills.show(piece, piece->getRefineLevel());

    m_pDesc->setString(base->getEquipDesc());
    m_pPropertyGroup->setVisible(!base->isTreasure());
    m_pPropertyGroup1->setVisible(base->isTreasure());
    m_stats.show(piece);
}

void EquipInfoView::fillFate(EquipFateCell* cell, unsigned index) {
    const warrior::FateInfo* fate = m_fates.at(index);
    // Without a head or a fate the cell is left as it is.
    if (!cell->head() || !fate) return;
    cell->head()->setWarriorInfo(models()->getWarriorModel()->getWarriorBaseByWID(fate->ownerId));
}

void EquipInfoView::onEnhance() {
    EquipCurInfo* piece = m_piece;
    if (!piece || !piece->getBaseInfo()) return;
    // A refusal is the key of the text to show, and null means that nothing stands in the way.
    // updateStatus asks the same function, so the look of the button and its answer agree.
    if (const char* refusal = enhanceRefusal(*piece)) return prompts::tip(localText(refusal));
    // The formation screen takes the id of the piece, while the delegate takes the piece itself.
    if (m_formation) return m_formation->showEquipEnhanceView(piece->getId());
    if (m_delegate) m_delegate->showInfoView(kEquipEnhance, piece, nullptr);
}

void EquipInfoView::onRefine() {
    EquipCurInfo* piece = m_piece;
    if (!piece || !piece->getBaseInfo()) return;
    // The maximum is looked up only for a piece that can be refined at all, so a piece that cannot
    // gets that reason and not the other.
    if (refuses(!piece->isCanRefine(), "EquipCantRefine") ||
        refuses(m_model->isRefineMaxLevel(piece->getBaseInfo()->getEquipType(), piece->getExp(), piece->getGrade()),
                "EquipRefineMax"))
        return;
    if (m_formation) return m_formation->showEquipRefineView(piece->getId());
    if (m_delegate) m_delegate->showInfoView(kEquipRefine, piece, nullptr);
}

void EquipInfoView::onAdvance() {
    EquipCurInfo* piece = m_piece;
    if (!piece || !piece->getBaseInfo()) return;
    // The same test sets the look of both advance buttons in updateEquipInfo.
    if (const char* refusal = advanceRefusal(*piece)) return prompts::tip(localText(refusal));
    if (m_formation) return m_formation->showEquipAdvance(piece->getId());
    if (m_delegate) m_delegate->showInfoView(kEquipAdvance, piece, nullptr);
}

void EquipInfoView::onChange() {
    // Changing makes sense just within a formation, so without that delegate the tap does nothing.
    if (!m_formation || !m_piece || !m_piece->getBaseInfo()) return;
    ArrayOf<EquipCurInfo> others;
    // Offers the pieces of the same type and leaves out the one shown, by its owned id.
    m_model->getEquipListByTypeIgnoreID(m_piece->getBaseInfo()->getEquipType(), m_piece->getId(), others);
    m_formation->showEquipSelectView(others, nullptr);
}

void EquipInfoView::onClose() {
    if (m_formation) return m_formation->showFormationView();
    if (m_delegate) return m_delegate->closeInfoView(kEquipInfo);
    // Reached only when the view has neither delegate, so it has to take itself away.
    removeFromParent();
}
