/*
 * Lets the player pass the growth of one piece, the source, on to another, the target, and
 * previews the result before sending it. setEquip draws the target's side; onSelectClick opens a
 * list of candidates, and selectedEquip fills the other side with the source's icon and name but
 * the target's projected level, refine level and stat. m_smritiFromId holds the source between
 * choosing and submitting, with 0 for none. Once kSmritiEquip arrives, the view closes and a popup
 * shows the target.
 */
#include "scenes/game/equip/EquipSmriti.h"
#include "model/equip/EquipEvents.h"

#include <fmt/format.h>

#include "components/ResourceManager.h"
#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/equip/EquipModel.h"
#include "network/HttpClient.h"
#include "scenes/game/Game.h"
#include "scenes/game/common/EquipSelectView.h"
#include "scenes/game/common/gui/EquipGradeName.h"
#include "scenes/game/common/gui/EquipPropertyType.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/equip/EquipLook.h"
#include "scenes/game/equip/EquipSmritiOKPopup.h"
#include "utils/Lang.h"

using namespace equip;

namespace {

// The part of the source's refine experience that reaches the target: a target with 100 and a
// source with 50 give 100 + 50 * 0.8 = 140.
constexpr double kSourceShare = 0.8;
constexpr int kZList = 10;

}  // namespace

bool EquipSmriti::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/equip/equipSmriti")) return false;
    m_model = models()->getEquipModel();
    m_pSubmitButton->getButton()->setCallback({this, &EquipSmriti::submitCallBack});
    return true;
}

void EquipSmriti::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pEquipGradeName1", m_pEquipGradeName1);
    layout.member("m_pLv", m_pLv);
    layout.member("m_pEquipUpLevel", m_pEquipUpLevel);
    layout.member("m_pProperty", m_pProperty);
    layout.member("m_pContainer1", m_pContainer1);
    layout.member("m_pEquipGradeName", m_pEquipGradeName);
    layout.member("m_pAdd", m_pAdd);
    layout.member("m_pLv1", m_pLv1);
    layout.member("m_pEquipUpLevel1", m_pEquipUpLevel1);
    layout.member("m_pProperty1", m_pProperty1);
    layout.member("m_pEquipPropertyType", m_pEquipPropertyType);
    layout.member("m_pSubmitButton", m_pSubmitButton);
    layout.menu("closeCallBack", {this, &EquipSmriti::closeCallBack});
    layout.menu("onSelectClick", {this, &EquipSmriti::onSelectClick});
}

void EquipSmriti::onEnter() {
    DLayer::onEnter();
    // Clears only the source's side, so a target set before the view enters stays drawn.
    setDefault();
    observe(globalEvents(), kSmritiEquip, &EquipSmriti::smritiCompent);
}

void EquipSmriti::setEquip(EquipCurInfo* target) {
    m_target = target;
    // A null target is stored, but the widgets keep what they showed.
    if (target) updateEquipInfo(target, true);
}

void EquipSmriti::setDefault() {
    m_smritiFromId = 0;
    // With no piece chosen to give its growth, the tap says so.
    m_pSubmitButton->getButton()->setReady(false);
    m_pEquipGradeName->setInfo("", 0, engine::kBlack);
    fillHolder(m_pContainer1, nullptr);
    m_pAdd->setVisible(true);
    m_pLv1->setString("");
    m_pProperty1->setString("");
    fillHolder(m_pEquipUpLevel1, nullptr);
}

// Icon and name are drawn here for the target only. On the other side the piece passed in is the
// preview, made from the target's id, so selectedEquip draws the source's icon and name itself.
void EquipSmriti::updateEquipInfo(const EquipCurInfo* piece, bool isTarget) {
    if (!piece || !piece->getBaseInfo()) return;
    fillHolder(isTarget ? m_pEquipUpLevel : m_pEquipUpLevel1,
               resources()->getUpLevel(std::int8_t(piece->getRefineLevel())));
    if (isTarget) {
        fillName(m_pEquipGradeName1, piece);
        fillHolder(m_pContainer, resources()->getEquipIcon50P(piece->getEquipId()));
    }
    (isTarget ? m_pLv : m_pLv1)->setString(fmt::format("{}", piece->getLevel()));
    const EquipType type = piece->getBaseInfo()->getEquipType();
    // mainStat would answer attack for a type outside the range, so the stat is left alone for
    // those.
    if (type == kEquipTypeALL || type >= kEquipTypeCount) return;
    const EquipPropType prop = mainStat(type);
    // One icon serves both sides, which works because the preview has the same equipment id as the
    // target and so the same main stat.
    m_pEquipPropertyType->setEquipType(prop);
    (isTarget ? m_pProperty : m_pProperty1)->setString(statText(m_model->computeEquipInfo(piece, prop, false)));
}

void EquipSmriti::onSelectClick() {
    if (!m_target || !m_target->getBaseInfo()) return;
    ArrayOf<EquipCurInfo> candidates;
    m_model->getEquipListByTypeSmriti(m_target->getBaseInfo()->getEquipType(), m_target->getId(), candidates);
    // The list is made on first use and kept; later taps only give it new candidates.
    if (!m_list) m_list = EquipSelectView::create();
    if (!m_list) return;
    m_list->setEquipSelecteDelegate(this);
    m_list->setConfirmsNone(m_smritiFromId != 0);  // it clears the source chosen
    m_list->setEquipList(candidates, 0);
    openInside(m_list, kZList);
}

void EquipSmriti::selectedEquip(EquipCurInfo* source) {
    if (m_list) m_list->removeFromParent();
    // Choosing nothing in the list undoes an earlier choice, and the submit button goes back to
    // not ready.
    if (!source || !m_target) return setDefault();
    m_smritiFromId = source->getId();
    m_pSubmitButton->getButton()->setReady(true);
    m_pAdd->setVisible(false);
    fillHolder(m_pContainer1, resources()->getEquipIcon50P(source->getEquipId()));
    fillName(m_pEquipGradeName, source);
    // The projection is put on a new piece, so the target itself does not change until the
    // transfer has really happened.
    m_preview = EquipCurInfo::create(m_target->getEquipId());
    if (!m_preview) return;
    // The sum is made in double and cut to a whole number only at the end: 10 + 3 * 0.8 = 12.4
    // becomes 12.
    m_preview->setExp(unsigned(double(m_target->getExp()) + double(source->getExp()) * kSourceShare));
    m_preview->setLevel(m_model->getSmritiLv(source, m_target));
    const int grade = m_target->getGrade();
    // Treasures have their own table of refine levels. The level is read from the experience set
    // just above, at the target's grade, so setExp has to come first.
    m_preview->setRefineLevel(source->getBaseInfo()->isTreasure()
                                  ? m_model->getTreasureRefineLevelByExpGrade(m_preview->getExp(), grade)
                                  : m_model->getRefineLevelByExpGrade(m_preview->getExp(), grade));
    updateEquipInfo(m_preview, false);
}

void EquipSmriti::submitCallBack() {
    // The button still reports taps while it is not ready, so this check is what stops a request
    // without a source.
    if (!m_smritiFromId) return prompts::tip(localText("equipsCantSmritiWithNotSelete"));
    if (m_target) httpClient()->inheritEquip(m_smritiFromId, m_target->getId());
}

void EquipSmriti::smritiCompent() {
    const unsigned targetId = m_target ? m_target->getId() : 0;
    closeCallBack();
    EquipSmritiOKPopup* popup = EquipSmritiOKPopup::create();
    if (!popup) return;
    popup->setEquip(m_model->getEquipCurInfoByID(targetId));
    game()->openPopup(popup);
}

void EquipSmriti::closeCallBack() {
    // With a delegate, closing is left to the owner; without one the view removes itself from its
    // parent.
    if (m_delegate) return m_delegate->closeInfoView(kEquipSmriti);
    removeFromParent();
}
