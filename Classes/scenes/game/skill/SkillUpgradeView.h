#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"
#include "model/warrior/WarriorDelegate.h"

class DButton;
class ItemBox;
class SkillBox;
namespace sp {
class Armature;
}

// Raises a hero's skill by one level for skill scrolls.
class SkillUpgradeView : public DLayer, public LayoutOwner {
public:
    static SkillUpgradeView* create() { return engine::make<SkillUpgradeView>(); }
    bool init();
    void setWarriorInfo(warrior::WarriorCurInfo* hero);
    // The scrolls that the next level still lacks; none at the top, and none when the hero has more experience.
    static unsigned scrollsNeeded(const warrior::WarriorCurInfo* hero);

    WarriorDelegate* m_delegate = nullptr;

private:
    void bind(LayoutBinder& layout) override;
    void updateSkillView();
    void menuCallBack();
    void upgradeCallBack(JsonView args, JsonView reply);
    void closeCallBack();

    Watched<warrior::WarriorCurInfo> m_hero{this};
    RefPtr<sp::Armature> m_upgrade;
    RefPtr<engine::Label> m_pCurUpLevel, m_pToUpLevel, m_pCurProps, m_pToProps, m_pCurItems;
    RefPtr<ItemBox> m_pItemBox;
    RefPtr<SkillBox> m_pSkillBox;
    RefPtr<DButton> m_pSubmitButton;
    RefPtr<engine::Node> m_pEffectNode;
    RefPtr<engine::Sprite> m_pPropType[4];
};
