/*
 * Declares the picker that gathers pills for dissolving, with one page for each grade.
 * AlchemyMultiSelect names the generic picker's operations in terms of pills and implements its
 * hooks for layout, lists, tints and the two closing buttons. AlchemyMultiSelectView is a page: it
 * receives row taps as an AlchemyListTableDelegate and passes the pill to the toggle of its base
 * class. The owner is given the result through AlchemyMultiSelecteDelegate.
 */
#pragma once

#include "scenes/game/alchemy/AlchemySelectView.h"
#include "scenes/game/common/GradeMultiSelect.h"

class AlchemyModel;

// The owner of the dissolve picker: the chosen pills on confirm, null on cancel.
class AlchemyMultiSelecteDelegate {
public:
    virtual ~AlchemyMultiSelecteDelegate() = default;
    virtual void selectedAlchemys(engine::Array* pills) = 0;
};

// Chooses unworn pills of one grade, green to orange, one by one or all at once, for dissolving.
class AlchemyMultiSelect : public GradeMultiSelect<alchemy::AlchemyCurInfo, AlchemySelectViewCell> {
public:
    // Counted from green, the first grade that init passes to initPicker.
    static constexpr unsigned kGrades = 4;

    static AlchemyMultiSelect* create() { return engine::make<AlchemyMultiSelect>(); }
    bool init();
    void setAlchemyMultiSelecteDelegate(AlchemyMultiSelecteDelegate* owner) { m_owner = owner; }
    AlchemyMultiSelecteDelegate* getAlchemyMultiSelecteDelegate() const { return m_owner; }

    bool isAlchemySelected(const alchemy::AlchemyCurInfo* pill) const { return isChosen(pill); }
    void selectAlchemy(alchemy::AlchemyCurInfo* pill) { choose(pill); }
    void unselectAlchemy(alchemy::AlchemyCurInfo* pill) { unchoose(pill); }
    const ArrayOf<alchemy::AlchemyCurInfo>* getAlchemyListByGrade(int grade) const { return listOfGrade(grade); }
    void updateAlchemyList() { refillLists(); }
    // The handler for kUpdateAlchemyList, observed from onEnter on; updateAlchemyList refills the
    // lists directly.
    void alchemyListUpdate() { listsChanged(); }

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    Page* createPage(int grade, engine::Size size) override;
    void fillList(int grade, ArrayOf<alchemy::AlchemyCurInfo>& list) const override;
    void tintGrade(engine::Node* tint, int grade) const override;
    void confirmCallback() override;
    void cancelCallback() override;

    // Not kept alive by the picker, so it has to outlive it or be set to null; with null, confirm
    // and cancel do nothing.
    AlchemyMultiSelecteDelegate* m_owner = nullptr;
    AlchemyModel* m_model = nullptr;
};

// One grade's page of the dissolve picker.
class AlchemyMultiSelectView : public GradePage<alchemy::AlchemyCurInfo, AlchemySelectViewCell>,
                               public AlchemyListTableDelegate {
public:
    static AlchemyMultiSelectView* create(alchemy::AlchemyGrade grade, engine::Size size);
    void setAlchemyMultiSelect(AlchemyMultiSelect* picker) { setPicker(picker); }
    alchemy::AlchemyGrade getAlchemyGrade() const { return alchemy::AlchemyGrade(grade()); }
    void setAlchemyGrade(alchemy::AlchemyGrade grade) { setGrade(grade); }
    void updateAlchemyView() { reload(); }
    // Toggles by pill and not by row number, unlike the picker of a single pill.
    void setSelectedCell(AlchemySelectViewCell* cell) override { toggle(cell->getAlchemyInfo()); }

    void onEnter() override;

private:
    void fill(AlchemySelectViewCell* cell, alchemy::AlchemyCurInfo* pill) override;
};
