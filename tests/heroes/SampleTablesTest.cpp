/*
 * Checks that the sample tables agree with each other and with the rules in the code. One test
 * follows the ids in chosen columns to the first column of the table they point to; the other
 * compares the numbers in the level-up hints with the growth constant. Both work on the real data,
 * so an edited row can break them without any change to the code.
 */
#include <regex>
#include <set>

#include "model/DataManager.h"
#include "model/gear/Growth.h"
#include "model/prize/PrizeModel.h"

#include "tests/support/Support.h"
#include "utils/TableRow.h"

namespace {

// Every id other than 0 in these columns names a row of the other table.
struct Reference {
    const char* table;
    // Zero-based. Column 0 means that the row's own id must also exist in the target.
    std::vector<unsigned> columns;
    const char* target;
};

TEST(SampleTables, ReferToRowsThatExist) {
    const Reference references[] = {
        {"warrior_base_info", {4}, "warrior_grade_info"},
        {"warrior_base_info", {13, 14}, "skill"},
        {"warrior_fate", {3, 4, 5, 6, 7}, "warrior_base_info"},
        {"warrior_fate", {8}, "equips"},
        {"warrior_dialog", {0}, "warrior_base_info"},
        {"skill", {6, 7, 8}, "warrior_base_info"},
        {"skill", {10}, "skill_zone"},
        {"dress", {2}, "warrior_base_info"},
        {"destiny", {6, 8, 10, 12, 14, 16}, "warrior_base_info"},
        {"pvp_robot_formation", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "warrior_base_info"},
        {"titles", {2}, "title_salary"},
        {"equips", {18, 20}, "equips"},
        {"equips", {19}, "equip_revolution_recipe"},
        {"equip_skill_passivitys", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "skill_passivity"},
        {"refine_item", {1}, "items"},
        {"items", {5}, "items"},
        {"item_unenough", {0}, "items"},
        {"vip_box", {0}, "items"},
        {"gundam_baseinfo", {1}, "gundam_grade_info"},
        {"gundam_baseinfo", {6}, "skill"},
        {"gundam_promote_need", {4}, "items"},
        {"gundam_material_compose", {1, 6}, "items"},
        {"star_Info", {19, 20, 21}, "star_Info"},
    };
    for (const auto& [table, columns, target] : references) {
        // Zero stands for no reference. The set is complete before any row is checked, so a table
        // such as items may refer to its own later rows.
        std::set<unsigned> known{0};
        for (const TableRow& row : readTable(std::string("data/") + target)) known.insert(row.asUInt(0));
        const Table rows = readTable(std::string("data/") + table);
        // An empty table would pass the loop below without a single check.
        EXPECT_FALSE(rows.empty()) << table;
        for (const TableRow& row : rows) {
            for (unsigned column : columns)
                EXPECT_TRUE(known.contains(row.asUInt(column))) << table << " names " << row.text(column);
        }
    }
}

// The level-up popup's hints tell the rule that caps heroes: three levels for each of the player's.
TEST(SampleTables, LevelUpHintsTellTheHeroesCap) {
    // Takes the first number after "reach", whatever words lie between. For player level 10 it
    // must be 30.
    const std::regex cap("reach\\D*(\\d+)");
    int told = 0;
    for (auto* tip : ArrayOf<prize::PrizeItemCheckerLevelTips>(models()->getPrizeModel()->getPrizeTipsList())) {
        const std::string& words = tip->getDesc();
        std::smatch found;
        // Hints about other things have no such number and are passed over.
        if (!std::regex_search(words, found, cap)) continue;
        EXPECT_EQ(std::stoul(found[1]), growth::kLevelsPerPlayerLevel * tip->getLevel()) << words;
        ++told;
    }
    // Guards against new wording that the pattern no longer finds, which would leave nothing
    // compared.
    EXPECT_GE(told, 3);
}

}  // namespace
