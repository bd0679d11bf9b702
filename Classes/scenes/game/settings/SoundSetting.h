/*
 * Declares a layer with an on and an off sprite for both switches, one of each pair shown at a
 * time, and a plain pointer to the settings model set in init.
 */
#pragma once

#include "components/DLayer.h"
#include "components/LayoutOwner.h"

class SettingModel;

// The music and sound-effect switches.
class SoundSetting : public DLayer, public LayoutOwner {
public:
    static SoundSetting* create() { return engine::make<SoundSetting>(); }
    bool init();
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void menuCallBack(engine::Object* sender);
    void updateMusicStatus();
    void updateSfxStatus();

    SettingModel* m_model = nullptr;
    RefPtr<engine::Sprite> m_pSfxOn, m_pSfxOff, m_pMusicOn, m_pMusicOff;
};
