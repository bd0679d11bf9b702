/*
 * Runs the side switch for both constellation views: a tap flips m_side, locks the button and has
 * the subclass redraw through showTurned().
 */
#include "scenes/game/stars/ConstellationView.h"

#include "components/gui/UIAnimate.h"
#include "engine/widget/Menu.h"
#include "scenes/game/stars/StarsBox.h"

namespace {

constexpr float kSwitchSeconds = 1.0f;

}  // namespace

bool ConstellationView::initFace(const std::string& layout) {
    if (!DLayer::init() || !addLayout(layout)) return false;
    // Tags run from 1 to 12 while the array runs from 0, so a box's tag can serve directly as the
    // slot number in ConstellationFace::position().
    for (unsigned k = 1; k <= ConstellationFace::kSlots; ++k) m_face.boxes[k - 1]->setTag(int(k));
    m_face.switchButton->setCallback({this, &ConstellationView::equipAlchemyCallBack});
    m_face.turn->playByIndex(1, 0, 0, true);
    return true;
}

void ConstellationView::onEnter() {
    DLayer::onEnter();
    // Entering again returns the face to animation 1, whichever turn was played last.
    m_face.turn->playByIndex(1, 0, 0, true);
}

void ConstellationView::equipAlchemyCallBack() {
    if (m_face.turn->isRunningAnimation()) return;
    // Must come before showTurned(), which redraws from m_side.
    changeType();
    scheduleOnceOnServer({this, &ConstellationView::finishAnimateCallBack}, kSwitchSeconds);
    m_face.switchButton->setEnabled(false);
    showTurned();
}

void ConstellationView::finishAnimateCallBack(float) { m_face.switchButton->setEnabled(true); }

void ConstellationView::changeType() { m_side = m_face.switchSide(m_side); }
