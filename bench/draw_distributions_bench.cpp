// The per-draw statistics over a full two-draw database (32,758 draw records, both draws of each
// date, the bonus ball counted): the skipping habit of one number, odd and even, number size and
// sums, each against reading and decoding every draw with the draw reader, measured in the same
// run. Goal: each computation at most twice the read.
#include "bench_support.h"
#include "core/database_file.h"
#include "core/draw_reader.h"
#include "statistics/number_size.h"
#include "statistics/odd_even.h"
#include "statistics/skipping_habit.h"
#include "statistics/sums.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct FullDatabase {
    FullDatabase() {
        path = dir.filePath("Cdon649a.db");
        header = WriteFullDatabase(path, false);
    }
    QTemporaryDir dir;
    QString path;
    LotteryHeader header;
    SampleReading reading() const { return {header, path, 3, ExtraOption::Counted}; }
    StatsSample sample() const { return {FirstDrawRecord, header.LastRecord}; }
    int draws() const { return 2 * (header.LastRecord - HeaderRecordCount); }
};

const FullDatabase& Database() {
    static const FullDatabase database;
    return database;
}

// The baseline: every draw read and decoded into a vector, as the draw reader's benchmark does.
void BM_ReadAndDecode(benchmark::State& state) {
    const FullDatabase& database = Database();
    std::vector<DecodedDraw> draws;
    for (auto _ : state) {
        draws.clear();
        DrawReader reader(database.header);
        reader.read(database.path, FirstDrawRecord, database.header.LastRecord, draws);
        benchmark::DoNotOptimize(draws.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadAndDecode)->Unit(benchmark::kMicrosecond);

// The skipping-habit window's Process: the skips of one number.
void BM_CompileSkips(benchmark::State& state) {
    const FullDatabase& database = Database();
    SkipResult result;
    for (auto _ : state) {
        result = CompileSkips(database.reading(), database.sample(), 7);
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
        result = ComputeOddEven(database.reading(), database.sample());
        benchmark::DoNotOptimize(result.CountTable.data());
    }
    if (result.DrawsTaken != database.draws())
        state.SkipWithError("the computation missed draws");
}
BENCHMARK(BM_ComputeOddEven)->Unit(benchmark::kMicrosecond);

// The number size window's computation with blocks of ten.
void BM_ComputeSizes(benchmark::State& state) {
    const FullDatabase& database = Database();
    const SizeBlocks blocks = MakeBlocks(database.header.HighestNumber, 2);
    SizeResult result;
    for (auto _ : state) {
        result = ComputeSizes(database.reading(), database.sample(), blocks);
        benchmark::DoNotOptimize(result.CountTable.data());
    }
    if (result.DrawsTaken != database.draws())
        state.SkipWithError("the computation missed draws");
}
BENCHMARK(BM_ComputeSizes)->Unit(benchmark::kMicrosecond);

// The sums window's computation: the limits from the longest draw, then the sums.
void BM_ComputeSums(benchmark::State& state) {
    const FullDatabase& database = Database();
    SumResult result;
    for (auto _ : state) {
        result = ComputeSums(database.reading(), database.sample());
        benchmark::DoNotOptimize(result.CountTable.data());
    }
    if (result.DrawsTaken != database.draws())
        state.SkipWithError("the computation missed draws");
}
BENCHMARK(BM_ComputeSums)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter("reading and decoding every draw",
                           {{"BM_CompileSkips", "BM_ReadAndDecode", 2},
                            {"BM_ComputeOddEven", "BM_ReadAndDecode", 2},
                            {"BM_ComputeSizes", "BM_ReadAndDecode", 2},
                            {"BM_ComputeSums", "BM_ReadAndDecode", 2}});
    return RunBenchmarks(argc, argv, reporter);
}
