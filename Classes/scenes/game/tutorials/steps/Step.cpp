/*
 * Picks the class for a tutorial step by its type and id, and holds what steps share: waiting for
 * the trigger, putting up a page and letting the guide speak. A step starts hidden and either
 * triggers at once or checks again on later events. A page goes up with addPage and is then filled
 * by updateContentInfo, in that order, because the second uses the nodes and the key that the
 * first stored. nextStep reports an unfinished step to the server and hands a finished one to the
 * delegate.
 */
#include "scenes/game/tutorials/steps/Step.h"

#include <cfloat>

#include "components/ResourceManager.h"
#include "components/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/widget/RichLabel.h"
#include "engine/widget/Sprite.h"
#include "model/DataManager.h"
#include "model/pve/PveInfo.h"
#include "model/tutorials/TutorialEvents.h"
#include "model/tutorials/TutorialModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/tutorials/steps/GuidePlace.h"
#include "scenes/game/tutorials/steps/InputName.h"
#include "scenes/game/tutorials/steps/StepFirstBattle.h"
#include "scenes/game/tutorials/steps/StepFormation.h"
#include "scenes/game/tutorials/steps/StepPrompt.h"
#include "scenes/game/tutorials/steps/StepPve.h"
#include "scenes/game/tutorials/steps/StepSelectWarrior.h"

namespace {

constexpr int kVoiceActionTag = 678;
constexpr float kGuideLook = 0.1f;  // seconds between two looks at the screen under the page

// Only the first %s is replaced, and a text without one comes back unchanged. The name is escaped
// because the label reads its string as markup, which a player's name must not add to.
std::string withPlayerName(std::string contents) {
    constexpr std::string_view kPlaceholder = "%s";
    if (std::size_t at = contents.find(kPlaceholder); at != std::string::npos) {
        contents.replace(at, kPlaceholder.size(), engine::escapeMarkup(player()->getUserName()));
    }
    return contents;
}

// The forced steps that do more than show pages, by their ids.
Step* createEnForce(tutorial::StepInfo* step) {
    // An id without a case, such as 1040, gets the plain StepEnForce, which only shows its pages.
    switch (step->getID()) {
    case 500: return engine::make<StepFirstBattle>(step);
    case 1000: return engine::make<InputName>(step);
    case 1010: return engine::make<StepSelectWarrior>(step);
    case 1011: return engine::make<StepPve>(step);
    case 1030: return engine::make<StepFormation>(step);
    case 1050: return engine::make<StepEquip>(step);
    case 1060: return engine::make<StepSecondPve>(step);
    default: return engine::make<StepEnForce>(step);
    }
}

}  // namespace

Step* Step::create(tutorial::StepInfo* step) {
    switch (step ? step->getType() : 0) {
    case tutorial::kStepEnForce: return createEnForce(step);
    case tutorial::kStepPrompt: return engine::make<StepPrompt>(step);
    default: return nullptr;
    }
}

bool Step::init(tutorial::StepInfo* step) {
    if (!DLayerModal::init()) return false;
    m_step = step;
    // Must come before checkIsTrigger, which may show the step again within this same call.
    setVisible(false);
    observeAlways(step, kStepComplete, &Step::onStepFinished);
    checkIsTrigger();
    return true;
}

void Step::bind(LayoutBinder& layout) {
    layout.member("m_pContent", m_pContent);
    layout.member("m_pSpriteHead", m_pSpriteHead);
    layout.optionalMember("m_pGuide", m_pGuide);
    layout.optionalMember("m_pGuideButtons", m_pGuideButtons);
}

void Step::onExit() {
    stopSound();
    DLayerModal::onExit();
}

// Runs again on each event it waits for. Clearing first keeps subscriptions from piling up, and
// leaves none once the step has triggered.
void Step::checkIsTrigger() {
    m_triggerEvents.clear();
    if (m_step->isTrigger()) return trigger();
    if (m_step->getTriggerType() == tutorial::kTriggerLevel) {
        m_triggerEvents.add(globalEvents(), "hide levelup", this, &Step::checkIsTrigger);
    }
    m_triggerEvents.add(m_step->getTriggerMap(), "pve map updated", this, &Step::checkIsTrigger);
}

void Step::nextStep() {
    if (!m_step->isComplete()) return finishStep();
    if (m_delegate) m_delegate->nextStep();
}

void Step::finishStep() { httpClient()->finishRookie(m_step->getID(), 0u); }

// Nothing separates the two parts: step 1010 on page 2 gives "10102".
std::string Step::pageKey(unsigned page) const { return fmt::format("{}{}", m_step->getID(), page); }

void Step::addPage(const std::string& layout, std::string contentKey) {
    // A layout may lack the optional members, and without the resets they would still point into
    // the page before.
    m_pContent.reset();
    m_pSpriteHead.reset();
    m_pGuide.reset();
    m_pGuideButtons.reset();
    if (Node* page = loadLayout(layout)) addChild(page);
    m_contentKey = std::move(contentKey);
    // Also ends the timer that an earlier page with a guide started.
    if (!m_pGuide) return unschedule(&Step::placeGuide);
    // Noted before keepClear moves anything, as later placements are measured from here.
    m_guideLaidOut = m_pGuide->getPosition();
    if (m_pGuideButtons) m_buttonsLaidOut = m_pGuideButtons->getPosition();
    keepClear();
    schedule({this, &Step::placeGuide}, kGuideLook);
}

void Step::keepClear() {
    if (!m_pGuide || !isVisible()) return;
    std::vector<engine::Node*> withGuide;
    if (m_pGuideButtons) withGuide.push_back(m_pGuideButtons);
    guide::keepClear(m_pGuide, m_guideLaidOut, pointedSpot(), handSpot(), withGuide);
    // The buttons take the guide's whole shift from his laid-out place, so repeated looks don't
    // add up: if he was laid out at height 300 and stands at 340, buttons laid out at 100 go to
    // 140.
    if (m_pGuideButtons) m_pGuideButtons->setPosition(m_buttonsLaidOut + m_pGuide->getPosition() - m_guideLaidOut);
}

void Step::updateContentInfo() {
    // Silences the page before, including a voice still waiting for its delay.
    stopSound();
    TutorialModel* model = models()->getTutorialModel();
    if (m_pContent) showText(model->getContent(m_contentKey));
    tutorial::StepDialog* dialog = model->getStepDialog(m_contentKey);
    if (!dialog) return;

    engine::Sprite* face = resources()->getTutorialEmotion(dialog->getEmotionID());
    if (face && m_pSpriteHead) m_pSpriteHead->setDisplayFrame(face->displayFrame());

    // Without a delay the voice starts now; otherwise the tagged action starts it later, and
    // stopSound can cancel it by that tag.
    if (std::abs(dialog->getDelay()) < FLT_EPSILON) return delayPlay(dialog->getResID());
    auto* speak = engine::CallFunc::create({this, [this, voice = dialog->getResID()] { delayPlay(voice); }});
    runAction(engine::Sequence::create({engine::DelayTime::create(dialog->getDelay()), speak}), kVoiceActionTag);
}

void Step::showText(const std::string& contents) {
    engine::RichLabel* label = engine::RichLabel::replacing(m_pContent);
    label->setString(withPlayerName(contents));
    // Keeps the new label, so that the next text replaces this one.
    m_pContent = label;
}

void Step::delayPlay(const std::string& resourceId) {
    m_soundId = SoundManager::sharedSoundManager()->playSFX("tutorial/" + resourceId);
}

void Step::stopSound() {
    // The waiting action goes first, then the sound itself. The id falls back to 0, which stands
    // for no sound, so a second call stops nothing twice.
    stopActionByTag(kVoiceActionTag);
    if (m_soundId != 0) SoundManager::sharedSoundManager()->stopSFX(std::exchange(m_soundId, 0));
}
