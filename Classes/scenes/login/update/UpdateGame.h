#pragma once

#include <memory>

#include "components/DLayer.h"
#include "components/DMessageBox.h"
#include "components/LayoutOwner.h"
#include "model/version/Downloader.h"
#include "scenes/login/LoginDelegate.h"

class DButton;
class DProgressBar;
class VersionModel;
namespace engine {
class BitmapLabel;
class TtfLabel;
}  // namespace engine

// The first page of the login: it checks the resource version, fetches what changed with two downloaders, and makes
// the game read everything anew before it hands over to the server page. A newer app is only pointed at.
class UpdateGame : public DLayer, public LayoutOwner, public DownloaderDelegate {
public:
    static UpdateGame* create(LoginDelegate* delegate) { return engine::make<UpdateGame>(delegate); }
    bool init(LoginDelegate* delegate);

    LoginDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(LoginDelegate* delegate) { m_delegate = delegate; }

    void onComplete(version::FileInfo* file) override;
    void onError(version::FileInfo* file, Downloader::ErrorCode code, unsigned int status) override;
    void update(float dt) override;

private:
    void bind(LayoutBinder& layout) override;
    void createDownLoader();
    void checkUpdate();
    void doRetry();
    void needForceUpdate();
    void forceUpdate();
    void updated();
    void doUpdate();
    void confirmToUpdateBy3G(MessageType type, DMessageBox* box);
    void showRetry();
    void updateFailed(engine::String* reason);
    void startUpdate();
    void checkDownloadFiles();
    void downloadFile(version::FileInfo* file);
    double getDownloadBytes() const;
    void setProgress(float progress);
    void onComplete(float);

    WeakRef<LoginDelegate> m_delegate;
    RefPtr<DProgressBar> m_pPercent;
    RefPtr<engine::BitmapLabel> m_pPercentLabel;
    RefPtr<engine::TtfLabel> m_pTip;
    RefPtr<DButton> m_pRetry, m_pUpdate;
    RefPtr<Node> m_pRetryNode, m_pUpdateNode, m_pProgressNode;
    RefPtr<VersionModel> m_versionModel;
    float m_doneBytes = 0, m_progress = 0;
    std::unique_ptr<Downloader> m_downloaderA, m_downloaderB;
    unsigned m_fileCount = 0, m_doneCount = 0;
};
