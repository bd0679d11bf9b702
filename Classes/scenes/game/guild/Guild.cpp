#include "scenes/game/guild/Guild.h"

#include <cmath>

#include "components/BaseTips.h"
#include "components/ResourceManager.h"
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

constexpr int kZLayers = 1;
constexpr float kBackgroundScale = 2;

}  // namespace

void Guild::preloadPictures() { preloadLayoutPictures({GuildView::kLayout, GuildNoneView::kLayout}); }

bool Guild::init() {
    if (!DLayer::init()) return false;
    auto* background = engine::Sprite::create("ui/common/bg_stage.jpg");
    if (background) {
        background->setScale(kBackgroundScale);
        background->setAnchorPoint({0, 0});
        addChild(background);
    }
    m_subViews = engine::Node::create();
    addChild(m_subViews, kZLayers);
    m_upperPopups = engine::Node::create();
    addChild(m_upperPopups, kZLayers);
    m_model = models()->getGuildModel();
    return true;
}

void Guild::onEnter() {
    DLayer::onEnter();
    observe(m_model, kGuildGet, &Guild::updateView);
    observe(m_model, kGuildQuit, &Guild::updateViewAfterQuiting);
    observe(m_model, kGuildErrorNoGuild, &Guild::showNoGuildError);
    m_model->syncFromServer();
}

void Guild::updateView() {
    const unsigned guildId = m_model->getSelfInfo()->getGuildID();
    if (guildId) {
        if (!m_home && (m_home = GuildView::create())) m_home->setDelegate(this);
        if (m_none) m_none->removeFromParent();
        if (m_home && !m_home->getParent()) addChild(m_home);
    } else {
        if (!m_none && (m_none = GuildNoneView::create())) m_none->setDelegate(this);
        if (m_home) m_home->removeFromParent();
        if (m_none && !m_none->getParent()) addChild(m_none);
    }
    if (guildId == m_shownGuildId) return;
    m_shownGuildId = guildId;
    m_upperPopups->removeAllChildren();
    if (!m_subViews->getChildren().empty()) closeSubViews();
}

void Guild::updateViewAfterQuiting() {
    if (m_manage) m_manage->removeFromParent();
    if (m_home) m_home->removeFromParent();
}

void Guild::showNoGuildError() { BaseTips::sharedTips()->alert(localText("GuildErrorNoGuild")); }

void Guild::showSubView(engine::Node* view) {
    if (view && !view->getParent()) m_subViews->addChild(view);
}

void Guild::closeSubViews() {
    m_subViews->removeAllChildren();
    if (m_home && m_home->isRunning()) m_home->updateViewWithDurOfPB(0);
}

void Guild::willShowRankView() {
    if (!m_rank && (m_rank = GuildRankView::create())) m_rank->setDelegate(this);
    showSubView(m_rank);
}

void Guild::willShowManageView() {
    if (!m_manage && (m_manage = GuildManageView::create())) m_manage->setDelegate(this);
    showSubView(m_manage);
}

void Guild::willShowTreeView() {
    if (GuildTreeView* view = GuildTreeView::create()) {
        view->setDelegate(this);
        showSubView(view);
    }
}

void Guild::willShowMallView() {
    if (GuildMallView* view = GuildMallView::create()) {
        view->setDelegate(this);
        showSubView(view);
    }
}

void Guild::willShowQuestionView() {
    if (GuildQuestionView* view = GuildQuestionView::create()) {
        view->setDelegate(this);
        showSubView(view);
    }
}

void Guild::willShowNoticeView() { showSubView(GuildNoticeView::create()); }

void Guild::willJoinGuild() {
    if (!m_join && (m_join = GuildJoinView::create())) m_join->setDelegate(this);
    showSubView(m_join);
}

void Guild::willCreateGuild() {
    if (!m_create && (m_create = GuildCreateView::create())) m_create->setDelegate(this);
    showSubView(m_create);
}

void Guild::createGuildWithName(const std::string& name) {
    if (!prompts::hasVipLevel(configUInt("GUILD_CREATE_CONDITION_VIPLV"))) return;
    if (!prompts::hasPoints(GuildCreateView::cost())) return;
    httpClient()->guildCreate(name, {this, &Guild::onCreated});
}

void Guild::onCreated(JsonView, JsonView reply) {
    if (!succeeded(reply) || !isRunning()) return;
    if (m_none) m_none->removeFromParent();
    if (m_create) m_create->removeFromParent();
}

void Guild::closeGuildCreateView() {
    if (m_create) m_create->removeFromParent();
}

void Guild::closeGuildSearchView() {
    if (m_join) m_join->removeFromParent();
}

void Guild::willCloseRankView() {
    if (m_rank) m_rank->removeFromParent();
}

void Guild::willCloseManageView() {
    if (m_manage) m_manage->removeFromParent();
}

void Guild::willCloseQuestionView(unsigned sequence) {
    if (sequence) globalEvents()->postNotification(kShowDrops, engine::Integer::create(int(sequence)));
    closeSubViews();
}

void Guild::willCloseTreeView() { closeSubViews(); }
void Guild::willCloseStoreView() { closeSubViews(); }

void Guild::openUpperPopup(engine::Node* node) {
    m_upperPopups->removeAllChildren();
    if (node) m_upperPopups->addChild(node);
}

void Guild::showItemInfoView(item::ItemInfo* item) {
    m_upperPopups->removeAllChildren();
    if (!m_itemInfo && !(m_itemInfo = ItemInfoView::create())) return;
    m_itemInfo->setDelegate(this);
    m_itemInfo->setItemInfo(item);
    m_upperPopups->addChild(m_itemInfo);
}

void Guild::closeInfoView(InventoryType type) {
    GuildMallViewDelegate::closeInfoView(type);
    if (m_itemInfo) m_itemInfo->removeFromParent();
}

void Guild::showWarriorInfoView(warrior::WarriorBaseInfo* hero) {
    m_upperPopups->removeAllChildren();
    if (!m_warriorInfo && !(m_warriorInfo = WarriorInfoView::create(WarriorInfoView::kWarriorInfoCloseOnly))) return;
    m_warriorInfo->setWarrior(hero);
    m_upperPopups->addChild(m_warriorInfo);
}

void Guild::onBackKey() {
    if (!m_upperPopups->getChildren().empty()) return m_upperPopups->removeAllChildren();
    if (!m_subViews->getChildren().empty()) return closeSubViews();
    BackKeyInterface::onBackKey();
}
