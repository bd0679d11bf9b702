#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "scenes/game/guild/GuildDelegates.h"
#include "utils/JsonView.h"

class DButton;
class GuildHead;
class GuildModel;
namespace engine {
class BitmapLabel;
class MenuItem;
}  // namespace engine
namespace guild {
class GuildTreeSkill;
}

// A level of a donation tree: its effect and the knighthood that it asks of a member to apply to him.
class GuildTreeCell : public ListCell {
public:
    void setData(engine::Object* row);
    void setEnabled(bool enabled);

private:
    void bind(LayoutBinder& layout) override;

    RefPtr<guild::GuildTreeSkill> m_skill;
    RefPtr<engine::BitmapLabel> m_pLevel;
    RefPtr<engine::Label> m_pName, m_pKnighthood;
    RefPtr<engine::Node> m_pEnabled, m_pNodeActive, m_pNodeRequire;
};

// The guild's two donation trees, one at a time: chivalry grows on the guild item, the overlord tree on coins.
class GuildTreeView : public DLayer, public LayoutOwner {
public:
    enum Type { kChivalry = 0, kOverlord = 1 };

    static GuildTreeView* create() { return engine::make<GuildTreeView>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    std::vector<std::string> layoutsAhead() const override;

    GuildTreeViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GuildTreeViewDelegate* delegate) { m_delegate = delegate; }
    void setType(int type);
    void updateView();
    void updateTree();
    void updateNotice();

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(GuildTreeCell* cell, unsigned index);
    void donate(int tag);
    void callBackUpgrade(JsonView args, JsonView reply);
    void callBackShowExp();
    unsigned levelOfShownTree() const;
    unsigned maxLevelOfShownTree() const;

    WeakRef<GuildTreeViewDelegate> m_delegate;
    GuildModel* m_model = nullptr;
    int m_type = kChivalry;
    bool m_filled = false;
    RefPtr<GuildHead> m_head;
    RefPtr<engine::Node> m_pContainer, m_pItems, m_pCoins, m_gain;
    RefPtr<engine::MenuItem> m_pChivalry, m_pOverlord;
    RefPtr<DButton> m_pItem1, m_pItem10, m_pEnter;
    RefPtr<engine::BitmapLabel> m_pRest, m_pChivalryLevel, m_pOverlordLevel, m_pCoinsCount, m_pItemsRest, m_pTimesRest;
    RefPtr<ListView<GuildTreeCell>> m_table;
};
