/*
 * Declares the fight popup with its rows, and the guild list from which the free rows are filled.
 * Each popup hands control to the other through KingTombDelegate, closing itself first, and the
 * picks travel between them in KingTombModel. Inside a popup, rows and cells report taps to their
 * owner by a weak reference. Both popups need setDelegate after creation for the hand-over to
 * happen, and the fight popup also needs setData to choose its slot.
 */
#pragma once

#include <array>

#include "components/DPopup.h"
#include "components/ListView.h"
#include "scenes/game/kingTomb/KingTombDelegate.h"

class KingTombModel;
class UIAnimate;
namespace engine {
class MenuItemImage;
}
namespace guild {
class GuildUserBasics;
}
namespace kingTomb {
class userData;
}

class KingTombfightCellDelegate {
public:
    virtual ~KingTombfightCellDelegate() = default;
    // The position is the row's index, which is also the key of the pick in the model.
    virtual void addAttack(unsigned position) = 0;
};

// One row of the fight popup: an attacker (the player or a guild mate) and a defender.
class KingTombfightCell : public engine::Node, public LayoutOwner {
public:
    KingTombfightCellDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(KingTombfightCellDelegate* delegate) { m_delegate = delegate; }
    unsigned getIndex() const { return m_index; }
    void setIndex(unsigned index) { m_index = index; }

    // Null makes the row free to take; changeable counts only when there is a user.
    void setAttackData(kingTomb::userData* user, bool changeable);
    // A row that no attacker may take, or a free one.
    void isActivate(bool enable);
    // Used for row 0, which belongs to the player until the battle's recorded attackers replace
    // it.
    void setMyData();
    void setEnemyData(kingTomb::userData* user);
    // Shows or hides the attacker's marker for the next fight; enemyIsFight does the same for the
    // defender.
    void attackIsFight(bool next);
    void enemyIsFight(bool next);

private:
    void bind(LayoutBinder& layout) override;

    WeakRef<KingTombfightCellDelegate> m_delegate;
    unsigned m_index = 0;
    RefPtr<engine::Label> m_pNameTf, m_pLvTF, m_pNameEnemyTf, m_pLvEnemyTF;
    RefPtr<engine::Node> m_pContainer, m_pdefaultFace, m_pWinImg, m_pisFight1, m_pisFight2, m_pEnemyContainer,
        m_pdefaultEnemyFace, m_pEnemyWinImg, m_pAttack, m_pEnemy;
    RefPtr<engine::MenuItemImage> m_pAddFriendBtn;
    RefPtr<UIAnimate> m_pClickImg;
};

// The two sides of the fight for a found tomb, three rows each; the player picks guild mates for the free rows.
class KingTombfight : public DPopup, public LayoutOwner, public KingTombfightCellDelegate {
public:
    static KingTombfight* create() { return engine::make<KingTombfight>(); }
    bool init();
    void onEnter() override;
    void onBackKey() override;

    unsigned getPos() const { return m_slot; }
    KingTombDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(KingTombDelegate* delegate) { m_delegate = delegate; }
    // Stores the slot and draws at once, which may close the popup straight away if that slot has
    // no tomb to fight for.
    void setData(unsigned slot);
    void addAttack(unsigned position) override;

private:
    void bind(LayoutBinder& layout) override;
    void updateView();
    void fightCallBack();
    void backBtnCallBack();

    KingTombModel* m_model = nullptr;
    unsigned m_slot = 0;
    // Set when closing begins, so that a list event arriving during the close does not start it
    // again.
    bool m_closing = false;
    WeakRef<KingTombDelegate> m_delegate;
    RefPtr<engine::Label> m_pNameTf;
    std::array<RefPtr<KingTombfightCell>, 3> m_rows;
};

// Declared early because the cell points back to the list, which is defined after it.
class KingTombGuildList;

// A guild mate who may assist.
class KingTombGuildListCell : public ListCell {
public:
    void setData(guild::GuildUserBasics* member);
    guild::GuildUserBasics* getMember() const { return m_member; }
    void setDelegate(KingTombGuildList* delegate) { m_delegate = delegate; }

private:
    void bind(LayoutBinder& layout) override;
    void seleteCallBack();

    WeakRef<KingTombGuildList> m_delegate;
    // A counted reference, so the member stays valid for the tap even if the guild's list is
    // rebuilt.
    RefPtr<guild::GuildUserBasics> m_member;
    RefPtr<engine::Label> m_pTTFName, m_pBMFLevel;
    RefPtr<engine::Node> m_pNodeAvatorContainer;
    RefPtr<engine::MenuItemImage> m_pBtnAdd;
};

// The guild mates who may take an assistant's place: not the player, not one chosen already, not one who has
// assisted today.
class KingTombGuildList : public DPopup, public LayoutOwner {
public:
    static KingTombGuildList* create(unsigned slot, unsigned position) {
        return engine::make<KingTombGuildList>(slot, position);
    }
    bool init(unsigned slot, unsigned position);
    void onBackKey() override;

    unsigned getPos() const { return m_slot; }
    // The fight row, 1 or 2, that the chosen mate will take.
    unsigned getIndex() const { return m_position; }
    KingTombDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(KingTombDelegate* delegate) { m_delegate = delegate; }
    void guildPlaySelete(guild::GuildUserBasics* member);

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(KingTombGuildListCell* cell, unsigned index);
    void closeCallBack();

    KingTombModel* m_model = nullptr;
    unsigned m_slot = 0, m_position = 0;
    WeakRef<KingTombDelegate> m_delegate;
    // Row n of the table shows entry n, so the order must not change while the table is up.
    ArrayOf<guild::GuildUserBasics> m_candidates;
    RefPtr<ListView<KingTombGuildListCell>> m_table;
    RefPtr<engine::Label> m_pTitleTf;
    RefPtr<engine::Node> m_pContainer;
};
