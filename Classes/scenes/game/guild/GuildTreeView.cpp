/*
 * Shows one of two donation trees as a list of levels and sends donations to it. m_type decides
 * which tree, notice, remaining count and buttons are shown, so setType refreshes them all. Model
 * events lead to updateView, updateTree or updateNotice, and the list reads its rows back through
 * fillCell. A donation goes from donate to the server; its reply plays a gain effect if there is
 * one, and the view is refreshed when that effect completes.
 */
#include "scenes/game/guild/GuildTreeView.h"

#include <cmath>

#include <fmt/format.h>

#include "armature/Animation.h"
#include "armature/Armature.h"
#include "components/BaseTips.h"
#include "components/gui/DButton.h"
#include "engine/widget/BitmapLabel.h"
#include "engine/widget/MenuItem.h"
#include "model/DataManager.h"
#include "model/Prompts.h"
#include "model/config/ConfigModel.h"
#include "model/guild/GuildEvents.h"
#include "model/guild/GuildModel.h"
#include "model/item/ItemModel.h"
#include "model/user/UserModel.h"
#include "network/HttpClient.h"
#include "scenes/game/guild/GuildHead.h"
#include "utils/Lang.h"

using namespace guild;

namespace {

constexpr engine::Size kRowSize{640, 105};
constexpr int kTagOne = 0, kTagTen = 1, kTagCoins = 2;
constexpr unsigned kRequestOverlord = 1, kRequestChivalry = 2;
// Coin amounts are shown in units of 10000 with the remainder dropped: 250000 reads 25 and 19999
// reads 1. Requests still carry the full amount.
constexpr std::uint64_t kCoinUnit = 10000;

}  // namespace

void GuildTreeCell::bind(LayoutBinder& layout) {
    layout.member("guild_level", m_pLevel);
    layout.member("guild_name", m_pName);
    layout.member("guild_knighthood", m_pKnighthood);
    layout.member("guild_enabled", m_pEnabled);
    layout.member("m_pNodeActive", m_pNodeActive);
    layout.member("m_pNodeRequire", m_pNodeRequire);
}

void GuildTreeCell::setData(engine::Object* row) {
    auto* skill = dynamic_cast<GuildTreeSkill*>(row);
    if (!skill) return;
    m_skill = skill;
    m_pLevel->setString(fmt::format("{}", skill->level));
    m_pName->setString(skill->text);
    const std::string title = models()->getGuildModel()->GetKnighthoodNameByLevel(skill->knighthood);
    m_pKnighthood->setString(title.empty() ? "--" : title);
}

// Reads m_skill, so setData has to come first. A level is active when the tree has reached it and
// the member's knighthood is 0 or at least the one required: for a requirement of 3, level 2 shows
// the requirement node and level 3 the active one.
void GuildTreeCell::setEnabled(bool enabled) {
    m_pEnabled->setVisible(enabled);
    const unsigned knighthood = models()->getGuildModel()->getSelfInfo()->getKnighthoodLevel();
    const bool active = m_skill && enabled && (knighthood == 0 || knighthood >= m_skill->knighthood);
    m_pNodeActive->setVisible(active);
    m_pNodeRequire->setVisible(!active);
}

std::vector<std::string> GuildTreeView::layoutsAhead() const {
    return {"ui/ccb/guild/guildTree", "ui/ccb/guild/guildTreeCell"};
}

bool GuildTreeView::init() {
    if (!DLayer::init() || !addLayout("ui/ccb/guild/guildTree")) return false;
    m_model = models()->getGuildModel();
    m_pChivalry->setTag(kChivalry);
    m_pOverlord->setTag(kOverlord);
    const std::pair<DButton*, int> buttons[] = {{m_pItem1, kTagOne}, {m_pItem10, kTagTen}, {m_pEnter, kTagCoins}};
    // The three buttons share donate; the tag is captured by value, so each callback keeps its own
    // after the loop ends.
    for (auto [button, tag] : buttons) {
        button->getButton()->setCallback({this, [this, tag] { donate(tag); }});
    }
    m_table = ListView<GuildTreeCell>::addTo(m_pContainer, kRowSize, "ui/ccb/guild/guildTreeCell",
                                             {this, &GuildTreeView::fillCell});
    m_table->setVerticalFillOrder(engine::kFillBottomUp);
    // Comes last because it refreshes the tree and the notice, which need the model, the bound
    // labels and the table.
    setType(kChivalry);
    return true;
}

void GuildTreeView::bind(LayoutBinder& layout) {
    layout.member("guild_head", m_head);
    layout.member("m_pContainer", m_pContainer);
    layout.member("guild_chivalry", m_pChivalry);
    layout.member("guild_overlord", m_pOverlord);
    layout.member("guild_items", m_pItems);
    layout.member("guild_coins", m_pCoins);
    layout.member("guild_item1", m_pItem1);
    layout.member("guild_item10", m_pItem10);
    layout.member("guild_enter", m_pEnter);
    layout.member("guild_rest", m_pRest);
    layout.member("guild_chivalry_level", m_pChivalryLevel);
    layout.member("guild_overlord_level", m_pOverlordLevel);
    layout.member("guild_coins_count", m_pCoinsCount);
    layout.member("guild_items_rest", m_pItemsRest);
    layout.member("guild_times_rest", m_pTimesRest);
    layout.menu("callBackType", {this, [this](engine::MenuItem* sender) { setType(sender->getTag()); }});
    layout.menu("callBackCancel", {this, [this] {
                                       if (m_delegate) m_delegate->willCloseTreeView();
                                   }});
}

void GuildTreeView::onEnter() {
    DLayer::onEnter();
    observe(m_model, kGuildGet, &GuildTreeView::updateView, Refresh::now);
    observe(m_model, kGuildTree, &GuildTreeView::updateTree);
    observe(m_model, kGuildGetNotice, &GuildTreeView::updateNotice);
}

void GuildTreeView::onExit() {
    // The next entry then fills the experience bar at once instead of moving it from the old
    // value.
    m_filled = false;
    DLayer::onExit();
}

void GuildTreeView::setType(int type) {
    // Any value other than kOverlord falls back to chivalry, so m_type is always one of the two.
    m_type = type == kOverlord ? kOverlord : kChivalry;
    const bool overlord = m_type == kOverlord;
    m_pItems->setVisible(!overlord);
    m_pCoins->setVisible(overlord);
    if (overlord) {
        m_pChivalry->unselected();
        m_pOverlord->selected();
    } else {
        m_pChivalry->selected();
        m_pOverlord->unselected();
    }
    updateTree();
    updateNotice();
}

// A missing tree counts as level 0, which leaves every row disabled in fillCell.
unsigned GuildTreeView::levelOfShownTree() const {
    GuildTree* tree = m_type == kOverlord ? m_model->getTreeOverlord() : m_model->getTreeChivalry();
    return tree ? tree->getLevel() : 0;
}

unsigned GuildTreeView::maxLevelOfShownTree() const {
    return m_type == kOverlord ? m_model->getMaxLevelOverlord() : m_model->getMaxLevelChivalry();
}

void GuildTreeView::updateTree() {
    GuildUser* self = m_model->getSelfInfo();
    const bool overlord = m_type == kOverlord;
    GuildTree* tree = overlord ? m_model->getTreeOverlord() : m_model->getTreeChivalry();
    // Signed on purpose: if the count done exceeds the configured limit, say 12 of 10, the result
    // is -2 and is shown as 0 below, where an unsigned difference would wrap.
    const int left = overlord ? configInt("GUILD_MAX_OVERLORD_COUNT") - int(self->getOverlord())
                              : configInt("GUILD_MAX_CHIVALRY_COUNT") - int(self->getChivalry());
    if (!overlord)
        m_pItemsRest->setString(fmt::format("{}", models()->getItemModel()->getItemNum(configUInt("ITEM_GUILD"))));
    const unsigned level = levelOfShownTree(), top = maxLevelOfShownTree();
    // A tree that is missing or already at its top level has no next level to fill, so dashes
    // stand in for the rest.
    if (tree && level < top) {
        const std::uint64_t rest = tree->getItemCountRest();
        m_pRest->setString(fmt::format("{}", overlord ? rest / kCoinUnit : rest));
    } else {
        m_pRest->setString("--");
    }
    m_pTimesRest->setString(fmt::format("{}", std::max(left, 0)));
    m_pCoinsCount->setString(fmt::format("{}", self->getCoinsNeeded() / kCoinUnit));
    // Both levels are written whichever tree is shown, since both labels are set on each refresh.
    GuildTree* chivalry = m_model->getTreeChivalry();
    GuildTree* overlordTree = m_model->getTreeOverlord();
    m_pChivalryLevel->setString(fmt::format("{}", chivalry ? chivalry->getLevel() : 0));
    m_pOverlordLevel->setString(fmt::format("{}", overlordTree ? overlordTree->getLevel() : 0));

    // One row for each level the tree can reach, not just those reached.
    m_table->setCount(top);
    const float height = m_pContainer->getContentSize().height;
    const float rowHeight = kRowSize.height;
    engine::Point offset{0, 0};
    // Scrolls to the current level. In the middle, level - 2 rows are skipped: level 5 gives -105
    // * 3 = -315. Levels 0 to 2 of a longer tree stay at 0. For the last two levels the list stops
    // at its end: level 9 of 10 in a container 500 high gives -(1050 - 500) = -550. The int casts
    // keep top - 2 from wrapping when top is below 2.
    if (int(level) > int(top) - 2) {
        offset.y = -(std::trunc(float(top) * rowHeight) - height);
    } else if (level > 2) {
        offset.y = -rowHeight * float(level - 2);
    }
    m_table->setContentOffset(offset);
}

void GuildTreeView::updateView() {
    GuildInfo* guild = m_model->getGuildInfo();
    GuildUser* self = m_model->getSelfInfo();
    m_head->setName(guild->getName());
    m_head->setLevel(guild->getLevel());
    // The first fill after entering has duration 0; later ones move the bar over 0.2.
    m_head->setGuildExp(guild->getContributionLevel(), guild->getContributionNext(), m_filled ? 0.2f : 0);
    m_filled = true;
    m_head->setUserExp(self->getNextExp());
    m_head->setKnighthood(self->getKnighthoodName());
    updateTree();
}

void GuildTreeView::updateNotice() {
    m_head->setNotice(
        m_model->getGuildNoticeByType(m_type == kOverlord ? GuildNoticeTypeOverlord : GuildNoticeTypeChivalry));
}

void GuildTreeView::fillCell(GuildTreeCell* cell, unsigned index) {
    // Rows count from 0 and levels from 1, so row 0 asks for level 1. With the tree at level 3,
    // rows 0 to 2 are enabled, which are levels 1 to 3.
    cell->setData(m_model->getTreeSkillByLevelAndType(index + 1, unsigned(m_type)));
    cell->setEnabled(index < levelOfShownTree());
}

// Coins go to the overlord tree at the price the model names; the two item buttons go to the
// chivalry tree with a count. Each check that fails ends the call before a request is sent.
void GuildTreeView::donate(int tag) {
    GuildUser* self = m_model->getSelfInfo();
    if (tag == kTagCoins) {
        const unsigned price = self->getCoinsNeeded();
        // A price of 0 means there is nothing to pay for now: the alert names the donations
        // already made.
        if (!price) return BaseTips::sharedTips()->alert(localText("GuildTimesError", self->getOverlord()));
        if (!prompts::hasCoins(price)) return;
        return httpClient()->guildUpgradeTree(kRequestOverlord, price, {this, &GuildTreeView::callBackUpgrade});
    }
    if (tag != kTagOne && tag != kTagTen) return BaseTips::sharedTips()->alert(localText("GuildTimesError", 0u));
    const unsigned most = configUInt("GUILD_MAX_CHIVALRY_COUNT"), done = self->getChivalry();
    // Checked before the subtraction below, which would wrap if done were above most.
    if (done >= most) return BaseTips::sharedTips()->alert(localText("GuildTimesError", done));
    // The request is trimmed to what the limit and then the stock allow: with a limit of 20, 15
    // done and 3 items held, the button for ten gives min(10, 5) = 5 and then 3.
    unsigned count = std::min(tag == kTagOne ? 1u : 10u, most - done);
    const unsigned item = configUInt("ITEM_GUILD");
    if (!prompts::hasItems(item)) return;
    count = std::min(count, models()->getItemModel()->getItemNum(item));
    httpClient()->guildUpgradeTree(kRequestChivalry, count, {this, &GuildTreeView::callBackUpgrade});
}

void GuildTreeView::callBackUpgrade(JsonView, JsonView reply) {
    // A reply that comes after the view has left the stage is dropped, so no effect is started on
    // it.
    if (!succeeded(reply) || !isRunning()) return;
    sp::Armature* armature = GuildExpEffect::getArmature(int(m_model->getGuildInfo()->getContributionAdded()),
                                                         int(m_model->getSelfInfo()->getContributionAdded()));
    // Without an effect the refresh happens now; with one it waits for callBackShowExp.
    if (!armature) return updateView();
    // An effect still playing from an earlier donation is taken off first, so that only the newest
    // is on screen.
    if (m_gain) m_gain->removeFromParent();
    m_gain = armature;
    armature->getAnimation()->addObserver({this, &GuildTreeView::callBackShowExp}, sp::COMPLETE);
    addChild(armature);
}

void GuildTreeView::callBackShowExp() {
    if (m_gain) m_gain->removeFromParent();
    m_gain.reset();
    updateView();
}
