#include <regex>

#include "tests/support/Support.h"
#include "utils/TableRow.h"

namespace {

// The line-up grows from one hero to six with the player's level, so the enemy's words never count the heroes he faces.
TEST(SampleTalks, CountNotTheHeroesOfTheLineUp) {
    const std::regex counted(R"(\b(one|two|three|four|five|six|both) of you\b|\byou (two|three|four|five|six)\b)",
                             std::regex::icase);
    int lines = 0;
    for (const char* table : {"data/battle_dialogue", "data/unit_dialogue"}) {
        for (const TableRow& row : readTable(table)) {
            EXPECT_FALSE(std::regex_search(row.text(3), counted))
                << table << " " << row.asUInt(0) << ": " << row.text(3);
            ++lines;
        }
    }
    EXPECT_GT(lines, 10);
}

}  // namespace
