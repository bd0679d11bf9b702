/*
 * Checks the base layer: object lifetimes, timers, the worker thread, files, settings, text and
 * binary reading. The lifetime tests watch objects through WeakRef and Object::liveCount(), inside
 * pools of their own, so that the references from creation go at a known moment. test::passTime()
 * moves the main scheduler and also brings in the reports of workers. Tests that write files do so
 * in test::scratchFolder().
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <set>
#include <thread>

#include "engine/base/Boxed.h"
#include "engine/base/ByteReader.h"
#include "engine/base/Dictionary.h"
#include "engine/base/FileSaver.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "engine/base/ReleaseLater.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Settings.h"
#include "engine/base/Worker.h"
#include "tests/support/Support.h"

using namespace engine;
using testing::ElementsAre;

TEST(Objects, NestedPoolsReleaseOnlyTheirOwn) {
    std::size_t before = Object::liveCount();
    {
        AutoreleasePool outer;
        WeakRef<Integer> first = Integer::create(1), second;
        RefPtr<Integer> held;
        {
            AutoreleasePool inner;
            second = Integer::create(2);
            // The inner pool drops its reference to this one too, which leaves the RefPtr as the
            // only holder.
            held = Integer::create(3);
        }
        EXPECT_TRUE(first);
        EXPECT_FALSE(second);
        EXPECT_EQ(held->retainCount(), 1u);
    }
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Objects, WhatIsReleasedLaterGoesOldestFirstAtLeastOneAFrame) {
    releaseLaterNow();  // whatever earlier tests left
    AutoreleasePool pool;
    WeakRef<Integer> first = Integer::create(1), second = Integer::create(2), kept = Integer::create(3);
    RefPtr<Integer> holder = kept.get();
    for (Integer* value : {first.get(), second.get(), kept.get()}) releaseLater(value);
    // Drops the references from creation. `first` and `second` now live only through
    // releaseLater(), `kept` through `holder` as well.
    pool.drain();
    EXPECT_TRUE(first && second && kept) << "held until a frame ends";
    // Even with no time to spend, one object is released, so the queue always gets shorter.
    releaseLaterWithin(0);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    releaseLaterNow();
    EXPECT_FALSE(second);
    EXPECT_EQ(kept->retainCount(), 1u) << "only its own reference went";
}

TEST(Objects, WhatIsRetiredGoesDarkAtOnceIsFreedAtTheEndOfTheNextFrameAndThenFollowsAFrameLater) {
    releaseLaterNow();
    AutoreleasePool pool;
    RefPtr<Integer> holder = Integer::create(2);
    WeakRef<Integer> goneRef = Integer::create(1), staysRef = holder.get();
    std::vector<RefPtr<Object>> retired{goneRef.get(), holder.get()};
    pool.drain();
    const std::size_t before = Object::liveCount();
    int trims = 0;
    // From here `retired` gives up its references. Each releaseLaterWithin(0) below ends a frame:
    // the first frees nothing, the second frees object 1, the third calls the function. Meanwhile
    // object 1 is out of reach for its WeakRef but still counts as live.
    retire(std::move(retired), [&] { ++trims; });
    EXPECT_FALSE(goneRef) << "dark as if it had died";
    EXPECT_TRUE(staysRef) << "another holder keeps it alive, and reachable";
    releaseLaterWithin(0);
    EXPECT_EQ(Object::liveCount(), before) << "the frame under way frees nothing";
    EXPECT_EQ(trims, 0);
    releaseLaterWithin(0);
    EXPECT_EQ(Object::liveCount(), before - 1);
    EXPECT_EQ(holder->retainCount(), 1u);
    EXPECT_EQ(trims, 0);
    releaseLaterWithin(0);
    EXPECT_EQ(trims, 1) << "a frame after what it frees";
}

TEST(Objects, DictionaryKeepsInsertionOrder) {
    DictionaryOf<Integer> numbers;
    // The number 9 and the text "9" are different keys, while 3u and 3 are the same. Setting 9
    // again replaces the value but keeps its place, hence 5, 2, 4.
    numbers.set(9, Integer::create(1));
    numbers.set("9", Integer::create(2));
    numbers.set(3u, Integer::create(3));
    numbers.set(1, Integer::create(4));
    numbers.set(9, Integer::create(5));
    numbers.remove(3);
    std::vector<int> values;
    for (Integer* number : numbers) values.push_back(number->getValue());
    EXPECT_THAT(values, ElementsAre(5, 2, 4));
    EXPECT_EQ(numbers.at(3), nullptr);
}

namespace {

struct Ticker : Object {
    void tick() { ++ticks; }
    void tickAgain() {
        // Schedules itself from inside its own callback, until the third tick.
        if (++ticks < 3) Scheduler::main()->scheduleOnce({this, &Ticker::tickAgain}, 1);
    }
    int ticks = 0;
};

}  // namespace

TEST(Scheduler, TimersKeepTimeAndCanBeRearmedFromInside) {
    RefPtr<Ticker> steady = construct<Ticker>(), rearming = construct<Ticker>();
    // After 2 + 9 = 11 seconds, 11 / 0.11 makes exactly 100 ticks; the count would fall short if
    // each tick lost the rest of its frame.
    Scheduler::main()->schedule({steady.get(), &Ticker::tick}, 0.11f);
    Scheduler::main()->scheduleOnce({rearming.get(), &Ticker::tickAgain}, 1);
    test::passTime(2);
    EXPECT_EQ(rearming->ticks, 2);
    test::passTime(9);
    EXPECT_EQ(steady->ticks, 100);
    EXPECT_EQ(rearming->ticks, 3);
}

TEST(Scheduler, ATargetMayDieInsideItsCallback) {
    auto ticker = RefPtr<Ticker>::adopt(new Ticker);
    int calls = 0;
    Scheduler::main()->schedule({ticker,
                                 [&, self = ticker.get()] {
                                     // Drops the test's only reference while the callback runs.
                                     // The scheduler has to keep the target alive until the call
                                     // returns, since the next line still uses it, but no longer:
                                     // a single call is expected.
                                     ticker.reset();
                                     calls += ++self->ticks;
                                 }},
                                0);
    test::passTime(1);
    EXPECT_EQ(calls, 1);
}

TEST(Worker, ReportsInOrderAtItsPace) {
    // The 2 is how many reports come in at one step, so the third waits for the next passTime().
    auto worker = RefPtr<Worker>::adopt(new Worker(2));
    std::vector<int> reported;
    for (int i : {1, 2, 3}) worker->submit([] {}, [&, i] { reported.push_back(i); });
    test::passTime(0);
    EXPECT_THAT(reported, ElementsAre(1, 2));
    test::passTime(0);
    EXPECT_THAT(reported, ElementsAre(1, 2, 3));
}

TEST(Worker, ItsThreadGivesWayToTheMainThread) {
    auto worker = RefPtr<Worker>::adopt(new Worker);
    int niceness = 0;
    // On Linux niceness belongs to a thread, so it is read on the worker's own. A higher value
    // means a lower priority.
    worker->submit([&] { niceness = getpriority(PRIO_PROCESS, gettid()); }, [] {});
    test::passTime(0);
    EXPECT_GT(niceness, getpriority(PRIO_PROCESS, gettid()));
}

TEST(FileSaver, WritesOnItsThreadInTheOrderAskedAndFinishWaitsForIt) {
    const std::string path = test::scratchFolder() + "saved";
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::thread::id writer;
    FileSaver& saver = FileSaver::shared();
    saver.save(path, [&writer, released] {
        // Holds the first save back until the test has seen that save() returned. The limit of 10
        // seconds ends the wait even if this were run on the caller's thread.
        released.wait_for(std::chrono::seconds(10));
        writer = std::this_thread::get_id();
        return std::optional<std::string>("one");
    });
    saver.save(path, [] { return std::optional<std::string>("two"); });
    // An empty optional means that there is nothing to write, so "two" stays.
    saver.save(path, [] { return std::optional<std::string>(); });
    EXPECT_FALSE(readFile(path)) << "the caller goes on while the first waits";
    release.set_value();
    // Must come before reading `writer` and the file, as both are written on the other thread.
    saver.finish();
    EXPECT_EQ(readFile(path), "two") << "the last to write wins, and nothing leaves the file as it is";
    EXPECT_NE(writer, std::this_thread::get_id());
}

TEST(Files, JoinCannotLeaveItsRoot) {
    EXPECT_EQ(joinInside("/root", "a/b..c"), "/root/a/b..c");
    // Refused are an empty name, an absolute path, a backslash and ".." as a part of the path.
    // Dots inside a name, as in "b..c", are fine.
    for (const char* name : {"", "/etc", "..", "a/../../b", "a\\b"}) EXPECT_FALSE(joinInside("/root/", name)) << name;
}

TEST(Files, SearchPathsAreCachedUntilPurged) {
    auto& files = FileUtils::shared();
    std::string root = test::scratchFolder();
    files.setSearchPaths({root + "new", root + "old"});
    // A file found nowhere gives back the name as it was. That is not remembered: the file is
    // found as soon as it exists.
    EXPECT_EQ(files.fullPathForFilename("a"), "a");
    ASSERT_TRUE(writeFileAtomically(root + "old/a", "old"));
    EXPECT_EQ(files.getFileData("a"), "old");
    ASSERT_TRUE(writeFileAtomically(root + "new/a", "new"));
    // The folder "new" comes first in the search, but the path found earlier is used until the
    // cache is purged.
    EXPECT_EQ(files.getFileData("a"), "old");
    files.purgeCachedEntries();
    EXPECT_EQ(files.getFileData("a"), "new");
}

TEST(Settings, SurviveARestartAndStayPrivate) {
    std::string path = test::scratchFolder() + "settings";
    // Each Settings lives for one statement, so the second has to read the file. The "=" in the
    // key, the line break and the literal "%0A" must all come back unchanged.
    Settings(path).setStringForKey("a=b", "one\ntwo=%0A");
    EXPECT_EQ(Settings(path).getStringForKey("a=b"), "one\ntwo=%0A");
    struct stat status;
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(Settings, CopiesLeftByAnEndedWriteAreRemovedAtStart) {
    const std::string folder = test::scratchFolder();
    ASSERT_TRUE(writeFileAtomically(folder + "settings", "a=1\n"));
    // Only the name followed by a number and ".tmp" counts as a left copy; "settings.old.tmp" and
    // other files' copies stay.
    for (const char* name : {"settings.4242.tmp", "settings.7.tmp", "settings.old.tmp", "other.4242.tmp"}) {
        ASSERT_TRUE(writeFileAtomically(folder + name, "a=2\n"));
    }
    EXPECT_EQ(Settings(folder + "settings").getIntegerForKey("a"), 1);
    for (const char* gone : {"settings.4242.tmp", "settings.7.tmp"})
        EXPECT_FALSE(std::filesystem::exists(folder + gone));
    for (const char* kept : {"settings.old.tmp", "other.4242.tmp"}) EXPECT_TRUE(std::filesystem::exists(folder + kept));
}

TEST(Files, AFolderLosesTheCopiesLeftOfAnyOfItsFiles) {
    const std::string folder = test::scratchFolder() + "saved/";
    // ".5.tmp" stays because no file name stands before its number.
    for (const char* name : {"a", "a.12.tmp", "b.mp3.7.tmp", "a.old.tmp", "a.tmp", ".5.tmp"})
        ASSERT_TRUE(writeFileAtomically(folder + name, name));
    removeTemporaryCopies(folder);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.insert(entry.path().filename());
    EXPECT_THAT(left, testing::ElementsAre(".5.tmp", "a", "a.old.tmp", "a.tmp"));
}

TEST(Text, CutsKeepCharactersWhole) {
    // The characters take 1, 2, 3 and 4 bytes. A cut at 5 bytes falls inside 汉, which fills bytes
    // 4 to 6, so it goes back to "aé".
    std::string text = "aé汉😀";
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
    EXPECT_EQ(utf8Cut(text, 3), "aé汉");
    EXPECT_EQ(utf8CutBytes(text, 5), "aé");
    // A character cut short counts one for each of its bytes: 1 + 2 = 3.
    EXPECT_EQ(utf8Length("a\xE6\xB1"), 3u);
}

TEST(ByteReader, StaysFailedAfterAShortRead) {
    ByteReader reader("\x01\x02\x03");
    // The low byte comes first: 01 02 reads as 0x0201. One byte is left, too few for the next
    // read, and from then on even a single byte reads as 0.
    EXPECT_EQ(reader.read<std::uint16_t>(), 0x0201);
    EXPECT_EQ(reader.read<std::uint16_t>(), 0);
    EXPECT_EQ(reader.read<std::uint8_t>(), 0);
    EXPECT_FALSE(reader.ok());
}
