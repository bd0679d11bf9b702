/*
 * Checks the playing of music and effects, and the choice of effects from the sound tables.
 * `Sounds` works on the audio engine itself: it calls the manager or posts "play sfx" records,
 * advances the stage's clock and asks what can be heard. `SoundTables` listens to the same event
 * instead and compares the records that the model posts, without looking at playback.
 */
#include "components/DMessageBox.h"
#include "components/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/EventCenter.h"
#include "engine/base/FileUtils.h"
#include "model/DataManager.h"
#include "model/setting/SettingModel.h"
#include "model/sound/SoundModel.h"
#include "tests/toolkit/Toolkit.h"
#include "utils/Lang.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Searches depth first in the order of the children and skips a hidden child with all that is
// below it. The visibility of the starting node itself is not looked at. Returns null if there is
// no button.
engine::Node* firstButton(engine::Node* node) {
    if (dynamic_cast<engine::MenuItem*>(node)) return node;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* button = child->isVisible() ? firstButton(child) : nullptr) return button;
    }
    return nullptr;
}

// Effect ids count up from 1, so a test knows the id of its n-th effect.
struct Sounds : Toolkit {
    Sounds() {
        // Long enough to outlast any test.
        std::string track = engine::FileUtils::shared().getFileData("sounds/music/battle_01.mp3").value();
        for (const char* name : {"long", "click", "local/denied"})
            test::provideFile(fmt::format("sounds/sfx/{}.mp3", name), track);
    }

    // Reduces the path of the audible track to its bare name; silence gives an empty string.
    std::string music() const {
        return engine::replaceAll(engine::replaceAll(audio->audibleMusic(), "sounds/music/", ""), ".mp3", "");
    }
    // Takes the way game code takes, by an event and not by a call to the manager. Both times are
    // in seconds, and a duration of 0 lets the effect play on.
    void post(float delay, float duration) {
        events->postNotification("play sfx",
                                 sound::Sound::create({.name = "long", .delay = delay, .duration = duration}));
    }

    engine::Audio* audio = engine::Audio::shared();
    engine::EventCenter* events = engine::EventCenter::shared();
    SoundManager* sounds = SoundManager::sharedSoundManager();
    SettingModel* settings = models()->getSettingModel();
};

TEST_F(Sounds, MusicRotatesAndGoesOnWhenAskedAgain) {
    using M = SoundManager;
    // Each step builds on the state left by the one before. Main music that is already playing
    // goes on when asked for again, while battle and boss music move to their next track with each
    // call and start over after the last. A request made during a pause stays silent until the
    // music is resumed.
    const std::pair<void (M::*)(), const char*> steps[] = {
        {&M::playMainUISound, "mainUI_01"},
        {&M::playMainUISound, "mainUI_01"},
        {&M::stopBackgroundMusic, ""},
        {&M::playMainUISound, "mainUI_02"},
        {&M::playBattleSound, "battle_01"},
        {&M::playBattleSound, "battle_02"},
        {&M::playBattleSound, "battle_03"},
        {&M::playBattleSound, "battle_01"},
        {&M::playBossSound, "BOSS_01"},
        {&M::playBossSound, "BOSS_02"},
        {&M::playBossSound, "BOSS_01"},
        {&M::playChallengeSound, "challenge"},
        {&M::pauseBackgroundMusic, ""},
        {&M::playChallengeSound, ""},
        {&M::resumeBackgroundMusic, "challenge"},
        {&M::playMainUISound, "mainUI_03"},
    };
    for (auto [step, heard] : steps) {
        (sounds->*step)();
        // Stops at the first mismatch, since the later steps would then start from a wrong state.
        ASSERT_EQ(music(), heard);
    }
    SoundManager::purgeSoundManager();
    EXPECT_EQ(music(), "");
    // Fetches the manager anew, because `sounds` was obtained before the purge. The rotation
    // outlives the purge: battle_01 was the last battle track, so battle_02 follows.
    SoundManager::sharedSoundManager()->playBattleSound();
    EXPECT_EQ(music(), "battle_02");
}

TEST_F(Sounds, TheSwitchesAreHonoured) {
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.45f);
    sounds->playBattleSound();
    settings->setMusicStatus(false);
    sounds->resumeBackgroundMusic();
    sounds->playBossSound();
    EXPECT_EQ(music(), "");
    settings->setMusicStatus(true);
    // Switching music on starts the main track, not the battle music that played before nor the
    // boss music asked for in the meantime.
    EXPECT_EQ(music(), "mainUI_01");

    unsigned id = sounds->playSFX("long.mp3");
    EXPECT_TRUE(audio->isEffectPlaying(id));
    // Due after one second, by which time effects are off. It would have had the id after `id`,
    // which is why that one is checked too.
    post(1, 0);
    settings->setSfxStatus(false);
    stage.run(2);
    EXPECT_FALSE(audio->isEffectPlaying(id));
    EXPECT_FALSE(audio->isEffectPlaying(id + 1));
    EXPECT_EQ(sounds->playSFX("long"), 0u);
}

TEST_F(Sounds, RecordsWaitAndAreCutOff) {
    // A failed play returns 0 and uses up no id, so the two records posted next become effects 1
    // and 2.
    EXPECT_EQ(sounds->playSFX("") + sounds->playSFX("missing"), 0u);
    post(0, 0);
    post(1, 2);
    stage.run(0.9);
    EXPECT_FALSE(audio->isEffectPlaying(2));
    // The second record starts at 1 second and is cut off at 3. The clock reads 2.9 after this run
    // and 3.2 after the next.
    stage.run(2);
    EXPECT_TRUE(audio->isEffectPlaying(2));
    stage.run(0.3);
    EXPECT_FALSE(audio->isEffectPlaying(2));
    EXPECT_TRUE(audio->isEffectPlaying(1));

    post(1, 0);
    // Drops records that are still waiting as well: had the one just posted played, the next
    // effect would be number 4 and not 3.
    sounds->stopAllEffects();
    stage.run(2);
    EXPECT_EQ(sounds->playSFX("long"), 3u);
    sounds->unloadAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(3));
}

TEST_F(Sounds, ATapClicksAndATextsVoiceEndsTheEarlierOne) {
    DMessageBox::setContainer(add(engine::Node::create()));
    DMessageBox::confirm("Sure?", {});
    stage.run(0.5);
    stage.tap(firstButton(root));
    EXPECT_TRUE(audio->isEffectPlaying(1));

    test::provideTable("data/local_voice", "key\tfile\nOk\tdenied\n");
    // Reads the table provided above; the click has already used id 1, so the two voices get 2 and
    // 3.
    models()->getSoundModel()->init();
    localText("Ok");
    localText("Ok");
    // A new voice ends the voice before it but leaves other effects alone.
    EXPECT_TRUE(audio->isEffectPlaying(1));
    EXPECT_FALSE(audio->isEffectPlaying(2));
    EXPECT_TRUE(audio->isEffectPlaying(3));
}

TEST_F(Sounds, RecordingPausesTheMusic) {
    sounds->playChallengeSound();
    sounds->startRecord(test::scratchFolder() + "record/", "cache.mp3");
    EXPECT_EQ(music(), "");
    sounds->stopRecord(test::scratchFolder() + "record/", "cache.mp3");
    EXPECT_EQ(music(), "challenge");
    EXPECT_TRUE(engine::FileUtils::shared().isFileExist(test::scratchFolder() + "record/cache.mp3"));
}

struct SoundTables : testing::Test {
    SoundTables() {
        const auto note = [this](engine::Object* object) {
            // The cast to a reference throws if the event carries anything but a sound record.
            auto& sound = dynamic_cast<sound::Sound&>(*object);
            posted.push_back(fmt::format("{} {} {}", sound.getName(), sound.getDelay(), sound.getDuration()));
        };
        engine::EventCenter::shared()->addObserver({engine::Array::create(), note}, "play sfx");
    }
    SoundModel* model() { return models()->getSoundModel(); }
    // Hands over the records and empties the list, so that each expectation sees just what was
    // posted since the last one.
    std::vector<std::string> take() { return std::exchange(posted, {}); }

    std::vector<std::string> posted;
};

TEST_F(SoundTables, AKindCarriesOverFromRowToRow) {
    // Times in the table are milliseconds, so 250 and 1500 become 0.25 and 1.5 seconds. An unknown
    // kind takes that of the row before: `b` counts as a buff after `a`, while `dropped` has no
    // row to take a kind from and is left out.
    test::provideTable("data/skillEffect",
                       "sid\tidx\tfile\tdelay\taction\tduration\tkind\n"
                       "1\t0\tdropped\t0\tnone\t0\todd\n"
                       "1\t0\ta\t250\tnone\t1500\tbuff\n"
                       "1\t0\tb\t0\tnone\t0\todd\n"
                       "1\t0\td\t0\tnone\t0\tskill\n"
                       "1\t2\te\t0\tnone\t0\tunit_effect\n"
                       "77\t0\tf\t0\tnone\t0\teffect\n");
    model()->playBuffSound(1101, 0, "none");
    EXPECT_THAT(take(), ElementsAre("skill/a 0.25 1.5", "skill/b 0 0"));
    model()->playSkillSound("1101", 0, "none");
    model()->playUnitEffSound(1101, 2, "none");
    model()->playEffectSound(77, 0, "none");
    // Posts nothing, because the only unit effect row has index 2.
    model()->playUnitEffSound(1101, 0, "none");
    model()->playSkillSound(99999, 0, "none");  // no such skill
    EXPECT_THAT(take(), ElementsAre("skill/d 0 0", "skill/e 0 0", "skill/f 0 0"));
}

TEST_F(SoundTables, OneDeathSoundsForEachAction) {
    model()->playUnitSound(301, 0, "death");
    EXPECT_THAT(take(), IsEmpty());
    model()->setOneDeathSound(true);
    // The permission covers one death: the first is heard, the second is not, and the attack does
    // not use it up.
    for (const char* action : {"attack", "death", "death"}) model()->playUnitSound(301, 0, action);
    EXPECT_THAT(take(), ElementsAre("skill/slash 0.25 0", "skill/fall 0.1 0"));
}

TEST_F(SoundTables, VoicesAreChosenByIndexOrByChance) {
    test::provideTable("data/skill_kill", "sid\tidx\n301\t1\n301\t2\n301\t3\n");
    // Indices count from 0, so 1 picks the second voice. Skill 302 has no rows and posts nothing.
    model()->playSkillKillSound(301, 1);
    model()->playSkillKillSound(302, 0);
    model()->playSpecialSkillSound(301);
    model()->playSpecialSkillSound(303);  // has a combination, but no voice file
    model()->playAnimationSound("win_play");
    EXPECT_THAT(take(), ElementsAre("unit/301_2.mp3 0 0", "unit/mix/301.mp3 0 0", "animation/win 0 0"));

    // Index 3 lies past the three rows, so the voice is drawn by chance. With equal chances, 40
    // draws miss one of the three about three times in ten million runs.
    for (int i = 0; i < 40; ++i) model()->playSkillKillSound(301, 3);
    EXPECT_EQ(std::set(posted.begin(), posted.end()).size(), 3u);
}

TEST_F(SoundTables, EverySampleRowNamesAFile) {
    // The number is the position of the file column, counted from 0.
    for (auto [table, folder, column] : {std::tuple("unitAction", "skill", 2),
                                         {"skillEffect", "skill", 2},
                                         {"animationSound", "animation", 2},
                                         {"local_voice", "local", 1}}) {
        for (const TableRow& row : readTable(fmt::format("data/{}", table))) {
            std::string file = fmt::format("sounds/sfx/{}/{}.mp3", folder, row.text(column));
            EXPECT_TRUE(engine::FileUtils::shared().isFileExist(file)) << file;
        }
    }
}

}  // namespace
