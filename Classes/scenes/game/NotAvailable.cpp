#include "scenes/game/NotAvailable.h"

#include <array>

#include "components/DPopup.h"
#include "engine/widget/Label.h"
#include "scenes/game/Game.h"
#include "scenes/game/GameEvents.h"
#include "utils/Lang.h"

using namespace navigation;

namespace {

// Whoever builds one of these deletes its entry and its "NotAvailable.<name>" text. A screen then gets its ScreenRows
// row in its feature's folder; a popup replaces the calls and the game events that name it.
constexpr std::pair<NavigationType, std::string_view> kScreens[] = {
    {kNavExperience, "Pvp"},      {kNavLadder, "Pvp"},
    {kNavWonder, "Wonder"},       {kNavTeam, "Team"},
    {kNavLottery, "Lottery"},     {kNavMatch, "Match"},
    {kNavTower, "Tower"},         {kNavActivity, "Activity"},
    {kNavWish, "Wish"},           {kNavSoulHunter, "SoulHunter"},
    {kNavGuildBoss, "GuildBoss"}, {kNavKingTomb, "KingTomb"},
    {kNavManor, "Manor"},
};

// Every popup that the game opens is built.
constexpr std::array<std::string_view, 0> kPopups{};

std::string titleOf(std::string_view name) { return localText(fmt::format("NotAvailable.{}", name)); }

class NotAvailablePopup : public DPopup, public LayoutOwner {
public:
    bool init(std::string_view name, const std::string& message) {
        if (!DPopup::init(true) || !addLayout("ui/ccb/notAvailablePopup")) return false;
        m_pTitle->setString(titleOf(name));
        if (!message.empty()) m_pMessage->setString(message);
        return true;
    }

private:
    void bind(LayoutBinder& layout) override {
        layout.member("m_pTitle", m_pTitle);
        layout.member("m_pMessage", m_pMessage);
        layout.menu("onClose", &NotAvailablePopup::doClosePopup);
    }

    RefPtr<engine::Label> m_pTitle, m_pMessage;
};

}  // namespace

engine::Node* NotAvailable::screen(NavigationType type) {
    for (const auto& [listed, name] : kScreens) {
        if (listed == type) return engine::make<NotAvailableView>(name);
    }
    return nullptr;
}

engine::Node* NotAvailable::weeklyScreen() { return engine::make<NotAvailableView>("Weekly"); }

bool NotAvailable::lists(std::string_view name) { return std::ranges::count(kPopups, name) > 0; }

DPopup* NotAvailable::popup(std::string_view name, const std::string& message) {
    if (!lists(name)) logError("the popup {} is not listed as missing", name);
    return engine::make<NotAvailablePopup>(name, message);
}
bool NotAvailableView::init(std::string_view name) {
    RefPtr<engine::Label> title;
    const auto bindings = [&](LayoutBinder& layout) {
        layout.member("m_pTitle", title);
        layout.menu("onBack", {this, [] { game()->NavigateTo(kNavHome); }});
    };
    if (!DLayer::init() || !addLayout("ui/ccb/notAvailable", bindings)) return false;
    title->setString(titleOf(name));
    return true;
}
