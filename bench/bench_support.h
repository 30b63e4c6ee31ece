#pragma once

#include "core/app_state.h"
#include "platform/file_system.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

// What the benchmark programs share: the header of the full databases they build, and the
// reporter that states each way of working as a ratio to its bare baseline, measured in the same
// run.

// The header of a full test database: a two-draw Lotto 6/49 with one bonus ball drawn every day,
// or (keno) a Keno 20 of 1-80.
LotteryHeader BenchHeader(bool keno = false);

// Writes a database filled to the most records a database may hold, every record holding its
// draws (two for the Lotto), dated day after day from 1920; returns its header as the loaded
// lottery would hold it.
LotteryHeader WriteFullDatabase(const QString& path, bool keno = false);

// The full two-draw Lotto database of WriteFullDatabase, written once into a temporary folder for
// the benchmarks of a program that read the same records.
struct FullDatabase {
    FullDatabase();
    QTemporaryDir dir;
    QString path;
    LotteryHeader header;
};
const FullDatabase& SharedFullDatabase();

// The baseline of the statistics' benchmarks, the bare reader pass: every draw of the database read
// and decoded by the draw reader and handed over a chunk at a time to a pass that does nothing.
void ReadEveryDrawInOnePass(benchmark::State& state, const FullDatabase& database);
// Every draw read and decoded into a vector by the draw reader (for comparison).
void ReadAndDecodeEveryDraw(benchmark::State& state, const FullDatabase& database);

// One line of the ratios: a benchmark (as Google Benchmark names its runs), the baseline it is
// measured against, and its goal as a greatest ratio (0: none, given for comparison).
struct RatioLine {
    std::string name;
    std::string baseline;
    double goal = 0;
};

// The console table, then each line as a ratio to its baseline in processor time, the ratio with
// one decimal and the goal as written (1.5, 1.25).
// With --benchmark_repetitions the medians of the repetitions count (on a machine shared with
// other work, add --benchmark_enable_random_interleaving so that a benchmark and its baseline
// meet the same load); without, the fastest of its runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string baselineText, std::vector<RatioLine> lines);
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::string baselineText_;
    std::vector<RatioLine> lines_;
    std::map<std::string, double> medians_;
    std::map<std::string, double> fastest_;
};

// Runs the benchmarks of the program with the reporter; the value main() returns.
int RunBenchmarks(int argc, char** argv, RatioReporter& reporter);
