#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "components/DLayer.h"
#include "components/DTabView.h"
#include "components/ListView.h"
#include "components/gui/DButton.h"
#include "model/Model.h"
#include "scenes/game/common/GradeChoice.h"

template <class Record, class Cell>
class GradeMultiSelect;

// One tab of a picker by grade: the picker's records of that grade, a row each, checked while chosen.
template <class Record, class Cell>
class GradePage : public DLayer {
public:
    using Picker = GradeMultiSelect<Record, Cell>;

    int grade() const { return m_grade; }
    void setPicker(Picker* picker) { m_picker = picker; }
    // Rows anew from the picker's list of the page's grade; none without a picker.
    void reload() {
        const ArrayOf<Record>* list = records();
        m_table->setCount(list ? list->size() : 0);
    }

protected:
    bool initPage(int grade, engine::Size size, engine::Size row, std::string cellLayout) {
        if (!DLayer::init()) return false;
        m_grade = grade;
        setContentSize(size);
        m_table = ListView<Cell>::create(size, row, std::move(cellLayout), {this, &GradePage::fillCell});
        m_table->setVerticalFillOrder(engine::kFillTopDown);
        addChild(m_table);
        return true;
    }
    // Shows the record in its row and has a tap on the row call `toggle`.
    virtual void fill(Cell* cell, Record* record) = 0;
    // A tapped row: its record chosen or no longer, and the rows anew.
    void toggle(Record* record) {
        if (m_picker) m_picker->toggle(record);
        reload();
    }
    void setGrade(int grade) { m_grade = grade; }
    ListView<Cell>* table() const { return m_table; }

private:
    const ArrayOf<Record>* records() const { return m_picker ? m_picker->listOfGrade(m_grade) : nullptr; }
    void fillCell(Cell* cell, unsigned index) {
        Record* record = records()->at(index);
        fill(cell, record);
        cell->setSelected(m_picker->isChosen(record));
    }

    int m_grade = 0;
    Picker* m_picker = nullptr;
    RefPtr<ListView<Cell>> m_table;
};

// Chooses records of one grade, a tab to each grade, one by one or all at once, and hands the choice on. The choice
// only ever holds records of the tab shown: a switch of tab or a change of the lists empties it. A subclass makes the
// pages, fills the lists and says what the grade's tint, confirm and cancel are.
template <class Record, class Cell>
class GradeMultiSelect : public DLayer, public LayoutOwner, public DTabViewDelegate {
public:
    using Page = GradePage<Record, Cell>;

    // Null for a grade without a tab.
    const ArrayOf<Record>* listOfGrade(int grade) const {
        const int place = grade - m_firstGrade;
        return place >= 0 && place < int(m_lists.size()) ? &m_lists[unsigned(place)] : nullptr;
    }
    bool isChosen(const Record* record) const { return m_choice.isSelected(record); }
    void choose(Record* record) {
        m_choice.select(record);
        updateSelectAll();
    }
    void unchoose(Record* record) {
        m_choice.unselect(record);
        updateSelectAll();
    }
    void toggle(Record* record) {
        m_choice.toggle(record);
        updateSelectAll();
    }
    bool isSelectAll() const { return m_choice.isAll(currentList()); }
    engine::MenuItem* getSelectButton() const { return m_pSelectButton; }
    // With nothing chosen, the confirmation takes its tap to say so.
    void updateSelectAll() {
        m_choice.showOn(m_pSelectButton, currentList());
        m_pConfirmButton->getButton()->setReady(!m_choice.isEmpty());
    }
    // The empty-list tip, with the word of the tab's grade, while the tab has nothing to offer.
    void updateTips();

    void SelectTabAtIndex(DTabView* view, unsigned index) override;
    // Starts on the first tab with the lists anew and nothing chosen.
    void onEnter() override;

protected:
    // The layout's members of the grade words, green to orange.
    static constexpr const char* kGradeWords[] = {"m_pImageTipsGreen", "m_pImageTipsBlue", "m_pImageTipsPurple",
                                                  "m_pImageTipsOrange"};

    void bind(LayoutBinder& layout) override {
        layout.member("m_pContainer", m_pContainer);
        layout.member("m_pSelectButton", m_pSelectButton);
        layout.member("m_pEquipGrade", m_gradeTint);
        layout.member("m_pConfirmButton", m_pConfirmButton);
        layout.member("m_pCancelButton", m_pCancelButton);
        layout.member("m_pImageTips", m_pImageTips);
        for (unsigned grade = 0; grade < m_gradeWords.size(); ++grade)
            layout.member(kGradeWords[grade], m_gradeWords[grade]);
        layout.menu("selectCallback", &GradeMultiSelect::selectAllCallback);
    }
    // Tabs for `grades` grades from `firstGrade` up; the lists are filled only once the model has its server's data.
    bool initPicker(const std::string& layout, const Model* model, int firstGrade, unsigned grades);
    // Every grade's list anew, unless the model's data has not come yet.
    void refillLists();
    // After a change of the model's records: the lists anew, with nothing chosen.
    void listsChanged();
    // Everything on the tab, or nothing when everything was chosen.
    void selectAllCallback();
    engine::Array* chosen() const { return m_choice.chosen(); }

    virtual Page* createPage(int grade, engine::Size size) = 0;
    // The records of the grade that may be offered, in the model's order, into an empty list.
    virtual void fillList(int grade, ArrayOf<Record>& list) const = 0;
    virtual void tintGrade(engine::Node* tint, int grade) const = 0;
    virtual void confirmCallback() = 0;
    virtual void cancelCallback() = 0;

    RefPtr<engine::Node> m_pContainer, m_pImageTips;
    // Tinted with the colour of the tab's grade.
    RefPtr<engine::Node> m_gradeTint;
    std::array<RefPtr<engine::Node>, std::size(kGradeWords)> m_gradeWords;
    RefPtr<engine::MenuItem> m_pSelectButton;
    RefPtr<DButton> m_pConfirmButton, m_pCancelButton;

private:
    const ArrayOf<Record>* currentList() const {
        return m_tabs ? listOfGrade(int(m_tabs->getSelectedIndex()) + m_firstGrade) : nullptr;
    }
    void reloadPage() {
        if (m_tabs && m_tabs->getSelectedIndex() < m_pages.size()) m_pages[m_tabs->getSelectedIndex()]->reload();
    }

    const Model* m_model = nullptr;
    int m_firstGrade = 1;
    GradeChoice<Record> m_choice;
    std::vector<ArrayOf<Record>> m_lists;
    std::vector<RefPtr<Page>> m_pages;
    RefPtr<DTabView> m_tabs;
};

template <class Record, class Cell>
bool GradeMultiSelect<Record, Cell>::initPicker(const std::string& layout, const Model* model, int firstGrade,
                                                unsigned grades) {
    constexpr float kTabGap = 15;
    constexpr const char* kCaptions[] = {"green", "blue", "purple", "orange"};
    if (!DLayer::init() || !addLayout(layout)) return false;
    m_model = model;
    m_firstGrade = firstGrade;
    m_pConfirmButton->getButton()->setCallback({this, [this] { confirmCallback(); }});
    m_pCancelButton->getButton()->setCallback({this, [this] { cancelCallback(); }});
    m_tabs = DTabView::create({m_pContainer->getPosition(), m_pContainer->getContentSize()}, kTabGap);
    if (!m_tabs) return false;
    m_tabs->setTopMenuisLeftAlignment(true);
    m_tabs->setDelegate(this);
    m_lists.resize(grades);
    for (unsigned place = 0; place < grades; ++place) {
        const int grade = firstGrade + int(place);
        RefPtr<Page> page = createPage(grade, m_pContainer->getContentSize());
        if (!page) return false;
        m_tabs->addTab(page, "", "ui/common/sheet_bg.png", "ui/common/sheet_bg_h.png", "",
                       fmt::format("ui/common/font_sheet_{}.png", kCaptions[std::clamp(grade, 1, 4) - 1]));
        m_pages.push_back(page);
    }
    addChild(m_tabs);
    return true;
}

template <class Record, class Cell>
void GradeMultiSelect<Record, Cell>::onEnter() {
    DLayer::onEnter();
    refillLists();
    m_tabs->selectedTab(0);
    SelectTabAtIndex(m_tabs, 0);
}

template <class Record, class Cell>
void GradeMultiSelect<Record, Cell>::refillLists() {
    if (!m_model->isSynced()) return;
    for (unsigned place = 0; place < m_lists.size(); ++place) {
        m_lists[place].clear();
        fillList(m_firstGrade + int(place), m_lists[place]);
    }
}

template <class Record, class Cell>
void GradeMultiSelect<Record, Cell>::listsChanged() {
    refillLists();
    updateTips();
    m_choice.clear();
    reloadPage();
    updateSelectAll();
}

template <class Record, class Cell>
void GradeMultiSelect<Record, Cell>::updateTips() {
    m_pImageTips->setVisible(false);
    for (engine::Node* word : m_gradeWords) word->setVisible(false);
    const ArrayOf<Record>* list = currentList();
    if (!list || !list->empty()) return;
    m_pImageTips->setVisible(true);
    const int grade = int(m_tabs->getSelectedIndex()) + m_firstGrade;
    m_gradeWords[unsigned(std::clamp(grade, 1, int(m_gradeWords.size())) - 1)]->setVisible(true);
}

template <class Record, class Cell>
void GradeMultiSelect<Record, Cell>::SelectTabAtIndex(DTabView*, unsigned index) {
    m_choice.clear();
    updateTips();
    tintGrade(m_gradeTint, int(index) + m_firstGrade);
    reloadPage();
    updateSelectAll();
}

template <class Record, class Cell>
void GradeMultiSelect<Record, Cell>::selectAllCallback() {
    m_choice.toggleAll(currentList());
    reloadPage();
    updateSelectAll();
}
