// Filling the draw editor's list from a full lottery database (32,767 records), against the bare
// baseline of opening the file and reading all of it into memory, measured in the same run.
//
// The fill reads and decodes every draw through the draw reader and keeps the decoded draws; the
// list makes a line's text only when the line is shown, so the fill formats one screenful (the
// last lines, which the window chooses). Goal: at most 10 times the raw read, so that a full
// database opens without a Stop. Formatting every line, as a list of texts would, runs too, for
// comparison.
#include "bench_support.h"
#include "databases/draw_editor.h"
#include "platform/file_system.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct FullDatabase {
    explicit FullDatabase(bool keno) {
        path = dir.filePath(keno ? "Cdqck80a.db" : "Cdon649a.db");
        header = WriteFullDatabase(path, keno);
    }
    QTemporaryDir dir;
    QString path;
    LotteryHeader header;
};

const FullDatabase& Database(bool keno) {
    static const FullDatabase lotto(false);
    static const FullDatabase kenoDatabase(true);
    return keno ? kenoDatabase : lotto;
}

// The lines a list of the window's height shows at once.
constexpr std::size_t kScreenful = 20;

void BM_RawRead(benchmark::State& state, bool keno) {
    const FullDatabase& database = Database(keno);
    std::vector<char> memory(std::size_t(database.header.DatabaseFileSize));
    for (auto _ : state) {
        QFile file(database.path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
            file.read(memory.data(), qint64(memory.size())) != qint64(memory.size()))
            state.SkipWithError("cannot read the database");
        benchmark::DoNotOptimize(memory.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_RawRead, lotto, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawRead, keno, true)->Unit(benchmark::kMicrosecond);

// The fill: every draw read and decoded into a fresh vector, the last screenful formatted.
void BM_EditListFill(benchmark::State& state, bool keno) {
    const FullDatabase& database = Database(keno);
    for (auto _ : state) {
        std::vector<DecodedDraw> draws;
        ReadEditListDraws(RealFileSystem(), database.header, database.path, draws);
        for (std::size_t row = draws.size() > kScreenful ? draws.size() - kScreenful : 0; row < draws.size(); ++row)
            benchmark::DoNotOptimize(EditListLineOf(draws, row, database.header.LotteryType, "mm/dd/yyyy"));
        benchmark::DoNotOptimize(draws.data());
    }
}
BENCHMARK_CAPTURE(BM_EditListFill, lotto, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EditListFill, keno, true)->Unit(benchmark::kMicrosecond);

// For comparison: the text of every line made at once.
void BM_EditListFormatEvery(benchmark::State& state, bool keno) {
    const FullDatabase& database = Database(keno);
    for (auto _ : state) {
        std::vector<DecodedDraw> draws;
        ReadEditListDraws(RealFileSystem(), database.header, database.path, draws);
        for (std::size_t row = 0; row < draws.size(); ++row)
            benchmark::DoNotOptimize(EditListLineOf(draws, row, database.header.LotteryType, "mm/dd/yyyy"));
    }
}
BENCHMARK_CAPTURE(BM_EditListFormatEvery, lotto, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EditListFormatEvery, keno, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<RatioLine> lines;
    for (const std::string kind : {"lotto", "keno"}) {
        const std::string raw = "BM_RawRead/" + kind;
        lines.push_back({"BM_EditListFill/" + kind, raw, 10});
        lines.push_back({"BM_EditListFormatEvery/" + kind, raw});
    }
    RatioReporter reporter("the raw read", lines);
    return RunBenchmarks(argc, argv, reporter);
}
