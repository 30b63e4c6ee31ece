// The drawing analysis of the number picks (Process: the sample read once, three passes, the
// targets and the plan) over a full Keno database (32,758 draw records of 20 numbers from 1-80),
// against the bare reader pass over the same file (every draw read and decoded by the draw reader,
// handed to a pass that does nothing), measured in the same run. Goal: at most 1.5 times the bare
// pass.
#include "bench_support.h"
#include "core/database_file.h"
#include "core/draw_reader.h"
#include "picks/pick_analysis.h"
#include "platform/file_system.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct KenoDatabase {
    KenoDatabase() : path(dir.filePath(QStringLiteral("Keno.db"))), header(WriteFullDatabase(path, true)) {}
    QTemporaryDir dir;
    QString path;
    LotteryHeader header;
};
const KenoDatabase& Database() {
    static const KenoDatabase database;
    return database;
}

// The baseline: the bare reader pass.
void BM_ReaderPass(benchmark::State& state) {
    const KenoDatabase& database = Database();
    for (auto _ : state) {
        DrawReader reader(RealFileSystem(), database.header);
        benchmark::DoNotOptimize(reader.read(database.path, FirstDrawRecord, database.header.LastRecord,
                                             [](const DecodedDraw* draws, int, int) {
                                                 benchmark::DoNotOptimize(draws);
                                                 benchmark::ClobberMemory();
                                             }));
    }
}
BENCHMARK(BM_ReaderPass)->Unit(benchmark::kMicrosecond);

// Every draw read and decoded into a vector (for comparison).
void BM_ReaderIntoVector(benchmark::State& state) {
    const KenoDatabase& database = Database();
    std::vector<DecodedDraw> draws;
    for (auto _ : state) {
        draws.clear();
        DrawReader reader(RealFileSystem(), database.header);
        reader.read(database.path, FirstDrawRecord, database.header.LastRecord, draws);
        benchmark::DoNotOptimize(draws.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReaderIntoVector)->Unit(benchmark::kMicrosecond);

// The sample reading alone, a call per draw (for comparison).
void BM_SampleReading(benchmark::State& state) {
    const KenoDatabase& database = Database();
    const SampleReading reading{database.header, database.path, 1, ExtraOption::NotCounted, &RealFileSystem()};
    for (auto _ : state) {
        std::uint64_t bits = 0;
        ReadSampleDraws(reading, {FirstDrawRecord, database.header.LastRecord},
                        [&bits](const DecodedDraw& draw, bool) { bits ^= draw.numbers.low; });
        benchmark::DoNotOptimize(bits);
    }
}
BENCHMARK(BM_SampleReading)->Unit(benchmark::kMicrosecond);

// Process over every draw, with the progress and the stop question as the window takes them.
void BM_Process(benchmark::State& state) {
    const KenoDatabase& database = Database();
    PickAnalysisRequest request;
    request.lottery = database.header;
    request.path = database.path;
    request.files = &RealFileSystem();
    request.sample = {FirstDrawRecord, database.header.LastRecord};
    int lastPercent = 0;
    bool stop = false;
    PickAnalysisHooks hooks;
    hooks.progress = [&lastPercent](int, int percent) { lastPercent = percent; };
    hooks.stopRequested = [&stop] { return stop; };
    hooks.numbersToPlay = [] { return std::optional<int>(10); };
    PickAnalysisOutcome outcome = PickAnalysisOutcome::Stopped;
    std::optional<PickAnalysis> analysis;
    for (auto _ : state) {
        analysis = AnalysePicks(request, hooks, outcome);
        benchmark::DoNotOptimize(analysis);
    }
    if (outcome != PickAnalysisOutcome::Done || lastPercent != 100 || analysis->HotHits + analysis->ColdHits == 0)
        state.SkipWithError("the analysis did not finish");
}
BENCHMARK(BM_Process)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter("the bare reader pass", {{"BM_Process", "BM_ReaderPass", 1.5},
                                                    {"BM_ReaderIntoVector", "BM_ReaderPass"},
                                                    {"BM_SampleReading", "BM_ReaderPass"}});
    return RunBenchmarks(argc, argv, reporter);
}
