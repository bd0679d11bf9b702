/*
 * Runs each download as two functions handed to one worker: fetch does the blocking work on the
 * worker's thread and fills an Outcome, and the second function reads it on the main thread and
 * tells the delegate. Both hold the state by shared pointer, so they can still run once the
 * downloader is gone. Its counters are atomic because both threads use them.
 */
#include "model/version/Downloader.h"

#include <atomic>
#include <cstdio>

#include "engine/base/Files.h"
#include "engine/base/Worker.h"
#include "engine/net/Transfer.h"
#include "model/version/FileInfo.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"
#include "utils/FileUtil.h"

namespace {

constexpr unsigned kReportsPerFrame = 2;
constexpr double kConnectTimeout = 30, kTimeout = 60;
constexpr int kStatusNotFound = 404, kFirstErrorStatus = 400;

}  // namespace

// Shared with the jobs, which may outlive the downloader by a frame.
struct Downloader::State {
    engine::Transfer transfer;
    std::atomic<double> curSize = 0;
    std::atomic<unsigned> waiting = 0;
    DownloaderDelegate* delegate = nullptr;  // main thread only
};

// Copied out of the FileInfo when the file is added, so that fetch does not touch that object from
// the worker's thread.
struct Downloader::Job {
    std::string remoteURL, localURL, md5;
    std::size_t size;
    bool resume;

    bool isInPlace() const {
        std::optional<std::string> bytes = engine::readFile(localURL);
        // The size goes first, so that a file of the wrong length is not hashed. The leading :: is
        // needed because the member md5 hides the function.
        return bytes && bytes->size() == size && ::md5(*bytes) == md5;
    }
};

struct Downloader::Outcome {
    bool done = false;
    // After a failed transfer fetch sets just the status and relies on this default.
    ErrorCode error = kDownloadErrorNetwork;
    unsigned status = 0;
};

Downloader::Downloader()
    : m_state(std::make_shared<State>()),
      m_worker(engine::RefPtr<engine::Worker>::adopt(new engine::Worker(kReportsPerFrame))) {}

// Belongs on the main thread, where reports read the delegate without a lock. A report that runs
// later finds null and returns.
Downloader::~Downloader() {
    m_state->delegate = nullptr;
    m_state->transfer.abort();
}

double Downloader::getCurSize() const { return m_state->curSize; }

DownloaderDelegate* Downloader::getDelegate() const { return m_state->delegate; }

void Downloader::setDelegate(DownloaderDelegate* delegate) { m_state->delegate = delegate; }

unsigned Downloader::getWaitingCount() const { return m_state->waiting; }

void Downloader::addFile(version::FileInfo* file) {
    // Counted here and taken off as fetch begins, so with three files added and the first one
    // running the count is 2.
    ++m_state->waiting;
    auto job = std::make_shared<Job>(Job{file->getRemoteURL(), file->getLocalURL(), file->getMD5(),
                                         static_cast<std::size_t>(file->getSize()), file->getResume()});
    auto outcome = std::make_shared<Outcome>();
    // The second function holds a reference to the file, which keeps it alive until its report.
    m_worker->submit([state = m_state, job, outcome] { fetch(*state, *job, *outcome); },
                     [state = m_state, file = engine::RefPtr(file), outcome] {
                         DownloaderDelegate* delegate = state->delegate;
                         if (!delegate) return;
                         if (outcome->done) return delegate->onComplete(file);
                         delegate->onError(file, outcome->error, outcome->status);
                     });
}

void Downloader::fetch(State& state, const Job& job, Outcome& outcome) {
    --state.waiting;
    state.curSize = 0;
    // An earlier run may have put it in place without living to record it.
    if (job.resume && job.isInPlace()) {
        outcome.done = true;
        return;
    }
    const std::string temporary = job.localURL + ".download";
    std::FILE* stream = std::fopen(temporary.c_str(), "wb");
    // The first attempt fails when the folder does not exist yet, so the folder is built and the
    // file opened once more.
    if (!stream && FileUtil::builddir(temporary)) stream = std::fopen(temporary.c_str(), "wb");
    if (!stream) {
        outcome.error = kDownloadErrorCreateFile;
        return;
    }

    bool writeFailed = false;
    engine::TransferOptions options;
    options.url = job.remoteURL;
    options.connectTimeout = kConnectTimeout;
    options.timeout = kTimeout;
    options.httpsUnlessLoopback = !build::kPlainHttpUpdates;
    options.onData = [&](std::string_view bytes) {
        writeFailed = std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size();
        return !writeFailed;
    };
    options.onProgress = [&](double received) { state.curSize = received; };
    engine::TransferResult result = state.transfer.perform(options);
    // Closing flushes the last buffered bytes, so a full disk may show up just here. fclose stands
    // on the left of the || so that it runs even after a failed write.
    writeFailed = std::fclose(stream) != 0 || writeFailed;
    state.curSize = 0;

    // Comes before the transfer's own result, so that a disk error is not reported as a network
    // one.
    if (writeFailed) {
        outcome.error = kDownloadErrorCreateFile;
    } else if (result.status == kStatusNotFound) {
        // The server has dropped the file, so it counts as done.
        FileUtil::remove(job.localURL);
        outcome.done = true;
    } else if (!result.succeeded) {
        // A reply of 503 is passed on as 503; a connection that broke without an error status
        // gives 0.
        outcome.status = result.status >= kFirstErrorStatus ? static_cast<unsigned>(result.status) : 0;
    } else if (std::optional<std::string> bytes = engine::readFile(temporary);
               !bytes || bytes->size() != job.size || md5(*bytes) != job.md5) {
        outcome.error = kDownloadErrorCheck;
    } else if (!FileUtil::rename(temporary, job.localURL)) {
        outcome.error = kDownloadErrorCreateFile;
    } else {
        outcome.done = true;
        // The rename has used up the temporary file, so the removal below is skipped.
        return;
    }
    FileUtil::remove(temporary);
}
