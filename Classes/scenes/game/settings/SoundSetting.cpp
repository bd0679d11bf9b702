/*
 * Shows and flips the music and sound-effect switches. A tap only writes the opposite status to
 * the settings model; the sprites change when the model's event reaches the update methods, so
 * they also follow a change made elsewhere. Both are refreshed at once on entry.
 */
#include "scenes/game/settings/SoundSetting.h"

#include "model/DataManager.h"
#include "model/setting/SettingEvents.h"
#include "model/setting/SettingModel.h"

namespace {

// These are the tags that menuCallBack expects on the layout's buttons, 0 for music and 1 for
// effects, so the order matters.
enum Switch { kMusic, kSfx };

}  // namespace

bool SoundSetting::init() {
    m_model = models()->getSettingModel();
    return DLayer::init() && addLayout("ui/ccb/settings/soundSetting");
}

void SoundSetting::bind(LayoutBinder& layout) {
    layout.member("m_pSfxOn", m_pSfxOn);
    layout.member("m_pSfxOff", m_pSfxOff);
    layout.member("m_pMusicOn", m_pMusicOn);
    layout.member("m_pMusicOff", m_pMusicOff);
    layout.menu("menuCallBack", &SoundSetting::menuCallBack);
}

void SoundSetting::onEnter() {
    DLayer::onEnter();
    observe(m_model, kMusicStatus, &SoundSetting::updateMusicStatus, Refresh::now);
    observe(m_model, kSfxStatus, &SoundSetting::updateSfxStatus, Refresh::now);
}

void SoundSetting::menuCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    if (button->getTag() == kMusic) m_model->setMusicStatus(!m_model->getMusicStatus());
    if (button->getTag() == kSfx) m_model->setSfxStatus(!m_model->getSfxStatus());
}

void SoundSetting::updateMusicStatus() {
    m_pMusicOn->setVisible(m_model->getMusicStatus());
    m_pMusicOff->setVisible(!m_model->getMusicStatus());
}

void SoundSetting::updateSfxStatus() {
    m_pSfxOn->setVisible(m_model->getSfxStatus());
    m_pSfxOff->setVisible(!m_model->getSfxStatus());
}
