#pragma once

#include "components/ListView.h"
#include "model/guildboss/GuildBossRecords.h"
#include "scenes/game/guildBoss/GuildBossDelegate.h"

class DButton;

// A wounded member: his level and power, and the rescue button until someone has rescued him.
class GuildBossRescueCell : public ListCell {
public:
    void setData(guildboss::GuildWoundedUser* wounded);

private:
    void bind(LayoutBinder& layout) override;
    void callBackRescue();

    RefPtr<guildboss::GuildWoundedUser> m_wounded;
    RefPtr<engine::Label> m_pName, m_pLevel, m_pPower, m_pCost, m_pRescued;
    RefPtr<engine::MenuItem> m_pBtnRescue;
    RefPtr<engine::Node> m_pNotRescue;
};

// The guild's wounded, as a page of its own.
class GuildBossRescue : public GuildBossPart {
public:
    static GuildBossRescue* create() { return engine::make<GuildBossRescue>(); }
    bool init();
    void onEnter() override;
    void updateView();
    int getSelected() const { return -1; }
    void callBackClose() { navigate(kGuildBossNavMain); }

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(GuildBossRescueCell* cell, unsigned index);

    ArrayOf<guildboss::GuildWoundedUser> m_list;
    RefPtr<ListView<GuildBossRescueCell>> m_table;
    RefPtr<engine::Node> m_pContainer;
    RefPtr<DButton> m_pDBtnBack;
};

// A kit that the player owns, with its picture, text and count.
class GuildBossKitsCell : public ListCell {
public:
    void setData(guildboss::GuildKit* kit);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::Label> m_pName, m_pContent, m_pNum;
};

// The kits that the player owns, as they were when it opened.
class GuildBossKits : public GuildBossPart {
public:
    static GuildBossKits* create() { return engine::make<GuildBossKits>(); }
    bool init();
    void callBackClose() { close(); }

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(GuildBossKitsCell* cell, unsigned index);

    RefPtr<engine::Node> m_pContainer;
    RefPtr<DButton> m_pOk;
};

// The kit that a rescue brought.
class GuildBossGetKit : public GuildBossPart {
public:
    static GuildBossGetKit* create() { return engine::make<GuildBossGetKit>(); }
    bool init();
    void setKitId(int id);
    void onCloseCallBack() { close(); }

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<engine::Node> m_pContainer;
    RefPtr<engine::Label> m_pDesc;
    RefPtr<DButton> m_pButtonOK;
};

// Today's weather over the map.
class GuildBossWeather : public GuildBossPart {
public:
    static GuildBossWeather* create() { return engine::make<GuildBossWeather>(); }
    bool init();
    void callBackClose() { close(); }

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<DButton> m_pButtonOK;
    RefPtr<engine::Label> m_pDesc;
    RefPtr<engine::Node> m_pWeather[5];
};

// The picture of a kit.
engine::Sprite* kitPicture(unsigned id);
