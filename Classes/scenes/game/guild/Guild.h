/*
 * Declares the screen that holds the guild's pages, sub-screens and popups and serves as delegate
 * to those that report back. Views with a SubView member can be reached again by later calls, for
 * closing or refreshing. The tree, mall, question and notice screens have no such member, because
 * they are made anew on each opening and close with the other children.
 */
#pragma once

#include "components/BackKeyInterface.h"
#include "components/DLayer.h"
#include "components/SubView.h"
#include "scenes/game/guild/GuildDelegates.h"
#include "scenes/game/navigation/NavigationDelegate.h"
#include "utils/JsonView.h"

class GuildCreateView;
class GuildJoinView;
class GuildManageView;
class GuildModel;
class GuildNoneView;
class GuildRankView;
class GuildView;
class ItemInfoView;
class WarriorInfoView;

// The guild: the page without a guild or the guild's home page, whichever the player's state calls for, with the
// sub-screens that they open above them and the popups that those open above those, all its children.
class Guild : public DLayer,
              public GuildViewDelegate,
              public GuildNoneViewDelegate,
              public GuildCreateViewDelegate,
              public GuildJoinViewDelegate,
              public GuildRankViewDelegate,
              public GuildManageViewDelegate,
              public GuildQuestionViewDelegate,
              public GuildTreeViewDelegate,
              public GuildMallViewDelegate,
              public BackKeyInterface {
public:
    static Guild* create() { return engine::make<Guild>(); }
    // Starts decoding the pictures of both pages and of the function cards.
    static void preloadPictures();
    bool init();
    void onEnter() override;

    NavigationDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(NavigationDelegate* delegate) { m_delegate = delegate; }

    // Handles kGuildGet, and may run many times while the screen is open.
    void updateView();
    // Handles kGuildQuit; choosing the next page is left to updateView.
    void updateViewAfterQuiting();
    void showNoGuildError();

    void willShowRankView() override;
    void willShowManageView() override;
    void willShowTreeView() override;
    void willShowMallView() override;
    void willShowQuestionView() override;
    void willShowNoticeView() override;
    void willJoinGuild() override;
    void willCreateGuild() override;
    void createGuildWithName(const std::string& name) override;
    void closeGuildCreateView() override;
    void closeGuildSearchView() override;
    void willCloseRankView() override;
    void willCloseManageView() override;
    void willCloseQuestionView(unsigned sequence) override;
    void willCloseTreeView() override;
    void willCloseStoreView() override;
    // One override serves the join, rank and manage delegates, since they share
    // GuildUpperPopupHost as a virtual base.
    void openUpperPopup(engine::Node* node) override;
    void closeInfoView(InventoryType type) override;
    void showItemInfoView(item::ItemInfo* item) override;
    void showWarriorInfoView(warrior::WarriorBaseInfo* hero) override;

private:
    void showSubView(engine::Node* view);
    // The body stands in Guild.cpp, so only that file can use it.
    template <class View>
    void showNewSubView(View* view);
    void closeSubViews();
    void refreshHome();
    void onCreated(JsonView args, JsonView reply);

    // Weak, so this screen does not keep its delegate alive.
    WeakRef<NavigationDelegate> m_delegate;
    // Taken from the shared models in init and not owned; the handlers use it without a check.
    GuildModel* m_model = nullptr;
    SubView<GuildView> m_home;
    SubView<GuildNoneView> m_none;
    SubView<GuildCreateView> m_create;
    SubView<GuildJoinView> m_join;
    SubView<GuildRankView> m_rank;
    SubView<GuildManageView> m_manage;
    SubView<ItemInfoView> m_itemInfo;
    SubView<WarriorInfoView> m_warriorInfo;
    // The guild ID that updateView last handled. It is 0 before the first reply as well as without
    // a guild, so a first reply of 0 closes nothing.
    unsigned m_shownGuildId = 0;
};
