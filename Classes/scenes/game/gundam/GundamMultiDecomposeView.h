#pragma once

#include "scenes/game/common/GradeMultiSelect.h"
#include "scenes/game/gundam/GundamSelectListView.h"

class GundamModel;

// Breaks down many spare gundams at once: the free ones of a grade, blue to orange, marked one by one or all.
class GundamMultiDecomposeView : public GradeMultiSelect<gundam::GundamInfo, GundamSelectCell> {
public:
    static constexpr unsigned kGrades = 3;

    static GundamMultiDecomposeView* create() { return engine::make<GundamMultiDecomposeView>(); }
    bool init();
    // Null for a grade without a tab.
    const ArrayOf<gundam::GundamInfo>* getGundamListByGrade(int grade) const { return listOfGrade(grade); }
    bool isGundamSelected(const gundam::GundamInfo* gundam) const { return isChosen(gundam); }
    void selectGundam(gundam::GundamInfo* gundam) { toggle(gundam); }
    void updateGundamList() { refillLists(); }
    void gundamListUpdate() { listsChanged(); }

    void onEnter() override;

private:
    Page* createPage(int grade, engine::Size size) override;
    void fillList(int grade, ArrayOf<gundam::GundamInfo>& list) const override;
    void tintGrade(engine::Node* tint, int grade) const override;
    void confirmCallback() override;
    void cancelCallback() override;
    void confirmDecompose();

    GundamModel* m_model = nullptr;
};

// One grade's page of the batch decompose.
class GundamMultiSelectView : public GradePage<gundam::GundamInfo, GundamSelectCell> {
public:
    static GundamMultiSelectView* create(gundam::GUNDAM_GRADE grade, engine::Size size);
    gundam::GUNDAM_GRADE getGundamGrade() const { return gundam::GUNDAM_GRADE(grade()); }
    void setGundamMultiDecomposeView(GundamMultiDecomposeView* owner) { setPicker(owner); }
    void updateGundamView() { reload(); }
    void cellSelected(GundamSelectCell* cell) { toggle(cell->getData()); }

private:
    void fill(GundamSelectCell* cell, gundam::GundamInfo* gundam) override;
};
