/*
 * Gives each screen type in the table, and the weekly screen, a page with a title and a way back
 * home.
 */
#include "scenes/game/NotAvailable.h"

#include "engine/widget/Label.h"
#include "scenes/game/Game.h"
#include "scenes/game/GameEvents.h"
#include "utils/Lang.h"

using namespace navigation;

namespace {

// Whoever builds one of these deletes its entry and its "NotAvailable.<name>" text. The screen then gets its ScreenRows
// row in its feature's folder.
constexpr std::pair<NavigationType, std::string_view> kScreens[] = {
    {kNavWonder, "Wonder"},     {kNavTeam, "Team"},   {kNavLottery, "Lottery"},
    {kNavActivity, "Activity"}, {kNavWish, "Wish"},   {kNavSoulHunter, "SoulHunter"}, {kNavGuildBoss, "GuildBoss"},
    {kNavKingTomb, "KingTomb"}, {kNavManor, "Manor"},
};

// The name "Team" gives the text key "NotAvailable.Team".
std::string titleOf(std::string_view name) { return localText(fmt::format("NotAvailable.{}", name)); }

}  // namespace

engine::Node* NotAvailable::screen(NavigationType type) {
    for (const auto& [listed, name] : kScreens) {
        if (listed == type) return engine::make<NotAvailableView>(name);
    }
    return nullptr;
}

engine::Node* NotAvailable::weeklyScreen() { return engine::make<NotAvailableView>("Weekly"); }

bool NotAvailableView::init(std::string_view name) {
    RefPtr<engine::Label> title;
    const auto bindings = [&](LayoutBinder& layout) {
        layout.member("m_pTitle", title);
        layout.menu("onBack", {this, [] { game()->NavigateTo(kNavHome); }});
    };
    // The title is filled in by the binder while addLayout runs, so it may be used only after this
    // test. On failure the function returns before touching it.
    if (!DLayer::init() || !addLayout("ui/ccb/notAvailable", bindings)) return false;
    title->setString(titleOf(name));
    return true;
}
