/*
 * Checks effects, music, preloading and recording through the one shared Audio. Effects are
 * followed by the id that playEffect() returns, music by the file name from audibleMusic(). As the
 * object is shared, earlier tests can leave sounds loaded or playing, so the tests rely on their
 * own ids and on differences in loadedAtOnce().
 */
#include "engine/audio/Audio.h"

#include "engine/base/BackgroundWork.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "engine/base/Scheduler.h"
#include "tests/support/Support.h"

using engine::Audio;

namespace {

constexpr const char* kClick = "sounds/sfx/click.mp3";
constexpr const char* kTrack = "sounds/music/challenge.mp3";

TEST(Audio, EffectsAreStoppedPausedAndUnloadedById) {
    Audio* audio = Audio::shared();
    unsigned first = audio->playEffect(kClick, true), second = audio->playEffect(kClick, true);
    audio->stopEffect(first);
    // 0 is what playEffect() returns when nothing plays, so stopping it must affect no effect.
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
    // With 101 effects started there are more than can play together, and the first has to go. The
    // check on newest - 1 relies on ids going up by one.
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
        // The track from above was audible until now: a file that cannot be played still ends the
        // music before it.
        audio->playMusic(file);
        EXPECT_EQ(audio->audibleMusic(), "");
    }
}

// A preloaded effect plays without the main thread decoding it, whether its thread's report has come or not; a
// damaged one still plays nothing.
TEST(Audio, APreloadedEffectIsDecodedOnTheThread) {
    Audio* audio = Audio::shared();
    // A copy under its own name, so that no other test has loaded it.
    test::provideFile("sounds/sfx/preloaded.mp3",
                      *engine::readFile(engine::FileUtils::shared().fullPathForFilename(kClick)));
    test::provideFile("sounds/sfx/damaged.mp3", "not a sound at all");
    for (const char* file : {"sounds/sfx/preloaded.mp3", "sounds/sfx/damaged.mp3"}) audio->unloadEffect(file);
    // Counts the effects decoded on the spot by playEffect(), which a preload should spare.
    const auto atOnce = audio->loadedAtOnce();

    audio->preloadEffect("sounds/sfx/preloaded.mp3");
    audio->preloadEffect("sounds/sfx/damaged.mp3");
    // The thread is done, but no time has passed on the main thread, so its reports are still to
    // come. Passing time below lets them arrive before the good file plays; the second round plays
    // it without that.
    ASSERT_TRUE(engine::BackgroundWork::waitUntilIdle(10));
    EXPECT_EQ(audio->playEffect("sounds/sfx/damaged.mp3"), 0u);
    EXPECT_NE(test::loggedWarnings().find("damaged.mp3"), std::string::npos);
    test::passTime(0.1);
    EXPECT_TRUE(audio->isEffectPlaying(audio->playEffect("sounds/sfx/preloaded.mp3")));
    EXPECT_EQ(audio->loadedAtOnce(), atOnce);

    audio->unloadEffect("sounds/sfx/preloaded.mp3");
    audio->preloadEffect("sounds/sfx/preloaded.mp3");
    ASSERT_TRUE(engine::BackgroundWork::waitUntilIdle(10));
    EXPECT_TRUE(audio->isEffectPlaying(audio->playEffect("sounds/sfx/preloaded.mp3")));
    EXPECT_EQ(audio->loadedAtOnce(), atOnce);

    // Without a new preload, playing has to decode the file itself, and the count goes up by one.
    audio->unloadEffect("sounds/sfx/preloaded.mp3");
    EXPECT_TRUE(audio->isEffectPlaying(audio->playEffect("sounds/sfx/preloaded.mp3")));
    EXPECT_EQ(audio->loadedAtOnce(), atOnce + 1);
}

TEST(Audio, ARecordingReplacesTheEarlierOneAndPlays) {
    Audio* audio = Audio::shared();
    std::string path = test::scratchFolder() + "record/cache.mp3";
    ASSERT_TRUE(engine::writeFileAtomically(path, "earlier"));
    // Nothing is being recorded yet, so there is nothing to stop.
    EXPECT_FALSE(audio->stopRecording());
    ASSERT_TRUE(audio->startRecording(path));
    // Starting already removes the earlier file, so an old recording cannot pass for the new one.
    EXPECT_FALSE(engine::readFile(path));
    ASSERT_TRUE(audio->stopRecording());
    EXPECT_TRUE(audio->isEffectPlaying(audio->playEffect(path, true)));
}

}  // namespace
