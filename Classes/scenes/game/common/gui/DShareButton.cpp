#include "scenes/game/common/gui/DShareButton.h"

#include "components/LayoutWidget.h"
#include "model/DataManager.h"
#include "model/share/ShareModel.h"

namespace {

// Its nodes come from the style of that name.
const LayoutWidget<DShareButton> kWidget{"DShareButton"};

}  // namespace

void DShareButton::bind(LayoutBinder& layout) {
    DButton::bind(layout);
    layout.member("m_pAward", m_pAward);
}

void DShareButton::onEnter() {
    DButton::onEnter();
    m_pShareModel = models()->getShareModel();
    if (m_pShareModel) observe(m_pShareModel, "share times updated", &DShareButton::updateView);
    updateView();
}

void DShareButton::onExit() {
    DButton::onExit();
    stopObserving();
    m_pShareModel = nullptr;
}

void DShareButton::updateView() { m_pAward->setVisible(m_pShareModel && m_pShareModel->isCanReward()); }
