#pragma once

#include "model/equip/EquipDelegate.h"
#include "scenes/game/common/RefineFeed.h"

class EquipModel;
class FormationDelegate;

// What both equipment refine screens share: the piece and its owner, the refine items of its type, the request and
// the way back.
class EquipRefineBase : public RefineBase {
public:
    void setDelegate(EquipDelegate* delegate) { m_delegate = delegate; }
    void setFormationDelegate(FormationDelegate* delegate) { m_formation = delegate; }
    // Another piece starts anew, with nothing added; the same one changes nothing.
    void setEquip(equip::EquipCurInfo* piece);

protected:
    bool initWithLayout(const std::string& layout);
    void bindButtons(LayoutBinder& layout);
    // Draws the piece whenever it changes.
    virtual void updateEquipInfo() = 0;
    // The first four refine items of that type, and the preview back at the piece's experience.
    void fillCellsOfType(equip::EquipType type);

    EquipModel* m_model = nullptr;
    Watched<equip::EquipCurInfo> m_piece{this};
    RefPtr<DButton> m_pOk, m_pCancel;

private:
    unsigned baseExp() const override;
    unsigned valueOf(unsigned itemId) const override;
    void sendRefine(const Json::Value& items) override;
    void close() override;
    void cancelCallBack() { close(); }

    EquipDelegate* m_delegate = nullptr;
    FormationDelegate* m_formation = nullptr;
};
