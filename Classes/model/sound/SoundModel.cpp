/*
 * Loads the sound tables at start-up into lists held by kind and then by key, and answers each
 * play call by posting the matching sounds to the event center. Actions are keyed by sound id,
 * index and action, animations by armature and movement, voices by id alone. Heroes and skills are
 * first turned into their resource ids, while effects and animations use the caller's text as it
 * is. The key built when loading and the one built when playing must stay alike, or the lookup
 * finds nothing.
 */
#include "model/sound/SoundModel.h"

#include "engine/base/Clock.h"
#include "engine/base/EventCenter.h"
#include "engine/base/FileUtils.h"
#include "model/DataManager.h"
#include "model/skill/SkillModel.h"
#include "model/warrior/WarriorModel.h"
#include "utils/SoundEvents.h"

using namespace sound;

namespace {

// The column order that the unit action, skill effect and animation tables share; the skill kill
// table uses just the first two.
enum Column { kSid, kIdx, kFile, kDelay, kAction, kDuration, kKind };

// The tables hold milliseconds, so 1500 becomes 1.5.
float seconds(const TableRow& row, Column column) { return static_cast<float>(row.asInt(column)) / 1000; }

// Builds the key for both loading and playing: id 12, index 1 and action "attack" give
// "12_1_attack".
std::string actionKey(const std::string& sid, unsigned idx, const std::string& action) {
    return fmt::format("{}_{}_{}", sid, idx, action);
}

// Heroes and skills without resources of their own share the sounds of id 0.
std::optional<std::string> soundIdOfWarrior(unsigned warriorId) {
    auto* warrior = models()->getWarriorModel()->getWarriorBaseByWID(warriorId);
    // An unknown hero gives no id at all, which keeps the play methods silent; id 0 would pick the
    // shared sounds instead.
    if (!warrior) return {};
    return std::to_string(warrior->getResId());
}

std::optional<std::string> soundIdOfSkill(unsigned skillId) {
    auto* skill = models()->getSkillModel()->getSkill(skillId);
    if (!skill) return {};
    return std::to_string(skill->getResId());
}

void post(engine::Object* sound) { engine::EventCenter::shared()->postNotification(kPlaySfx, sound); }

}  // namespace

bool SoundModel::init() {
    // Emptied first because the parsers append: a second init would otherwise double every sound.
    m_sounds = {};
    m_textVoices = {};
    parseUnitSound();
    parseSound();
    parseSkillKillSound();
    parseSpecialSkillSound();
    parseErrorSound();
    parseAnimationSound();
    return Model::init();
}

// Rows with the same kind and key gather in one list, which is how a single action comes to play
// several sounds, each with its own delay. A list is created only when a sound goes into it, so
// one that exists is never empty; playVoice relies on that.
void SoundModel::add(const std::string& key, Sound::Fields fields) {
    DictionaryOf<engine::Array>& lists = m_sounds[fields.type];
    if (!lists.at(key)) lists.set(key, engine::Array::create());
    lists.at(key)->addObject(Sound::create(std::move(fields)));
}

// The duration comes from the caller because unit actions pass 0 and play to their end, whereas
// the skill effect rows bring their own.
void SoundModel::addAction(soundType kind, const TableRow& row, float duration) {
    add(actionKey(row.text(kSid), row.asUInt(kIdx), row.text(kAction)),
        {kind, row.text(kSid), row.asUInt(kIdx), "skill/" + row.text(kFile), seconds(row, kDelay), row.text(kAction),
         duration});
}

// The range test depends on kBuff to kUnitEffect standing together in the enum; a kind inserted
// between them would be read from the skill effect table too.
void SoundModel::parseSound(soundType kind) {
    if (kind == kUnitAction) {
        for (const TableRow& row : readTable("data/unitAction")) addAction(kind, row, 0);
    } else if (kind >= kBuff && kind <= kUnitEffect) {
        for (const TableRow& row : readTable("data/skillEffect")) addAction(kind, row, seconds(row, kDuration));
    } else if (kind == kSkillKill) {
        parseSkillKillSound();
    }
}

void SoundModel::parseSound() {
    static const std::map<std::string, soundType> kKinds{
        {"unit", kUnitAction},        {"buff", kBuff}, {"skill", kSkill}, {"effect", kEffect},
        {"unit_effect", kUnitEffect}, {"", kSkillKill}};
    // A row that names no known kind continues the kind above it.
    soundType kind = kNone;
    for (const TableRow& row : readTable("data/skillEffect")) {
        // The size is tested first, as a row may end before the kind column. Rows marked "buff",
        // then with an unknown word, then "skill" load as buff, buff and skill; rows ahead of the
        // first known kind are dropped.
        if (row.size() > kKind && kKinds.contains(row.text(kKind))) kind = kKinds.at(row.text(kKind));
        if (kind != kNone) addAction(kind, row, seconds(row, kDuration));
    }
}

void SoundModel::parseSkillKillSound() {
    for (const TableRow& row : readTable("data/skill_kill")) {
        const std::string& sid = row.text(kSid);
        // Delay, action and duration keep their defaults, so a voice starts at once and runs to
        // its end.
        add(sid, {kSkillKill, sid, row.asUInt(kIdx), fmt::format("unit/{}_{}.mp3", sid, row.asUInt(kIdx))});
    }
}

void SoundModel::parseSpecialSkillSound() {
    ArrayOf<skill::Skill> skills;
    models()->getSkillModel()->getSpecialSkills(skills);
    for (skill::Skill* skill : skills) {
        for (unsigned id : {skill->wid1, skill->wid2, skill->wid3}) {
            std::string name = fmt::format("unit/mix/{}.mp3", id);
            // Id 0 is skipped, and so is an id without a recording, so that it gets no list and no
            // missing file is ever posted.
            if (id == 0 || !engine::FileUtils::shared().isFileExist("sounds/sfx/" + name)) continue;
            // An id named by several skills is added once for each, but always with the same file,
            // so a random pick from its list sounds the same.
            add(std::to_string(id), {kSpecialSkill, std::to_string(id), 0, name});
        }
    }
}

void SoundModel::parseErrorSound() {
    for (const TableRow& row : readTable("data/local_voice")) {
        m_textVoices.set(row.text(0), engine::String::create("local/" + row.text(1)));
    }
}

void SoundModel::parseAnimationSound() {
    for (const TableRow& row : readTable("data/animationSound")) {
        // The index stays out of the key, so all rows of one movement share a list and are posted
        // together.
        add(row.text(kSid) + "_" + row.text(kAction),
            {kAnimation, row.text(kSid), row.asUInt(kIdx), "animation/" + row.text(kFile), seconds(row, kDelay),
             row.text(kAction), seconds(row, kDuration)});
    }
}

void SoundModel::playAction(soundType kind, const std::optional<std::string>& sid, unsigned idx,
                            const std::string& action) const {
    if (sid) sendNotificationToPlay(m_sounds[kind].at(actionKey(*sid, idx, action)));
}

void SoundModel::playUnitSound(unsigned warriorId, unsigned idx, const std::string& action) {
    // The exchange runs for deaths alone and disarms the flag as it reads it: of three units dying
    // in one action, the first passes and the other two return here. Other actions leave the flag
    // as it was.
    if (action == "death" && !std::exchange(m_oneDeathSound, false)) return;
    playAction(kUnitAction, soundIdOfWarrior(warriorId), idx, action);
}

void SoundModel::playBuffSound(unsigned skillId, unsigned idx, const std::string& action) {
    playAction(kBuff, soundIdOfSkill(skillId), idx, action);
}

void SoundModel::playSkillSound(unsigned skillId, unsigned idx, const std::string& action) {
    playAction(kSkill, soundIdOfSkill(skillId), idx, action);
}

void SoundModel::playUnitEffSound(unsigned skillId, unsigned idx, const std::string& action) {
    playAction(kUnitEffect, soundIdOfSkill(skillId), idx, action);
}

void SoundModel::playEffectSound(unsigned effectId, unsigned idx, const std::string& action) {
    playEffectSound(std::to_string(effectId), idx, action);
}

void SoundModel::playUnitSound(const std::string& warriorId, unsigned idx, const std::string& action) {
    playUnitSound(engine::toInt(warriorId), idx, action);
}

void SoundModel::playBuffSound(const std::string& skillId, unsigned idx, const std::string& action) {
    playBuffSound(engine::toInt(skillId), idx, action);
}

void SoundModel::playSkillSound(const std::string& skillId, unsigned idx, const std::string& action) {
    playSkillSound(engine::toInt(skillId), idx, action);
}

void SoundModel::playUnitEffSound(const std::string& skillId, unsigned idx, const std::string& action) {
    playUnitEffSound(engine::toInt(skillId), idx, action);
}

// The name serves directly as the sound id, with no model lookup, so numeric effect ids arrive
// here as text.
void SoundModel::playEffectSound(const std::string& effectName, unsigned idx, const std::string& action) {
    playAction(kEffect, effectName, idx, action);
}

void SoundModel::playVoice(soundType kind, unsigned warriorId, unsigned index) const {
    std::optional<std::string> sid = soundIdOfWarrior(warriorId);
    engine::Array* voices = sid ? m_sounds[kind].at(*sid) : nullptr;
    // With three voices, index 1 plays the second, while 3 or kAnyVoice falls outside the list and
    // draws one at random.
    if (voices) post(voices->objectAtIndex(index < voices->count() ? index : engine::Random::below(voices->count())));
}

void SoundModel::playSkillKillSound(unsigned warriorId, unsigned index) { playVoice(kSkillKill, warriorId, index); }

void SoundModel::playSpecialSkillSound(unsigned warriorId, unsigned index) {
    playVoice(kSpecialSkill, warriorId, index);
}

void SoundModel::playAnimationSound(const std::string& key) { sendNotificationToPlay(m_sounds[kAnimation].at(key)); }

std::vector<std::string> SoundModel::animationSounds(const std::string& skeleton) const {
    std::vector<std::string> names;
    for (engine::Array* sounds : m_sounds[kAnimation]) {
        for (Sound* sound : ArrayOf<Sound>(sounds)) {
            // Compares the stored armature rather than the start of the key, since "a_b_c" does
            // not tell where the armature ends. A file used by several rows is returned several
            // times.
            if (sound->getSid() == skeleton) names.push_back(sound->getName());
        }
    }
    return names;
}

engine::String* SoundModel::getLocalSound(const engine::String* key) const {
    return key ? m_textVoices.at(key->getValue()) : nullptr;
}

void SoundModel::sendNotificationToPlay(engine::Array* sounds) const {
    // Posts the whole list at once; each sound carries its own delay for the receiver to apply.
    for (engine::Object* sound : ArrayOf<engine::Object>(sounds)) post(sound);
}
