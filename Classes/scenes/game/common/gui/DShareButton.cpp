/*
 * Keeps the reward badge of a share button current by observing the share model from the moment
 * the button enters the stage.
 */
#include "scenes/game/common/gui/DShareButton.h"

#include "components/LayoutWidget.h"
#include "model/DataManager.h"
#include "model/share/ShareEvents.h"
#include "model/share/ShareModel.h"

namespace {

// Its nodes come from the style of that name.
const LayoutWidget<DShareButton> kWidget{"DShareButton"};

}  // namespace

void DShareButton::bind(LayoutBinder& layout) {
    // The base button binds its own members first.
    DButton::bind(layout);
    layout.member("m_pAward", m_pAward);
}

void DShareButton::onEnter() {
    OnStage::onEnter();
    observe(models()->getShareModel(), kShareTimesUpdated, &DShareButton::updateView, Refresh::now);
}

void DShareButton::updateView() {
    const ShareModel* shares = models()->getShareModel();
    // Without a share model the badge is hidden.
    m_pAward->setVisible(shares && shares->isCanReward());
}
