/*
 * Shows a line-up snapshot in the shared constellation face, without changing the snapshot.
 * Setting the snapshot draws nothing by itself: upDataBox() has to follow, and it ends by calling
 * upData() for the sums.
 */
#include "scenes/game/stars/OtherStarsFormation.h"

#include "components/DPopup.h"
#include "components/gui/UIAnimate.h"
#include "engine/widget/Menu.h"
#include "model/otherformation/FormationInfo.h"
#include "scenes/game/stars/StarsBox.h"

using namespace stars;

bool OtherStarsFormation::init() { return initFace("ui/ccb/constellation/otherStarsView"); }

void OtherStarsFormation::bind(LayoutBinder& layout) {
    m_face.bind(layout);
    layout.menu("closeCallBack", &OtherStarsFormation::closeCallBack);
}

void OtherStarsFormation::setFormationInfo(otherFormation::FormationInfo* snapshot) { m_snapshot = snapshot; }

void OtherStarsFormation::upDataBox() {
    for (unsigned k = 1; k <= ConstellationFace::kSlots; ++k) {
        StarsBox* box = m_face.boxes[k - 1];
        box->isOpen(true);
        box->getCanImg()->setVisible(false);
        // Tag 5 gives 105 on the front and 205 on the back, so the same twelve boxes serve both
        // sides.
        const unsigned position = ConstellationFace::position(m_side, unsigned(box->getTag()));
        StarCurInfo* star = m_snapshot ? m_snapshot->findStarByPos(position) : nullptr;
        // An empty slot lets go of the star that it showed, which a level change would bring back.
        box->setData(star);
    }
    upData();
}

void OtherStarsFormation::upData() {
    // With no snapshot each sum is 0, and the slots above are emptied in the same way.
    m_face.showSide(m_side,
                    [this](StarPropType prop) { return m_snapshot ? m_snapshot->getPropByPType(m_side, prop) : 0; });
}

void OtherStarsFormation::closeCallBack() {
    // Removal from the parent may drop the last other reference, and m_owner is still read after
    // it.
    RefPtr<OtherStarsFormation> self = this;
    removeAllChildren();
    removeFromParent();
    if (m_owner) m_owner->closePopup();
}
