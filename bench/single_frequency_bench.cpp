// Compiling the frequencies of single numbers over a full two-draw database (32,758 draw records,
// both draws of each date, the bonus ball counted), against reading and decoding every draw with
// the draw reader, measured in the same run. Goal: the compilation at most 1.5 times the read.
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

// The baseline: every draw read and decoded into a vector, as the draw reader's benchmark does.
void BM_ReadAndDecode(benchmark::State& state) {
    ReadAndDecodeEveryDraw(state, Database());
}
BENCHMARK(BM_ReadAndDecode)->Unit(benchmark::kMicrosecond);

// The frequency window's compilation: the counts, the ranking and the scale labels.
void BM_CompileFrequencies(benchmark::State& state) {
    const FullDatabase& database = Database();
    SampleReading reading{database.header, database.path, 3, ExtraOption::Counted};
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
    SampleReading reading{database.header, database.path, 3, ExtraOption::Counted};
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
    RatioReporter reporter("reading and decoding every draw",
                           {{"BM_CompileFrequencies", "BM_ReadAndDecode", 1.5},
                            {"BM_CountSampleNumbers", "BM_ReadAndDecode"}});
    return RunBenchmarks(argc, argv, reporter);
}
