#include <benchmark/benchmark.h>

#include "utils/BuildSettings.h"
#include "utils/CSVDecoder.h"
#include "utils/Crypto.h"

// Decrypting and parsing a table of 20 columns: a name, a sentence and numbers.
static void DataTable(benchmark::State& state) {
    std::string text;
    for (int row = 0; row <= state.range(0); ++row) {
        text += fmt::format("Hero {0}\tKeeper of beacon {0} on the northern ridge", row);
        for (int column = 2; column < 20; ++column) text += fmt::format("\t{}", row * column % 10007);
        text += "\r\n";
    }
    std::string bytes = EncodeAES(build::kTableKey, text);
    for (auto _ : state) {
        CSVDecoder decoder;
        decoder.initWithBuffer(bytes.data(), static_cast<unsigned>(bytes.size()));
        if (std::ssize(decoder.getData()) != state.range(0)) state.SkipWithError("rows were lost");
    }
}
BENCHMARK(DataTable)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
