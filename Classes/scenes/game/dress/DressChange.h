#pragma once

#include "components/DLayer.h"
#include "components/DMessageBox.h"
#include "components/ListView.h"
#include "model/warrior/WarriorDelegate.h"

class DButtonSelect;
class EquipPropertyType;
namespace avatar {
class AvatarBaseInfo;
}

// One dress: its head, whether it is worn or owned, its price and its first two bonuses.
class DressViewCell : public ListCell {
public:
    void setAvatarInfo(avatar::AvatarBaseInfo* dress);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Node> m_pContainer, m_pown, m_pBoardSelected, m_pSelected, m_pPropertyGroup, m_pPropertyGroup1,
        m_pnotGet, m_pPrice1, m_pOnSale, m_pPrice;
    RefPtr<EquipPropertyType> m_pPropertyType, m_pPropertyType1;
    RefPtr<engine::Label> m_pProperty, m_pProperty1, m_pName, m_pPriceNow, m_pPriceBmTf, m_pPriceBmTf1;
};

// A hero with its look, and the dresses of that hero that the player owns or can buy.
class DressChange : public DLayer, public LayoutOwner {
public:
    static DressChange* create() { return engine::make<DressChange>(); }
    bool init();
    void setWarriorInfo(warrior::WarriorCurInfo* hero);

    WarriorDelegate* m_delegate = nullptr;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void fillCell(DressViewCell* cell, unsigned index);
    void tableCellTouched(DressViewCell* cell, unsigned index);
    void BuyDress(MessageType answer, DMessageBox*);
    void buyCallback(JsonView args, JsonView reply);
    void onSelectClick();
    void closeCallback();
    void scroll(int pages);

    Watched<warrior::WarriorCurInfo> m_hero{this};
    ArrayOf<avatar::AvatarBaseInfo> m_dresses;
    RefPtr<avatar::AvatarBaseInfo> m_touched;
    RefPtr<ListView<DressViewCell>> m_table;
    RefPtr<engine::Node> m_pContainer, m_pContainer1, m_pShowDress;
    RefPtr<engine::MenuItem> m_pBtnClose, m_pBtnOk, m_pPrev, m_pNext;
    RefPtr<DButtonSelect> m_pBtnCheck;
};
