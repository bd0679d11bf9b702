/*
 * Picks music tracks and plays effects through engine::Audio, asking the two switches in
 * m_settings first. Music goes through requestTrack, which notes what is wanted, and playMusic,
 * which starts it if allowed. Effects come by direct call or as events and end in playSFX by name,
 * while m_delayNode times late starts and stops. Call init before playing anything, as it sets
 * m_settings and m_delayNode, which are then used without a null check.
 */
#include "components/SoundManager.h"

#include <cfloat>

#include "armature/Animation.h"
#include "engine/action/Instant.h"
#include "engine/audio/Audio.h"
#include "engine/base/EventCenter.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Node.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/setting/SettingEvents.h"
#include "model/setting/SettingModel.h"
#include "model/sound/SoundModel.h"
#include "utils/SoundEvents.h"

namespace {

constexpr const char* kChallengeTrack = "sounds/music/challenge.mp3";

// Goes on across logins.
struct Rotation {
    const char* name;
    unsigned tracks;
    std::uint8_t counter = 0;

    // With three tracks, counter values 0, 1, 2 and 3 give _01, _02, _03 and _01 again.
    std::string next() { return fmt::format("sounds/music/{}_0{}.mp3", name, counter++ % tracks + 1); }
};

Rotation mainTracks{"mainUI", 3}, battleTracks{"battle", 3}, bossTracks{"BOSS", 2};
unsigned textVoiceId = 0;

engine::Audio* audio() { return engine::Audio::shared(); }
bool isZero(float seconds) { return std::abs(seconds) < FLT_EPSILON; }

// Empty when there is no such effect.
std::string findEffect(const std::string& name) {
    if (name.empty()) return {};
    // "tap" and "tap.mp3" give the same path, so m_playedEffects holds such an effect once.
    std::string path = "sounds/sfx/" + name + (name.ends_with(".mp3") ? "" : ".mp3");
    const engine::FileUtils& files = engine::FileUtils::shared();
    return files.isFileExist(path) ? files.fullPathForFilename(path) : "";
}

}  // namespace

SoundManager* SoundManager::sharedSoundManager() { return engine::singleton<SoundManager>(); }

void SoundManager::purgeSoundManager() { engine::singletonSlot<SoundManager>().reset(); }

// Its observers end with it.
SoundManager::~SoundManager() {
    // Waiting actions call back into this object, so they are dropped first.
    dropDelayNode();
    audio()->stopAllEffects();
    audio()->stopMusic();
}

bool SoundManager::init() {
    // On a second init the former settings model must no longer call this object.
    if (m_settings) m_settings->removeAllObservers(this);
    m_settings = models()->getSettingModel();
    m_settings->addObserver(this, &SoundManager::updateMusicStatus, kMusicStatus);
    m_settings->addObserver(this, &SoundManager::updateSfxStatus, kSfxStatus);

    dropDelayNode();
    m_delayNode = engine::Node::create();
    // The node has no parent to enter it, so this is done by hand; dropDelayNode undoes it.
    m_delayNode->onEnter();

    audio()->setMusicVolume(configFloat("VOLUME_BGM"));
    audio()->setEffectsVolume(configFloat("VOLUME_SFX"));

    engine::EventCenter* events = engine::EventCenter::shared();
    events->addObserver({this, [this](engine::Object* object) { playSFX(object); }}, kPlaySfx);
    events->addObserver({this, &SoundManager::playLangSound}, kFindLocalString);
    events->addObserver({this, &SoundManager::playAnimationSound}, sp::kPlayAnimationEvent);
    return true;
}

void SoundManager::dropDelayNode() {
    if (!m_delayNode) return;
    m_delayNode->cleanup();
    m_delayNode->onExit();
    m_delayNode.reset();
}

// Stores the wish before playMusic asks the switch, so with music off m_requestedTrack changes
// while m_currentTrack stays.
void SoundManager::requestTrack(std::string track) {
    m_requestedTrack = std::move(track);
    playMusic();
}

// Does nothing while a main track is current, so repeated calls neither change the track nor step
// the rotation.
void SoundManager::playMainUISound() {
    if (m_currentTrack.find("mainUI") == std::string::npos) requestTrack(mainTracks.next());
}

void SoundManager::playBattleSound() { requestTrack(battleTracks.next()); }

void SoundManager::playBossSound() { requestTrack(bossTracks.next()); }

void SoundManager::playChallengeSound() {
    if (m_requestedTrack != kChallengeTrack) requestTrack(kChallengeTrack);
}

void SoundManager::playMusic() {
    if (!m_settings->getMusicStatus() || m_requestedTrack.empty() || m_requestedTrack == m_currentTrack) return;
    m_currentTrack = m_requestedTrack;
    audio()->playMusic(m_currentTrack);
}

void SoundManager::stopBackgroundMusic() {
    // With both names cleared, playMusic has nothing to start, and the same track can be requested
    // again later.
    m_requestedTrack.clear();
    m_currentTrack.clear();
    audio()->stopMusic();
}

void SoundManager::pauseBackgroundMusic() { audio()->pauseMusic(); }

void SoundManager::resumeBackgroundMusic() {
    if (m_settings->getMusicStatus()) audio()->resumeMusic();
}

void SoundManager::updateMusicStatus() {
    if (!m_settings->getMusicStatus()) return audio()->stopMusic();
    // Switching off left the track's name in place. Once it is cleared, playMainUISound finds no
    // main track and requests the next one, whatever was requested before.
    m_currentTrack.clear();
    playMainUISound();
}

unsigned SoundManager::playSFX(const std::string& name) {
    std::string path = m_settings->getSfxStatus() ? findEffect(name) : "";
    if (path.empty()) return 0;
    m_playedEffects.insert(path);
    return audio()->playEffect(path);
}

unsigned SoundManager::playSFX(engine::String* name) { return name ? playSFX(name->getValue()) : 0; }

// A sound with delay 0.5 and duration 2 starts after half a second through playSound and is
// stopped two seconds after that. The callback's RefPtr keeps it alive meanwhile, and the effects
// switch is asked only when it plays.
void SoundManager::playSFX(engine::Object* object) {
    RefPtr<sound::Sound> sound = dynamic_cast<sound::Sound*>(object);
    if (!sound) {
        auto* name = dynamic_cast<engine::String*>(object);
        playSFX(name ? name->getValue() : configText("default_sfx"));
    } else if (isZero(sound->getDelay())) {
        playSound(sound);
    } else {
        m_delayNode->runAction(engine::callAfter(sound->getDelay(), {this, [this, sound] { playSound(sound); }}));
    }
}

// Effect ids are never used twice, so no earlier timed stop can cut this one short.
void SoundManager::playSound(sound::Sound* sound) {
    unsigned id = sound ? playSFX(sound->getName()) : 0;
    // Id 0 means that nothing started, so there is nothing to stop.
    if (id == 0 || isZero(sound->getDuration())) return;
    m_delayNode->runAction(engine::callAfter(sound->getDuration(), {this, [this, id] { stopSFX(id); }}));
}

void SoundManager::stopSFX(unsigned id) { audio()->stopEffect(id); }

void SoundManager::stopSound(engine::String* id) {
    if (id) stopSFX(id->uintValue());
}

void SoundManager::stopAllEffects() {
    m_delayNode->stopAllActions();
    audio()->stopAllEffects();
}

void SoundManager::pauseAllEffects() { audio()->pauseAllEffects(); }

void SoundManager::resumeAllEffects() { audio()->resumeAllEffects(); }

void SoundManager::updateSfxStatus() {
    // Waiting effects stay scheduled, but playSFX asks the switch again when their time comes, so
    // they are silent if it is still off.
    if (!m_settings->getSfxStatus()) audio()->stopAllEffects();
}

void SoundManager::unloadEffect(const std::string& name) {
    if (std::string path = findEffect(name); !path.empty()) audio()->unloadEffect(path);
}

void SoundManager::unloadAllEffects() {
    for (const std::string& path : std::exchange(m_playedEffects, {})) audio()->unloadEffect(path);
}

void SoundManager::preloadAnimationSounds(const std::string& skeleton) {
    if (!m_settings->getSfxStatus()) return;
    for (const std::string& name : models()->getSoundModel()->animationSounds(skeleton)) {
        std::string path = findEffect(name);
        if (path.empty()) continue;
        // Listed even if it is never played, so that unloadAllEffects covers preloaded effects
        // too.
        m_playedEffects.insert(path);
        audio()->preloadEffect(path);
    }
}

// A new voice cuts off the last one, whose id is in textVoiceId. A key without a voice returns
// earlier, so the current one goes on.
void SoundManager::playLangSound(engine::Object* key) {
    engine::String* voice = models()->getSoundModel()->getLocalSound(dynamic_cast<engine::String*>(key));
    if (!voice) return;
    stopSFX(textVoiceId);
    textVoiceId = playSFX(voice);
}

void SoundManager::playAnimationSound(engine::Object* key) {
    if (auto* name = dynamic_cast<engine::String*>(key))
        models()->getSoundModel()->playAnimationSound(name->getValue());
}

// The two names are joined as they are, so folder must bring its own closing slash. The music
// stays paused until stopRecord, which resumes it only if its switch is on.
void SoundManager::startRecord(const std::string& folder, const std::string& fileName) {
    pauseBackgroundMusic();
    audio()->startRecording(folder + fileName);
}

void SoundManager::stopRecord(const std::string&, const std::string&) {
    audio()->stopRecording();
    resumeBackgroundMusic();
}

void SoundManager::muteAudioFocus(bool mute) { audio()->setMuted(mute); }
