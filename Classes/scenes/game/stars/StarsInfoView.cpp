/*
 * Shows one star in a popup and passes the player's choice on. setData watches the star, and
 * upDataView refills the labels, related cards and buttons when it reports a change. Changing and
 * enhancing go to the owner through showInfoView, while removing and decomposing go straight to
 * the model. These handlers close the popup first and keep it alive by a local reference until
 * they are done.
 */
#include "scenes/game/stars/StarsInfoView.h"

#include "components/BaseTips.h"
#include "components/gui/DButton.h"
#include "engine/widget/Menu.h"
#include "model/DataManager.h"
#include "model/stars/StarsEvents.h"
#include "model/stars/StarsModel.h"
#include "scenes/game/common/gui/EquipGradeName.h"
#include "scenes/game/common/gui/WarriorTypeMark.h"
#include "scenes/game/stars/StarEnhanceRules.h"
#include "scenes/game/stars/StarIconInfoView.h"
#include "scenes/game/stars/StarLook.h"
#include "scenes/game/stars/StarPropertyType.h"

using namespace stars;

namespace {

StarsModel* model() { return models()->getStarsModel(); }

}  // namespace

bool StarsInfoView::init() {
    if (!DPopup::init(true) || !addLayout("ui/ccb/constellation/constellationStrengthen")) return false;
    // The callbacks are set once on buttons that bind has already filled, so this must follow
    // addLayout. Both enhance buttons share one handler, as they belong to different groups of
    // actions.
    m_pChangeButton->getButton()->setCallback({this, &StarsInfoView::changeCallBack});
    m_pEnhanceButton->getButton()->setCallback({this, &StarsInfoView::enhanceCallBack});
    m_pEnhanceButton1->getButton()->setCallback({this, &StarsInfoView::enhanceCallBack});
    m_pDecompositionButton->getButton()->setCallback({this, &StarsInfoView::decompositionCallBack});
    m_pRemoveButton->getButton()->setCallback({this, &StarsInfoView::removeCallBack});
    m_pCloseButton->getButton()->setCallback({this, &StarsInfoView::closeCallBack});
    m_pDecomposition->setVisible(false);
    return true;
}

void StarsInfoView::bind(LayoutBinder& layout) {
    layout.member("m_pChangeButton", m_pChangeButton);
    layout.member("m_pEnhanceButton", m_pEnhanceButton);
    layout.member("m_pEnhanceButton1", m_pEnhanceButton1);
    layout.member("m_pDecompositionButton", m_pDecompositionButton);
    layout.member("m_pRemoveButton", m_pRemoveButton);
    layout.member("m_pEhanceAndChange", m_pEhanceAndChange);
    layout.member("m_pDecomposition", m_pDecomposition);
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pProperty", m_pProperty);
    layout.member("m_pProperty1", m_pProperty1);
    layout.member("m_pPropBg", m_pPropBg);
    layout.member("m_pEquipGradeName", m_pEquipGradeName);
    layout.member("m_pPropType1", m_pPropType1);
    layout.member("m_pPropType2", m_pPropType2);
    layout.members("m_pIcon{}", m_related, 1);
    layout.members("m_pTips{}", m_tips, 1);
    layout.member("m_pCloseButton", m_pCloseButton);
    layout.member("m_pCloseOnly", m_pCloseOnly);
    layout.member("m_pQ", m_pQ);
    layout.member("m_pPtyoeMark", m_pPtyoeMark);
    layout.menu("closeCallBack", &StarsInfoView::closeCallBack);
}

// Swaps the two groups of buttons: init hides the decompose group, and this shows it in place of
// the other.
void StarsInfoView::showBagActions() {
    m_pDecomposition->setVisible(true);
    m_pEhanceAndChange->setVisible(false);
}

void StarsInfoView::showCloseOnly() {
    m_pDecomposition->setVisible(false);
    m_pEhanceAndChange->setVisible(false);
    m_pCloseOnly->setVisible(true);
}

void StarsInfoView::setData(StarCurInfo* star) {
    // A star without base info is refused before the watch changes, so the popup keeps the star it
    // had.
    if (!star || !star->getBaseInfo()) return;
    // The same star given again keeps its present watch; another star replaces it.
    if (star != m_star) m_star.watch(star, kStarDataUpdate, &StarsInfoView::upDataView);
    const StarBaseInfo* base = star->getBaseInfo();
    m_pEquipGradeName->setInfo(base->getName(), std::uint16_t(star->getLv()),
                               model()->getStarColorByGrade(star->getGrade()));
    showStarIcon(m_pContainer, star);
}

void StarsInfoView::upDataView() {
    // Works from the watched star alone and leaves the popup as it was when there is no star or no
    // base info.
    const StarCurInfo* star = m_star;
    const StarBaseInfo* base = star ? star->getBaseInfo() : nullptr;
    if (!base) return;
    m_pEquipGradeName->setInfo(base->getName(), std::uint16_t(star->getLv()),
                               model()->getStarColorByGrade(star->getGrade()));
    // A star that sits in a slot cannot be decomposed until it is taken out.
    m_pDecompositionButton->getButton()->setEnabled(!star->isInlaid());
    m_pPropType1->setStarType(starMainPropType(base));
    m_pPropType2->setStarType(base->getAddPropType());
    m_pProperty->setString(mainPropText(star));
    // The background of the added stat shows only for a value above zero.
    m_pPropBg->setVisible(star->getAddProp() > 0);
    m_pProperty1->setString(addPropText(star));

    // A star with fewer related stars than the last one shown leaves no card of the other behind.
    ArrayOf<StarBaseInfo> related;
    model()->findOtherStars(related, star);
    // Goes over all three cards rather than over the stars found: with one related star, the first
    // card shows and the other two are hidden.
    for (unsigned i = 0; i < kRelated; ++i) {
        StarBaseInfo* other = related.at(i);
        m_related[i]->setVisible(other != nullptr);
        if (!other) continue;
        // A related star is known only by its base info, so a temporary star is made from it and
        // given the level of the star on show.
        StarCurInfo* preview = StarCurInfo::create(other);
        preview->setLv(star->getLv());
        m_related[i]->setData(preview);
    }
    m_pPtyoeMark->setStarInfo(base->getPType());
    const StarPropType added = base->getAddPropType();
    const StarPropType tipped[] = {kStarPropUprising, kStarPropCriticalDamage, kStarPropSkillThrough, kStarPropAddHp};
    // At most one tip matches the added stat: kStarPropSkillThrough is third in the list and shows
    // m_pTips3. A stat outside the list hides all four.
    for (unsigned i = 0; i < m_tips.size(); ++i) m_tips[i]->setVisible(added == tipped[i]);
    m_pEnhanceButton->getButton()->setEnabled(!isAtLastLevel(star));
    showStarQuality(m_pQ, star);
}

void StarsInfoView::closeCallBack() { removeFromParent(); }

void StarsInfoView::changeCallBack() {
    // Leaving the parent can drop the last reference to this popup, and m_owner and m_star are
    // still read afterwards.
    RefPtr<StarsInfoView> self = this;
    removeFromParent();
    // The star goes along so that the owner can read from it what the picker needs.
    if (m_owner) m_owner->showInfoView(kStarsSelete, m_star, nullptr);
}

void StarsInfoView::removeCallBack() {
    RefPtr<StarsInfoView> self = this;
    removeFromParent();
    // The model is told the slot, not the star, so the position is read from the star still held.
    model()->StarRemove(m_star->getPos());
}

void StarsInfoView::decompositionCallBack() {
    RefPtr<StarsInfoView> self = this;
    removeFromParent();
    // starDecompose takes a list, so the single star goes in as a list of one.
    ArrayOf<StarCurInfo> chosen;
    chosen.add(m_star);
    model()->starDecompose(chosen);
}

void StarsInfoView::enhanceCallBack() {
    // The check comes before the popup closes, so a star refused at its level cap stays on show.
    if (refuseAtLevelCap(m_star)) return;
    RefPtr<StarsInfoView> self = this;
    removeFromParent();
    if (m_owner) m_owner->showInfoView(kStarsEnhance, m_star, nullptr);
}
