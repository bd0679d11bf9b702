/*
 * Carries the shared course of the equipment refine screens: load the layout, watch a piece, offer
 * the refine items of its type, send the chosen ones and go back. Derived classes supply the
 * drawing through updateEquipInfo, which the watch calls when the piece changes.
 */
#include "scenes/game/equip/EquipRefineBase.h"

#include "components/gui/DButton.h"
#include "model/DataManager.h"
#include "model/equip/EquipEvents.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationDelegate.h"
#include "network/HttpClient.h"

using namespace equip;

bool EquipRefineBase::initWithLayout(const std::string& layout) {
    if (!DLayer::init() || !addLayout(layout)) return false;
    m_model = models()->getEquipModel();
    // The buttons are members filled from the layout, so they can be used only once addLayout has
    // succeeded.
    m_pOk->getButton()->setCallback({this, &EquipRefineBase::okCallBack});
    m_pCancel->getButton()->setCallback({this, &EquipRefineBase::cancelCallBack});
    return true;
}

void EquipRefineBase::bindButtons(LayoutBinder& layout) {
    layout.member("m_pOk", m_pOk);
    layout.member("m_pCancel", m_pCancel);
    bindCells(layout);
    layout.menu("closeCallBack", {this, &EquipRefineBase::close});
}

void EquipRefineBase::setEquip(EquipCurInfo* piece) {
    // Null is let through even when no piece is set; only a repeated real piece is skipped, which
    // keeps the items already added.
    if (piece && piece == m_piece) return;
    m_piece.watch(piece, kUpdateEquipInfo, &EquipRefineBase::updateEquipInfo);
}

void EquipRefineBase::fillCellsOfType(EquipType type) {
    std::vector<unsigned> items;
    for (EquipRefineItemInfo* row : ArrayOf<EquipRefineItemInfo>(m_model->getEquipRefineItemInfoByType(type)))
        items.push_back(row->getItemId());
    fillCells(items);
    m_previewExp = baseExp();
}

unsigned EquipRefineBase::baseExp() const { return m_piece ? m_piece->getExp() : 0; }

unsigned EquipRefineBase::valueOf(unsigned itemId) const { return m_model->getRefineValueById(itemId); }

// Needs a piece to be set, since its id goes into the request.
void EquipRefineBase::sendRefine(const Json::Value& items) {
    httpClient()->refineEquip(m_piece->getId(), items,
                              {this, [this](JsonView args, JsonView reply) { refineEquipCallBack(args, reply); }});
}

// Both screens go back as the enhance view does.
void EquipRefineBase::close() {
    // The formation comes first: when both owners are set, only it is told.
    if (m_formation) return m_formation->showFormationView();
    if (m_delegate) m_delegate->closeInfoView(kEquipEnhance);
}
