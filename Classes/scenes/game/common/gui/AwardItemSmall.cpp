/*
 * Turns a drop into an AwardLook and draws that as a small icon. updateView first takes off the
 * old marks and the icon's children, then sets frame, texts and marks from the look. smallPicture
 * chooses the sprite by the kind of picture, and showPicture places it either straight in the icon
 * or in a bone of the scale highlight. Both highlights are optional in the layout, so they are
 * tested before use.
 */
#include "scenes/game/common/gui/AwardItemSmall.h"

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/gui/UIAnimate.h"
#include "scenes/game/common/AwardLook.h"
#include "scenes/game/common/gui/Holder.h"

namespace {

const LayoutWidget<AwardItemSmall> kWidget{"AwardItemSmall", "ui/ccb/common/awardItemSmall"};

constexpr float kStarScale = 0.5f;

}  // namespace

engine::Sprite* smallPicture(const AwardLook& look, AwardItemSmallIconType iconType) {
    ResourceManager* icons = resources();
    const unsigned id = look.pictureId;
    // Shared by warriors and avatars, the only kinds for which iconType makes a difference.
    const auto head = [&] {
        return iconType == kIconTypeCircle ? icons->getWarriorIconForAward(id) : icons->getWarriorIcon50P(id);
    };
    switch (look.picture) {
    case AwardLook::Picture::kItem: return icons->getItemIcon50P(id);
    case AwardLook::Picture::kEquip: return icons->getEquipIcon50P(id);
    case AwardLook::Picture::kWarrior:
    case AwardLook::Picture::kAvatar: return head();
    case AwardLook::Picture::kAlchemy: return icons->getAlchemyIcon50P(id);
    case AwardLook::Picture::kGundam: return icons->getGundamIcon50P(id);
    case AwardLook::Picture::kStar: {
        engine::Sprite* star = icons->getStarIcon(id);
        // A null star is passed on unscaled, and showPicture ignores it.
        if (star) star->setScale(kStarScale);
        return star;
    }
    case AwardLook::Picture::kNone: return nullptr;
    }
    // Reached only by a value that matches no case above.
    return nullptr;
}

bool AwardItemSmall::init() {
    // Made once here, before any award is shown, because showPicture fills this holder before it
    // hands it to the bone.
    m_pScaleIconHolder = engine::Sprite::create();
    return true;
}

void AwardItemSmall::bind(LayoutBinder& layout) {
    layout.member("m_pGrade", m_pGrade);
    layout.member("m_pIconSprite", m_pIconSprite);
    layout.member("m_pIconMenu", m_pIconMenu);
    layout.member("m_pItemName", m_pItemName);
    layout.member("m_pItemNum", m_pItemNum);
    layout.member("m_pSoulMark", m_pSoulMark);
    layout.member("m_pDressMark", m_pDressMark);
    layout.member("m_pFragMark", m_pFragMark);
    layout.optionalMember("m_pAnimateRotate", m_pAnimateRotate);
    layout.optionalMember("m_pAnimateScale", m_pAnimateScale);
}

void AwardItemSmall::updateView(const drop::Drop* drop) {
    if (!m_pIconSprite) return;  // made without its layout
    showAll({m_pSoulMark, m_pDressMark, m_pFragMark}, false);
    m_pIconSprite->removeAllChildren();
    // Set on both paths, so that an icon hidden for a missing drop comes back with the next one.
    setVisible(drop != nullptr);
    const std::optional<AwardLook> look = AwardLook::of(drop);
    if (!look) return;

    m_pGrade->setVisible(look->graded);
    // A graded look without a colour keeps the colour that the frame already has.
    if (look->graded && look->gradeColor) m_pGrade->setColor(*look->gradeColor);
    m_pItemNum->setVisible(look->showCount);
    // A count of 5 reads "x5".
    if (look->showCount) m_pItemNum->setString(fmt::format("x{}", look->count));
    m_pItemName->setString(look->name);
    showIf(m_pSoulMark, look->mark == AwardLook::Mark::kSoul);
    showIf(m_pDressMark, look->mark == AwardLook::Mark::kDress);
    showIf(m_pFragMark, look->mark == AwardLook::Mark::kFrag);
    if (m_pAnimateRotate) {
        if (look->graded && look->gradeColor) m_pAnimateRotate->setColor(*look->gradeColor);
        m_pAnimateRotate->stopAtFirstFrame();
    }
    showPicture(smallPicture(*look, m_iconType));
}

// With a scale highlight the picture grows and shrinks inside it.
void AwardItemSmall::showPicture(Node* picture) {
    if (!picture) return;
    if (!m_pAnimateScale) return m_pIconSprite->addChild(picture);
    fillHolder(m_pScaleIconHolder, picture);
    // The holder enters the bone only once. Later pictures just change what it holds, so an update
    // need not replace the bone's node again.
    if (!m_holderInBone) {
        m_pAnimateScale->replaceNodeInBone(m_pScaleIconHolder, "itemIcon", 0);
        m_holderInBone = true;
    }
    m_pAnimateScale->stopAtFirstFrame();
}

void AwardItemSmall::setRotateAnimationPlay(bool play) {
    if (!m_pAnimateRotate) return;
    // Stopping goes back to the first frame instead of freezing the highlight midway.
    play ? m_pAnimateRotate->playAtIndex(0) : m_pAnimateRotate->stopAtFirstFrame();
}

void AwardItemSmall::setScaleAnimatePlay(bool play) {
    if (!m_pAnimateScale) return;
    play ? m_pAnimateScale->playAtIndex(0) : m_pAnimateScale->stopAtFirstFrame();
}
