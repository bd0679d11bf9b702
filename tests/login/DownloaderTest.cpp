// The downloader on its own, against a loopback server.
#include <filesystem>

#include "engine/base/Files.h"
#include "model/version/Downloader.h"
#include "model/version/FileInfo.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Network.h"
#include "utils/Crypto.h"

namespace {

// Turns each callback into one line of text, so that a test can compare order and content at once.
// An error reads as name, code and HTTP status.
struct Heard : DownloaderDelegate {
    void onError(version::FileInfo* file, Downloader::ErrorCode code, unsigned int status) override {
        texts.push_back(fmt::format("{} error {} {}", file->getFile(), static_cast<int>(code), status));
    }
    void onComplete(version::FileInfo* file) override { texts.push_back(file->getFile() + " done"); }
    std::vector<std::string> texts;
};

// Describes a file as the server's list would, with checksum and size taken from the bytes it is
// expected to have.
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
    // Declared before the downloader, which is given only a pointer to it, and so destroyed after
    // it.
    Heard heard;
    auto downloader = std::make_unique<Downloader>();
    downloader->setDelegate(&heard);
    for (const char* name : {"a", "b", "c"}) downloader->addFile(fileOf(name, name));
    // One frame. All three files may have arrived, but the third report waits for the next frame.
    test::passTime(1.0 / 60);
    EXPECT_EQ(heard.texts, (std::vector<std::string>{"a done", "b done"}));
    test::passTime(1.0 / 60);
    EXPECT_EQ(heard.texts.size(), 3u);
    EXPECT_EQ(downloader->getWaitingCount(), 0u);
    EXPECT_EQ(engine::readFile(test::scratchFolder() + "files/c"), "c");

    downloader->addFile(fileOf("d", "d"));
    // Destroyed with d still on its way. The count must stay at three however long the test waits.
    downloader.reset();
    test::passTime(0.5);
    EXPECT_EQ(heard.texts.size(), 3u);
}

TEST(Downloader, AFileThatFailsLeavesTheOldOneInPlace) {
    // Far more than the 4096 bytes that the last case allows to be written.
    const std::string bytes(64 * 1024, 'n');
    test::FakeServer server;
    server.replyRaw("new", bytes);
    server.replyRaw("broken", bytes, 500);
    struct Case {
        const char* remote;
        std::string listedMd5;
        const char* heard;
        rlim_t fileSizeLimit = RLIM_INFINITY;
    };
    // Each case has a single cause. The first has the right size but another checksum, the second
    // the right bytes under status 500, and the third a correct answer that cannot be written out
    // in full.
    for (const Case& each :
         {Case{"new", md5("other bytes"), "held error 2 0"}, Case{"broken", md5(bytes), "held error 1 500"},
          Case{"new", md5(bytes), "held error 0 0", 4096}}) {
        SCOPED_TRACE(each.heard);
        const std::string local = test::scratchFolder() + "files/held";
        // Written before the limit applies, so that the old content is complete.
        ASSERT_TRUE(engine::writeFileAtomically(local, "old"));
        version::FileInfo* file = fileOf("held", bytes);
        // The local name stays the same while the remote one picks the server's answer.
        file->setRemoteURL(std::string("http://127.0.0.1:8642/") + each.remote);
        file->setMD5(each.listedMd5);
        Heard heard;
        Downloader downloader;
        downloader.setDelegate(&heard);
        {
            // The limit ends with this block, before the results are read.
            test::FileSizeLimit limit(each.fileSizeLimit);
            downloader.addFile(file);
            test::passTime(0.2);
        }
        EXPECT_EQ(heard.texts, (std::vector<std::string>{each.heard}));
        EXPECT_EQ(engine::readFile(local), "old");
        // The partial download must not stay behind next to the old file.
        EXPECT_FALSE(std::filesystem::exists(local + ".download"));
    }
}

}  // namespace
