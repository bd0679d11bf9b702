#include <benchmark/benchmark.h>

#include "utils/BuildSettings.h"
#include "utils/CSVDecoder.h"
#include "utils/Crypto.h"

namespace {

constexpr int kColumns = 20;

// An encrypted table as the packer writes it: a header, then rows of numbers and words, lines ended by CR.
std::string encryptedTable(int rows) {
    std::string text;
    for (int column = 0; column < kColumns; ++column) text += fmt::format("{}column{}", column ? "\t" : "", column);
    for (int row = 0; row < rows; ++row) {
        text += '\r';
        for (int column = 0; column < kColumns; ++column) {
            text += column ? "\t" : "";
            text += column % 3 ? fmt::format("{}", row * kColumns + column) : fmt::format("word{}", row % 97);
        }
    }
    return EncodeAES(build::kTableKey, text + '\r');
}

// Decrypting and parsing a whole data table; ten times the rows should cost about ten times as much.
void DecryptAndParseTable(benchmark::State& state) {
    const std::string bytes = encryptedTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::AutoreleasePool pool;
        CSVDecoder* table = CSVDecoder::createWithBuffer(bytes.data(), static_cast<unsigned>(bytes.size()));
        benchmark::DoNotOptimize(table->getData().size());
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(DecryptAndParseTable)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
