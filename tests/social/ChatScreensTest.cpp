#include "scenes/game/chat/ChatEmoticon.h"
#include "scenes/game/chat/ChatText.h"

namespace {

TEST(ChatScreens, TheEmoticonGridHasACellToARowHoweverNarrow) {
    struct Case {
        float width;
        unsigned count, perRow, rows;
        std::vector<unsigned> cells;
    };
    for (const Case& each : {Case{400, 17, 8, 3, {8, 8, 1}}, Case{400, 16, 8, 2, {8, 8}}, Case{49, 3, 1, 3, {1, 1, 1}},
                             Case{0, 2, 1, 2, {1, 1}}, Case{-5, 0, 1, 0, {}}}) {
        const ChatEmoticon::Grid grid = ChatEmoticon::gridFor(each.width, each.count);
        EXPECT_EQ(grid.perRow, each.perRow) << each.width;
        EXPECT_EQ(grid.rows, each.rows) << each.width;
        std::vector<unsigned> cells;
        for (unsigned row = 0; row < grid.rows; ++row) cells.push_back(grid.cellsInRow(row, each.count));
        EXPECT_EQ(cells, each.cells) << each.width;
    }
}

TEST(ChatScreens, AnEmoticonIdIsTheDigitsAtTheStart) {
    EXPECT_EQ(chatText::emoticonId("3"), 3u);
    EXPECT_EQ(chatText::emoticonId("3abc"), 3u);
    EXPECT_EQ(chatText::emoticonId("[3"), 0u);
    EXPECT_EQ(chatText::emoticonId(""), 0u);
    EXPECT_EQ(chatText::emoticonId("99999999999999999999"), 999999999u);  // no overflow into a real id
}

}  // namespace
