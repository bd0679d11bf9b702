#include "scenes/game/activeness/Activeness.h"
#include "tests/support/Support.h"

namespace {

// The screen pages exactly four boxes; a table of any other count gives no screen, and says why.
void expectNoScreenWith(const std::string& rows) {
    test::provideTable("data/activeness_award", "points\tcoinFactor\n" + rows);
    test::LoggedErrors errors;
    EXPECT_EQ(Activeness::create(nullptr), nullptr);
    EXPECT_TRUE(errors.mention("activeness needs 4 boxes")) << errors.text();
}

TEST(ActivenessScreen, IsNotBuiltWithThreeBoxes) { expectNoScreenWith("20\t1\n45\t1\n70\t1\n"); }

TEST(ActivenessScreen, IsNotBuiltWithFiveBoxes) { expectNoScreenWith("20\t1\n45\t1\n70\t1\n100\t1\n120\t1\n"); }

}  // namespace
