/*
 * Pairs the list of applications with the cell that shows one of them. The cell sends nothing
 * itself: it gives the application's ID and the answer to its delegate, which is the table.
 */
#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "utils/JsonView.h"

class DButton;
class GuildModel;
namespace engine {
class BitmapLabel;
}
namespace guild {
class GuildApplication;
}

class GuildApplyCellDelegate {
public:
    // `act` 1 agrees, 2 refuses.
    virtual void willDealApply(unsigned applicationId, unsigned act) = 0;

protected:
    // Protected, so nobody can delete the delegate through this interface.
    virtual ~GuildApplyCellDelegate() = default;
};

// A player who asks to join; opened by an officer, the buttons to agree or refuse.
class GuildApplyCell : public ListCell {
public:
    void setDelegate(GuildApplyCellDelegate* delegate) { m_delegate = delegate; }
    // `application` must not be null; fillCell hides the cell in that case and does not call this.
    void setData(guild::GuildApplication* application);
    void setExpand(bool expanded);
    engine::MenuItem* getSelectButton() const { return m_pSelectButton; }

private:
    void bind(LayoutBinder& layout) override;
    void answer(unsigned act);

    WeakRef<GuildApplyCellDelegate> m_delegate;
    // Owned, so the address that setData compares cannot pass to a new application while the cell
    // still holds the old one.
    RefPtr<guild::GuildApplication> m_application;
    RefPtr<engine::Node> m_pContainer, m_pExpand;
    RefPtr<engine::Label> m_pName;
    RefPtr<engine::BitmapLabel> m_pLevel, m_pFight;
    RefPtr<DButton> m_pAgree, m_pRefuse;
    RefPtr<engine::MenuItem> m_pSelectButton;
};

// The applications to the guild, strongest first.
class GuildApplyTable : public DLayer, public GuildApplyCellDelegate {
public:
    static GuildApplyTable* create(engine::Size size) { return engine::make<GuildApplyTable>(size); }
    bool init(engine::Size size);
    void onEnter() override;
    void updateView();
    void willDealApply(unsigned applicationId, unsigned act) override;

private:
    void fillCell(GuildApplyCell* cell, unsigned index);
    void onTouch(GuildApplyCell* cell);
    void onDealt(JsonView args, JsonView reply);
    unsigned rowCount() const;

    GuildModel* m_model = nullptr;
    RefPtr<ListView<GuildApplyCell>> m_table;
    // Index of the open row, or -1 when all are closed.
    int m_expanded = -1;
};
