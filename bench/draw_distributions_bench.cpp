// The per-draw statistics over a full two-draw database (32,758 draw records, both draws of each
// date, the bonus ball counted): the skipping habit of one number, odd and even, number size and
// sums, each against the bare reader pass (every draw read and decoded by the draw reader, handed
// to a pass that does nothing), measured in the same run. Goal: each computation at most 1.5 times
// the bare pass.
#include "bench_support.h"
#include "core/database_file.h"
#include "core/draw_reader.h"
#include "statistics/number_size.h"
#include "statistics/odd_even.h"
#include "statistics/skipping_habit.h"
#include "statistics/sums.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

SampleReading ReadingOf(const FullDatabase& database) {
    return {database.header, database.path, 3, ExtraOption::Counted, &RealFileSystem()};
}
StatsSample SampleOf(const FullDatabase& database) {
    return {FirstDrawRecord, database.header.LastRecord};
}
int DrawCountOf(const FullDatabase& database) {
    return 2 * (database.header.LastRecord - HeaderRecordCount);
}

const FullDatabase& Database() {
    return SharedFullDatabase();
}

// The baseline: the bare reader pass.
void BM_ReaderPass(benchmark::State& state) {
    ReadEveryDrawInOnePass(state, Database());
}
BENCHMARK(BM_ReaderPass)->Unit(benchmark::kMicrosecond);

// The skipping-habit window's Process: the skips of one number.
void BM_CompileSkips(benchmark::State& state) {
    const FullDatabase& database = Database();
    SkipResult result;
    for (auto _ : state) {
        result = CompileSkips(ReadingOf(database), SampleOf(database), 7);
        benchmark::DoNotOptimize(result.CountTable.data());
    }
    if (result.Appearances.isEmpty())
        state.SkipWithError("the number never came out");
}
BENCHMARK(BM_CompileSkips)->Unit(benchmark::kMicrosecond);

// The odd and even window's computation.
void BM_ComputeOddEven(benchmark::State& state) {
    const FullDatabase& database = Database();
    OddEvenResult result;
    for (auto _ : state) {
        result = ComputeOddEven(ReadingOf(database), SampleOf(database));
        benchmark::DoNotOptimize(result.CountTable.data());
    }
    if (result.DrawsTaken != DrawCountOf(database))
        state.SkipWithError("the computation missed draws");
}
BENCHMARK(BM_ComputeOddEven)->Unit(benchmark::kMicrosecond);

// The number size window's computation with blocks of ten.
void BM_ComputeSizes(benchmark::State& state) {
    const FullDatabase& database = Database();
    const SizeBlocks blocks = MakeBlocks(database.header.HighestNumber, 2);
    SizeResult result;
    for (auto _ : state) {
        result = ComputeSizes(ReadingOf(database), SampleOf(database), blocks);
        benchmark::DoNotOptimize(result.CountTable.data());
    }
    if (result.DrawsTaken != DrawCountOf(database))
        state.SkipWithError("the computation missed draws");
}
BENCHMARK(BM_ComputeSizes)->Unit(benchmark::kMicrosecond);

// The sums window's computation: the limits from the longest draw, then the sums.
void BM_ComputeSums(benchmark::State& state) {
    const FullDatabase& database = Database();
    SumResult result;
    for (auto _ : state) {
        result = ComputeSums(ReadingOf(database), SampleOf(database));
        benchmark::DoNotOptimize(result.CountTable.data());
    }
    if (result.DrawsTaken != DrawCountOf(database))
        state.SkipWithError("the computation missed draws");
}
BENCHMARK(BM_ComputeSums)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter("the bare reader pass", {{"BM_CompileSkips", "BM_ReaderPass", 1.5},
                                                    {"BM_ComputeOddEven", "BM_ReaderPass", 1.5},
                                                    {"BM_ComputeSizes", "BM_ReaderPass", 1.5},
                                                    {"BM_ComputeSums", "BM_ReaderPass", 1.5}});
    return RunBenchmarks(argc, argv, reporter);
}
