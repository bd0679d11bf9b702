// Remote pictures, against a loopback server.
#include <filesystem>

#include "engine/base/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "network/ImageDownloader.h"
#include "tests/network/Watchers.h"

namespace {

TEST(ImageDownloader, FetchesEachFileOnceAndOnlyWebPictures) {
    test::FakeServer server;
    server.replyRaw("face.png", engine::FileUtils::shared().getFileData("ui/common/frame.png").value());
    server.replyRaw("gone.png", "No such picture.", 404);
    // The three target paths differ, and the checks below find each result by its path, not by its
    // address.
    const std::string face = test::scratchFolder() + "faces/face.png", gone = test::scratchFolder() + "gone.png",
                      local = test::scratchFolder() + "host.png";
    ImageDownloader* downloader = ImageDownloader::getInstance();
    RefPtr<Diary> diary = Diary::create();
    Texts completed;
    auto watch = [&](ImageRequest* request, const char* name) {
        // The observer captures the name by value, since that parameter ends with the call to
        // watch while the observer runs later.
        request->addObserver(
            diary.get(), [&completed, name] { completed.push_back(name); }, ImageRequest::DOWNLOAD_COMPLETE);
        return request;
    };

    ImageRequest* first = watch(downloader->download("http://127.0.0.1:8642/face.png", face), "face");
    watch(downloader->download("http://127.0.0.1:8642/gone.png", gone), "gone");
    watch(downloader->download("file:///etc/hostname", local), "file");
    // Asked again while the first is on its way.
    EXPECT_EQ(downloader->download("http://127.0.0.1:8642/face.png?again", face), first);
    test::passTime(0.5);

    // The second ask for face.png has another query but the same target path, so it joins the
    // running request and adds no entry here. The file address never reaches the server.
    EXPECT_EQ(server.sent(), (Texts{"face.png", "gone.png"}));
    // DOWNLOAD_COMPLETE is told for failures too, so an observer can't take it as proof that the
    // picture exists.
    EXPECT_EQ(completed, (Texts{"face", "gone", "file"}));
    EXPECT_TRUE(std::filesystem::exists(face));
    // The texture is cached under the local path, not under the address.
    EXPECT_NE(engine::TextureCache::shared()->textureForKey(face), nullptr);
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_FALSE(std::filesystem::exists(local));

    // Done, so a new request fetches it again.
    EXPECT_NE(downloader->download("http://127.0.0.1:8642/face.png", face), first);
}

}  // namespace
