/*
 * Measures two costs of skeleton animation: advancing twenty fighters by one frame, and loading a
 * fighter's file. The first needs the packed game content and reports an error without it.
 */
#include <benchmark/benchmark.h>

#include "armature/Armature.h"
#include "armature/ArmatureDataManager.h"

namespace {

constexpr const char* kFighterFile = "battle/unit/301.png";

// One frame of a crowded battle: twenty fighters, of at least fifteen bones each, going through all their movements.
void TwentyFightersUpdate(benchmark::State& state) {
    engine::AutoreleasePool pool;
    sp::ArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(kFighterFile, "fighter");
    engine::ArrayOf<sp::Armature> fighters;
    for (int i = 0; i < 20; ++i) {
        sp::Armature* fighter = sp::Armature::create("fighter", "unit");
        if (!fighter) return state.SkipWithError("the content is not packed");
        // Spreads the fighters over the movements: with three of them, fighters 0, 1, 2 and 3 play
        // 0, 1, 2 and 0.
        fighter->getAnimation()->playByIndex(i % fighter->getAnimation()->getMovementCount(), -1, 1);
        fighters.add(fighter);
    }
    for (auto _ : state) {
        // A fixed step keeps the work independent of how fast the machine runs.
        for (sp::Armature* fighter : fighters) fighter->update(1.f / 60);
    }
    // Bones of one fighter, not the sum over all twenty.
    state.counters["bones"] = fighters.front()->getBoneList()->count();
}
BENCHMARK(TwentyFightersUpdate)->Unit(benchmark::kMillisecond);

void FighterFileLoad(benchmark::State& state) {
    auto* registry = sp::ArmatureDataManager::sharedArmatureDataManager();
    for (auto _ : state) {
        // Emptied in each round, so temporary objects do not pile up and their release is part of
        // the time.
        engine::AutoreleasePool pool;
        // Forgets the previous load first, under the same name, so that the next line has to load
        // again.
        registry->removeTextureCache("fighter");
        registry->addArmatureFileInfo(kFighterFile, "fighter");
    }
}
BENCHMARK(FighterFileLoad)->Unit(benchmark::kMillisecond);

}  // namespace
