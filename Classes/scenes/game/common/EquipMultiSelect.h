/*
 * Declares the equipment picker, its per-grade pages and the interface that receives the result.
 * The templates hold the lists and the selection; the classes here add equipment names and the
 * hooks. The picker creates each page and gives it a pointer back to itself, so all pages work on
 * one selection.
 */
#pragma once

#include "scenes/game/common/EquipSelectView.h"
#include "scenes/game/common/GradeMultiSelect.h"

class EquipModel;

// The owner of the decompose picker: the chosen pieces on confirm, null on cancel.
class EquipMultiSelecteDelegate {
public:
    virtual ~EquipMultiSelecteDelegate() = default;
    // Check for null before reading the array, as that is how a cancel arrives.
    virtual void selectedEquips(engine::Array* pieces) = 0;
};

// Chooses unworn pieces of one grade, green to orange, one by one or all at once, for breaking down.
class EquipMultiSelect : public GradeMultiSelect<equip::EquipCurInfo, EquipSelectViewCell> {
public:
    // The number of grades offered, counted upwards from green.
    static constexpr unsigned kGrades = 4;

    static EquipMultiSelect* create() { return engine::make<EquipMultiSelect>(); }
    bool init();
    // Keeps a plain pointer without ownership. An owner that goes away before the picker must pass
    // null here, after which confirm and cancel do nothing.
    void setEquipMultiSelecteDelegate(EquipMultiSelecteDelegate* owner) { m_owner = owner; }
    EquipMultiSelecteDelegate* getEquipMultiSelecteDelegate() const { return m_owner; }

    bool isEquipSelected(const equip::EquipCurInfo* piece) const { return isChosen(piece); }
    void selectEquip(equip::EquipCurInfo* piece) { choose(piece); }
    void unselectEquip(equip::EquipCurInfo* piece) { unchoose(piece); }
    const ArrayOf<equip::EquipCurInfo>* getEquipListByGrade(int grade) const { return listOfGrade(grade); }
    void updateEquipList() { refillLists(); }
    // Handler for the model's list and sale events; updateEquipList, despite the similar name,
    // only refills the lists.
    void equipListUpdate() { listsChanged(); }

    void onEnter() override;

private:
    Page* createPage(int grade, engine::Size size) override;
    void fillList(int grade, ArrayOf<equip::EquipCurInfo>& list) const override;
    void tintGrade(engine::Node* tint, int grade) const override;
    void confirmCallback() override;
    void cancelCallback() override;

    EquipMultiSelecteDelegate* m_owner = nullptr;
    EquipModel* m_model = nullptr;
};

// One grade's page of the decompose picker.
class EquipMultiSelectView : public GradePage<equip::EquipCurInfo, EquipSelectViewCell> {
public:
    static EquipMultiSelectView* create(equip::EquipGrade grade, engine::Size size);
    void setEquipMultiSelect(EquipMultiSelect* picker) { setPicker(picker); }
    // The base page keeps the grade as an int, so this casts it back to the enum given to create.
    equip::EquipGrade getEquipGrade() const { return equip::EquipGrade(grade()); }
    void updateEquipView() { reload(); }

    void onEnter() override;

private:
    void fill(EquipSelectViewCell* cell, equip::EquipCurInfo* piece) override;
};
