#pragma once

#include <functional>

#include "components/DPopup.h"
#include "components/LayoutOwner.h"
#include "scenes/game/common/AwardPopupButtons.h"

class EquipPropertyType;
struct AwardLook;
namespace drop {
class Drop;
}
namespace sp {
class Armature;
}

// The popup for one award, with a layout and its detail lines for each kind.
class AwardItemView : public DPopup, public LayoutOwner {
public:
    // Fails for no award and for a kind that it cannot show.
    bool init(drop::Drop* drop);

    void closeCallBack() { closePopup(); }
    void shareCallBack() { shareAward(this); }

private:
    using Extra = std::function<void(LayoutBinder&)>;

    void setItemInfo();
    void setCoinInfo() { showCurrency(); }
    void setPointInfo() { showCurrency(); }
    void setPowerInfo() { showCurrency(); }
    void setChiNum() { showCurrency(); }
    void setVipInfo();
    void setAlchemy();
    void setStarInfo();
    void setSoulInfo();
    void setWarriorInfo();
    void setEquipInfo();
    void setAvatarInfo();
    void setGundamInfo();
    void setGundamFragInfo();

    // Reads the kind's layout with its extra members, and fills what every kind shows.
    bool readReward(const char* layout, const Extra& extra, engine::Node* picture);
    void showCounted(const char* layout, engine::Node* picture);
    // Coins, points, power and chi show the picture and name of their configured item.
    void showCurrency();
    void showGrade(const AwardLook& look);
    void bindDescAndCount(LayoutBinder& layout);
    void bindPropertyLines(LayoutBinder& layout);
    void setPropertyLine(int line, int type, const std::string& text);

    RefPtr<drop::Drop> m_pDrop;
    bool m_read = false;  // its layout, with every member
    AwardPopupButtons m_buttons;
    RefPtr<engine::Node> m_pContainer, m_pEffectNode, m_pPropertyGroup, m_pPropertyGroup1;
    RefPtr<engine::Label> m_pName, m_pName1, m_pDesc, m_pItemNum, m_pProperty, m_pProperty1, m_pAttack, m_pDefence,
        m_pSpeed, m_pHp, m_pAbility, m_pSkillZone;
    RefPtr<EquipPropertyType> m_pEquipPropertyType, m_pEquipPropertyType1;
    RefPtr<engine::Sprite> m_pPropHurt, m_pPropHeal;
};
