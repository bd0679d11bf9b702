/*
 * Fills the constellation's slots from the stars model and turns taps into actions. Model
 * notifications lead to upDataBox, which redraws the slots of the current side and ends in upData
 * for the stat sums. A tap stores the slot's position in m_tapped, then opens the star's details
 * or the picker. The picker answers through selectedStar, which inlays the chosen star at that
 * stored position.
 */
#include "scenes/game/stars/StarsView.h"

#include <fmt/format.h>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "components/gui/UIAnimate.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/formation/FormationDelegate.h"
#include "model/stars/StarsEvents.h"
#include "model/stars/StarsModel.h"
#include "model/user/UserModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/stars/StarsBox.h"
#include "scenes/game/stars/StarsEnhance.h"
#include "scenes/game/stars/StarsInfoView.h"
#include "utils/Lang.h"

using namespace stars;

namespace {

StarsModel* model() { return models()->getStarsModel(); }

}  // namespace

bool StarsView::init() {
    if (!initFace(kLayout)) return false;
    // Slots are numbered from 1 and the array from 0; the tag carries the slot number to
    // starBoxCallback.
    for (unsigned k = 1; k <= ConstellationFace::kSlots; ++k) {
        m_touches[k - 1]->setTag(int(k));
        m_touches[k - 1]->setCallback({this, &StarsView::starBoxCallback});
    }
    m_install = resources()->getUIAnimate("constellation_install", sp::BATCHNODE_ZORDER);
    m_pEffect->setVisible(false);
    return true;
}

// Static, so the icons can be requested before any view exists. Empty slots and stars without base
// info are passed over.
void StarsView::preloadPictures() {
    for (unsigned k = 1; k <= ConstellationFace::kSlots; ++k) {
        const StarCurInfo* star = model()->findStarByPos(ConstellationFace::position(kStarFront, k));
        if (star && star->getBaseInfo())
            resources()->preload(&ResourceManager::getStarIcon, star->getBaseInfo()->getType());
    }
}

void StarsView::bind(LayoutBinder& layout) {
    m_face.bind(layout);
    layout.members("m_pTouch{}", m_touches, 1);
    layout.member("m_pEffect", m_pEffect);
}

// Every entry shows the front.
void StarsView::onEnter() {
    ConstellationView::onEnter();
    model()->curPType = kStarFront;
    model()->postNotification(kStarDataChangeType);
    // The observers are in place before starGetStarUser is called, so an update that follows from
    // it reaches upDataBox.
    observe(model(), kStarUserUpdate, &StarsView::upDataBox);
    observe(model(), kStarDataChangeType, &StarsView::upDataBox);
    observe(model(), kStarDataUpdate, &StarsView::upDataBox);
    model()->starGetStarUser();
}

void StarsView::upDataBox() {
    // The side is copied once, so that the slots, the stat sums and a later tap all refer to the
    // same one.
    m_side = model()->curPType;
    const unsigned level = player()->getUserLv();
    for (unsigned k = 1; k <= ConstellationFace::kSlots; ++k) {
        StarsBox* box = m_face.boxes[k - 1];
        const unsigned unlock = model()->starBoxIsUnLock(k, m_side);
        // The unlock level itself is enough: a slot that unlocks at 30 is shut at level 29 and
        // open at 30.
        const bool open = level >= unlock;
        box->isOpen(open);
        m_touches[k - 1]->setEnabled(open);
        if (!open) {
            box->setLockLv(unlock);
            continue;
        }
        StarCurInfo* star = model()->findStarByPos(ConstellationFace::position(m_side, unsigned(box->getTag())));
        // The comparison must run before setData, while the box still holds its former star. The
        // model's change flag keeps the effect from playing when the boxes are merely filled.
        if (star && star != box->getData() && model()->getStarIsChange() && m_install) {
            // One armature serves all slots, so it leaves its former box before joining the next;
            // if several stars differ, the last box keeps it.
            m_install->removeFromParent();
            box->addChild(m_install, 1);
            m_install->getAnimation()->playByIndex(0, -1, -1, true);
        }
        box->setData(star);
    }
    m_face.powerLeft->setString(fmt::format("{}", model()->getLeftPower(m_side)));
    if (model()->getStarIsChange()) {
        m_pEffect->setVisible(true);
        m_pEffect->playByIndex(0, -1, -1, true);
        // The flag is cleared after the loop because each box reads it there; left set, it would
        // replay the effects at the next update.
        model()->setStarIsChange(false);
    }
    upData();
}

void StarsView::upData() {
    m_face.showSide(m_side, [this](StarPropType prop) { return model()->getPropByPType(m_side, prop); });
}

void StarsView::starBoxCallback(engine::MenuItem* sender) {
    // Stored before any branch, because both the picker for an empty slot and a change from the
    // details popup end in selectedStar.
    m_tapped = int(ConstellationFace::position(m_side, unsigned(sender->getTag())));
    StarCurInfo* star = model()->findStarByPos(unsigned(m_tapped));
    if (star && star->getBaseInfo()) return showInfoView(kStarsInfo, star, nullptr);
    // With 79 power left the tap gives an error; with 80 the picker opens.
    if (model()->getLeftPower(m_side) < kLeastPowerToInlay) return tips()->error(localText("StarNeedError"));
    // An empty slot has no star whose need could count, so zero is passed.
    openStarsSeleteView(0);
}

void StarsView::openStarsSeleteView(unsigned need) {
    if (m_delegate) m_delegate->showStarsSelectView(m_side, int(need), this);
}

void StarsView::selectedStar(StarCurInfo* star) {
    // m_tapped starts at -1, so a star that arrives before any tap is ignored.
    if (star && m_tapped > 0) model()->StarInlayInlay(star, unsigned(m_tapped));
}

void StarsView::showInfoView(StarsViewType type, StarCurInfo* star, engine::Object* sender) {
    StarsDelegate::showInfoView(type, star, sender);
    // A star of a kind that the tables lack has nothing to show.
    if (!star || !star->getBaseInfo()) return;
    if (type == kStarsInfo) {
        if (!m_info) {
            m_info = StarsInfoView::create();
            if (!m_info) return;
            m_info->setDelegate(this);
        }
        m_info->setData(star);
        game()->openPopup(m_info);
    } else if (type == kStarsEnhance) {
        if (!m_enhance && !(m_enhance = StarsEnhance::create())) return;
        m_enhance->setData(star);
        game()->openPopup(m_enhance);
    } else if (type == kStarsSelete) {
        // For a change, the need of the star now in the slot is passed to the picker in place of
        // zero.
        openStarsSeleteView(star->getBaseInfo() ? star->getBaseInfo()->getNeed() : 0);
    }
}
