#pragma once

#include "components/LayoutOwner.h"
#include "engine/scene/Layer.h"

class DButton;
class WebView;

// The platform's maintenance page in a frame. There is one at most, which lives while it is shown.
class SystemMaintain : public engine::Layer, public LayoutOwner {
public:
    static SystemMaintain* sharedSystemMaintain();
    static void purgeSystemMaintain();
    bool init();

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void close() { removeFromParent(); }

    RefPtr<WebView> m_webView;
    RefPtr<DButton> m_pCloseButton;
    RefPtr<Node> m_pContainer;
};
