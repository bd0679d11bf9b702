#include "host/desktop/plugins/StandIns.h"

#include "engine/plugin/PluginRegistry.h"
#include "host/desktop/plugins/LocalAccount.h"
#include "host/desktop/plugins/LocalAnalytics.h"
#include "host/desktop/plugins/LocalPayment.h"
#include "host/desktop/plugins/StandInDialog.h"
#include "utils/Lang.h"

namespace host {
namespace {

// Shows what would be posted, and posts nothing.
class LocalShare : public engine::SharePlugin {
    void share(const engine::PluginInfo& info) override {
        StandInDialog::show("standIn.sharing", localText("standIn.shareMessage%s", info.at("SharedText")),
                            {{"standIn.share", {this, [this] { report(engine::ShareListener::kShared); }}},
                             {"Cancel", {this, [this] { report(engine::ShareListener::kCancelled); }}, true}});
    }
};

// An empty banner, which takes no touches.
class LocalAds : public engine::AdsPlugin {
    void showAds(const engine::PluginInfo&, int) override {
        // Does nothing while a banner is up. If the layout can't be read the member stays null, so
        // a later call tries again.
        if (m_banner || !(m_banner = readLayout("ui/ccb/standin/banner"))) return;
        showOverGame(m_banner);
        report(engine::AdsListener::kShown);
    }

    void hideAds(const engine::PluginInfo&) override {
        if (!m_banner) return;
        // The exchange empties the member, so that showAds can make a new banner, and its
        // temporary holds the node until it has left the overlay.
        std::exchange(m_banner, nullptr)->removeFromParent();
        report(engine::AdsListener::kDismissed);
    }

    RefPtr<engine::Node> m_banner;
};

}  // namespace

void addStandInPlugins() {
    auto* registry = engine::PluginRegistry::shared();
    registry->add<LocalAccount>("LocalAccount");
    registry->add<LocalPayment>("LocalPayment");
    registry->add<LocalShare>("LocalShare");
    registry->add<LocalAnalytics>("LocalAnalytics");
    registry->add<LocalAds>("LocalAds");
}

}  // namespace host
