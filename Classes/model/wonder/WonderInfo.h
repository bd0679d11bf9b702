/*
 * Turns rows of the encounter tables into records that have getters but no setters. Each
 * constructor takes its fields from fixed column numbers, so a column that moves in a table must
 * move here too. The defaulted row lets create() build a blank record through the same
 * constructor. WonderModel::init() loads all four types.
 */
#pragma once

#include "model/Model.h"

namespace wonder {

// A warrior asks for an item, in three tiers of amount and honor.
class WonderTributeInfo : public ValueObjcet {
public:
    // A record made without a row has all numbers 0 and empty texts.
    static WonderTributeInfo* create() { return engine::construct<WonderTributeInfo>(); }
    // After the id and the item, amount and honor alternate: tier 1 in columns 2 and 3, tier 2 in
    // 4 and 5, tier 3 in 6 and 7. A row that starts 8, 501, 10, 5, 20, 12 asks for 10 of item 501
    // for 5 honor, or 20 for 12.
    explicit WonderTributeInfo(const TableRow& row = {})
        : m_id(row.asUInt(0)),
          m_itemId(row.asUInt(1)),
          m_num1(row.asUInt(2)),
          m_honor1(row.asUInt(3)),
          m_num2(row.asUInt(4)),
          m_honor2(row.asUInt(5)),
          m_num3(row.asUInt(6)),
          m_honor3(row.asUInt(7)),
          m_dialogId(row.asUInt(8)),
          m_warriorId(row.asUInt(9)) {}

    unsigned getId() const { return m_id; }
    unsigned getItemId() const { return m_itemId; }
    unsigned getNum1() const { return m_num1; }
    unsigned getHonor1() const { return m_honor1; }
    unsigned getNum2() const { return m_num2; }
    unsigned getHonor2() const { return m_honor2; }
    unsigned getNum3() const { return m_num3; }
    unsigned getHonor3() const { return m_honor3; }
    unsigned getDialogId() const { return m_dialogId; }
    unsigned getWarriorId() const { return m_warriorId; }

private:
    unsigned m_id, m_itemId, m_num1, m_honor1, m_num2, m_honor2, m_num3, m_honor3, m_dialogId, m_warriorId;
};

// What a warrior says to one tier of a tribute.
class WonderTributeDialogInfo : public ValueObjcet {
public:
    static WonderTributeDialogInfo* create() { return engine::construct<WonderTributeDialogInfo>(); }
    // The id alone does not pick a row: WonderModel searches by id and level together, so several
    // rows may share an id.
    explicit WonderTributeDialogInfo(const TableRow& row = {})
        : m_id(row.asUInt(0)), m_level(row.asUInt(1)), m_dialog(row.text(2)), m_warriorId(row.asUInt(3)) {}

    unsigned getId() const { return m_id; }
    unsigned getLevel() const { return m_level; }
    // Refers to the record's own string; copy it if it must outlive the record.
    const std::string& getDialog() const { return m_dialog; }
    unsigned getWarriorId() const { return m_warriorId; }

private:
    unsigned m_id, m_level;
    std::string m_dialog;
    unsigned m_warriorId;
};

// A choice between two offers.
class WonderShilayInfo : public ValueObjcet {
public:
    static WonderShilayInfo* create() { return engine::construct<WonderShilayInfo>(); }
    // Column 1 is the base honor; then each offer takes four columns in the order type, id,
    // number, honor: offer 1 has 2 to 5, offer 2 has 6 to 9.
    explicit WonderShilayInfo(const TableRow& row = {})
        : m_id(row.asUInt(0)),
          m_honorBase(row.asUInt(1)),
          m_itemType1(row.asUInt(2)),
          m_itemId1(row.asUInt(3)),
          m_itemNum1(row.asUInt(4)),
          m_honor1(row.asUInt(5)),
          m_itemType2(row.asUInt(6)),
          m_itemId2(row.asUInt(7)),
          m_itemNum2(row.asUInt(8)),
          m_honor2(row.asUInt(9)),
          m_warriorId(row.asUInt(10)),
          m_dialog(row.text(11)) {}

    unsigned getId() const { return m_id; }
    // Kept apart from the honor of either offer; nothing is added up here.
    unsigned getHonorBase() const { return m_honorBase; }
    unsigned getItemType1() const { return m_itemType1; }
    unsigned getItemId1() const { return m_itemId1; }
    unsigned getItemNum1() const { return m_itemNum1; }
    unsigned getHonor1() const { return m_honor1; }
    unsigned getItemType2() const { return m_itemType2; }
    unsigned getItemId2() const { return m_itemId2; }
    unsigned getItemNum2() const { return m_itemNum2; }
    unsigned getHonor2() const { return m_honor2; }
    unsigned getWarriorId() const { return m_warriorId; }
    const std::string& getDialog() const { return m_dialog; }

private:
    unsigned m_id, m_honorBase, m_itemType1, m_itemId1, m_itemNum1, m_honor1, m_itemType2, m_itemId2, m_itemNum2,
        m_honor2, m_warriorId;
    std::string m_dialog;
};

// A question with two answers.
class WonderQuestionInfo : public ValueObjcet {
public:
    static WonderQuestionInfo* create() { return engine::construct<WonderQuestionInfo>(); }
    // The honors precede the warrior and the texts come last, so honor 1 is column 1 while answer
    // 1 is column 5, and honor 2 is column 2 while answer 2 is column 6.
    explicit WonderQuestionInfo(const TableRow& row = {})
        : m_id(row.asUInt(0)),
          m_honor1(row.asUInt(1)),
          m_honor2(row.asUInt(2)),
          m_warriorId(row.asUInt(3)),
          m_question(row.text(4)),
          m_answer1(row.text(5)),
          m_answer2(row.text(6)) {}

    unsigned getId() const { return m_id; }
    unsigned getHonor1() const { return m_honor1; }
    unsigned getHonor2() const { return m_honor2; }
    unsigned getWarriorId() const { return m_warriorId; }
    const std::string& getQuestion() const { return m_question; }
    const std::string& getAnswer1() const { return m_answer1; }
    const std::string& getAnswer2() const { return m_answer2; }

private:
    unsigned m_id, m_honor1, m_honor2, m_warriorId;
    std::string m_question, m_answer1, m_answer2;
};

}  // namespace wonder
