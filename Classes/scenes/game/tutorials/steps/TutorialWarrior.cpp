/*
 * Binds the parts of one hero card to its layout and swaps the picture that the card shows.
 */
#include "scenes/game/tutorials/steps/TutorialWarrior.h"

#include "components/LayoutWidget.h"
#include "engine/widget/MenuItem.h"
#include "model/tutorials/TutorialInfo.h"

namespace {

const LayoutWidget<TutorialWarrior> kWidget{"TutorialWarrior", "ui/ccb/tutorial/tutorialWarrior"};

}  // namespace

void TutorialWarrior::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", m_pContainer);
    layout.member("m_pSelectStatus", m_pSelectStatus);
    layout.member("m_pEffectNode", m_pEffectNode);
}

// Null empties the container and makes getWarriorImage return null, so a caller has to check the
// picture before using it, as StepSelectWarrior::updateInfo does.
void TutorialWarrior::setWarriorImage(engine::Sprite* image) {
    m_warriorImage = image;
    m_pContainer->removeAllChildren();
    if (!image) return;
    image->setPosition(m_pContainer->getContentSize().center());
    m_pContainer->addChild(image);
}
