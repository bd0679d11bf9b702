#include "scenes/game/common/gui/StoryTalk.h"

#include <algorithm>

#include "components/LayoutWidget.h"
#include "components/ResourceManager.h"
#include "components/SoundManager.h"
#include "engine/widget/RichLabel.h"
#include "model/battle/BattleDialogInfo.h"

namespace {

const LayoutWidget<StoryTalk> kWidget{"StoryTalk", "ui/ccb/common/storyTalk"};

enum Direction { kLeft = 1, kRight = 2 };

}  // namespace

void StoryTalk::bind(LayoutBinder& layout) {
    layout.member("m_pContainerLeft", m_pContainerLeft);
    layout.member("m_pContainerRight", m_pContainerRight);
    layout.member("m_pDialogLabel", m_pDialogLabel);
    layout.member("m_pNextDialogButton", m_pNextDialogButton);
}

namespace {
constexpr float kPortraitFill = 0.96f;  // of the box's height, that a portrait takes at most
}  // namespace

void StoryTalk::showInfo(const battle::BattleDialogInfo* line) {
    if (m_bFirstShow) replaceTemplate();
    m_pContainerLeft->removeAllChildren();
    m_pContainerRight->removeAllChildren();
    if (!line) return;

    Node* side = line->getDirection() == kLeft    ? m_pContainerLeft
                 : line->getDirection() == kRight ? m_pContainerRight
                                                  : nullptr;
    if (side) {
        m_pRichDialogLabel->setString(line->getContent());
        m_pRichDialogLabel->setPositionX(side == m_pContainerLeft ? m_textX.first : m_textX.second);
        if (engine::Sprite* face = resources()->getWarriorIcon(line->getWarriorId())) {
            // The portrait stands in the middle of the box's height and keeps within it, clear of what lies around.
            const float middle = (getContentSize().height / 2 - side->getPositionY()) / side->getScaleY();
            const float room = kPortraitFill * getContentSize().height / side->getScaleY();
            const float tall = face->getContentSize().height * face->getScaleY();
            if (tall > room) face->setScale(face->getScale() * room / tall);
            face->setPositionY(middle + (face->getAnchorPoint().y - 0.5f) * std::min(tall, room));
            side->addChild(face);
        }
    }
    playVoice(line->getSound());
}

// The layout's plain label shows how the text looks; a rich label in its place reads the markup.
void StoryTalk::replaceTemplate() {
    m_bFirstShow = false;
    engine::TtfLabel* plate = m_pDialogLabel;
    m_pRichDialogLabel = engine::RichLabel::create();
    m_pRichDialogLabel->copyTextStyle(plate);
    m_pRichDialogLabel->setOpacity(plate->getOpacity());
    m_pRichDialogLabel->setColor(plate->getColor());
    m_pRichDialogLabel->setPosition(plate->getPosition());
    m_pRichDialogLabel->setContentSize(plate->getContentSize());
    m_pRichDialogLabel->setAnchorPoint(plate->getAnchorPoint());
    m_pRichDialogLabel->setScaleX(plate->getScaleX());
    m_pRichDialogLabel->setScaleY(plate->getScaleY());
    m_pRichDialogLabel->setRotation(plate->getRotation());
    m_pRichDialogLabel->setVisible(plate->isVisible());
    m_pRichDialogLabel->setVertexZ(plate->getVertexZ());
    m_pRichDialogLabel->setSkewX(plate->getSkewX());
    m_pRichDialogLabel->setSkewY(plate->getSkewY());
    // The text takes the side away from the speaker: the template's place, or its mirror image across the box.
    const engine::Rect place = plate->boundingBox();
    const float box = (plate->getParent() ? plate->getParent() : this)->getContentSize().width;
    m_textX = {plate->getPositionX(), plate->getPositionX() + box - place.maxX() - place.minX()};
    if (Node* parent = plate->getParent()) {
        parent->addChild(m_pRichDialogLabel, plate->getZOrder());
        plate->removeFromParent();
    }
}

void StoryTalk::stopVoice() {
    SoundManager* sounds = SoundManager::sharedSoundManager();
    sounds->stopSFX(std::exchange(m_uSoundId, 0u));
    if (!m_sSoundFile.empty()) sounds->unloadEffect(std::exchange(m_sSoundFile, {}));
}

// Each line stops the voice before it, and frees its sound.
void StoryTalk::playVoice(const std::string& sound) {
    stopVoice();
    m_sSoundFile = sound;
    if (!sound.empty()) m_uSoundId = SoundManager::sharedSoundManager()->playSFX(sound);
}
