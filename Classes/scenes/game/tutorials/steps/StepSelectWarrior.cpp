/*
 * Lets the player look over three heroes and reports the offered one to the server. The binding
 * collects three cards and one set of text labels; loading the page fills the cards from the
 * tutorial model and then shows the default hero. A tap on another card runs the same refresh,
 * which moves the mark, swaps the texts and changes the voice. The hero on show and the hero
 * granted are kept apart: finishing the step sends the offered card's hero, whichever was looked
 * at last.
 */
#include "scenes/game/tutorials/steps/StepSelectWarrior.h"

#include "armature/Armature.h"
#include "components/ResourceManager.h"
#include "components/SoundManager.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/TtfLabel.h"
#include "model/DataManager.h"
#include "model/skill/SkillModel.h"
#include "model/tutorials/TutorialModel.h"
#include "model/warrior/WarriorModel.h"
#include "network/HttpClient.h"
#include "scenes/game/tutorials/steps/TutorialWarrior.h"
#include "utils/Lang.h"

void StepSelectWarrior::bind(LayoutBinder& layout) {
    StepEnForce::bind(layout);
    for (unsigned i = 0; i < 3; ++i) {
        layout.member(fmt::format("m_pWarrior{}", i), m_pWarrior[i]);
        layout.member(fmt::format("m_pWarriorImg{}", i), m_pWarriorImg[i]);
        layout.member(fmt::format("tutorial_warrior_{}", i), m_tutorialWarrior[i]);
    }
    layout.member("m_pName", m_pName);
    layout.member("m_pDisposition", m_pDisposition);
    layout.member("m_pFeature", m_pFeature);
    layout.member("m_pSkill", m_pSkill);
    layout.member("m_pDesc", m_pDesc);
    layout.member("m_pCallName", m_pCallName);
    layout.menu("selectCallBack", &StepSelectWarrior::selectCallBack);
}

void StepSelectWarrior::loadUI() {
    m_choice = resources()->getUIAnimate("tutorial_Choice");
    addPage("ui/ccb/tutorial/tutorialChoice", pageKey(m_page));
    // Without these parts of the layout the cards get no heroes, and finishStep then finds no info
    // to send.
    if (!m_pWarrior[2] || !m_pDesc || !m_pName || !m_pCallName) return;
    TutorialModel* tutorials = models()->getTutorialModel();
    unsigned shown = 0;
    for (unsigned i = 0; i < 3; ++i) {
        tutorial::WarriorInfo* info = tutorials->getWarriorInfoByIndex(i);
        TutorialWarrior* warrior = m_pWarrior[i];
        warrior->setWarriorInfo(info);
        engine::MenuItem* look = warrior->getSelectStatus();
        look->setEnabled(true);
        // The tag carries the card's index to clickWarriorCallBack, so one callback serves the
        // three buttons.
        look->setTag(int(i));
        look->setCallback({this, &StepSelectWarrior::clickWarriorCallBack});
        if (!info) continue;
        // If several heroes are flagged as default, the last one wins; if none is, card 0 is
        // shown.
        if (info->getSelectedDefault()) shown = i;
        auto* hero = models()->getWarriorModel()->getWarriorBaseByWID(info->getID());
        warrior->setWarriorImage(hero ? resources()->getWarriorIconForTutorial(hero->getResId()) : nullptr);
        if (i == kOffered) m_pCallName->setString(localText("TutorialTakeHero", hero ? hero->getWarriorName() : ""));
    }
    // Must follow the loop, because it reads the infos and pictures set there.
    updateInfo(shown);
}

void StepSelectWarrior::clickWarriorCallBack(engine::MenuItem* sender) { updateInfo(unsigned(sender->getTag())); }

void StepSelectWarrior::updateInfo(unsigned index) {
    for (unsigned i = 0; i < 3; ++i) {
        // The hero on show cannot be tapped again: with index 2, buttons 0 and 1 are enabled and
        // button 2 is not.
        m_pWarrior[i]->getSelectStatus()->setEnabled(i != index);
        m_pWarriorImg[i]->setVisible(i == kOffered);
        // The card and the hero on it, so that only the one who answers looks ready to.
        for (engine::Sprite* image : {m_tutorialWarrior[i].get(), m_pWarrior[i]->getWarriorImage()}) {
            if (!image) continue;
            i == kOffered ? image->setShaderProgram(nullptr) : image->setShader("shader_gray");
        }
        if (i == index && m_choice) {
            engine::Node* mark = m_pWarrior[i]->getEffectNode();
            // A single mark serves the three cards, so it has to leave its old parent before it
            // joins the next; m_choice holds it in between.
            m_choice->removeFromParent();
            m_choice->setPosition(mark->getContentSize().center());
            mark->addChild(m_choice);
        }
    }
    tutorial::WarriorInfo* info = m_pWarrior[index]->getWarriorInfo();
    // A card without info still takes the mark, but the texts and the voice stay as they were.
    if (!info) return;
    m_pDisposition->setString(info->getDisposition());
    m_pFeature->setString(info->getFeature());
    auto* hero = models()->getWarriorModel()->getWarriorBaseByWID(info->getID());
    m_pName->setString(hero ? hero->getWarriorName() : "");
    skill::Skill* skill = hero ? models()->getSkillModel()->getSkill(hero->getSkillId()) : nullptr;
    m_pSkill->setString(skill ? skill->getSkillName() : "");
    m_pDesc->setString(hero ? hero->getWarriorDesc() : "");
    stopVoice();
    m_soundId = SoundManager::sharedSoundManager()->playSFX(info->getSound());
}

void StepSelectWarrior::stopVoice() {
    // An id of 0 means that there is no voice to stop. The exchange clears the id, so a second
    // call does nothing.
    if (m_soundId != 0) SoundManager::sharedSoundManager()->stopSFX(std::exchange(m_soundId, 0));
}

void StepSelectWarrior::onExit() {
    stopVoice();
    StepEnForce::onExit();
}

void StepSelectWarrior::finishStep() {
    tutorial::WarriorInfo* offered = m_pWarrior[kOffered] ? m_pWarrior[kOffered]->getWarriorInfo() : nullptr;
    if (offered) httpClient()->finishRookie(m_step->getID(), offered->getID());
}
