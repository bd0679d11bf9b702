#pragma once

#include <array>

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"
#include "engine/widget/Sprite.h"

namespace friends {
class FriendWarrior;
}
namespace warrior {
class WarriorCurInfo;
}

// The head of a line-up position or of a settlement: portrait, level, promotion badge, grade colours, experience
// counting up and the level-up effect; or an empty position, locked until its level.
class WarriorHeadMid : public engine::Node, public LayoutOwner {
public:
    static WarriorHeadMid* create() { return engine::make<WarriorHeadMid>(); }
    // Starts decoding the portrait and the promotion badge of that hero.
    static void preloadPictures(const warrior::WarriorCurInfo* warrior);

    // Without a hero, `position` above 0 is the line-up position to show as open or locked.
    void updateView(const warrior::WarriorCurInfo* warrior, int addedExp, bool playLevelUp, int position);
    // A friend's hero, at the level given.
    void updateView(const friends::FriendWarrior* warrior, int level);
    void updateAddExp(float exp);

    // Whether the can-change mark shows; the layout gives the first value as its "flash" property.
    bool getIsFlash() const { return m_flash == "true"; }
    void setFlash(bool flash);

    Node* getHeadBgSprite() const { return m_pHeadBgSprite; }
    // The grade's background layers, for layouts that have them; null otherwise.
    engine::Sprite* getBgColor1Sprite() const { return m_bgColors[0]; }
    engine::Sprite* getBgColor2Sprite() const { return m_bgColors[1]; }
    engine::Sprite* getBgColor3Sprite() const { return m_bgColors[2]; }
    engine::Sprite* getBgColor4Sprite() const { return m_bgColors[3]; }
    Node* getGrade() const { return m_pGrade; }
    Node* getWarriorHead() const { return m_pWarriorHead; }
    engine::Label* getWarriorName() const { return m_pWarriorName; }
    Node* getUpLevel() const { return m_pUpLevel; }
    engine::Label* getLevel() const { return m_pLevel; }
    engine::Label* getExpAdd() const { return m_pExpAdd; }
    Node* getLevelupEffect() const { return m_pLevelupEffect; }
    Node* getWarriorContainer() const { return m_pWarriorContainer; }
    Node* getExpAddNode() const { return m_pExpAddNode; }
    engine::Label* getUnlockLevel() const { return m_pUnlockLevel; }
    Node* getLock() const { return m_pLock; }
    Node* getUnlock() const { return m_pUnlock; }
    Node* getCanChange() const { return m_pCanChange; }

private:
    void bind(LayoutBinder& layout) override;
    void showPosition(int position);

    RefPtr<Node> m_pHeadBgSprite, m_pGrade, m_pWarriorHead, m_pUpLevel, m_pLevelupEffect, m_pWarriorContainer,
        m_pExpAddNode, m_pLock, m_pUnlock, m_pCanChange;
    RefPtr<engine::Label> m_pWarriorName, m_pLevel, m_pExpAdd, m_pUnlockLevel;
    std::array<RefPtr<engine::Sprite>, 4> m_bgColors;
    std::string m_flash;
};
