#pragma once

#include <memory>

#include "engine/base/RefPtr.h"

namespace engine {
class Worker;
}
namespace version {
class FileInfo;
}
class DownloaderDelegate;

// Fetches the files of the resource update, one after the other on a thread of its own, and reports each on the main
// thread, at most two in a frame. A file is written beside its place, checked against its listed size and md5, and
// only then put in place: a failure leaves the old file as it was.
class Downloader {
public:
    enum ErrorCode {
        kDownloadErrorCreateFile = 0,  // the file cannot be written
        kDownloadErrorNetwork = 1,     // the transfer failed
        kDownloadErrorCheck = 2,       // what came is not the listed file
    };

    Downloader();
    // Breaks off the running transfer; the files still waiting are dropped, and nobody is told.
    virtual ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Bytes received of the file being fetched.
    virtual double getCurSize() const;
    virtual DownloaderDelegate* getDelegate() const;
    virtual void setDelegate(DownloaderDelegate* delegate);

    void addFile(version::FileInfo* file);
    // Those not started yet.
    unsigned getWaitingCount() const;

private:
    struct State;
    struct Job;
    struct Outcome;

    static void fetch(State& state, const Job& job, Outcome& outcome);

    std::shared_ptr<State> m_state;
    engine::RefPtr<engine::Worker> m_worker;
};

// Hears a downloader on the main thread.
class DownloaderDelegate {
public:
    virtual ~DownloaderDelegate() = default;
    virtual void onError(version::FileInfo*, Downloader::ErrorCode, unsigned int /*status*/) {}
    virtual void onProgress() {}
    virtual void onComplete(version::FileInfo*) {}
    virtual void onCancel(version::FileInfo*) {}
};
