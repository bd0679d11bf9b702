#include "engine/audio/Audio.h"

#include "engine/base/Files.h"
#include "tests/support/Support.h"

using engine::Audio;

namespace {

constexpr const char* kClick = "sounds/sfx/click.mp3";
constexpr const char* kTrack = "sounds/music/challenge.mp3";

TEST(Audio, EffectsAreStoppedPausedAndUnloadedById) {
    Audio* audio = Audio::shared();
    unsigned first = audio->playEffect(kClick, true), second = audio->playEffect(kClick, true);
    audio->stopEffect(first);
    audio->stopEffect(0);
    EXPECT_FALSE(audio->isEffectPlaying(first));
    EXPECT_TRUE(audio->isEffectPlaying(second));

    // It takes over the first one's channel, but not its id.
    unsigned third = audio->playEffect(kClick, true);
    audio->stopEffect(first);
    EXPECT_TRUE(audio->isEffectPlaying(third));

    audio->pauseAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(third));
    audio->resumeAllEffects();
    EXPECT_TRUE(audio->isEffectPlaying(third));
    audio->unloadEffect(kClick);
    EXPECT_FALSE(audio->isEffectPlaying(third));
}

TEST(Audio, TheOldestEffectGivesWay) {
    Audio* audio = Audio::shared();
    unsigned oldest = audio->playEffect(kClick, true), newest = 0;
    for (int i = 0; i < 100; ++i) newest = audio->playEffect(kClick, true);
    EXPECT_FALSE(audio->isEffectPlaying(oldest));
    EXPECT_TRUE(audio->isEffectPlaying(newest));
    EXPECT_TRUE(audio->isEffectPlaying(newest - 1));
}

TEST(Audio, ANewTrackIsHeardAfterAPauseAndBadFilesPlayNothing) {
    Audio* audio = Audio::shared();
    audio->playMusic(kTrack);
    audio->pauseMusic();
    EXPECT_EQ(audio->audibleMusic(), "");
    audio->playMusic(kTrack);
    EXPECT_EQ(audio->audibleMusic(), kTrack);

    test::provideFile("damaged.mp3", "not a sound at all");
    for (const char* file : {"damaged.mp3", "missing.mp3"}) {
        EXPECT_EQ(audio->playEffect(file), 0u);
        audio->playMusic(file);
        EXPECT_EQ(audio->audibleMusic(), "");
    }
}

TEST(Audio, ARecordingReplacesTheEarlierOneAndPlays) {
    Audio* audio = Audio::shared();
    std::string path = test::scratchFolder() + "record/cache.mp3";
    ASSERT_TRUE(engine::writeFileAtomically(path, "earlier"));
    EXPECT_FALSE(audio->stopRecording());
    ASSERT_TRUE(audio->startRecording(path));
    EXPECT_FALSE(engine::readFile(path));
    ASSERT_TRUE(audio->stopRecording());
    EXPECT_TRUE(audio->isEffectPlaying(audio->playEffect(path, true)));
}

}  // namespace
