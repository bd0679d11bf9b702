#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Node.h"

class UIAnimate;
namespace drop {
class Drop;
}

struct AwardLook;
enum AwardItemSmallIconType { kIconTypeCircle = 0, kIconTypeSquare = 1 };

// The picture of an award at the size of a list's icon; null for a kind without one.
engine::Sprite* smallPicture(const AwardLook& look, AwardItemSmallIconType iconType = kIconTypeSquare);

// The small icon of one award, in every reward row: picture, name, count, grade frame and a mark for souls, dresses
// and gundam pieces. Callers attach their own tap to the icon's menu item.
class AwardItemSmall : public engine::Node, public LayoutOwner {
public:
    static AwardItemSmall* create() { return engine::make<AwardItemSmall>(); }
    bool init();

    // No award hides the icon.
    void updateView(const drop::Drop* drop);
    void setRotateAnimationPlay(bool play);
    void setScaleAnimatePlay(bool play);
    // Which heads heroes, souls and dresses show.
    void setIconType(AwardItemSmallIconType type) { m_iconType = type; }
    AwardItemSmallIconType getIconType() const { return m_iconType; }

    Node* getGrade() const { return m_pGrade; }
    Node* getIconSprite() const { return m_pIconSprite; }
    engine::Label* getItemName() const { return m_pItemName; }
    engine::Label* getItemNum() const { return m_pItemNum; }
    engine::MenuItem* getIconMenu() const { return m_pIconMenu; }
    Node* getSoulMark() const { return m_pSoulMark; }
    Node* getDressMark() const { return m_pDressMark; }
    Node* getFragMark() const { return m_pFragMark; }

private:
    void bind(LayoutBinder& layout) override;
    void showPicture(Node* picture);

    RefPtr<Node> m_pGrade, m_pIconSprite, m_pSoulMark, m_pDressMark, m_pFragMark;
    RefPtr<engine::MenuItem> m_pIconMenu;
    RefPtr<engine::Label> m_pItemName, m_pItemNum;
    // Highlights that only some layouts have.
    RefPtr<UIAnimate> m_pAnimateRotate, m_pAnimateScale;
    // Carries the picture inside the scale highlight's bone.
    RefPtr<engine::Sprite> m_pScaleIconHolder;
    bool m_holderInBone = false;
    AwardItemSmallIconType m_iconType = kIconTypeSquare;
};
