#pragma once

#include <string>

#include "model/item/InventoryDelegate.h"

namespace engine {
class Node;
}
namespace warrior {
class WarriorBaseInfo;
}

// The ways by which the guild's pages and sub-screens ask the guild screen to open and close them.

class GuildViewDelegate {
public:
    virtual void willShowRankView() = 0;
    virtual void willShowManageView() = 0;
    virtual void willShowTreeView() = 0;
    virtual void willShowMallView() = 0;
    virtual void willShowQuestionView() = 0;
    virtual void willShowNoticeView() = 0;

protected:
    virtual ~GuildViewDelegate() = default;
};

class GuildNoneViewDelegate {
public:
    virtual void willJoinGuild() = 0;
    virtual void willCreateGuild() = 0;

protected:
    virtual ~GuildNoneViewDelegate() = default;
};

class GuildCreateViewDelegate {
public:
    virtual void createGuildWithName(const std::string& name) = 0;
    virtual void closeGuildCreateView() = 0;

protected:
    virtual ~GuildCreateViewDelegate() = default;
};

// Over a sub-screen: the details, the search, an item or a hero.
class GuildUpperPopupHost {
public:
    virtual void openUpperPopup(engine::Node* node) = 0;

protected:
    virtual ~GuildUpperPopupHost() = default;
};

class GuildJoinViewDelegate : public virtual GuildUpperPopupHost {
public:
    // Closes the guild list.
    virtual void closeGuildSearchView() = 0;
};

class GuildRankViewDelegate : public virtual GuildUpperPopupHost {
public:
    virtual void willCloseRankView() = 0;
};

class GuildManageViewDelegate : public virtual GuildUpperPopupHost {
public:
    virtual void willCloseManageView() = 0;
};

class GuildQuestionViewDelegate {
public:
    // A sequence other than 0 names the award still to show.
    virtual void willCloseQuestionView(unsigned sequence) = 0;

protected:
    virtual ~GuildQuestionViewDelegate() = default;
};

class GuildTreeViewDelegate {
public:
    virtual void willCloseTreeView() = 0;

protected:
    virtual ~GuildTreeViewDelegate() = default;
};

class GuildMallViewDelegate : public InventoryDelegate {
public:
    virtual void willCloseStoreView() = 0;
    virtual void showItemInfoView(item::ItemInfo* item) = 0;
    virtual void showWarriorInfoView(warrior::WarriorBaseInfo* hero) = 0;
};

class GuildJoinCellDelegate {
public:
    // `act` 1 applies, 2 withdraws the application.
    virtual void willApplyForTheGuild(unsigned guildId, unsigned act) = 0;
    virtual void willShowGuildDetails(unsigned guildId, unsigned rank) = 0;

protected:
    virtual ~GuildJoinCellDelegate() = default;
};

class GuildSearchViewDelegate {
public:
    virtual void searchGuildWithName(const std::string& name) = 0;
    // Closes the search popup.
    virtual void closeGuildSearchView() = 0;

protected:
    virtual ~GuildSearchViewDelegate() = default;
};

class GuildDetailsViewDelegate {
public:
    virtual void closeGuildDetailsView() = 0;

protected:
    virtual ~GuildDetailsViewDelegate() = default;
};
