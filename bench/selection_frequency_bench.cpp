// Finding the records of a selection of numbers over a full two-draw database (32,758 draw
// records, both draws of each date tested, the bonus ball counted), against the bare reader pass
// (every draw read and decoded by the draw reader, handed to a pass that does nothing), measured in
// the same run. Goal: each search at most 1.5 times the bare pass. A selection of one number
// matches about two records in seven, of six numbers one in 25.
#include "bench_support.h"
#include "core/database_file.h"
#include "core/draw_reader.h"
#include "statistics/selection_frequency.h"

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

// The selection window's processing, with the progress reported as the window takes it.
void BM_ProcessSelection(benchmark::State& state) {
    const FullDatabase& database = Database();
    const SampleReading reading{database.header, database.path, 3, ExtraOption::Counted, &RealFileSystem()};
    const StatsSample sample{FirstDrawRecord, database.header.LastRecord};
    const QList<int> selections[] = {{1}, {1, 8, 15, 22, 29, 36}};
    const QList<int>& selected = selections[state.range(0) == 1 ? 0 : 1];
    int lastSeen = 0;
    SelectionResult result;
    for (auto _ : state) {
        result = ProcessSelection(reading, sample, selected, [&lastSeen](int record) { lastSeen = record; });
        benchmark::DoNotOptimize(result.matches.data());
    }
    if (lastSeen != database.header.LastRecord || result.DrawsTaken != 2 * (database.header.LastRecord - HeaderRecordCount))
        state.SkipWithError("the search missed draws");
    state.counters["matches"] = result.TotalCount();
}
BENCHMARK(BM_ProcessSelection)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

// The list lines of the one-number search (for comparison; made once per search).
void BM_SelectionListLines(benchmark::State& state) {
    const FullDatabase& database = Database();
    const SampleReading reading{database.header, database.path, 3, ExtraOption::Counted, &RealFileSystem()};
    const SelectionResult result =
        ProcessSelection(reading, {FirstDrawRecord, database.header.LastRecord}, {1});
    for (auto _ : state) {
        const QStringList lines = SelectionListLines(result, QStringLiteral("mm/dd/yyyy"));
        benchmark::DoNotOptimize(lines.constData());
    }
}
BENCHMARK(BM_SelectionListLines)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter("the bare reader pass", {{"BM_ProcessSelection/1", "BM_ReaderPass", 1.5},
                                                    {"BM_ProcessSelection/6", "BM_ReaderPass", 1.5},
                                                    {"BM_SelectionListLines", "BM_ReaderPass"}});
    return RunBenchmarks(argc, argv, reporter);
}
