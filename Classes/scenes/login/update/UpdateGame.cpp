/*
 * Runs the resource update as a chain of events. checkUpdate registers the observers and asks the
 * version model to compare versions; the event that comes back leads to the server page, the
 * notice of a newer app, a failure or doUpdate. A download then feeds itself: onComplete for one
 * file calls checkDownloadFiles, which hands out more or, once the counts meet, schedules the
 * final onComplete(float). Errors and a refusal of mobile data end in showRetry, from where
 * doRetry goes back to checkUpdate.
 */
#include "scenes/login/update/UpdateGame.h"

#include "app/GameManager.h"
#include "components/BaseTips.h"
#include "components/gui/DButton.h"
#include "components/gui/DProgressBar.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "engine/widget/TtfLabel.h"
#include "model/version/VersionEvents.h"
#include "model/version/VersionModel.h"
#include "utils/Lang.h"
#include "utils/SystemUtil.h"

using version::FileInfo;

namespace {

// Files handed to the downloaders at the start, and at most after each finished one.
constexpr int kFilesAtOnce = 5;
// Brings byte counts to the unit of getTotalSize, which the tip prints with an "M".
constexpr float kBytesPerMegabyte = 1024 * 1024;

}  // namespace

void UpdateGame::bind(LayoutBinder& layout) {
    layout.member("m_pPercent", m_pPercent);
    layout.member("m_pPercentLabel", m_pPercentLabel);
    layout.member("m_pTip", m_pTip);
    layout.member("m_pRetry", m_pRetry);
    layout.member("m_pRetryNode", m_pRetryNode);
    layout.member("m_pUpdate", m_pUpdate);
    layout.member("m_pUpdateNode", m_pUpdateNode);
    layout.member("m_pProgressNode", m_pProgressNode);
}

bool UpdateGame::init(LoginDelegate* delegate) {
    if (!DLayer::init()) return false;
    m_delegate = delegate;
    m_versionModel = VersionModel::sharedVersionModel();
    // Has to come before checkUpdate, whose events can lead to downloadFile, and that uses both
    // downloaders.
    createDownLoader();
    if (!addLayout("ui/ccb/login/update")) return false;
    m_pRetryNode->setVisible(false);
    m_pUpdateNode->setVisible(false);
    m_pProgressNode->setVisible(false);
    m_pRetry->getButton()->setCallback({this, &UpdateGame::doRetry});
    m_pUpdate->getButton()->setCallback({this, &UpdateGame::forceUpdate});
    checkUpdate();
    return true;
}

void UpdateGame::createDownLoader() {
    m_downloaderA = std::make_unique<Downloader>();
    m_downloaderB = std::make_unique<Downloader>();
    m_downloaderA->setDelegate(this);
    m_downloaderB->setDelegate(this);
}

void UpdateGame::checkUpdate() {
    m_pTip->setString(localText("check version"));
    m_pPercent->setPercent(0);
    m_pPercentLabel->setString("0%");
    m_pRetryNode->setVisible(false);
    // The observers are in place before the sync starts, so an event sent during that call is not
    // lost.
    observe(m_versionModel, kStartForceVersion, &UpdateGame::needForceUpdate);
    observe(m_versionModel, kCheckVersionFinish, &UpdateGame::updated);
    observe(m_versionModel, kStartUpdateVersion, &UpdateGame::doUpdate);
    observe(m_versionModel, kUpdateVersionFailed, &UpdateGame::updateFailed);
    m_versionModel->SyncToRemoteVersion();
}

void UpdateGame::doRetry() { checkUpdate(); }

void UpdateGame::needForceUpdate() {
    m_pTip->setString(localText("NewAppVersion"));
    m_pProgressNode->setVisible(false);
    m_pRetryNode->setVisible(false);
    m_pUpdateNode->setVisible(true);
}

void UpdateGame::forceUpdate() { m_versionModel->forceUpdateVersion(); }

void UpdateGame::updated() {
    if (m_delegate) m_delegate->showInfo(kLoginPageSelectServer);
}

void UpdateGame::doUpdate() {
    if (SystemUtil::getNetworkStatus() != SystemUtil::kNetworkMobileData) return startUpdate();
    DMessageBox::showMessageBox(localText("NetworkWarning"), {this, &UpdateGame::confirmToUpdateBy3G});
}

void UpdateGame::confirmToUpdateBy3G(MessageType type, DMessageBox*) {
    // Any answer other than cancel starts the download.
    type == kMessageTypeCancel ? showRetry() : startUpdate();
}

// Whatever stopped it, nothing has changed yet.
void UpdateGame::showRetry() {
    m_pTip->setString(localText("UpdateStopped"));
    m_pRetryNode->setVisible(true);
}

void UpdateGame::updateFailed(engine::String* reason) {
    if (reason) tips()->error(reason->getValue());
    showRetry();
}

void UpdateGame::startUpdate() {
    m_pProgressNode->setVisible(true);
    m_pRetryNode->setVisible(false);
    m_doneBytes = 0;
    m_doneCount = 0;
    // update never lowers the progress, so without this reset a retry would begin with the bar of
    // the failed run.
    m_progress = 0;
    // Counted before files are handed out, since checkDownloadFiles takes them off its list as it
    // goes.
    m_fileCount = ArrayOf<FileInfo>(m_versionModel->getDownloadList()).size();
    m_pTip->setString(localText("download file %.2fM", m_versionModel->getTotalSize()));
    setProgress(0);
    scheduleUpdate();
    checkDownloadFiles();
}

void UpdateGame::checkDownloadFiles() {
    // Also true at once when there is nothing to download, as 0 equals 0; the total is then 0 too
    // and update shows 100%.
    if (m_doneCount == m_fileCount) {
        update(0);
        unscheduleUpdate();
        // Run by the scheduler, not inside the downloader's callback that led here. The cast picks
        // the overload that takes a float over the one that takes a file.
        scheduleOnce({this, static_cast<void (UpdateGame::*)(float)>(&UpdateGame::onComplete)}, 0);
        return;
    }
    ArrayOf<FileInfo> list(m_versionModel->getDownloadList());
    // With 12 files the start hands out 5, the first finished file 5 more and the second the last
    // 2; later calls find the list empty and just wait for the count.
    for (int handed = 0; handed < kFilesAtOnce && !list.empty(); ++handed) {
        RefPtr<FileInfo> file = list.back();
        m_versionModel->setFileDownloadStatus(file, FileInfo::kDownloadStarted);
        downloadFile(file);
        list.remove(file);
    }
}

void UpdateGame::downloadFile(FileInfo* file) {
    // The shorter queue gets the file. The comparison is strict, so a tie goes to A.
    Downloader* less =
        m_downloaderB->getWaitingCount() < m_downloaderA->getWaitingCount() ? m_downloaderB.get() : m_downloaderA.get();
    less->addFile(file);
}

void UpdateGame::onComplete(FileInfo* file) {
    m_doneBytes += static_cast<float>(file->getSize());
    m_versionModel->setFileDownloadStatus(file, FileInfo::kPresent);
    // Raised before the check below, which compares it with m_fileCount to notice the last file.
    ++m_doneCount;
    checkDownloadFiles();
}

// One failed file stops the whole update; what the downloaders still hold is dropped, and a retry checks again.
void UpdateGame::onError(FileInfo* file, Downloader::ErrorCode code, unsigned int status) {
    switch (code) {
    case Downloader::kDownloadErrorCreateFile: tips()->error(localText("UpdateFaildCreateFileError")); break;
    case Downloader::kDownloadErrorCheck: tips()->error(localText("UpdateFaildCheckError", file->getFile())); break;
    case Downloader::kDownloadErrorNetwork:
        // A status of 0 means there is no code to show; otherwise the file and the code are both
        // told.
        if (status == 0) {
            tips()->error(localText("UpdateFaildNetworkError"));
        } else {
            tips()->error(file->getFile());
            tips()->error(localText("UpdateFaildNetworkError,ErrorCode(%d)", status));
        }
        break;
    }
    unscheduleUpdate();
    // New downloaders take the place of the old ones, and createDownLoader also makes this object
    // their delegate again.
    createDownLoader();
    showRetry();
}

double UpdateGame::getDownloadBytes() const { return m_downloaderA->getCurSize() + m_downloaderB->getCurSize(); }

void UpdateGame::update(float) {
    double bytes = m_doneBytes + getDownloadBytes();
    float total = m_versionModel->getTotalSize();
    float fraction = total > 0 ? static_cast<float>(bytes / kBytesPerMegabyte / total) : 1;
    // Held between the last value and 1, so the bar does not step back when a file moves from a
    // downloader's current bytes to m_doneBytes. With 5242880 bytes of a total of 10 the fraction
    // is 0.5.
    m_progress = std::min(1.0f, std::max(m_progress, fraction));
    setProgress(m_progress);
}

void UpdateGame::setProgress(float progress) {
    m_pPercent->setPercent(progress);
    // The cast cuts off the decimals, so 0.999 reads 99% and 100% appears at a full 1.
    m_pPercentLabel->setString(formatText("%d%%", static_cast<int>(progress * 100)));
}

// Everything that was read from the old files is dropped, so that the new ones are read on first use.
void UpdateGame::onComplete(float) {
    if (!m_versionModel->updateComplete()) return;  // told, with a retry
    // The old content goes before the script engine is set up again, and the server page comes
    // last, so it opens on the new files.
    GameManager::sharedGameManager()->forgetContent();
    GameManager::sharedGameManager()->initScriptEngine();
    updated();
}
