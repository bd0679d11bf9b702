/*
 * Checks how skeleton files get into the shared registry and out again: at once, on the thread, or
 * as a preload. Tests provide a file in memory, ask the registry for it, let time pass where the
 * thread is involved, and then look at the caches or try to create an armature. The registry, the
 * texture cache and the sprite frame cache are shared by all of these calls. Unloading takes
 * objects out of the caches first and frees them later, which the last tests measure by object
 * counts and weak references.
 */
#include <fmt/core.h>

#include "armature/AnimationData.h"
#include "engine/base/ReleaseLater.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "tests/armature/Skeletons.h"

namespace {

using namespace test;
using testing::ElementsAre;

TEST(Loading, SeparateFilesWithATrimmedAndTurnedFrame) {
    Stage stage(100, 100);
    provideFile("s.png", sheetPng());
    provideFile("s.xml", squareXml());
    // The whole sheet, turned back: 10 wide and 20 high, green on top.
    provideFile("s.plist", R"(<plist><dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict>
        <key>frames</key><dict><key>red.png</key><dict><key>frame</key><string>{{0,0},{10,20}}</string>
        <key>offset</key><string>{15,0}</string><key>sourceSize</key><string>{40,20}</string>
        <key>rotated</key><true/></dict></dict></dict></plist>)");
    // The name returned is the one that skeletonXml writes into the document.
    EXPECT_EQ(registry()->addArmatureFileInfo("s.png", "", "s.xml", "s.plist"), "own");

    stage.add(sp::Armature::create("own", "a"), {50, 50})->getAnimation()->playByIndex(0);
    stage.runFrames();
    // The bone stands at 50 + 10 = 60 and the offset moves the trimmed picture on to a centre of
    // 75. It spans 70 to 80 across and 40 to 60 up, so green lies above 50, red below, and the
    // trimmed area at 60 stays black.
    EXPECT_THAT(stage.pixel(75, 55), looksLike(engine::kGreen));
    EXPECT_THAT(stage.pixel(75, 45), looksLike(engine::kRed));
    EXPECT_THAT(stage.pixel(60, 50), looksLike(engine::kBlack));

    registry()->removeTextureCache("own");
    // Unloading must leave the name usable, so the same files are registered under it once more.
    registry()->addArmatureFileInfo("s.png", "own", "s.xml", "s.plist");
    EXPECT_NE(sp::Armature::create("own", "a"), nullptr);
}

TEST(Loading, BadFilesAreRefusedAtOnceAndOnTheThread) {
    // Cutting three bytes off this file damages the last length field, while "abc" is shorter than
    // even one such field. The cyclic documents are well formed and fail only when their
    // references are followed.
    const std::string good = packedFile(squareXml());
    const std::pair<std::string, const char*> kCases[] = {
        {good.substr(0, good.size() - 3), "truncated"},
        {"abc", "truncated"},
        {sheetPng(), "truncated"},
        {packedFile(squareXml(), "no picture"), "damaged picture"},
        {packedFile("<skeleton"), "damaged document"},
        {packedFile(
             skeletonXml(R"(<armature name="a"><b name="x" parent="y"/><b name="y" parent="x"/></armature>)", "")),
         "cycle of bone parents"},
        {packedFile(skeletonXml(R"(<armature name="a"><b name="x"><d name="c" isArmature="1"/></b></armature>
                                   <armature name="c"><b name="x"><d name="a" isArmature="1"/></b></armature>)",
                                "")),
         "cycle of nested armatures"},
    };
    auto* waiter = engine::construct<engine::Object>();
    int number = 0;
    for (const auto& [bytes, complaint] : kCases) {
        for (bool async : {false, true}) {
            // A fresh name for each case and mode, so that nothing cached by an earlier pass can
            // answer.
            const std::string name = "bad" + std::to_string(++number);
            SCOPED_TRACE(name);
            provideFile(name, bytes);
            LoggedErrors errors;
            // A load at once has no callback to wait for and starts out as done. On the thread the
            // callback must come even though the load fails, or a waiting screen would never go
            // on.
            bool wentOn = !async;
            if (async) {
                registry()->addArmatureFileInfoAsync(name, name, {waiter, [&] { wentOn = true; }}, true);
                passTime(0.1);
            } else {
                registry()->addArmatureFileInfo(name, name);
            }
            EXPECT_TRUE(wentOn);
            EXPECT_TRUE(errors.mention(complaint)) << errors.text();
            // A refused file leaves no skeleton behind under its name.
            EXPECT_EQ(sp::Armature::create(name, "a"), nullptr);
        }
    }
}

TEST(Loading, ATrackWithoutFramesIsLeftOut) {
    LoggedErrors errors;
    sp::Armature* armature = armatureOf(
        skeletonXml(R"(<armature name="a"><b name="x"/><b name="y"/><b name="z"/></armature>)",
                    R"(<animation name="a"><mov name="m" dr="2"><b name="x"/><b name="y"><f dr="2000000000"/></b>
             <b name="z"><f/></b></mov></animation>)"));
    armature->getAnimation()->playByIndex(0);
    armature->update(0.1f);
    // Only z keeps its track: x has no frame, and y's single frame would bake into two billion.
    EXPECT_EQ(armature->getAnimation()->getAnimationData()->getMovement("m")->getMovBoneDataDic()->count(), 1u);
}

TEST(Loading, RequestsShareOneReadAndCallBackInOrder) {
    provideFile("s.png", packedFile(squareXml()));
    std::vector<int> calls;
    // The number is captured by value because the parameter is gone by the time the callback runs;
    // the vector outlives all the calls.
    auto request = [&](engine::Object* target, int number) {
        registry()->addArmatureFileInfoAsync("s.png", "s", {target, [&calls, number] { calls.push_back(number); }},
                                             false);
    };
    auto* waiter = engine::construct<engine::Object>();
    request(waiter, 1);
    // The temporary owner dies at the end of this line, so the target is gone before the file
    // arrives and call 2 is dropped.
    request(engine::RefPtr<engine::Object>::adopt(new engine::Object), 2);
    request(waiter, 3);
    // Nothing is called back from inside the request while the file is still to be read.
    EXPECT_TRUE(calls.empty());
    passTime(1.0 / 60);
    EXPECT_THAT(calls, ElementsAre(1, 3));
    // Requests for the thread give the texture this format, whereas a preload takes the current
    // default, as the next test shows.
    EXPECT_EQ(engine::TextureCache::shared()->textureForKey("s.png")->getPixelFormat(), engine::PixelFormat::kRGBA4444);

    // The file is in the cache by now, so the callback runs inside the request without any time
    // passing.
    request(waiter, 4);
    EXPECT_THAT(calls, ElementsAre(1, 3, 4));
}

// A file wanted soon is read in the background as a load at once would read it. A load at once before it arrives
// takes it over, reading it or waiting for the thread, and those who asked for it are still called back, once.
TEST(Loading, APreloadReadsAsALoadAtOnceWould) {
    // The default format is shared by the process; it is saved here and put back at the end.
    const engine::PixelFormat usual = engine::Texture::getDefaultPixelFormat();
    engine::Texture::setDefaultPixelFormat(engine::PixelFormat::kRGB565);
    provideFile("s.png", packedFile(squareXml()));
    registry()->preloadArmatureFileInfo("s.png", "s");
    EXPECT_FALSE(registry()->hasCache("s.png", "s"));
    passTime(1.0 / 60);
    ASSERT_TRUE(registry()->hasCache("s.png", "s"));
    EXPECT_EQ(engine::TextureCache::shared()->textureForKey("s.png")->getPixelFormat(), engine::PixelFormat::kRGB565);
    // The bytes are spoilt after the preload, so a second read would fail and the name could not
    // come back.
    provideFile("s.png", "abc");
    EXPECT_EQ(registry()->addArmatureFileInfo("s.png", "s"), "s") << "read once";

    provideFile("t.png", packedFile(squareXml()));
    registry()->preloadArmatureFileInfo("t.png", "t");
    int calls = 0;
    auto* waiter = engine::construct<engine::Object>();
    // Three requests now meet on one file: the preload, this one with a callback, and the load at
    // once on the next line.
    registry()->addArmatureFileInfoAsync("t.png", "t", {waiter, [&calls] { ++calls; }}, false);
    EXPECT_EQ(registry()->addArmatureFileInfo("t.png", "t"), "t");
    // No time has passed since the requests, so this armature rests on the load at once alone.
    engine::RefPtr<sp::Armature> early = sp::Armature::create("t", "a");
    ASSERT_TRUE(early);
    EXPECT_TRUE(early->getBone("b"));
    passTime(1.0 / 60);
    // The callback comes with the next frame, and the late result of the thread does not cause a
    // second one.
    EXPECT_EQ(calls, 1);
    // The load at once decides the format, although the request with a callback would have used
    // RGBA4444.
    EXPECT_EQ(engine::TextureCache::shared()->textureForKey("t.png")->getPixelFormat(), engine::PixelFormat::kRGB565);
    EXPECT_TRUE(sp::Armature::create("t", "a"));
    engine::Texture::setDefaultPixelFormat(usual);
}

TEST(Loading, UnloadingFreesFramesButLeavesLivingArmaturesWhole) {
    Stage stage(100, 100);
    sp::Armature* armature = stage.add(armatureOf(squareXml()), {50, 50});
    // The list names what to keep: "s" survives here, and the empty list below keeps nothing.
    registry()->removeAllTextureCache({"s"});
    EXPECT_TRUE(registry()->hasCache("s.png", "s"));
    registry()->removeAllTextureCache({});
    EXPECT_FALSE(registry()->hasCache("s.png", "s"));
    EXPECT_EQ(sp::Armature::create("s", "a"), nullptr);

    registry()->addArmatureFileInfo("s.png", "s");
    registry()->removeAllDataCache();
    // Frames are cached under the atlas name with .png added.
    EXPECT_EQ(engine::SpriteFrameCache::shared()->findSpriteFrame("red.png"), nullptr);

    // This armature was created before both unloadings. It holds what it draws itself, so its
    // square still appears at 50 + 10.
    armature->getAnimation()->playByIndex(0);
    stage.runFrames();
    EXPECT_THAT(stage.pixel(60, 50), looksLike(engine::kRed));
}

// What a file's sprite frames leave in memory: a frame and the texture data of each picture, read on the thread.
TEST(Loading, APictureOfTheAtlasCostsAFrameAndItsTextureData) {
    // Loads an atlas of the given size and returns how many more objects are alive afterwards,
    // then unloads it so that the next measurement starts from the same state.
    auto objectsKeptBy = [](const std::string& file, int pictures) {
        std::string atlas = "<TextureAtlas>";
        for (int i = 0; i < pictures; ++i)
            atlas += fmt::format(R"(<SubTexture name="p{}" x="{}" y="0" width="10" height="10"/>)", i, i % 2 * 10);
        provideFile(file, packedFile(squareXml(), sheetPng(), atlas + "</TextureAtlas>"));
        // Objects waiting in the pools would be counted now and vanish during the load, so they go
        // first.
        engine::AutoreleasePool::drainAll();
        const std::size_t before = engine::Object::liveCount();
        registry()->addArmatureFileInfoAsync(file, file, {}, false);
        passTime(0.1);
        engine::AutoreleasePool::drainAll();
        EXPECT_TRUE(engine::SpriteFrameCache::shared()->findSpriteFrame("p1.png"));
        const std::size_t kept = engine::Object::liveCount() - before;
        registry()->removeAllDataCache();
        // Unloading only puts the parts off to later frames; freeing them now keeps them out of
        // the next count.
        engine::releaseLaterNow();
        return kept;
    };
    objectsKeptBy("first.png", 2);  // the caches' own first objects
    const std::size_t two = objectsKeptBy("two.png", 2), twelve = objectsKeptBy("twelve.png", 12);
    // Taking the difference cancels what any file costs, such as its texture and skeleton. Ten
    // more pictures at two objects each leave 20.
    EXPECT_EQ(twelve - two, 10 * 2u);
}

// A battle drops every skeleton as it starts: what they held goes in later frames, not in that one.
TEST(Loading, DroppingEverySkeletonFreesItsPartsInLaterFrames) {
    provideFile("s.png", packedFile(squareXml()));
    registry()->addArmatureFileInfo("s.png", "s");
    // Leftover autoreleased references would keep the parts alive past the release below.
    engine::AutoreleasePool::drainAll();
    // Weak references watch the three parts without keeping them alive.
    engine::WeakRef<sp::_ArmatureFileInfo> info = registry()->getArmatureFileInfo("s");
    engine::WeakRef<engine::Dictionary> textures = registry()->getTextureDatas("s");
    engine::WeakRef<sp::AnimationData> animation = registry()->getAnimationData("s", "a");
    ASSERT_TRUE(info && textures && animation);
    registry()->removeAllDataCache();
    // The lookup fails at once, while the objects themselves last until the put-off release runs.
    EXPECT_FALSE(registry()->getArmatureFileInfo("s"));
    EXPECT_TRUE(info && textures && animation);
    engine::releaseLaterNow();
    EXPECT_FALSE(info || textures || animation);
}

}  // namespace
