#include <benchmark/benchmark.h>

#include <string>

#include "engine/widget/EditBox.h"
#include "engine/widget/NineSlice.h"
#include "engine/widget/TtfLabel.h"

namespace {

// A pasted text of that many letters set into a box of the feedback form's width, which shows it cut.
void SetLongEditBoxText(benchmark::State& state) {
    engine::AutoreleasePool pool;
    auto* box = engine::EditBox::create({440, 40}, engine::NineSlice::create());
    const std::string text(static_cast<std::size_t>(state.range(0)), 'w');
    const std::uint64_t before = engine::TtfLabel::laidOutCharacters();
    for (auto _ : state) {
        box->setText("");
        box->setText(text);
    }
    state.counters["laidOut"] =
        benchmark::Counter(static_cast<double>(engine::TtfLabel::laidOutCharacters() - before) / state.iterations());
}
BENCHMARK(SetLongEditBoxText)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
