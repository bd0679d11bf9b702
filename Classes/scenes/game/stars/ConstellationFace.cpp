/*
 * Holds the parts that both constellation screens draw with, and works them for whichever side the
 * caller names. bind() must have filled the node pointers before showSide() or switchSide() runs,
 * as neither tests them. The face doesn't store the side: the caller passes it in and keeps the
 * value that switchSide() returns, while the star model gets its own copy in curPType.
 */
#include "scenes/game/stars/ConstellationFace.h"

#include "components/gui/UIAnimate.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/stars/StarsEvents.h"
#include "model/stars/StarsModel.h"
#include "scenes/game/stars/StarLook.h"
#include "scenes/game/stars/StarsBox.h"

using namespace stars;

namespace {

// The stat of each label, "m_pProp1" to "m_pProp10".
constexpr StarPropType kSums[ConstellationFace::kStatLabels] = {
    kStarPropAttack, kStarPropAttack100, kStarPropDefence,      kStarPropDefence100,     kStarPropHp,
    kStarPropHp100,  kStarPropUprising,  kStarPropSkillThrough, kStarPropCriticalDamage, kStarPropAddHp,
};

}  // namespace

void ConstellationFace::bind(LayoutBinder& layout) {
    // Numbering starts at 1, so boxes[0] is "m_pStar1"; likewise sums[0] is "m_pProp1", which is
    // why the order of kSums must follow the layout's labels.
    layout.members("m_pStar{}", boxes, 1);
    layout.members("m_pProp{}", sums, 1);
    layout.member("m_pWarriorListContainer", warriorList);
    layout.member("m_pWarriorInfoContainer", warriorInfo);
    layout.member("m_pGetExp", powerLeft);
    layout.member("m_pImage1", frontImage);
    layout.member("m_pImage2", backImage);
    layout.member("m_pBgFront", frontBackground);
    layout.member("m_pBgBack", backBackground);
    layout.member("m_pAnimateAlchemy", turn);
    layout.member("m_pEquipAlchemy", switchButton);
}

void ConstellationFace::showSide(StarPType side, const std::function<float(StarPropType)>& total) {
    // `total` is asked once per label and isn't told the side, so the caller must sum the same
    // side that it passes here.
    for (unsigned i = 0; i < kStatLabels; ++i) sums[i]->setString(sumPropText(kSums[i], total(kSums[i])));
    frontImage->setVisible(side == kStarFront);
    frontBackground->setVisible(side == kStarFront);
    backImage->setVisible(side == kStarBack);
    backBackground->setVisible(side == kStarBack);
}

StarPType ConstellationFace::switchSide(StarPType from) {
    turn->playByIndex(from == kStarFront ? 3 : 2, -1, -1, false);
    const StarPType side = from == kStarFront ? kStarBack : kStarFront;
    StarsModel* model = models()->getStarsModel();
    // Set before the notification, so that a handler run by it reads the new side here; the view's
    // own m_side changes only after this method returns.
    model->curPType = side;
    model->postNotification(kStarDataChangeType);
    return side;
}
