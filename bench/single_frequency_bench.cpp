// Compiling the frequencies of single numbers over a full two-draw database (32,758 draw records,
// both draws of each date, the bonus ball counted), against the bare reader pass (every draw read
// and decoded by the draw reader, handed to a pass that does nothing), measured in the same run.
// Goal: the compilation at most 1.5 times the bare pass.
#include "bench_support.h"
#include "core/database_file.h"
#include "core/draw_reader.h"
#include "statistics/single_frequency.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

const FullDatabase& Database() {
    return SharedFullDatabase();
}

// The baseline: the bare reader pass.
void BM_ReaderPass(benchmark::State& state) {
    ReadEveryDrawInOnePass(state, Database());
}
BENCHMARK(BM_ReaderPass)->Unit(benchmark::kMicrosecond);

// Every draw read and decoded into a vector (for comparison).
void BM_ReadAndDecode(benchmark::State& state) {
    ReadAndDecodeEveryDraw(state, Database());
}
BENCHMARK(BM_ReadAndDecode)->Unit(benchmark::kMicrosecond);

// The frequency window's compilation: the counts, the ranking and the scale labels.
void BM_CompileFrequencies(benchmark::State& state) {
    const FullDatabase& database = Database();
    SampleReading reading{database.header, database.path, 3, ExtraOption::Counted, &RealFileSystem()};
    const StatsSample sample{FirstDrawRecord, database.header.LastRecord};
    FrequencyResult result;
    for (auto _ : state) {
        result = CompileFrequencies(reading, sample);
        benchmark::DoNotOptimize(result.CountTable.data());
    }
    if (result.DrawsTaken != 2 * (database.header.LastRecord - HeaderRecordCount))
        state.SkipWithError("the compilation missed draws");
}
BENCHMARK(BM_CompileFrequencies)->Unit(benchmark::kMicrosecond);

// The counting pass alone, without the ranking and the labels (for comparison).
void BM_CountSampleNumbers(benchmark::State& state) {
    const FullDatabase& database = Database();
    SampleReading reading{database.header, database.path, 3, ExtraOption::Counted, &RealFileSystem()};
    const StatsSample sample{FirstDrawRecord, database.header.LastRecord};
    for (auto _ : state) {
        std::array<qint32, 100> counts{};
        benchmark::DoNotOptimize(CountSampleNumbers(reading, sample, counts));
        benchmark::DoNotOptimize(counts.data());
    }
}
BENCHMARK(BM_CountSampleNumbers)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter("the bare reader pass", {{"BM_CompileFrequencies", "BM_ReaderPass", 1.5},
                                                    {"BM_CountSampleNumbers", "BM_ReaderPass"},
                                                    {"BM_ReadAndDecode", "BM_ReaderPass"}});
    return RunBenchmarks(argc, argv, reporter);
}
