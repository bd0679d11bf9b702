/*
 * Draws an award into the parts of an exchange row, and opens the detail of those kinds that have
 * one. Both functions start from the plain type and id, so a row needs to keep no award object.
 */
#include "scenes/game/pvp/PvpAwardLook.h"

#include "model/drop/Drop.h"
#include "scenes/game/common/AwardLook.h"
#include "scenes/game/common/gui/AwardItemSmall.h"
#include "scenes/game/common/gui/Holder.h"
#include "scenes/game/gundam/GundamDelegate.h"

void showPvpAward(const PvpAwardParts& parts, unsigned type, unsigned id, unsigned count) {
    // Everything is cleared first, because a reused row would otherwise keep the old icon, name or
    // grade when the new award has no look.
    parts.container->removeAllChildren();
    parts.gradeBg->setVisible(false);
    parts.name->setString("");
    RefPtr<drop::Drop> award =
        drop::Drop::create(static_cast<int>(type), static_cast<int>(id), static_cast<int>(count));
    const std::optional<AwardLook> look = AwardLook::of(award);
    // At most one mark is shown, and without a look all three are hidden, which is why this runs
    // before the early return.
    showIf(parts.markDress, look && look->mark == AwardLook::Mark::kDress);
    showIf(parts.markFrag, look && look->mark == AwardLook::Mark::kFrag);
    showIf(parts.markSoul, look && look->mark == AwardLook::Mark::kSoul);
    if (!look) return;
    if (engine::Sprite* picture = smallPicture(*look)) parts.container->addChild(picture);
    parts.name->setString(look->name);
    // The grade background stays hidden unless the look is graded and also has a colour.
    if (look->graded && look->gradeColor) {
        parts.gradeBg->setVisible(true);
        parts.gradeBg->setColor(*look->gradeColor);
    }
}

void viewPvpAward(GundamDelegate* delegate, unsigned type, unsigned id) {
    if (!delegate) return;
    switch (type) {
    case drop::kDropTypeItem:
    case drop::kDropTypePkg:
        return delegate->showItemInfo(item::ItemInfo::create(id, 0), GundamDelegate::kGundamViewNone);
    case drop::kDropTypeGundam:
    // A piece opens the same view as its whole gundam, with its id used as the gundam's.
    case drop::kDropTypeGundamFrag:
        return delegate->showInfoView(GundamDelegate::kGundamViewInfo, gundam::GundamInfo::create(id),
                                      GundamInfoView::kTypeCloseOnly);
    default: return;
    }
}
