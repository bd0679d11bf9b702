// Damaged input for every reader of outside data: each is refused or read safely, and never read outside its bytes
// (the sanitizers see to that). The damage is drawn from fixed seeds.
#include <json/json.h>

#include <random>

#include "components/layout/DCCBReader.h"
#include "engine/base/EventCenter.h"
#include "engine/base/FileUtils.h"
#include "model/DataManager.h"
#include "model/battle/BattleModel.h"
#include "model/version/VersionModel.h"
#include "tests/armature/Skeletons.h"
#include "tests/toolkit/Layouts.h"
#include "utils/BuildSettings.h"
#include "utils/CSVDecoder.h"
#include "utils/Crypto.h"

namespace {

// Copies per call of forEachMutation. The ten calls below use seeds 1 to 10, so a full run reads
// 10,000 damaged inputs, and raising this number lengthens every test.
constexpr int kMutations = 1000;

// Damages bytes as a bad disk or transfer would: flipped bits, changed bytes, runs cut out or repeated, an early end,
// and numbers made extreme.
class Mutator {
public:
    // The same seed repeats the same draws, but only with the same standard library: how
    // uniform_int_distribution maps them to numbers is left to the implementation.
    explicit Mutator(unsigned seed) : m_random(seed) {}

    // Takes its text by value, so the caller's good copy stays whole. One to three edits are made,
    // and some change nothing, so a result can equal the original; a test may therefore not demand
    // that it is refused.
    std::string operator()(std::string bytes) {
        for (std::size_t edits = 1 + below(3); edits > 0; --edits) damage(bytes);
        return bytes;
    }

private:
    // Gives 0 to limit - 1. The limit must be at least 1, as 0 - 1 would wrap to the largest
    // size_t; callers pass size() + 1 so that this holds for an empty string too.
    std::size_t below(std::size_t limit) { return std::uniform_int_distribution<std::size_t>(0, limit - 1)(m_random); }

    void damage(std::string& bytes) {
        // May be one past the last byte, which erase, insert and resize accept. The cases that
        // write to bytes[at] check `inside` first.
        const std::size_t at = below(bytes.size() + 1);
        const bool inside = at < bytes.size();
        switch (below(6)) {
        case 0:
            // Flips one of the eight bits: with below(8) at 5, 'A' (0x41) becomes 'a' (0x61).
            if (inside) bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
            break;
        case 1:
            // The edges of a byte: lowest and highest when read as unsigned (0, 255), highest and
            // lowest when read as signed (127, -128).
            if (inside) bytes[at] = static_cast<char>(std::array{0, 0xFF, 0x7F, 0x80}[below(4)]);
            break;
        case 2: bytes.erase(at, 1 + below(16)); break;
        // substr makes a copy before the insertion, so the string can be put into itself. The run
        // may come from anywhere in the text, and is empty if it starts at the end.
        case 3: bytes.insert(at, bytes.substr(below(bytes.size() + 1), 1 + below(16))); break;
        case 4:
            // Only a quarter of these picks cut, about one edit in 24, since a cut throws away
            // everything behind it, the whole text when `at` is 0.
            if (below(4) == 0) bytes.resize(at);
            break;
        default: extremeNumber(bytes, at);
        }
    }

    // The first run of digits from `at` on becomes a number that no reader expects.
    void extremeNumber(std::string& bytes, std::size_t at) {
        // Chosen around the limits of integer types: 65535 is the largest 16-bit unsigned value,
        // 2147483647 the largest 32-bit signed one, and 4294967296 is one past 32-bit unsigned.
        // The count must match the below(7) that picks from them.
        static constexpr const char* kNumbers[] = {"-1",           "0",    "65535", "2147483647", "4294967296",
                                                   "-99999999999", "1e308"};
        // A start inside a number keeps the digits before it: "1500" hit at its second digit can
        // become "165535". A minus sign in front also stays, so "-7" can become "--1". Without a
        // digit from `at` on, nothing changes.
        std::size_t start = bytes.find_first_of("0123456789", at);
        if (start == std::string::npos) return;
        std::size_t end = bytes.find_first_not_of("0123456789", start);
        bytes.replace(start, end == std::string::npos ? std::string::npos : end - start, kNumbers[below(7)]);
    }

    std::mt19937 m_random;
};

// Feeds `read` that many damaged copies of `good`; errors may be logged for them.
template <class Read>
void forEachMutation(const std::string& good, unsigned seed, Read read) {
    // One generator serves the whole loop, so mutation 500 depends on all draws before it; to
    // repeat a failure, run its seed from the start. Damage does not pile up, as each copy is made
    // from `good`.
    Mutator mutate(seed);
    for (int number = 0; number < kMutations; ++number) {
        SCOPED_TRACE(fmt::format("seed {}, mutation {}", seed, number));
        std::string bad = mutate(good);
        test::LoggedErrors errors(false);
        read(bad, number);
        // Drained in each round, so that objects one read left in the pool are gone before the
        // next, and a failure while freeing them still falls under this round's trace.
        engine::AutoreleasePool::drainAll();
    }
}

// A battle of every kind of action and result, in the JSON form.
constexpr const char* kBattleJson = R"({"scene":2,"map":101,"grade":3,"winner":1,
    "forces":[{"id":1,"name":"Wardens","units":[{"id":1,"sid":1001,"hp":50,"max_hp":80,"position":1,
                "fight_factor":1500,"dress_id":3},{"id":2,"sid":1002,"hp":40,"max_hp":40,"position":2}]},
              {"id":2,"name":"Orc","is_mob":true,"level":30,"units":[{"id":5,"sid":2001,"hp":90,"max_hp":90,
                "position":4,"is_boss":true}]}],
    "actions":[{"type":1,"actor":1,"results":[{"type":1,"actor":5,"damage":8,"is_critical":true},{"type":6,"actor":5}]},
               {"type":2,"actor":5,"position":70,"skill_id":3,"coactors":[1,2],"results":[
                   {"type":1,"actor":1,"damage":8,"is_dodge":true},{"type":4,"actor":2,"heal":2},
                   {"type":2,"actor":1,"buff_id":1,"round":2}]},
               {"type":3,"actor":1,"buff_id":1,"results":[{"type":1,"actor":1,"damage":3}]}]})";

class Mutation : public testing::Test {
protected:
    // Supplies the row for buff 1, the buff_id that kBattleJson uses in both a result and an
    // action.
    void SetUp() override { test::provideTable("data/buff", "id\tduration\n1\t500\n"); }

    // A record that was read must be whole: it writes out and reads back as the same battle.
    static void expectWhole(BattleModel* model) {
        // Null means the record was refused, which is a valid outcome. The counts are copied
        // before parseInfo runs, because the model is then asked for its battle anew and this
        // pointer is not used again.
        battle::BattleInfo* battle = model->getBattleInfo();
        if (!battle) return;
        const std::size_t actions = battle->actions.size(), units = battle->units.size();
        std::string written;
        model->serilization(written);
        model->parseInfo(written);
        // A failed ASSERT leaves only this function; the loop over mutations goes on. Only the
        // numbers of actions and units are compared, not their contents.
        ASSERT_TRUE(model->getBattleInfo());
        EXPECT_EQ(model->getBattleInfo()->actions.size(), actions);
        EXPECT_EQ(model->getBattleInfo()->units.size(), units);
    }

    BattleModel* model = models()->getBattleModel();
};

TEST_F(Mutation, BattleRecordsInBothForms) {
    std::string bytes;
    // The packed form is made from the JSON, then read undamaged. This shows that the mutations
    // start from a record the model accepts, with the three actions of kBattleJson.
    model->serilization(JsonDocument::parse(kBattleJson), bytes);
    model->parseInfo(bytes);
    ASSERT_TRUE(model->getBattleInfo());
    ASSERT_EQ(model->getBattleInfo()->actions.size(), 3u);

    forEachMutation(bytes, 1, [&](const std::string& bad, int) {
        model->parseInfo(bad);
        expectWhole(model);
    });
    // Damaged JSON takes two ways: read directly, and packed first and then read. The second also
    // puts the packing code before missing fields and extreme numbers.
    forEachMutation(kBattleJson, 2, [&](const std::string& bad, int) {
        JsonDocument json = JsonDocument::parse(bad);
        model->parseInfo(json);
        expectWhole(model);
        std::string converted;
        model->serilization(json, converted);
        model->parseInfo(converted);
        expectWhole(model);
    });
}

// Two bones, one inside the other, with two movements that tween between several frames.
std::string skeleton() {
    return test::skeletonXml(
        R"(<armature name="a"><b name="body" x="1" y="2" z="0"><d name="red"/><d name="green"/></b>
           <b name="arm" parent="body" x="5" kX="10" kY="10" cX="1" cY="1" z="1"><d name="green"/></b></armature>)",
        R"(<animation name="a"><mov name="walk" dr="6" to="2" drTW="6" lp="1" twE="2">
             <b name="body" sc="1" dl="0"><f x="0" dr="3" dI="0"/><f x="10" y="4" dr="3" dI="1" twE="1"/></b>
             <b name="arm" sc="0.5"><f kX="0" dr="2" z="1"/><f kX="90" dr="2" a="50"/><f kX="0" dr="2" dI="-1"/></b>
           </mov><mov name="hit" dr="2" lp="0"><b name="arm"><f x="3" dr="2"/></b></mov></animation>)");
}

// A file that was read makes armatures that play.
void playWhatWasRead(const std::string& name) {
    // Null means that the damage had the file refused. Otherwise the first movement is played by
    // index, which works under any name, and then "hit" by name, which damage may have removed or
    // renamed.
    sp::Armature* armature = sp::Armature::create(name, "a");
    if (!armature) return;
    armature->getAnimation()->playByIndex(0);
    for (int frame = 0; frame < 8; ++frame) armature->update(0.1f);
    armature->getAnimation()->play("hit");
    armature->update(0.3f);
}

TEST_F(Mutation, ArmaturesPackedAndInSeparateFiles) {
    const std::string packed = test::packedFile(skeleton());
    // The comma operator provides the file first and then passes its name. Loading the undamaged
    // file proves that the skeleton is usable before copies of it are damaged.
    ASSERT_EQ(test::registry()->addArmatureFileInfo((test::provideFile("good.png", packed), "good.png"), "good"),
              "good");
    ASSERT_NE(sp::Armature::create("good", "a"), nullptr);

    // The file as it is, and its documents before they are packed.
    forEachMutation(packed, 3, [](const std::string& bad, int number) {
        // A fresh name for each mutation, so that the armature created comes from this file and
        // not from one registered earlier.
        const std::string name = fmt::format("packed{}", number);
        test::provideFile(name, bad);
        test::registry()->addArmatureFileInfo(name, name);
        playWhatWasRead(name);
    });
    forEachMutation(skeleton(), 4, [](const std::string& bad, int number) {
        const std::string name = fmt::format("skeleton{}", number);
        // Packed after the damage, so the container is intact and the damage gets through to the
        // reader of the documents inside.
        test::provideFile(name, test::packedFile(bad));
        test::registry()->addArmatureFileInfo(name, name);
        playWhatWasRead(name);
    });
    // Here the picture and skeleton are good, and only the atlas list is damaged.
    forEachMutation(test::kAtlas, 5, [](const std::string& bad, int number) {
        const std::string name = fmt::format("atlas{}", number);
        test::provideFile(name + ".png", test::sheetPng());
        test::provideFile(name + ".xml", skeleton());
        test::provideFile(name + ".plist", bad);
        test::registry()->addArmatureFileInfo(name + ".png", name, name + ".xml", name + ".plist");
        playWhatWasRead(name);
    });
}

struct LayoutMutation : Layouts {};

TEST_F(LayoutMutation, PackedLayouts) {
    provide(R"(<Node member="root" size="50%,200" at="center">
                 <Sprite member="picture" image="p.png" at="25%,100%-10"/>
                 <Row at="300,100" gap="10"><Button member="a" image="p.png" menu="onA"/><Label text="@Hi"/></Row>
                 <Grid left="0" bottom="0" width="100" columns="2"><Node repeat="1..3" member="cell{n}" size="10"/></Grid>
                 <ScrollView member="list" size="100,100"><Panel image="p.png" left="0" right="0" height="25%"/></ScrollView>
               </Node>)");
    const std::string packed = loadLayoutData("ui/ccb/main")->getBytes();
    // An empty string would leave the mutations almost nothing to damage.
    ASSERT_FALSE(packed.empty());

    forEachMutation(packed, 6, [&](const std::string& bad, int) {
        DCCBReader reader;
        reader.setScriptControlled(true);
        // A node that was built is also run on the stage, since a bad value may only matter once
        // it is laid out or drawn. It is removed afterwards so that the next one starts without
        // it.
        if (engine::Node* node = reader.readNodeGraphFromData(bad)) {
            add(node);
            stage.runFrames();
            node->removeFromParent();
        }
    });
}

// A table's rows, every field read as text and as numbers, unless its framing has it refused.
void readRows(const std::string& encrypted) {
    CSVDecoder* decoder = CSVDecoder::createWithBuffer(encrypted.data(), static_cast<unsigned>(encrypted.size()));
    if (!decoder) return;
    for (const TableRow& row : decoder->getData()) {
        // Checked before the fields are read by index; a row shorter or longer than the header
        // ends this table's check.
        ASSERT_EQ(row.fields().size(), decoder->getHeader().size());
        for (std::size_t field = 0; field < row.fields().size(); ++field) {
            EXPECT_EQ(row.text(field), row.fields()[field]);
            (void)row.asInt64(field);
        }
    }
}

TEST_F(Mutation, Tables) {
    // Holds the awkward cases of the format: a byte order mark, CRLF line ends, a tab inside
    // quotes and a row with two empty fields.
    const std::string text = "\xEF\xBB\xBFid\tname\tvalue\r\n1\tWarden\t3.5\r\n2\t\"quoted\ttab\"\t-7\r\n3\t\t\r\n";
    // Encrypting after the damage lets it reach the row parser; the next call damages the
    // encrypted bytes instead, which tries decryption and framing.
    forEachMutation(text, 7, [](const std::string& bad, int) { readRows(EncodeAES(build::kTableKey, bad)); });
    forEachMutation(EncodeAES(build::kTableKey, text), 8, [](const std::string& bad, int) { readRows(bad); });
}

// The packed list of the sample content, shortened; the download list that a damaged one yields stays inside the
// staging folder.
TEST_F(Mutation, ResourceFileLists) {
    // Set before the model is fetched and given any list, so that its files belong in the scratch
    // folder.
    VersionModel::setStoragePath(test::scratchFolder() + "update/");
    VersionModel* version = VersionModel::sharedVersionModel();
    std::string list =
        DecodeAES(build::kTableKey, engine::FileUtils::shared().getFileData("platform/version.txt.varne").value());
    // Cuts after the first line end at or beyond byte 2000, so the last entry stays whole: a
    // newline at 2040 leaves 2041 bytes. A shorter list is kept as it is.
    if (std::size_t end = list.find('\n', 2000); end != std::string::npos) list.resize(end + 1);
    ASSERT_TRUE(list.starts_with("file\tmd5\tsize")) << list.substr(0, 100);

    // Wraps the list as a server reply. The base64 is made after the damage and is always well
    // formed, so what is tried is the decryption and the list itself.
    auto offer = [&](const std::string& encrypted) {
        Json::Value reply;
        reply["data"]["data"] = base64_encode(encrypted);
        version->onGetFileList(JsonView(), JsonView(reply));
        // An empty download list passes. Otherwise a damaged path must still give a place under
        // the staging root, and a size turned into "-1" must not come through as negative.
        for (auto* file : ArrayOf<version::FileInfo>(version->getDownloadList())) {
            EXPECT_TRUE(file->getLocalURL().starts_with(VersionModel::getStagingRoot())) << file->getLocalURL();
            EXPECT_GE(file->getSize(), 0);
        }
    };
    forEachMutation(list, 9, [&](const std::string& bad, int) { offer(EncodeAES(build::kTableKey, bad)); });
    forEachMutation(EncodeAES(build::kTableKey, list), 10, [&](const std::string& bad, int) { offer(bad); });
}

}  // namespace
