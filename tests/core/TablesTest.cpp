/*
 * Checks the data side: encryption framing, base64, table parsing, text formatting, config lookup
 * and JSON reading. Tables are supplied before their readers run, and the purge calls drop data
 * loaded earlier so that the new tables are read. Bad input mostly gives a default, a shortened
 * value or the untouched text instead of a failure.
 */
#include <cstdlib>

#include "engine/base/EventCenter.h"
#include "engine/base/Files.h"
#include "model/DataManager.h"
#include "model/config/ConfigModel.h"
#include "model/config/FilterModel.h"
#include "tests/support/Support.h"
#include "utils/BuildSettings.h"
#include "utils/CSVDecoder.h"
#include "utils/Crypto.h"
#include "utils/Lang.h"

namespace {

constexpr const char* kKey = "0123456789abcdef";

// Needs the openssl command on the path. The -K argument is kKey in hexadecimal, so the two change
// together, and -nopad requires a whole number of 16-byte blocks.
std::string encryptWithOpenssl(const std::string& blocks) {
    std::string path = test::scratchFolder() + "blocks";
    EXPECT_TRUE(engine::writeFileAtomically(path, blocks));
    std::string command =
        fmt::format("openssl enc -aes-128-ecb -nopad -K 30313233343536373839616263646566 -in {0} -out {0}.enc", path);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return engine::readFile(path + ".enc").value_or("");
}

// The closing block of a frame: the text's length in the first byte, zeros after it.
std::string lengthBlock(char length) {
    std::string block(16, '\0');
    block[0] = length;
    return block;
}

}  // namespace

TEST(Framing, MatchesTheOpensslProgram) {
    struct Case {
        std::string text;
        std::size_t fill;
    };
    for (const auto& [text, fill] : {Case{"", 0}, {"sixteen bytes ok", 0}, {"seventeen bytes !", 15}}) {
        // A text of 17 bytes takes 15 of fill to reach 32, and the length block makes it 48.
        std::string expected = encryptWithOpenssl(text + std::string(fill, '\0') + lengthBlock(char(text.size())));
        EXPECT_EQ(EncodeAES(kKey, text), expected);
        EXPECT_EQ(DecodeAES(kKey, expected), text);
        EXPECT_EQ(DecodeAES(kKey, expected + "partial"), text);
    }
    // A length of 99 over 16 bytes of text is held to the 16 that are there.
    EXPECT_EQ(DecodeAES(kKey, encryptWithOpenssl("sixteen bytes ok" + lengthBlock(99))), "sixteen bytes ok");
    EXPECT_EQ(DecodeAES(kKey, "short"), "");
}

TEST(Framing, Base64AndMd5) {
    EXPECT_EQ(base64_encode("Tarv"), "VGFydg==");
    EXPECT_EQ(base64_encode(std::string(48, '\0')), std::string(64, 'A'));
    // The line break comes after 64 characters when more follow; the 48 bytes above fill one line
    // exactly and get none.
    EXPECT_EQ(base64_encode(std::string(50, '\0')), std::string(64, 'A') + "\nAAA=");
    EXPECT_EQ(base64_decode("VGFy\ndg=="), "Tarv");
    EXPECT_EQ(base64_decode("<html>"), "");
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Tables, Parsing) {
    using Rows = std::vector<std::vector<std::string>>;
    // Rows end at a carriage return and a line feed is dropped, so the second text is all header.
    // The header sets the column count: a third field is cut off and a row with too few fields is
    // skipped, while an empty line is a row in a table of one column. Within quotes a tab is text
    // and a doubled quote stands for one. A field stops at 1023 characters.
    const std::pair<std::string, Rows> cases[] = {
        {"a\tb\r1\t2\r\n3\t", {{"1", "2"}, {"3", ""}}},
        {"a\tb\n1\t2\n", {}},
        {"a\tb\r1\t2\t3\ronly\r\r", {{"1", "2"}}},
        {"a\r\rx\r", {{""}, {"x"}}},
        {"a\tb\r 1 \t\"x\t\"\"y\"\"\n\"z", {{" 1 ", "x\t\"y\"z"}}},
        {"a\tb\rmid\"\t\"dle\t2", {{"mid\tdle", "2"}}},
        {"a\tb\r" + std::string(1030, 'x') + "\t2", {{std::string(1023, 'x'), "2"}}},
    };
    for (const auto& [text, expected] : cases) {
        std::string bytes = EncodeAES(build::kTableKey, "\xEF\xBB\xBF" + text);
        Rows rows;
        for (const TableRow& row : CSVDecoder::createWithBuffer(bytes.data(), bytes.size())->getData()) {
            rows.push_back(row.fields());
        }
        EXPECT_EQ(rows, expected) << text;
    }
    test::provideTable("data/t", "a\n1\n");
    EXPECT_EQ(readTable("data/t.txt").size(), 1u);
    // The 7 is a column past the end of the row, which reads as 0.
    EXPECT_EQ(readTable("data/t")[0].asInt(7), 0);
    EXPECT_TRUE(readTable("data/absent").empty());
}

TEST(Texts, FormatsAreTypeChecked) {
    EXPECT_EQ(formatText("%s has %02d%% of %.1f, %llu", "%n%s", 5, 2.25f, 1ull << 40),
              "%n%s has 05% of 2.2, 1099511627776");
    EXPECT_EQ(formatText("%2$s %1$d", 1, "a", "spare"), "a 1");
    // None of these can be filled from a single int, so each comes back unformatted.
    for (const char* format : {"%s", "%d %d", "%n", "%*d", "%99999d", "%0$d", "ends in %"}) {
        test::LoggedErrors errors;
        EXPECT_EQ(formatText(format, 1), format);
    }
}

// A count picks the form of the words after it; a text without a count before keeps its braces.
TEST(Texts, CountsPickTheirForms) {
    const char* donations = "%s made %d chivalry {donation|donations}, earning %d {point|points}.";
    EXPECT_EQ(formatText(donations, "Ann", 1, 5), "Ann made 1 chivalry donation, earning 5 points.");
    EXPECT_EQ(formatText(donations, "Ann", 3, 1), "Ann made 3 chivalry donations, earning 1 point.");
    // Braces before the first count stay, as does one that is never closed; 0 takes the second
    // form.
    EXPECT_EQ(formatText("{a|b} %d {win|wins} {odd", 0), "{a|b} 0 wins {odd");
    EXPECT_EQ(formatText("%s {x|y}", "1"), "1 {x|y}");
    EXPECT_EQ(pluralText("{Banner|Banners}", 1), "Banner");
    EXPECT_EQ(pluralText("{Banner|Banners}", 10), "Banners");
}

TEST(Texts, LookupAnnouncesOnlyFoundKeys) {
    // The table spells its escapes out: on lookup they become a space and a line break.
    test::provideTable("data/local", "key\ttext\nHello\tHi\\x20%s\\n\n");
    Lang::purgeLang();
    std::vector<std::string> announced;
    auto listen = [&](engine::Object* key) { announced.push_back(static_cast<engine::String*>(key)->getValue()); };
    engine::EventCenter::shared()->addObserver({engine::construct<engine::Object>(), listen}, "find_local_string");
    EXPECT_EQ(localText("Hello", "Ada"), "Hi Ada\n");
    test::LoggedErrors errors;
    EXPECT_EQ(localText("Absent"), "Absent");
    EXPECT_THAT(announced, testing::ElementsAre("Hello"));
}

TEST(Config, LaterSourcesWinAndWordsAreMasked) {
    test::provideTable("data/game_config", "key\tvalue\nA\t1\nB\t1\nC\t1\n");
    test::provideTable("data/game_config_lang", "key\tvalue\nB\t2\nC\t2\n");
    test::provideTable("data/filter", "word\nbad\n\n#\n");
    DataManager::purgeSharedDataManager();
    // Set before resetData and still 3 after it, over the 1 and the 2 that the tables give.
    models()->getConfigModel()->setConfigByKey("C", "3");
    models()->resetData();
    EXPECT_EQ(fmt::format("{}{}{}{}", configInt("A"), configInt("B"), configInt("C"), configInt("D")), "1230");
    // A masked word becomes two asterisks whatever its length: two for each bad, two for #. Case
    // counts, so Bad stays.
    EXPECT_EQ(models()->getFilterModel()->filter("badbad Bad#"), "**** Bad**");
}

TEST(Json, WrongTypesReadAsDefaults) {
    auto json = JsonDocument::parse(R"({"n":-5,"big":1e30,"s":"12","list":[1,"x"],"name":"汉"})");
    EXPECT_EQ(json["n"].asUInt(), 0u);
    EXPECT_EQ(json["big"].asInt(), std::numeric_limits<int>::max());
    // Here 7 is the default, given because a string is not a number; parseInt does read the
    // digits.
    EXPECT_EQ(json["s"].asInt(7), 7);
    EXPECT_EQ(json["s"].parseInt(), 12);
    EXPECT_EQ(json["list"]["x"].at(3).asString("none"), "none");
    EXPECT_THAT(json["list"].asUInts(), testing::ElementsAre(1u, 0u));
    EXPECT_TRUE(json["n"].elements().empty());
    EXPECT_EQ(json["name"].toString(), "\"汉\"\n");
    // The explicit length of 3 keeps the zero byte and the x after it in the text, so the parser
    // must not stop at the 7 and accept it.
    for (std::string bad : {std::string("7\x8f\x01"), std::string("7\0x", 3), std::string(5000, '['), std::string()}) {
        EXPECT_TRUE(JsonDocument::parse(bad).view().isNull());
    }
}
