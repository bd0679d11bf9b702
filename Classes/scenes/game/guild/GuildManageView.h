/*
 * Declares the guild management page, its member list and the choice of a successor, with the
 * delegate interfaces that join them. Calls travel upwards: a cell tells GuildManageTable, the
 * table tells GuildManageView, and that one its own delegate. The demise view reports to
 * GuildManageView in the same way. Delegates are held by WeakRef and children by RefPtr, so no
 * child keeps its owner alive, and each call upwards has to allow for a delegate that is gone.
 */
#pragma once

#include "components/DLayer.h"
#include "components/DPopup.h"
#include "components/ListView.h"
#include "components/SubView.h"
#include "scenes/game/guild/GuildDelegates.h"
#include "utils/JsonView.h"

class DButton;
class DTabView;
class GuildDemiseView;
class GuildModel;
namespace engine {
class BitmapLabel;
}
namespace guild {
class GuildUserBasics;
}

// The table's way to the page that holds it. The protected destructor, as in the other two
// interfaces here, keeps callers from deleting an implementer through it.
class GuildManageTableDelegate {
public:
    virtual void willShowDemiseView() = 0;

protected:
    virtual ~GuildManageTableDelegate() = default;
};

// GuildManageView implements both: demiseToUser sends the request, and the page itself calls
// closeGuildDemiseView once that request has succeeded.
class GuildDemiseViewDelegate {
public:
    virtual void closeGuildDemiseView() = 0;
    virtual void demiseToUser(unsigned userId) = 0;

protected:
    virtual ~GuildDemiseViewDelegate() = default;
};

// What a row's panel can ask for. The ids and positions come from the cell; the checks, questions
// and requests are the table's.
class GuildManageCellDelegate {
public:
    virtual void willChangePosition(unsigned userId, unsigned position) = 0;
    virtual void willReplaceBoss() = 0;
    virtual void willQuitGuild() = 0;
    virtual void willDemise() = 0;
    virtual void willDissolve() = 0;
    virtual void willShowDetails(unsigned userId) = 0;
    virtual void willSendMessage(unsigned userId) = 0;

protected:
    virtual ~GuildManageCellDelegate() = default;
};

// Which of the seven action panels a member's opened row shows, by the viewer's position and the row's.
enum GuildManageType {
    // Starts at 1 because 0 in GuildManageCell::m_type means no panel chosen yet; value n belongs
    // to m_panels[n - 1], so the order is part of the meaning.
    kPresident2Self = 1,
    kPresident2Assistant,
    kPresident2Member,
    kAssistant2Self,
    kAssistant2President,
    kAssistant2Member,
    kAssistant2Assistant,
};
GuildManageType guildManageType(unsigned viewer, unsigned row, bool self);

// A member: position mark, title, level, how long away; opened, the actions that the viewer may take on him.
class GuildManageCell : public ListCell {
public:
    void setDelegate(GuildManageCellDelegate* delegate) { m_delegate = delegate; }
    // Expects a member that is not null; the cell keeps a reference to it until the next call.
    void setData(guild::GuildUserBasics* member);
    // Takes 1 to 7; a new value outside that range hides all the panels.
    void setType(int type);
    void setExpand(bool expanded);
    engine::MenuItem* getSelectButton() const { return m_pSelectButton; }

private:
    void bind(LayoutBinder& layout) override;
    // Zero until setData has given the cell a member.
    unsigned userId() const;

    WeakRef<GuildManageCellDelegate> m_delegate;
    RefPtr<guild::GuildUserBasics> m_member;
    int m_type = 0;
    RefPtr<engine::Node> m_pContainer, m_pExpand, m_pPresident, m_pAssistant, m_panels[7];
    RefPtr<engine::Node> m_pNotInBoss, m_pInBoss, m_pNotOpenBoss;
    RefPtr<engine::Label> m_pName, m_pKnighthood, m_pLastLogin;
    RefPtr<engine::BitmapLabel> m_pContribution;
    RefPtr<engine::MenuItem> m_pSelectButton;
    RefPtr<DButton> m_pDissolve;
};

// The members, president first, then assistants and members by level.
class GuildManageTable : public DLayer, public GuildManageCellDelegate, public DPopupDelegate {
public:
    static GuildManageTable* create(engine::Size size) { return engine::make<GuildManageTable>(size); }
    bool init(engine::Size size);
    void onEnter() override;

    void setDelegate(GuildManageTableDelegate* delegate) { m_delegate = delegate; }
    void updateView();

    void willChangePosition(unsigned userId, unsigned position) override;
    void willReplaceBoss() override;
    void willQuitGuild() override;
    void willDemise() override;
    void willDissolve() override;
    void willShowDetails(unsigned userId) override;
    void willSendMessage(unsigned userId) override;
    void onPopupClose(DPopup* popup) override;

private:
    void fillCell(GuildManageCell* cell, unsigned index);
    void onTouch(GuildManageCell* cell);
    void guildGet(float);
    void onPositionChanged(JsonView args, JsonView reply);

    WeakRef<GuildManageTableDelegate> m_delegate;
    GuildModel* m_model = nullptr;
    RefPtr<ListView<GuildManageCell>> m_table;
    // A sorted copy of the model's list; a row's index is a position in this one, not in the
    // model's.
    ArrayOf<guild::GuildUserBasics> m_members;
    // Index of the open row, -1 when all are closed. It marks a place, not a member, so it is
    // reset after a change of position.
    int m_expanded = -1;
};

// The player's choice of successor, from the members by level.
class GuildDemiseCell : public ListCell {
public:
    void setData(guild::GuildUserBasics* member);
    void setSelected(bool selected);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<guild::GuildUserBasics> m_member;
    RefPtr<engine::BitmapLabel> m_pLevel;
    RefPtr<engine::Label> m_pKnighthood, m_pName;
    RefPtr<DButton> m_pSelected;
};

class GuildDemiseView : public DLayer, public LayoutOwner {
public:
    static GuildDemiseView* create() { return engine::make<GuildDemiseView>(); }
    bool init();
    void onEnter() override;

    void setDelegate(GuildDemiseViewDelegate* delegate) { m_delegate = delegate; }
    void updateView();

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(GuildDemiseCell* cell, unsigned index);
    void onTap(GuildDemiseCell* cell, unsigned index);
    void callBackEnter();

    WeakRef<GuildDemiseViewDelegate> m_delegate;
    GuildModel* m_model = nullptr;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<ListView<GuildDemiseCell>> m_table;
    ArrayOf<guild::GuildUserBasics> m_candidates;
    // The successor is kept by id, so that a re-sort of the list cannot hand the guild to someone else.
    unsigned m_selectedUser = 0;
};

// The guild's management: its members, its log and the applications to it, in three tabs.
class GuildManageView : public DLayer,
                        public LayoutOwner,
                        public GuildManageTableDelegate,
                        public GuildDemiseViewDelegate {
public:
    static GuildManageView* create() { return engine::make<GuildManageView>(); }
    bool init();
    void onEnter() override;
    std::vector<std::string> layoutsAhead() const override;

    void setDelegate(GuildManageViewDelegate* delegate) { m_delegate = delegate; }
    void updateView();
    void willShowDemiseView() override;
    void demiseToUser(unsigned userId) override;
    void closeGuildDemiseView() override;

private:
    void bind(LayoutBinder& layout) override;
    void onDemised(JsonView args, JsonView reply);

    WeakRef<GuildManageViewDelegate> m_delegate;
    GuildModel* m_model = nullptr;
    RefPtr<engine::Node> m_pContainer, m_pNodeRequestNum;
    RefPtr<DTabView> m_tabs;
    // Opened by willShowDemiseView and looked up again through kept() for closing.
    SubView<GuildDemiseView> m_demise;
};
