/*
 * Runs the packer on small source trees and checks its output folder and its messages. Sources lie
 * in content folders such as a and b, which are packed into one output; the game's own readers
 * then read the results back. Later tests pack repeatedly into the same output to see what is
 * rewritten, removed or left alone, so the order of their steps matters. The last one checks that
 * a refused source leaves the earlier output whole.
 */
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/render/Image.h"
#include "tests/support/Packing.h"
#include "tests/support/Support.h"
#include "utils/BuildSettings.h"
#include "utils/CSVDecoder.h"
#include "utils/Crypto.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

// Gives nothing for a missing file, which lets a test ask for absence as well as for content.
std::optional<std::string> packed(const std::string& path) { return engine::readFile(test::packedFolder() + path); }

// A missing or broken picture falls back to a default Image, so the caller's comparison fails
// instead of an exception ending the test.
int widthOf(const std::string& path) {
    return engine::Image::decode(packed(path).value_or("")).value_or(engine::Image()).width;
}

TEST(Pack, MergedTablesAndScriptsReadBackAsWritten) {
    test::provideContent({
        {"b/data/t.tsv", "id\ttext\n# a remark\n\n2\t\n"},
        {"a/data/t.tsv", "id\ttext\r\n1\tsay \"hi\"\r\n"},
        {"a/scripts/x.lua", "return 1"},
        {"a/shader/x.fsh", "as it is"},
    });
    // Both folders hold this table and its rows are joined, those of a first. The remark, the
    // blank line and the Windows line ending leave no trace, while a row with an empty last field
    // stays.
    const auto& rows = CSVDecoder::create("data/t")->getData();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text(1), "say \"hi\"");
    EXPECT_EQ(rows[1].text(0), "2");
    // Scripts are stored encrypted under a longer name; the shader keeps its name and its bytes.
    EXPECT_EQ(DecodeAES(build::kScriptKey, packed("scripts/x.lua.varne").value()), "return 1");
    EXPECT_EQ(packed("shader/x.fsh"), "as it is");
}

TEST(Pack, RangesRepeatARecipe) {
    // The range gives 08, 09, 10 and then 30. Its zero stays in the file name, while {n} yields
    // the number, here a width of 8. In the second recipe both lists step together, so b goes with
    // 21.
    ASSERT_TRUE(
        test::pack({{"a/p.recipe", "p{08..10,30}.png bar \"size={n},{4,6}\"\nq{a,b}.png bar size={20,21},8"}}).ok);
    EXPECT_EQ(widthOf("p08.png"), 8);
    EXPECT_EQ(widthOf("p10.png"), 10);
    EXPECT_EQ(widthOf("p30.png"), 30);
    EXPECT_EQ(widthOf("qb.png"), 21);
}

TEST(Pack, WritesOnlyWhatChangedAndRemovesOnlyItsOwnStaleFiles) {
    test::Sources sources{{"a/one.txt", "1"}, {"a/two.txt", "2"}, {"a/p.recipe", "p.png bar size=20"}};
    // Four files: the two texts, the picture and the list of files. Messages about rendering may
    // come first, so only the end is compared.
    EXPECT_THAT(test::pack(sources).messages, EndsWith("\n4 written, 0 removed\n")) << "after the rendering";
    EXPECT_EQ(test::pack(sources).messages, "");
    // The resource update's list of every file, with its md5 and size.
    std::string list = packed("platform/version.txt.varne").value_or("");
    const auto& files = CSVDecoder::createWithBuffer(list.data(), static_cast<unsigned>(list.size()))->getData();
    // The list does not name itself, and it is sorted by path, which puts p.png between the two
    // texts.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].text(0), "one.txt");
    EXPECT_EQ(files[0].text(1), md5("1"));
    EXPECT_EQ(files[2].text(0), "two.txt");
    EXPECT_EQ(files[2].asInt(2), 1);

    // The packer did not make this file, so it must survive the removal of stale ones.
    ASSERT_TRUE(engine::writeFileAtomically(test::packedFolder() + "foreign.txt", "kept"));
    sources.erase("a/two.txt");
    sources["a/p.recipe"] = "p.png bar size=30";
    // Written are the picture and the list, which changes with it; removed is two.txt, whose
    // source is gone.
    EXPECT_THAT(test::pack(sources).messages, EndsWith("\n2 written, 1 removed\n"));
    EXPECT_EQ(packed("two.txt"), std::nullopt);
    EXPECT_EQ(packed("foreign.txt"), "kept");

    // A lost output comes back, even from a damaged cache.
    std::filesystem::remove(test::packedFolder() + "p.png");
    for (const auto& entry : std::filesystem::directory_iterator(test::scratchFolder() + "cache")) {
        // Cutting the entries to 20 bytes leaves files that exist but cannot be used as they are.
        std::filesystem::resize_file(entry, 20);
    }
    // The picture comes back with the same bytes as before, so the list still holds and is not
    // written again.
    EXPECT_EQ(test::pack(sources).messages, "1 written, 0 removed\n");
    EXPECT_EQ(widthOf("p.png"), 30);
}

// Under a build tool, as many recipes render at once as the build runs jobs; the tool here is a shell of its name.
TEST(Pack, RendersAsManyRecipesAtOnceAsTheBuildRunsJobs) {
    ASSERT_TRUE(test::pack({{"a/p.recipe", "p{1..4}.png bar size={n},4"}}).ok);
    const std::string folder = test::scratchFolder();
    const struct {
        const char* tool;
        const char* jobs;
        const char* rendering;
    } cases[] = {{"make", "-j3", "rendering 4 recipes in 3 processes\n"},
                 {"ninja", "-j 2", "rendering 4 recipes in 2 processes\n"}};
    for (auto [tool, jobs, rendering] : cases) {
        // Without the cache all four recipes have to be rendered again, so the number of processes
        // shows.
        std::filesystem::remove_all(folder + "cache");
        // The packer is started by a process that bears the tool's name, as it would be in a real
        // build.
        std::filesystem::create_symlink("/bin/sh", folder + tool);
        // What follows the quoted command becomes the shell's own parameters, so the job option
        // stands in its command line without being run. The closing colon keeps the shell alive as
        // the parent, where it might otherwise replace itself with the packer. It also makes the
        // exit status zero, so a failure of the packer shows in the messages.
        const std::string command =
            fmt::format("cd '{}' && ./{} -c \"'{}tarv-pack' content under-{} --cache cache >messages 2>&1; :\" {}",
                        folder, tool, engine::executableFolder(), tool, jobs);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(engine::readFile(folder + "messages"), std::string(rendering) + "5 written, 0 removed\n") << tool;
    }
}

TEST(Pack, RefusesABadSourceWithFileAndLineAndKeepsTheOutput) {
    // Each message starts with the line number, right after the path. The faulty file is put into
    // folder b beside the good sources in a, which is why a second kept.txt clashes while a second
    // table is merged and checked for its header and keys.
    const struct {
        const char *path, *text, *message;
    } cases[] = {
        {"data/t.tsv", "id\ttext\n2\ta\tb", ":2: 3 fields under 2 columns"},
        {"data/t.tsv", "id\ttext\n\n1\tagain", ":3: the key \"1\" is already given at content/a/data/t.tsv:2"},
        {"data/t.tsv", "id\tname", ":1: the header differs"},
        {"x.lua", "local a\nif then", ":2: unexpected symbol"},
        {"kept.txt", "twice", ":1: kept.txt is also made by"},
        {"p.recipe", "# remark\np.png nothing", ":2: there is no template \"nothing\""},
        {"p.recipe", "p.png bar sise=3", ":1: bar takes no sise="},
        {"p.recipe", "p.png bar size=wide", ":1: size: \"wide\" is no number"},
        {"p.recipe", "p.png bar color=\"red", ":1: a quote is not closed"},
        {"p.recipe", "p{3..1}.png bar", ":1: bad range"},
        {"p.recipe", "../p.png bar", ":1: ../p.png lies outside"},
        {"ui/ccb/x.xml", "<Node>\n<Label>\n</Node>", ":2: malformed XML"},
        {"ui/ccb/x.xml", "<Node>\n<Label\n  colour='#ffffff'/></Node>", ":3: <Label> takes no colour="},
        {"ui/ccb/x.xml", "<Label color='pink'/>", ":1: color: expected #RRGGBB"},
        {"ui/ccb/x.xml", "<Label at='1,2,3'/>", ":1: at: expected 1 to 2 values"},
        {"ui/ccb/x.xml", "<Label style='big'/>", ":1: there is no style \"big\""},
        {"ui/ccb/x.xml", "<Label text='@Hello'/>", ":1: no text has the key @Hello"},
        {"ui/ccb/x.xml", "<Sprite image='a.png'/>", ":1: no source makes the file a.png"},
        {"ui/ccb/x.xml", "<Layout file='ui/ccb/y'/>", ":1: there is no layout ui/ccb/y"},
        {"ui/ccb/x.xml", "<Node>\n<Label x='30%'/></Node>", ":2: x is a percentage of a <Node> that has no size"},
        {"ui/ccb/x.xml", "<Node><Keys in='a' scale='0:1'/></Node>", ":1: there is no timeline \"a\""},
        {"ui/ccb/x.xml", "<Node style='a'>\n<Style name='a' extends='a'/></Node>",
         ":2: the style \"a\" extends itself"},
        {"ui/ccb/x.xml", "<Node>\n<Style name='Node'><Node/></Style></Node>", ":2: <Node> is nested too deeply"},
    };
    test::Sources good{{"a/kept.txt", "old"}, {"a/gone.txt", "old"}, {"a/data/t.tsv", "id\ttext\n1\tone"}};
    ASSERT_TRUE(test::pack(good).ok);
    // These two changes are pending in every case below. A refused run that still wrote something
    // would turn kept.txt to "new" or remove gone.txt.
    good.erase("a/gone.txt");
    good["a/kept.txt"] = "new";
    for (auto [path, text, message] : cases) {
        // A fresh copy for each case, so that one fault does not hide the next.
        test::Sources sources = good;
        sources[std::string("b/") + path] = text;
        test::PackResult result = test::pack(sources);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_THAT(result.messages, HasSubstr(std::string("content/b/") + path + message));
        EXPECT_EQ(packed("kept.txt"), "old");
        EXPECT_EQ(packed("gone.txt"), "old");
    }
}

}  // namespace
