/*
 * Hosts the guild boss's map and opens at most one page and one popup over it. Pages and popups
 * ask for the next screen through GuildBossNavigateTo, which closes what is in the way, builds the
 * part through createPart and opens it at its height. The map is built only once its pictures are
 * loaded, and from then on the other layouts' pictures are read ahead. On entering, the guild is
 * fetched anew, and its answer decides whether the player may stay or meets a message box that
 * leads elsewhere.
 */
#include "scenes/game/guildBoss/GuildBoss.h"

#include "components/ResourceManager.h"
#include "components/SubView.h"
#include "engine/render/TextureCache.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "model/guildboss/GuildBossModel.h"
#include "scenes/game/Game.h"
#include "scenes/game/guildBoss/GuildBossRank.h"
#include "scenes/game/guildBoss/GuildBossRescue.h"
#include "scenes/game/guildBoss/GuildBossReward.h"
#include "scenes/game/guildBoss/GuildBossView.h"
#include "utils/Lang.h"
#include "utils/TimeUtil.h"

using namespace navigation;

namespace {

// The map is added at 0, so a page covers it and a popup covers both.
constexpr int kZPage = 1, kZPopup = 2;

// kGuildBossNavClosePopup counts as a popup too, so it empties the popup's place and leaves the
// page alone.
bool isPopup(GuildBossNav nav) { return nav != kGuildBossNavMain && nav != kGuildBossNavRescue; }

// A page or popup whose layout or pictures are damaged is refused by name, and the screen stays as it was.
template <class Part>
Part* made() {
    Part* part = Part::create();
    if (!part) logRefusedView(typeid(Part));
    return part;
}

}  // namespace

// The first hour is included and the second is not: with 10 and 12 the wait covers 10:00 to 11:59.
bool guildBossWaiting() {
    const int hour = TimeUtil::getHour(serverTime());
    return static_cast<int>(configUInt("GUILDBOSS_WAIT_TIME1")) <= hour &&
           hour < static_cast<int>(configUInt("GUILDBOSS_WAIT_TIME2"));
}

bool GuildBoss::init() {
    if (!DLayer::init()) return false;
    m_model = models()->getGuildBossModel();
    // The map waits for its pictures, a few frames the first time, rather than decoding them at once; those of its
    // pages and popups are read ahead once it is built, a layout a frame.
    preloadLayoutPictures({layouts().front()});
    resources()->preloadUIAnimates({"guildboss_weather", "jumpgongxun"});
    engine::TextureCache::shared()->whenPreloaded({this, &GuildBoss::addView});
    return true;
}

// Until this has run, m_view is null, and it stays null when the map is refused; nothing is read
// ahead then.
void GuildBoss::addView() {
    m_view = made<GuildBossView>();
    if (!m_view) return;
    m_view->setDelegate(this);
    addChild(m_view, 0);
    schedule({this, &GuildBoss::readAheadNext});
}

void GuildBoss::readAheadNext(float) {
    // The index is raised before use, so the map's own layout at 0 is skipped. With 16 names the
    // ticks read 1 to 15, and the tick that reads 15 also ends the schedule.
    const std::vector<std::string> names = layouts();
    if (++m_readAhead < names.size()) preloadLayoutPictures({names[m_readAhead]});
    if (m_readAhead + 1 >= names.size()) unschedule(&GuildBoss::readAheadNext);
}

std::vector<std::string> GuildBoss::layouts() {
    return {"ui/ccb/guildBoss/guildBoss",
            "ui/ccb/guildBoss/guildBossHelp",
            "ui/ccb/guildBoss/guildBossHelpCell",
            "ui/ccb/guildBoss/guildKits",
            "ui/ccb/guildBoss/guildKitsCell",
            "ui/ccb/guildBoss/guildGetKit",
            "ui/ccb/guildBoss/guildWeather",
            "ui/ccb/guildBoss/guildRank",
            "ui/ccb/guildBoss/guildRankCell",
            "ui/ccb/guildBoss/guildBossHelpTimes",
            "ui/ccb/guildBoss/guildBossRankContributionCell",
            "ui/ccb/guildBoss/guildBossHelpTimesCell",
            "ui/ccb/guildBoss/guildReward",
            "ui/ccb/guildBoss/guildBossRewardCheckCell",
            "ui/ccb/guildBoss/guildBossRewardGuildCell",
            "ui/ccb/guildBoss/guildBossRule"};
}

void GuildBoss::onEnter() {
    DLayer::onEnter();
    GuildModel* guilds = models()->getGuildModel();
    // Both observers are in place before the request goes out, so neither answer can be missed.
    observe(guilds, kGuildErrorNoGuild, &GuildBoss::showNoGuildError);
    observe(guilds, kGuildGet, &GuildBoss::updateGuild);
    guilds->syncFromServer();
}

void GuildBoss::onExit() {
    DLayer::onExit();
    GuildBossNavigateTo(kGuildBossNavMain, nullptr);
}

void GuildBoss::updateGuild() {
    GuildModel* guilds = models()->getGuildModel();
    // The order matters, for one box is shown at most: no guild comes before a guild founded
    // today, and that before the waiting hours.
    if (guilds->getSelfInfo()->getGuildID() == 0) return showNoGuildError();
    if (guilds->getGuildInfo()->getIsCreatedToday()) {
        DMessageBox::showFor(this, localText("GuildErrorNewGuild"), {this, &GuildBoss::callBackMessageBox});
    } else if (guildBossWaiting()) {
        DMessageBox::showFor(this, localText("GuildBossNoStart"), {this, &GuildBoss::waitMessageBox});
    }
}

void GuildBoss::showNoGuildError() {
    closeChildren();
    DMessageBox::showFor(this, localText("GuildErrorNoGuild"), {this, &GuildBoss::callBackMessageBox});
}

// Any answer but OK leads home; OK leads to the guild screen.
void GuildBoss::callBackMessageBox(MessageType type, DMessageBox*) {
    game()->NavigateTo(type == kMessageTypeOk ? kNavGuild : kNavHome);
}

void GuildBoss::waitMessageBox(MessageType, DMessageBox*) { game()->NavigateTo(kNavHome); }

// Null for the main page and for closing a popup, which have no part of their own, and for a part
// that was refused.
engine::Node* GuildBoss::createPart(GuildBossNav nav, engine::Object* object) {
    GuildBossPart* part = nullptr;
    switch (nav) {
    case kGuildBossNavGuildRank: part = made<GuildBossGuildRank>(); break;
    case kGuildBossNavRescue: part = made<GuildBossRescue>(); break;
    case kGuildBossNavMemberRank: part = made<GuildBossRankMember>(); break;
    case kGuildBossNavKits: part = made<GuildBossKits>(); break;
    case kGuildBossNavReward: part = made<GuildBossReward>(); break;
    case kGuildBossNavGetKit: {
        GuildBossGetKit* getKit = made<GuildBossGetKit>();
        // The kit's id travels as an engine::Integer. A null or another type becomes 0, which
        // setKitId ignores.
        auto* id = dynamic_cast<engine::Integer*>(object);
        if (getKit) getKit->setKitId(id ? id->getValue() : 0);
        part = getKit;
        break;
    }
    case kGuildBossNavRule: part = made<GuildBossRule>(); break;
    case kGuildBossNavWeather: part = made<GuildBossWeather>(); break;
    default: break;
    }
    if (part) part->setDelegate(this);
    return part;
}

void GuildBoss::GuildBossNavigateTo(GuildBossNav nav, engine::Object* object) {
    const GuildBossNav popupNav = getPopupNav();
    // Nothing to do when that popup is already open, when a popup is to be closed and none is, or
    // when the page asked for already shows without a popup over it.
    if (nav == popupNav || (popupNav == kGuildBossNavClosePopup && nav == getPageNav())) return;
    if (nav < kGuildBossNavClosePopup || nav > kGuildBossNavWeather) return;
    if (isPopup(nav)) {
        closeChild(m_popup.get());
        m_popupNav = nav;
    } else {
        // A change of page takes the popup along. Asking for the rescue list while a popup covers
        // it therefore builds the list anew.
        closeChildren();
        m_pageNav = nav;
    }
    engine::Node* part = createPart(nav, object);
    if (!part) return;
    (isPopup(nav) ? m_popup : m_page) = part;
    openChild(part, {.zOrder = isPopup(nav) ? kZPopup : kZPage});
}
