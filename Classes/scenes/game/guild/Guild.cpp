/*
 * Shows either the guild's home page or the page for a player without a guild, and opens
 * sub-screens and popups above them. Entering registers for the guild events and then asks the
 * model to sync; each kGuildGet leads to updateView, which picks the page by the guild ID. The
 * pages and sub-screens call back through their delegate interfaces, and those calls end in
 * openChild, closeChild or closeChildren. Founding a guild goes from createGuildWithName to the
 * HTTP client and returns in onCreated.
 */
#include "scenes/game/guild/Guild.h"

#include <cmath>

#include "components/BaseTips.h"
#include "components/ResourceManager.h"
#include "engine/render/TextureCache.h"
#include "engine/widget/Sprite.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/drop/DropEvents.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/guild/GuildCreateView.h"
#include "scenes/game/guild/GuildJoinView.h"
#include "scenes/game/guild/GuildMallView.h"
#include "scenes/game/guild/GuildManageView.h"
#include "scenes/game/guild/GuildNoneView.h"
#include "scenes/game/guild/GuildNoticeView.h"
#include "scenes/game/guild/GuildQuestionView.h"
#include "scenes/game/guild/GuildRankView.h"
#include "scenes/game/guild/GuildTreeView.h"
#include "scenes/game/guild/GuildView.h"
#include "scenes/game/inventory/ItemInfoView.h"
#include "scenes/game/warrior/WarriorInfoView.h"
#include "utils/Lang.h"

namespace {

// Popups lie above sub-screens, so an item or a hero opened from the mall is drawn over it.
constexpr int kZSubViews = 1, kZUpperPopups = 2;
constexpr float kBackgroundScale = 2;

}  // namespace

void Guild::preloadPictures() {
    preloadLayoutPictures({GuildView::kLayout, GuildView::kCellLayout, GuildNoneView::kLayout});
    std::vector<std::string> cards;
    // The card pictures are named by the model's function list and not by a layout, so their paths
    // are gathered here and decoded as plain images.
    for (guild::GuildFunc* func : ArrayOf<guild::GuildFunc>(models()->getGuildModel()->getGuildFuncList()))
        cards.push_back(func->getIconPath());
    engine::TextureCache::shared()->preloadImages(cards);
}

bool Guild::init() {
    if (!DLayer::init()) return false;
    // Which page shows waits for the guild's reply; both pages' pictures decode meanwhile.
    preloadPictures();
    auto* background = engine::Sprite::create("ui/common/bg_stage.jpg");
    // A background that cannot be made is left out; the screen still opens without it.
    if (background) {
        background->setScale(kBackgroundScale);
        // Anchored at its corner, the doubled picture grows from the layer's origin and not around
        // its own centre.
        background->setAnchorPoint({0, 0});
        addChild(background);
    }
    m_model = models()->getGuildModel();
    return true;
}

void Guild::onEnter() {
    DLayer::onEnter();
    // The observers stand before the sync is sent, so its answer cannot pass unheard.
    observe(m_model, kGuildGet, &Guild::updateView);
    observe(m_model, kGuildQuit, &Guild::updateViewAfterQuiting);
    observe(m_model, kGuildErrorNoGuild, &Guild::showNoGuildError);
    m_model->syncFromServer();
}

// Guild ID 0 means that the player has no guild. The page that no longer fits is taken away before
// the other opens.
void Guild::updateView() {
    const unsigned guildId = m_model->getSelfInfo()->getGuildID();
    if (guildId) {
        if (GuildNoneView* none = m_none.kept()) none->removeFromParent();
        m_home.open([this](GuildView& home) {
            home.setDelegate(this);
            // This runs on each kGuildGet, so the page may already be on screen and must not be
            // added a second time.
            if (!home.getParent()) addChild(&home);
        });
    } else {
        if (GuildView* home = m_home.kept()) home->removeFromParent();
        m_none.open([this](GuildNoneView& none) {
            none.setDelegate(this);
            if (!none.getParent()) addChild(&none);
        });
    }
    // Sub-screens close only when the guild itself changes. From 0, a reply with guild 12 stores
    // 12 and closes them; the next reply with 12 returns here and leaves an open sub-screen alone.
    if (guildId == m_shownGuildId) return;
    m_shownGuildId = guildId;
    if (hasChildren()) closeChildren();
}

// Takes the pages away without opening the one for a player without a guild: updateView does that.
// m_shownGuildId stays as it was, so an ID of 0 then still counts as a change and closes whatever
// sub-screens remain.
void Guild::updateViewAfterQuiting() {
    if (GuildManageView* manage = m_manage.kept()) manage->removeFromParent();
    if (GuildView* home = m_home.kept()) home->removeFromParent();
}

void Guild::showNoGuildError() { BaseTips::sharedTips()->alert(localText("GuildErrorNoGuild")); }

// The home page shows its figures anew as a sub-screen closes, by whatever route.
void Guild::showSubView(engine::Node* view) {
    // A view that is already open is left as it is, so a second tap registers no second closing
    // callback.
    if (isChildOpen(view)) return;
    if (auto* closing = dynamic_cast<Observing*>(view))
        closing->whenClosed([guild = WeakRef<Guild>(this)] {
            if (guild) guild->refreshHome();
        });
    openChild(view, {.zOrder = kZSubViews, .alone = false});
}

// A sub-screen made anew on each opening, or refused by name when it cannot be built.
template <class View>
void Guild::showNewSubView(View* view) {
    // The name comes from the template argument, because a null view has no object whose type
    // could be asked.
    if (!view) return logRefusedView(typeid(View));
    view->setDelegate(this);
    showSubView(view);
}

void Guild::closeSubViews() { closeChildren(); }

void Guild::refreshHome() {
    // updateView removes the home page before it closes the sub-screens, so their closing
    // callbacks can find it gone or no longer running.
    if (GuildView* home = m_home.kept(); home && home->isRunning()) home->updateViewWithDurOfPB(0);
}

void Guild::willShowRankView() {
    m_rank.open([this](GuildRankView& rank) {
        rank.setDelegate(this);
        showSubView(&rank);
    });
}

void Guild::willShowManageView() {
    m_manage.open([this](GuildManageView& manage) {
        manage.setDelegate(this);
        showSubView(&manage);
    });
}

void Guild::willShowTreeView() { showNewSubView(GuildTreeView::create()); }
void Guild::willShowMallView() { showNewSubView(GuildMallView::create()); }
void Guild::willShowQuestionView() { showNewSubView(GuildQuestionView::create()); }

// The notice is given no delegate, so it cannot pass through showNewSubView, which sets one.
void Guild::willShowNoticeView() {
    GuildNoticeView* notice = GuildNoticeView::create();
    if (!notice) return logRefusedView(typeid(GuildNoticeView));
    showSubView(notice);
}

void Guild::willJoinGuild() {
    m_join.open([this](GuildJoinView& join) {
        join.setDelegate(this);
        showSubView(&join);
    });
}

void Guild::willCreateGuild() {
    m_create.open([this](GuildCreateView& create) {
        create.setDelegate(this);
        showSubView(&create);
    });
}

// Nothing is sent unless the VIP level and then the points suffice. The points are measured
// against the same cost() that the dialog displays.
void Guild::createGuildWithName(const std::string& name) {
    if (!prompts::hasVipLevel(configUInt("GUILD_CREATE_CONDITION_VIPLV"))) return;
    if (!prompts::hasPoints(GuildCreateView::cost())) return;
    httpClient()->guildCreate(name, {this, &Guild::onCreated});
}

void Guild::onCreated(JsonView, JsonView reply) {
    // The reply may come after the screen was left. After a failure the dialog stays open.
    if (!succeeded(reply) || !isRunning()) return;
    if (GuildNoneView* none = m_none.kept()) none->removeFromParent();
    closeGuildCreateView();
}

namespace {

template <class View>
void removeKept(Guild* guild, const SubView<View>& kept) {
    guild->closeChild(kept.kept());
}

}  // namespace

void Guild::closeGuildCreateView() { removeKept(this, m_create); }
// Closes m_join, the guild list. GuildSearchViewDelegate has a method of the same name for the
// search popup, which is another view.
void Guild::closeGuildSearchView() { removeKept(this, m_join); }
void Guild::willCloseRankView() { removeKept(this, m_rank); }
void Guild::willCloseManageView() { removeKept(this, m_manage); }

void Guild::willCloseQuestionView(unsigned sequence) {
    // Posted before the sub-screens close; 0 posts nothing.
    if (sequence) globalEvents()->postNotification(kShowDrops, engine::Integer::create(int(sequence)));
    closeSubViews();
}

void Guild::willCloseTreeView() { closeSubViews(); }
void Guild::willCloseStoreView() { closeSubViews(); }

void Guild::openUpperPopup(engine::Node* node) {
    // Views hand in their own popups through the host interface; a null one is ignored.
    if (!node) return;
    openChild(node, {.zOrder = kZUpperPopups});
}

void Guild::showItemInfoView(item::ItemInfo* item) {
    m_itemInfo.open([this, item](ItemInfoView& view) {
        view.setDelegate(this);
        view.setItemInfo(item);
        openUpperPopup(&view);
    });
}

void Guild::closeInfoView(InventoryType type) {
    // The inherited handling runs first, then the item popup closes.
    GuildMallViewDelegate::closeInfoView(type);
    removeKept(this, m_itemInfo);
}

// The popup gets no delegate here; it is opened with kTypeCloseOnly.
void Guild::showWarriorInfoView(warrior::WarriorBaseInfo* hero) {
    m_warriorInfo.open(
        [this, hero](WarriorInfoView& view) {
            view.setWarrior(hero);
            openUpperPopup(&view);
        },
        WarriorInfoView::kTypeCloseOnly);
}
