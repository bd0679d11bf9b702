// A table whose framing is wrong is refused as a whole, with its name in the log, and never read as rows.
#include "tests/support/Support.h"
#include "utils/BuildSettings.h"
#include "utils/CSVDecoder.h"
#include "utils/Crypto.h"
#include "utils/TableRow.h"

namespace {

constexpr const char* kText = "id\tname\r1\tWarden\r2\tOrc\r3\tBoar";

// The plain framing with its last block, the length block, replaced.
std::string withLengthBlock(std::uint32_t length, std::string_view rest = {}) {
    std::string framed = EncodeAES(build::kTableKey, kText);
    std::string block(16, '\0');
    for (int byte = 0; byte < 4; ++byte) block[byte] = static_cast<char>(length >> (8 * byte));
    block.replace(4, rest.size(), rest);
    return framed.substr(0, framed.size() - 16) + EncodeAES(build::kTableKey, block).substr(0, 16);
}

TEST(DamagedTable, IsRefusedByName) {
    const std::string good = EncodeAES(build::kTableKey, kText);
    const std::size_t length = std::string_view(kText).size();
    const std::pair<const char*, std::string> cases[] = {
        {"emptied", ""},
        {"halved", good.substr(0, good.size() / 2)},
        {"cut inside a block", good.substr(0, good.size() - 3)},
        {"grown", good + "x"},
        {"a length beyond the blocks", withLengthBlock(static_cast<std::uint32_t>(length + 16))},
        {"a length a block too short", withLengthBlock(static_cast<std::uint32_t>(length - 16))},
        {"a length into the filling", withLengthBlock(static_cast<std::uint32_t>(length - 1))},
        {"a trailer that is not zero after the length", withLengthBlock(static_cast<std::uint32_t>(length), "x")},
        {"a flipped bit in the trailer", good.substr(0, good.size() - 1) + static_cast<char>(good.back() ^ 1)},
    };
    for (const auto& [damage, bytes] : cases) {
        SCOPED_TRACE(damage);
        test::provideFile("data/monsters.txt.varne", bytes);
        test::LoggedErrors errors;
        EXPECT_TRUE(readTable("data/monsters").empty());
        EXPECT_TRUE(errors.mention("data/monsters.txt.varne")) << errors.text();
        EXPECT_EQ(CSVDecoder::createWithBuffer(bytes.data(), static_cast<unsigned>(bytes.size())), nullptr);
    }

    // The same framing, whole, reads without a word, and so does a table without rows; a missing one is only empty.
    test::provideFile("data/monsters.txt.varne", withLengthBlock(static_cast<std::uint32_t>(length)));
    EXPECT_EQ(readTable("data/monsters").size(), 3u);
    test::provideFile("data/monsters.txt.varne", EncodeAES(build::kTableKey, ""));
    EXPECT_TRUE(readTable("data/monsters").empty());
    EXPECT_TRUE(readTable("data/absent").empty());
}

}  // namespace
