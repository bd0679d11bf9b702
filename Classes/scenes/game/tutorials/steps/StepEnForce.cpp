#include "scenes/game/tutorials/steps/StepEnForce.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/share/ShareModel.h"
#include "model/tutorials/TutorialModel.h"
#include "scenes/game/Game.h"
#include "utils/Crypto.h"

namespace {

constexpr float kHandReach = 155;  // how far right of its point the hand's picture ends

// A page that points at a share button has a variant for builds that hide those.
std::string variantOf(const std::string& layout) {
    if (!models()->getShareModel()->getHideShare()) return layout;
    std::string variant = layout + "_unshare";
    return StepEnForce::hasLayout(variant) ? variant : layout;
}

}  // namespace

void StepEnForce::bind(LayoutBinder& layout) {
    Step::bind(layout);
    layout.optionalMember("m_pAwContainer", m_pAwContainer);
    layout.menu("buttonCallBack", &StepEnForce::buttonCallBack);
    layout.menu("finishCallBack", &StepEnForce::finishCallBack);
    layout.menu("areaCallBack", &StepEnForce::areaCallBack);
}

void StepEnForce::setRunning(bool running) {
    models()->getTutorialModel()->setIsRunning(running);
    game()->setTutorialRunning(running);
}

void StepEnForce::trigger() {
    Step::trigger();
    setRunning(true);
    nextSubStep();
}

void StepEnForce::nextStep() {
    setRunning(false);
    Step::nextStep();
}

void StepEnForce::nextSubStep() {
    if (!m_step->isTrigger()) return;
    simTouch();
    if (++m_page > m_step->getSteps()) return nextStep();
    removeAllChildren();
    loadUI();
    updateContentInfo();
}

bool StepEnForce::hasLayout(const std::string& layout) {
    return engine::FileUtils::shared().isFileExist(layout + ".ccbi" + kEncryptedExtension);
}

void StepEnForce::loadUI() {
    const std::string key = pageKey(m_page);
    addPointingPage(variantOf(pageLayout(key)), key);
}

void StepEnForce::addPointingPage(const std::string& layout, std::string contentKey) {
    m_pAwContainer.reset();
    addPage(layout, std::move(contentKey));
    if (!m_pAwContainer) return;
    Node* hand = resources()->getUIAnimate("tutorialaw");
    if (!hand) return;
    // The hand points from the right of the button, clear of its caption; from its left where the screen ends first.
    float x = m_pAwContainer->convertToWorldSpace({}).x;
    if (x + kHandReach > engine::Director::shared()->getWinSize().width) hand->setScaleX(-1);
    m_pAwContainer->addChild(hand);
}

void StepEnForce::buttonCallBack(engine::MenuItem* sender) {
    simTouch(sender);
    nextSubStep();
}

void StepEnForce::finishCallBack(engine::MenuItem* sender) {
    simTouch(sender);
    simTouch();
    finishStep();
}

void StepEnForce::simTouch(engine::MenuItem* item) { m_replayPoint = item->convertToWorldSpaceAR({}); }

void StepEnForce::simTouch() {
    if (!m_replayPoint) return;
    auto* touch = engine::construct<engine::Touch>(0, *m_replayPoint);
    m_replayPoint.reset();
    RefPtr<Game> scene = game();
    scene->dTouchCancelled(touch);
    scene->dTouchBegan(touch);
    scene->dTouchEnded(touch);
}
