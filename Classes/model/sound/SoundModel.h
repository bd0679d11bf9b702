#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/sound/Sound.h"

// Finds the sounds of battle actions, animations and texts, and posts them as "play sfx".
class SoundModel : public Model {
public:
    // As the index of a voice: any of them.
    static constexpr unsigned kAnyVoice = ~0u;

    bool init() override;
    // Loads one kind; the kinds of "data/skillEffect" then take all of its rows.
    void parseSound(sound::soundType kind);

    // The battle sets this before each action, and the first death of the action clears it.
    bool getOneDeathSound() const { return m_oneDeathSound; }
    void setOneDeathSound(bool armed) { m_oneDeathSound = armed; }

    void playUnitSound(unsigned warriorId, unsigned idx, const std::string& action);
    void playBuffSound(unsigned skillId, unsigned idx, const std::string& action);
    void playSkillSound(unsigned skillId, unsigned idx, const std::string& action);
    void playUnitEffSound(unsigned skillId, unsigned idx, const std::string& action);
    void playEffectSound(unsigned effectId, unsigned idx, const std::string& action);
    // The same with the id as text.
    void playUnitSound(const std::string& warriorId, unsigned idx, const std::string& action);
    void playBuffSound(const std::string& skillId, unsigned idx, const std::string& action);
    void playSkillSound(const std::string& skillId, unsigned idx, const std::string& action);
    void playUnitEffSound(const std::string& skillId, unsigned idx, const std::string& action);
    void playEffectSound(const std::string& effectName, unsigned idx, const std::string& action);

    // An index past the hero's voices picks one at random.
    void playSkillKillSound(unsigned warriorId, unsigned index = kAnyVoice);
    void playSpecialSkillSound(unsigned warriorId, unsigned index = kAnyVoice);
    // The key is "armature_movement".
    void playAnimationSound(const std::string& key);
    // The effects that a skeleton's movements play.
    std::vector<std::string> animationSounds(const std::string& skeleton) const;

    // The voice that reads out a text; null for none.
    engine::String* getLocalSound(const engine::String* key) const;
    void sendNotificationToPlay(engine::Array* sounds) const;

private:
    void parseUnitSound() { parseSound(sound::kUnitAction); }
    void parseSound();
    void parseSkillKillSound();
    void parseSpecialSkillSound();
    void parseErrorSound();
    void parseAnimationSound();

    void add(const std::string& key, sound::Sound::Fields fields);
    void addAction(sound::soundType kind, const TableRow& row, float duration);
    void playAction(sound::soundType kind, const std::optional<std::string>& sid, unsigned idx,
                    const std::string& action) const;
    void playVoice(sound::soundType kind, unsigned warriorId, unsigned index) const;

    bool m_oneDeathSound = false;
    std::array<DictionaryOf<engine::Array>, sound::kAnimation + 1> m_sounds;  // by kind, then by key
    DictionaryOf<engine::String> m_textVoices;
};
