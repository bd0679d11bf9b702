#pragma once

#include "components/DLayer.h"
#include "components/DTableView.h"
#include "components/ListView.h"
#include "components/Observing.h"
#include "model/warrior/WarriorDelegate.h"

class DButton;
class WarriorCell;
class WarriorListSelectTable;
class WarriorTypeMark;

// Says which heroes a list shows.
class WarriorFilterDelegate : public engine::Object {
public:
    virtual bool operator()(warrior::WarriorCurInfo* hero) = 0;
};

class WarriorListTableDelegate {
public:
    virtual ~WarriorListTableDelegate() = default;
    virtual void setSelectedCell(WarriorCell* cell) = 0;
};

// Whoever opens the picker; nothing when the player backs out.
class WarriorSelectDelegate {
public:
    virtual ~WarriorSelectDelegate() = default;
    virtual void setSelectedWarrior(warrior::WarriorCurInfo* hero) = 0;
};

// One hero's row: icon, name, level, promotion, power and the line-up marks. It redraws when its hero changes.
class WarriorCell : public ListCell {
public:
    virtual void setWarrior(warrior::WarriorCurInfo* hero, bool update);
    warrior::WarriorCurInfo* getWarrior() const { return m_hero; }
    void setDelegate(WarriorListTableDelegate* delegate) { m_tableDelegate = delegate; }
    virtual void setSelected(bool) {}
    virtual void updateView();

protected:
    void bind(LayoutBinder& layout) override;
    WarriorListTableDelegate* tableDelegate() const { return m_tableDelegate; }

private:
    Watched<warrior::WarriorCurInfo> m_hero{this};
    WeakRef<WarriorListTableDelegate> m_tableDelegate;
    RefPtr<engine::Label> m_pName, m_pLevel, m_pFight;
    RefPtr<engine::Node> m_pSpriteGrade, m_pUpLevel, m_pAvatorContainer;
    RefPtr<engine::Sprite> m_pInFormation, m_pInDriverFormation, m_pGrade;
    RefPtr<WarriorTypeMark> m_pWarriorTypeMark;
};

// A row of the heroes screen; expanded, it offers transfer, training and promotion.
class WarriorListCell : public WarriorCell {
public:
    void setDelegate(WarriorDelegate* delegate) { m_delegate = delegate; }
    using WarriorCell::setDelegate;
    bool getExploded() const { return m_exploded; }
    void setExploded(bool exploded) { m_exploded = exploded; }
    void setSelected(bool selected) override { m_exploded = selected; }
    void updateView() override;
    void updatePos();

private:
    void bind(LayoutBinder& layout) override;
    void onAvatarClick();
    void onExplodeClick();
    void onTransferClick();
    void onDevelopClick();
    void onPromoteClick();

    WeakRef<WarriorDelegate> m_delegate;
    bool m_exploded = false;
    RefPtr<engine::Sprite> m_pUpAvailable;
    RefPtr<engine::Node> m_pExplodeContainer, m_pRoot, m_pPromoteContainer;
    RefPtr<DButton> m_pTransfer, m_pDevelop, m_pPromote;
    RefPtr<engine::MenuItem> m_pAvatarButton, m_pExplodeButton;
};

// A row of the picker, with its select button.
class WarriorListCellSelect : public WarriorCell {
public:
    void setSelected(bool selected) override;

private:
    void bind(LayoutBinder& layout) override;
    void onSelectClick();

    RefPtr<DButton> m_pSelect;
    bool m_selected = false;
};

// The owned heroes in the model's order, through an optional filter, refreshed while on stage.
class FiltableWarriorList : public DLayer, public WarriorListTableDelegate {
public:
    void setFilter(WarriorFilterDelegate* filter) { m_filter = filter; }
    void updateView();
    void setSelectedCell(WarriorCell* cell) override;
    unsigned getCount() const { return m_heroes.size(); }
    // Once the list is set up: refreshes now, on each change of the hero list, and whenever the list comes back.
    void listen();

protected:
    virtual void reloadTable() = 0;
    warrior::WarriorCurInfo* heroAt(unsigned index) const { return m_heroes.at(index); }
    WarriorCell* selectedCell() const { return m_selected; }

private:
    RefPtr<WarriorFilterDelegate> m_filter;
    ArrayOf<warrior::WarriorCurInfo> m_heroes;
    RefPtr<WarriorCell> m_selected;
};

// The heroes screen's list, in which one row at a time stands open.
class WarriorListTable : public FiltableWarriorList {
public:
    static WarriorListTable* create(engine::Size size) { return engine::make<WarriorListTable>(size); }
    bool init(engine::Size size);
    void setDelegate(WarriorDelegate* delegate) { m_delegate = delegate; }
    void setSelectedCell(WarriorCell* cell) override;

private:
    void reloadTable() override { m_table->setCount(getCount()); }
    void fillCell(WarriorListCell* cell, unsigned index);

    RefPtr<ListView<WarriorListCell>> m_table;
    RefPtr<warrior::WarriorCurInfo> m_expanded;
    WeakRef<WarriorDelegate> m_delegate;
};

// The picker's list, in which one hero at a time is chosen.
class WarriorListSelectTable : public FiltableWarriorList {
public:
    static WarriorListSelectTable* create(engine::Size size) { return engine::make<WarriorListSelectTable>(size); }
    bool init(engine::Size size);
    warrior::WarriorCurInfo* getSelectedWarrior() const { return m_chosen; }
    void setSelectedWarrior(warrior::WarriorCurInfo* hero);
    void setSelectedCell(WarriorCell* cell) override;
    // Called whenever the chosen hero may have changed.
    void setOnChoice(Callback<> onChoice) { m_onChoice = std::move(onChoice); }

private:
    void reloadTable() override { m_table->setCount(getCount()); }
    void fillCell(WarriorListCellSelect* cell, unsigned index);

    RefPtr<ListView<WarriorListCellSelect>> m_table;
    RefPtr<warrior::WarriorCurInfo> m_chosen;
    Callback<> m_onChoice;
};

// The heroes tab.
class WarriorListView : public DLayer {
public:
    static WarriorListView* create(WarriorDelegate* delegate, WarriorFilterDelegate* filter, engine::Size size) {
        return engine::make<WarriorListView>(delegate, filter, size);
    }
    bool init(WarriorDelegate* delegate, WarriorFilterDelegate* filter, engine::Size size);
    WarriorListTable* getTable() const { return m_table; }

private:
    RefPtr<WarriorListTable> m_table;
};

// Picks one hero and hands it to its delegate.
class WarriorSelectPopup : public DLayer, public LayoutOwner {
public:
    static WarriorSelectPopup* create(WarriorFilterDelegate* filter) {
        return engine::make<WarriorSelectPopup>(filter);
    }
    bool init(WarriorFilterDelegate* filter);
    // Lists anew.
    void setFilter(WarriorFilterDelegate* filter) {
        m_table->setFilter(filter);
        m_table->updateView();
    }
    void setSelectedWarrior(warrior::WarriorCurInfo* hero) { m_table->setSelectedWarrior(hero); }

    void onEnter() override;

    WarriorSelectDelegate* m_selectDelegate = nullptr;

private:
    void bind(LayoutBinder& layout) override;
    void onConfirmClick();
    void onBackClick();
    void close(warrior::WarriorCurInfo* hero);
    void updateConfirm();

    RefPtr<WarriorListSelectTable> m_table;
    RefPtr<DButton> m_pConfirmButton, m_pBackButton;
    RefPtr<engine::Node> m_pContainer;
};
