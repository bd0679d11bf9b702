/*
 * Starts the game through the native entry points: init with the screen size, then frame, plus
 * keys, touches and background changes. The fixture is itself the Device, so what the game asks of
 * the platform lands in `calls`, in order. A scene change shows after a frame, which is why the
 * tests step one before they look at the scene.
 */
#include "app/GameApp.h"
#include "app/SceneManager.h"
#include "engine/render/GlWindow.h"
#include "engine/scene/LayerColor.h"
#include "host/Device.h"
#include "host/Native.h"
#include "scenes/splash/Splash.h"
#include "tests/core/Scripts.h"
#include "tests/support/Stage.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"
#include "utils/Notification.h"
#include "utils/SceneUtil.h"

namespace {

namespace native = host::native;
using engine::Director;
using engine::Size;
using testing::ElementsAre;

class StartUp : public testing::Test, public host::Device {
protected:
    void keepScreenOn(bool on) override { calls.push_back(on ? "screen on" : "screen may lock"); }
    void playVideo(const std::string& path) override { calls.push_back(std::filesystem::path(path).filename()); }
    void stopVideo() override { calls.push_back("stop"); }
    void quit() override { calls.push_back("quit"); }

    // The table and the window must exist before init and the first frame. Rows end in a carriage
    // return and follow a header of one column.
    void launchWithVideos(const std::string& rows) {
        test::provideFile("data/video.txt.varne", EncodeAES(build::kTableKey, "file\r" + rows));
        window = engine::GlWindow::openOffscreen(640, 960);
        native::init(640, 960);
        native::frame(0);
    }
    // Needs a running scene with at least one child.
    bool showsSplash() { return dynamic_cast<Splash*>(Director::shared()->getRunningScene()->getChildren().front()); }

    std::unique_ptr<engine::GlWindow> window;
    std::vector<std::string> calls;
};

TEST_F(StartUp, TheDesignAreaFitsEveryScreen) {
    // The design area keeps the screen's ratio and is at least 640 by 960: a screen of 720 by 1280
    // gives a width of 640 and a height of 1280 * 640 / 720, rounded to 1138.
    for (auto [frame, design] :
         {std::pair<Size, Size>{{320, 480}, {640, 960}}, {{768, 1024}, {720, 960}}, {{720, 1280}, {640, 1138}}}) {
        // Without this the next size would meet the view of the one before, and init leaves the
        // design area alone once there is a view, as the second call shows.
        Director::shared()->setView(nullptr);
        native::init(frame.width, frame.height);
        native::init(100, 100);  // a surface that was made anew
        EXPECT_EQ(Director::shared()->getWinSize(), design);
    }
}

TEST_F(StartUp, TheSplashPlaysTheVideosThatExist) {
    for (const char* video : {"one.mp4", "two.mp4"}) test::provideFile(video, "");
    launchWithVideos("one.mp4\rabsent.mp4\rtwo.mp4\r");
    EXPECT_EQ(test::evaluate("type(json)"), "table") << "the script \"init\" has run";

    native::backKey();
    native::finishVideo();
    // Going to the splash while it is showing must not start the videos over: one.mp4 is recorded
    // once.
    SceneManager::goScene(SceneManager::kSceneSplash);
    native::frame(0);
    EXPECT_TRUE(showsSplash());

    native::touch(native::TouchPhase::kBegan, 0, {5, 5});
    native::frame(0);
    EXPECT_FALSE(showsSplash());
    EXPECT_THAT(calls, ElementsAre("screen on", "one.mp4", "quit", "two.mp4", "stop"));
}

TEST_F(StartUp, WithoutVideosTheSplashLastsOneFrame) {
    launchWithVideos("");
    EXPECT_TRUE(showsSplash());
    native::frame(0);
    EXPECT_FALSE(showsSplash());
}

TEST_F(StartUp, TheBackgroundStopsTheFrames) {
    engine::Object listener;
    for (const char* event : {GameApp::kBackgroundEvent.c_str(), GameApp::kForegroundEvent.c_str()}) {
        globalEvents()->addObserver(
            &listener, [this, event] { calls.push_back(event); }, event);
    }
    // Coming to the foreground without having left it reports nothing.
    engine::construct<GameApp>()->applicationWillEnterForeground();
    EXPECT_THAT(calls, ElementsAre());

    test::provideFile("one.mp4", "");
    launchWithVideos("one.mp4\r");
    calls.clear();
    native::enterBackground();
    native::frame(0);
    EXPECT_EQ(Director::shared()->getTotalFrames(), 1u);
    native::enterForeground();
    native::frame(0);
    EXPECT_EQ(Director::shared()->getTotalFrames(), 2u);
    EXPECT_THAT(calls,
                ElementsAre("screen may lock", "event_come_to_background", "screen on", "event_come_to_foreground"));
}

TEST(SceneUtil, PrintsTheSceneUpright) {
    test::Stage stage(40, 60);
    stage.add(engine::LayerColor::create({255, 0, 0, 255}, 40, 10));
    auto image = SceneUtil::printScreen();
    ASSERT_TRUE(image);
    EXPECT_EQ(Size(image->width, image->height), Size(40, 60));
    // The layer fills the bottom ten rows and row 0 of the image is the top, so y 55 is red. In
    // OpenGL's bottom-up order the two colours would change places.
    EXPECT_EQ(image->at(5, 55).rgb(), engine::kRed);
    EXPECT_EQ(image->at(5, 5).rgb(), engine::kBlack);
}

}  // namespace
