#include "scenes/game/chat/ChatButton.h"
#include "scenes/game/chat/ChatButtonSpot.h"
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

TEST(ChatScreens, TheChatButtonGlidesToTheNearestEdge) {
    using engine::Point;
    const engine::Size button{80, 80}, design{640, 960}, tall{640, 1136};
    struct Case {
        Point centre;
        engine::Size window;
        Point target;  // of the corner
    };
    for (const Case& each : {
             Case{{100, 500}, design, {0, 460}},    // nearer the left side: stays at its height
             Case{{600, 950}, design, {560, 880}},  // 40 from the right, 10 from the top: the top
             Case{{300, 300}, design, {260, 0}},    // a tie of the two distances goes to the bottom or top
             Case{{100, -40}, tall, {60, 88}},      // below the design area of a taller window: up to its bottom
             Case{{-30, 1100}, tall, {0, 968}},     // beside it and above it: into its corner
         }) {
        const Point corner = each.centre - Point(button.width / 2, button.height / 2);
        EXPECT_EQ(ChatButton::glideTarget(corner, button, each.window), each.target)
            << each.centre.x << "," << each.centre.y;
    }
}

// Where texts fill both side edges, as the rows of a bag do, the button takes the nearest place on the bottom or top
// edge that hides nothing; where every place hides a text, it has none.
TEST(ChatScreens, TheChatButtonStepsAsideAlongEveryEdge) {
    using engine::Point;
    using engine::Rect;
    const engine::Size button{80, 80}, design{640, 960};
    ChatButtonObstacles rows;
    for (float y = 0; y < 960; y += 120) {
        rows.texts.push_back(Rect({0, y + 10}, {200, 100}));
        rows.texts.push_back(Rect({440, y + 10}, {200, 100}));
    }
    rows.texts.push_back(Rect({0, 0}, {300, 8}));
    const std::optional<Point> spot = chatButtonSpot({0, 250}, button, design, rows);
    ASSERT_TRUE(spot.has_value()) << "the middle of the bottom and top edges is clear";
    EXPECT_EQ(spot->y, 0) << "the nearer of the two edges";
    EXPECT_GE(spot->x, 300 + 4) << "clear of the text along the bottom edge";
    EXPECT_LE(spot->x, 320) << "as near the place where it rests as it can";

    ChatButtonObstacles full;
    full.texts.push_back(Rect({0, 0}, {640, 960}));
    EXPECT_FALSE(chatButtonSpot({0, 250}, button, design, full).has_value());
}

}  // namespace
