/*
 * Declares the picker for a line-up position and the rows that it shows. The view holds the list
 * and the mark; a row shows what it is handed and reports its tap through a callback. The final
 * choice goes to a delegate.
 */
#pragma once

#include "components/DLayer.h"
#include "components/ListView.h"
#include "model/gundam/GundamInfo.h"
#include "scenes/game/gundam/GundamSelectDelegate.h"

class DButton;

// A gundam's row in the pickers: head, name, level, promotion, where it stands, and a mark.
class GundamSelectCell : public ListCell {
public:
    gundam::GundamInfo* getData() const { return m_gundam; }
    void setData(gundam::GundamInfo* gundam);
    void setSelected(bool selected);
    // A tap on the row.
    void setOnSelect(Callback<> onSelect) { m_onSelect = std::move(onSelect); }

private:
    void bind(LayoutBinder& layout) override;

    // Holds its own reference, so the gundam stays valid when the view clears its list.
    RefPtr<gundam::GundamInfo> m_gundam;
    Callback<> m_onSelect;
    RefPtr<engine::Node> m_pSprGrade, m_pNodeIcon, m_pNodeEquiped, m_pNodeUnequiped, m_pGrade, m_pUpLevel,
        m_pInFormation;
    RefPtr<engine::MenuItem> m_pBtnView;
    RefPtr<engine::Label> m_pTTFWarrior, m_pLevel, m_pTTFName;
    RefPtr<DButton> m_pDBtnSelect;
};

// Chooses the gundam that a line-up position carries, among all but the one it carries now.
class GundamSelectListView : public DLayer, public LayoutOwner {
public:
    static constexpr engine::Size kRow{640, 118};

    static GundamSelectListView* create() { return engine::make<GundamSelectListView>(); }
    bool init();
    GundamSelectDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(GundamSelectDelegate* delegate) { m_delegate = delegate; }
    unsigned getFormationID() const { return m_formationId; }
    // Only stores the id; once the view has entered, updateView must follow to show the new list.
    void setFormationID(unsigned positionId) { m_formationId = positionId; }
    void updateView();
    void cellSelected(GundamSelectCell* cell);

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void fillCell(GundamSelectCell* cell, unsigned index);
    void callBackBack();
    void callBackConfirm();
    void confirmToChange();

    // A plain pointer, so the delegate must outlive the picker or be set to null.
    GundamSelectDelegate* m_delegate = nullptr;
    unsigned m_formationId = 0;
    ArrayOf<gundam::GundamInfo> m_gundams;
    // A row number in m_gundams, or -1 for none, hence signed.
    int m_selected = -1;
    RefPtr<ListView<GundamSelectCell>> m_table;
    RefPtr<DButton> m_pDBtnBack, m_pDBtnConfirm;
    RefPtr<engine::Node> m_pContainer;
};
