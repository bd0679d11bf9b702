#include "scenes/game/tutorials/steps/StepEnForce.h"

#include <array>

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/share/ShareModel.h"
#include "model/tutorials/TutorialModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/tutorials/steps/GuidePlace.h"
#include "utils/Crypto.h"

namespace {

// The hand's picture, right of its point as the armature draws it, and the ways it may be turned: from the right, the
// left, below and above the button, then from its corners.
const engine::Rect kHandPicture(65, -41, 90, 90);
struct Side {
    float scaleX, rotation;
};
constexpr std::array<Side, 8> kSides{{{1, 0}, {-1, 0}, {1, 90}, {1, -90}, {1, 45}, {1, -45}, {-1, 45}, {-1, -45}}};
constexpr int kOffScreen = 1000;
constexpr float kShown = 0.8f;   // of the hand's picture that must lie on the screen
constexpr int kTextWeight = 10;  // a hand may lie over the edge of a picture sooner than over words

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

void StepEnForce::finishUnseen() {
    setRunning(true);  // until the next step shows, so that the screen under it does not take the moment for its own
    m_page = m_step->getSteps();
    finishStep();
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
    m_hand.reset();
    addPage(layout, std::move(contentKey));
    if (!m_pAwContainer) return;
    Node* hand = resources()->getUIAnimate("tutorialaw");
    if (!hand) return;
    m_hand = hand;
    m_pAwContainer->addChild(hand);
    placeHand();
}

void StepEnForce::keepClear() {
    placeHand();
    Step::keepClear();
}

void StepEnForce::placeHand() {
    if (!m_hand || !isVisible()) return;
    const std::vector<guide::Read> read = guide::readUnder(this, pointedSpot());
    const engine::Rect window({}, engine::Director::shared()->getWinSize());
    auto coveredAt = [&](const Side& side) {
        m_hand->setScaleX(side.scaleX);
        m_hand->setRotation(side.rotation);
        const engine::Rect box = m_hand->nodeToWorldTransform().apply(kHandPicture);
        const engine::Rect inside = window.intersection(box);
        const bool shows = inside.size.width * inside.size.height >= kShown * box.size.width * box.size.height;
        return guide::covered(box, read, kTextWeight) + (shows ? 0 : kOffScreen);
    };
    const Side now{m_hand->getScaleX(), m_hand->getRotation()};
    Side best = now;
    int fewest = coveredAt(now);
    for (const Side& side : kSides) {
        if (const int count = coveredAt(side); count < fewest) {
            fewest = count;
            best = side;
        }
    }
    m_hand->setScaleX(best.scaleX);
    m_hand->setRotation(best.rotation);
}

// The spotlight that holds the hand's place.
std::optional<engine::Rect> StepEnForce::pointedSpot() const {
    Node* spotlight = m_pAwContainer ? m_pAwContainer->getParent() : nullptr;
    return spotlight ? std::optional(spotlight->worldBoundingBox()) : std::nullopt;
}

// The hand's picture alone: the ring that spreads about the button and fades comes and goes with each beat, and a guide
// kept clear of it would leap away and back in time with it.
std::optional<engine::Rect> StepEnForce::handSpot() const {
    return m_hand ? std::optional(m_hand->nodeToWorldTransform().apply(kHandPicture)) : std::nullopt;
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
