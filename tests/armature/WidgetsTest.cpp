/*
 * Checks the widgets built on armatures and downloads: the reel, the armature loader and the image
 * loader. Reel tests run a stage and read pixels in and around the window, while loader tests
 * count children and look at what is shown after each frame. Image tests run a local web server,
 * whose handler works on another thread, and compare the file kept on disk with what was served.
 */
#include <atomic>

#include "armature/AnimationData.h"
#include "components/ArmatureLoader.h"
#include "components/DOneArmBandit.h"
#include "components/ImageLoader.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/Sprite.h"
#include "network/ImageDownloader.h"
#include "tests/armature/Skeletons.h"
#include "tests/support/WebServer.h"
#include "utils/Crypto.h"

namespace {

using namespace test;
using namespace engine;

// The sprite has no picture, only a size and a colour, and fills the reel's window exactly.
Node* square(Color3B color) {
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect({0, 0, 160, 160});
    sprite->setColor(color);
    return sprite;
}

struct SpinLog : DOneArmBanditDelegate {
    void onStart(Node*) override { text += "start "; }
    void onComplete(Node*) override { text += "complete "; }
    std::string text;
};

TEST(Reel, SpinsInsideItsWindowAndStopsOnTheResult) {
    Stage stage(200, 500);
    SpinLog log;
    auto* reel = stage.add(DOneArmBandit::create(square(kWhite), &log, {160, 160}), {20, 170});
    // One entry is null, so the reel has to cope with a picture that is absent.
    Node* pictures[] = {square(kRed), square(kYellow), nullptr, square(kRed), square(kRed)};
    RefPtr<Node> replaced = RefPtr<Node>::adopt(new Node);
    reel->setData(replaced, pictures);
    Node* result = square(kGreen);
    reel->setData(result, pictures);
    // Setting the data again must release the earlier result, which leaves the test as its one
    // owner.
    EXPECT_EQ(replaced->retainCount(), 1u);

    // The second round shows that a finished reel can be started again with the same data.
    for (int spin = 0; spin < 2; ++spin) {
        log.text.clear();
        reel->start();
        // Starting and setting data during a spin have no effect: the log holds one "start", and
        // the first result is still the one shown at the end.
        reel->start();
        reel->setData(replaced, pictures);
        stage.run(0.25);  // the first picture is half-way out, the second half-way in
        EXPECT_THAT(stage.pixel(100, 320), looksLike(kRed));
        EXPECT_THAT(stage.pixel(100, 180), looksLike(kYellow));
        // The window spans 170 to 330 in height, so the moving pictures must be cut off at 340 and
        // 160.
        EXPECT_THAT(stage.pixel(100, 340), looksLike(kBlack));
        EXPECT_THAT(stage.pixel(100, 160), looksLike(kBlack));
        stage.run(2.85);
        EXPECT_EQ(log.text, "start ");
        stage.run(0.1);
        EXPECT_EQ(log.text, "start complete ");
        // When the reel stops, the pictures are gone and the result fills the window alone.
        EXPECT_EQ(result->getParent()->getChildrenCount(), 1u);
        EXPECT_EQ(result->worldBoundingBox(), Rect(20, 170, 160, 160));
    }
    auto* movement = registry()->getAnimationData("OneArmBandit", "OneArmBanditFk")->getMovementByIndex(0);
    for (auto* track : DictionaryOf<sp::MovementBoneData>(movement->getMovBoneDataDic())) {
        EXPECT_EQ(track->getFrameCount(), 151) << track->getName();
    }
}

TEST(Reel, KeepsTheEnclosingScissor) {
    struct Clipper : Node {
        void visitContents() override {
            // The outer scissor ends at 50, well inside the reel's own window of 160.
            ScissorScope scissor({0, 0, 50, 50});
            Node::visitContents();
        }
    };
    Stage stage(200, 200);
    Node* clipper = stage.add(construct<Clipper>());
    clipper->addChild(DOneArmBandit::create(square(kWhite), nullptr, {160, 160}));
    // Drawn after the reel, so it shows whether the reel put the outer scissor back: 40 is inside
    // it and 60 is not.
    clipper->addChild(square(kRed));
    EXPECT_THAT(stage.pixel(40, 40), looksLike(kRed));
    EXPECT_THAT(stage.pixel(60, 60), looksLike(kBlack));
}

TEST(ArmatureLoader, ShowsTheLastFileThatItWasGiven) {
    Stage stage;
    provideFile("first.png", packedFile(squareXml()));
    provideFile("second.png", packedFile(squareXml()));
    auto* loader = stage.add(ArmatureLoader::create());
    loader->load("first.png", "first", "a", true);
    // The second request comes before the first file has arrived and must win over it.
    loader->load("second.png", "second", "a", true);
    stage.runFrames();
    EXPECT_EQ(loader->getArmature(), nullptr);
    // Something stands in for the armature until it arrives and is then replaced, so the count
    // remains 1.
    EXPECT_EQ(loader->getChildrenCount(), 1u);

    stage.runFrames();
    ASSERT_NE(loader->getArmature(), nullptr);
    EXPECT_EQ(loader->getArmature()->getAnimation()->getCurrentMovementName(), "m");
    EXPECT_EQ(loader->getChildrenCount(), 1u);

    loader->load("first.png", "first", "a", true);
    // The file is loaded by now, so the armature is there without another frame.
    EXPECT_EQ(loader->getArmature()->getSkeletonName(), "first");
}

// Needs a loader with at least one child, because front is taken unchecked.
bool showsPicture(Node* loader) { return dynamic_cast<Sprite*>(loader->getChildren().front()) != nullptr; }

TEST(ImageLoader, FetchesOnceAndKeepsTheFile) {
    Stage stage;
    // Atomic because the server's thread counts while the test's thread waits.
    std::atomic<int> fetches = 0;
    WebServer server([&](const httplib::Request&, httplib::Response& response) {
        ++fetches;
        response.set_content(sheetPng(), "image/png");
    });
    const std::string url = server.url() + "/face.jpg";
    auto* first = ImageLoader::create(url);
    while (fetches == 0) std::this_thread::yield();
    // The first download is under way when this loader asks for the same address, so the two must
    // share it.
    auto* second = ImageLoader::create(url);
    EXPECT_FALSE(showsPicture(second));
    stage.runFrames(2);
    EXPECT_TRUE(showsPicture(first) && showsPicture(second));
    // The file is named by the hash of the address and its extension, and holds the bytes as
    // served.
    EXPECT_EQ(readFile(FileUtils::shared().getWritablePath() + "dimages/" + md5(url) + ".jpg"), sheetPng());

    // With the textures gone the picture has to come from the file, and the count of fetches stays
    // at 1.
    TextureCache::shared()->removeAllTextures();
    EXPECT_TRUE(showsPicture(ImageLoader::create(url)));
    EXPECT_EQ(fetches, 1);

    // What a write cut short left goes as the next process starts its downloads.
    const std::string leftover = ImageLoader::localPathFor(url) + ".4242.tmp";
    ASSERT_TRUE(writeFileAtomically(leftover, "cut short"));
    // A new downloader clears away the unfinished file but keeps the finished one.
    ImageDownloader::destroyInstance();
    ImageDownloader::getInstance();
    EXPECT_FALSE(readFile(leftover));
    EXPECT_EQ(readFile(ImageLoader::localPathFor(url)), sheetPng());
}

TEST(ImageLoader, AFailedOrForbiddenDownloadLeavesNothing) {
    Stage stage;
    provideFile("secret.png", sheetPng());
    WebServer server([](const httplib::Request& request, httplib::Response& response) {
        // Three ways to fail: an error status, a good status with something that is no picture,
        // and a file address that would otherwise lead to a real picture.
        response.status = request.path == "/missing.png" ? 404 : 200;
        response.set_content(request.path == "/page.png" ? "<html>" : sheetPng(), "image/png");
    });
    for (const std::string& url : {server.url() + "/missing.png", server.url() + "/page.png",
                                   "file://" + FileUtils::shared().fullPathForFilename("secret.png")}) {
        auto* loader = ImageLoader::create(url);
        stage.runFrames(2);
        EXPECT_EQ(loader->getChildrenCount(), 0u) << url;
        // Nothing may be kept, or a later loader would take the bad file for a finished download.
        EXPECT_FALSE(readFile(ImageLoader::localPathFor(url))) << url;
    }
}

TEST(ImageLoader, TheUrlCannotSteerThePath) {
    for (const char* url : {"http://a.example/x/y", "http://a/b.png?c=/d", "http://a/b.", "http://a/b"}) {
        // In these addresses the text after the last dot is empty, contains a slash or does not
        // exist, so the name is the bare hash without an extension.
        EXPECT_THAT(ImageLoader::localPathFor(url), testing::EndsWith("dimages/" + md5(url)));
    }
}

}  // namespace
