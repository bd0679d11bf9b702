/*
 * Times the reading of a JSON reply into the shared hero, line-up and gear models, and the
 * computing of their stats. A temporary hero table goes in place first, and its ids go into the
 * reply. Both are made once, before the timed loop; an iteration then clears the heroes and gear,
 * parses the three lists and asks for each stat.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Files.h"
#include "model/DataManager.h"
#include "model/equip/EquipModel.h"
#include "model/formation/FormationModel.h"
#include "model/warrior/WarriorModel.h"
#include "utils/BuildSettings.h"
#include "utils/Crypto.h"

namespace {

constexpr unsigned kHeroes = 300, kPieces = 1000, kPositions = 9;

// The sample game has too few heroes, so its table is repeated under further ids while this lives.
class ManyHeroes {
public:
    ManyHeroes() {
        const Table sample = readTable(kTable);
        // The first row also fills the header's place, so it is written twice: here and again at
        // index 0.
        std::string lines = fmt::format("{}\r\n", fmt::join(sample[0].fields(), "\t"));
        for (unsigned index = 0; index < kHeroes; ++index) {
            std::vector<std::string> fields = sample[index % sample.size()].fields();
            // With 40 sample rows, index 40 would copy row 0 under the id 10040.
            if (index >= sample.size()) fields[0] = std::to_string(10000 + index);
            ids.push_back(fields[0]);
            lines += fmt::format("{}\r\n", fmt::join(fields, "\t"));
        }
        const std::string path = m_folder.path() + kTable + ".txt" + kEncryptedExtension;
        if (!engine::writeFileAtomically(path, EncodeAES(build::kTableKey, lines))) logError("cannot write {}", path);
        use({m_folder.path(), ""});
    }
    // Runs before the members are destroyed, so the search paths leave the folder before it goes.
    ~ManyHeroes() { use({""}); }

    std::vector<std::string> ids;

private:
    static constexpr const char* kTable = "data/warrior_base_info";

    static void use(std::vector<std::string> folders) {
        engine::FileUtils::shared().setSearchPaths(std::move(folders));
        // Purged after the switch, so that a manager made from here on reads by the new paths.
        DataManager::purgeSharedDataManager();
    }

    engine::TemporaryFolder m_folder;
};

// Levels stay within 1 to 210. Neither 37 nor 53 shares a factor with 210, so 210 records in a row
// all differ in level.
std::string reply(const std::vector<std::string>& wids) {
    std::vector<std::string> heroes, pieces, positions;
    for (unsigned index = 0; index < kHeroes; ++index)
        heroes.push_back(fmt::format(
            R"({{"wid":{},"lv":{},"exp":5,"uplv":3,"slv":4,"sexp":9,"potential":7,"hpadd":1,"attadd":2,"defadd":3}})",
            wids[index], 1 + index * 37 % 210));
    for (unsigned index = 0; index < kPieces; ++index) {
        // Index 30 gives kind 30101 and wearer 8. Kinds repeat after 24 pieces, and from index 36
        // on the wearer is 0.
        const unsigned kind = 10000 * (1 + index % 4) + 100 * (index / 4 % 6) + 1,
                       wearer = index < 4 * kPositions ? 1 + index / 4 : 0;
        pieces.push_back(fmt::format(R"({{"id":{},"eid":{},"lv":{},"exp":0,"pid":{},"refining":4,"advance":1}})",
                                     index + 1, kind, 1 + index * 53 % 210, wearer));
    }
    // Slots count from 1 and index the ids directly, so the hero at index 0 gets no position.
    for (unsigned slot = 1; slot <= kPositions; ++slot)
        positions.push_back(fmt::format(R"({{"id":{0},"pid":{0},"wid":{1},"pstatus":1}})", slot, wids[slot]));
    return fmt::format(R"({{"warriors":[{}],"equips":[{}],"formations":[{}]}})", fmt::join(heroes, ","),
                       fmt::join(pieces, ","), fmt::join(positions, ","));
}

// From the reply's text to every stat of every hero and piece; the target is 16 ms.
void ParseHeroesAndGear(benchmark::State& state) {
    engine::AutoreleasePool outer;
    const ManyHeroes table;
    const std::string text = reply(table.ids);
    WarriorModel* heroes = models()->getWarriorModel();
    EquipModel* equips = models()->getEquipModel();
    for (auto _ : state) {
        engine::AutoreleasePool pool;
        // Removes by a copy, since the list itself changes meanwhile.
        heroes->removeWarriors(heroes->getWarriorVec()->copy());
        equips->reset();
        const JsonDocument data = JsonDocument::parse(text);
        heroes->parseWarriors(data["warriors"]);
        models()->getFormationModel()->parseFomations(data["formations"]);
        equips->parseEquips(data["equips"], false);
        for (auto* hero : ArrayOf<warrior::WarriorCurInfo>(heroes->getWarriorVec())) {
            for (int stat = 0; stat <= warrior::kPropTypeAll; ++stat)
                benchmark::DoNotOptimize(hero->computeWarriorFinalProps(warrior::WarriorPropType(stat)));
        }
        for (auto* piece : ArrayOf<equip::EquipCurInfo>(equips->getEquipList())) {
            for (int stat = 0; stat < equip::kEquipPropTotal; ++stat)
                benchmark::DoNotOptimize(equips->computeEquipInfo(piece, equip::EquipPropType(stat), false));
        }
    }
    // Looks at what the last iteration left: a parse that dropped records would do less work and
    // show too good a time.
    if (heroes->getWarriorVec()->count() != kHeroes || equips->getEquipCount() != kPieces)
        state.SkipWithError("records were dropped");
}
BENCHMARK(ParseHeroesAndGear)->Unit(benchmark::kMillisecond);

}  // namespace
