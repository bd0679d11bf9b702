// The downloader on its own, against a loopback server.
#include "engine/base/Files.h"
#include "model/version/Downloader.h"
#include "model/version/FileInfo.h"
#include "tests/support/Network.h"
#include "utils/Crypto.h"

namespace {

struct Heard : DownloaderDelegate {
    void onError(version::FileInfo* file, Downloader::ErrorCode code, unsigned int status) override {
        texts.push_back(fmt::format("{} error {} {}", file->getFile(), static_cast<int>(code), status));
    }
    void onComplete(version::FileInfo* file) override { texts.push_back(file->getFile() + " done"); }
    std::vector<std::string> texts;
};

version::FileInfo* fileOf(const std::string& name, const std::string& bytes) {
    version::FileInfo* file = version::FileInfo::create();
    file->setFile(name);
    file->setMD5(md5(bytes));
    file->setSize(static_cast<int>(bytes.size()));
    file->setRemoteURL("http://127.0.0.1:8642/" + name);
    file->setLocalURL(test::scratchFolder() + "files/" + name);
    return file;
}

TEST(Downloader, ReportsEachFileAtMostTwoInAFrameAndNothingOnceDestroyed) {
    test::FakeServer server;
    for (const char* name : {"a", "b", "c", "d"}) server.replyRaw(name, name);
    Heard heard;
    auto downloader = std::make_unique<Downloader>();
    downloader->setDelegate(&heard);
    for (const char* name : {"a", "b", "c"}) downloader->addFile(fileOf(name, name));
    test::passTime(1.0 / 60);
    EXPECT_EQ(heard.texts, (std::vector<std::string>{"a done", "b done"}));
    test::passTime(1.0 / 60);
    EXPECT_EQ(heard.texts.size(), 3u);
    EXPECT_EQ(downloader->getWaitingCount(), 0u);
    EXPECT_EQ(engine::readFile(test::scratchFolder() + "files/c"), "c");

    downloader->addFile(fileOf("d", "d"));
    downloader.reset();
    test::passTime(0.5);
    EXPECT_EQ(heard.texts.size(), 3u);
}

}  // namespace
