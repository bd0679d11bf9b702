#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"

namespace warrior {
class WarriorBaseInfo;
class WarriorCurInfo;
}  // namespace warrior

// The small head of hero lists: portrait, name, grade colours and a border by colour grade. The level and the
// owned mark are the screens' to fill, through their getters.
class WarriorHeadSmall : public engine::Node, public LayoutOwner {
public:
    static WarriorHeadSmall* create() { return engine::make<WarriorHeadSmall>(); }
    // Starts decoding the portrait of that hero.
    static void preloadPictures(const warrior::WarriorCurInfo* warrior);

    // No hero shows the empty head.
    void setWarriorInfo(const warrior::WarriorCurInfo* warrior);
    void setWarriorInfo(const warrior::WarriorBaseInfo* base);
    // The portrait of `headId` is shown even without a row.
    void setWarriorInfo(const warrior::WarriorBaseInfo* base, unsigned headId);
    // Everything but the portrait.
    void updateWarriorInfo(const warrior::WarriorBaseInfo* base);
    void resetWarriorInfo();

    Node* getGrade() const { return m_pGrade; }
    Node* getHeadContainer() const { return m_pContainer; }
    Node* getBorderHighLight() const { return m_pBorderHighLight; }
    Node* getBorder() const { return m_pBorder; }
    Node* getStars() const { return m_pStars; }
    engine::Label* getTfLevel() const { return m_pTfLevel; }
    engine::Sprite* getLevelBg() const { return m_pLevelBg; }
    Node* getLevel() const { return m_pLevel; }
    engine::Sprite* getDefault() const { return m_pDefault; }
    Node* getHead() const { return m_pHead; }
    engine::Label* getName() const { return m_pName; }
    Node* getUpLevel() const { return m_pUpLevel; }
    engine::Sprite* getHas() const { return m_pHas; }

private:
    void bind(LayoutBinder& layout) override;
    void addPortrait(unsigned id);

    RefPtr<Node> m_pGrade, m_pContainer, m_pBorderHighLight, m_pBorder, m_pStars, m_pLevel, m_pHead, m_pUpLevel;
    RefPtr<engine::Label> m_pTfLevel, m_pName;
    RefPtr<engine::Sprite> m_pLevelBg, m_pDefault, m_pHas;
};
