// The results window's list of every draw of a range (display type V) over a full lottery
// database (32,758 draw records), and a click on one of its dates, against the bare baseline of
// opening the file and reading all of it into memory, measured in the same run.
//
// The fill reads and decodes the range through the draw reader and keeps one day number a line;
// a line's text is made only when it is shown, so the fill formats one screenful. Goal: at most
// 10 times the raw read. A click recounts the grid from each ticket's entries of that record,
// found by binary search in the entries (kept in record order), and makes the status box's text;
// goal: at most a tenth of the raw read.
#include "bench_support.h"
#include "checks/check_engine.h"
#include "checks/results_view.h"
#include "core/database_file.h"
#include "core/number_codes.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kScreenful = 20;

// A full two-draw Lotto database checked with five tickets over its whole range.
struct CheckedDatabase {
    CheckedDatabase() {
        path = dir.filePath("Cdon649a.db");
        static_cast<LotteryHeader&>(app.lottery) = WriteFullDatabase(path);
        app.lottery.DatabasePath = path;
        app.lottery.RegularPrizeFlags = QStringLiteral("0011111111");
        app.lottery.ExtraPrizeFlags = QStringLiteral("0000011000");
        app.range.RangeFirstRecord = FirstDrawRecord;
        app.range.RangeLastRecord = app.lottery.LastRecord;
        const QList<QByteArray> tickets = {PackNumbers("010203040506"), PackNumbers("071421283542"),
                                           PackNumbers("111213141516"), PackNumbers("020406081012"),
                                           PackNumbers("434445464748")};
        ok = RunTicketsCheck(app, app.lottery.BallsDrawn, tickets, {}) == CheckOutcome::Finished;
    }
    QTemporaryDir dir;
    QString path;
    AppState app;
    bool ok = false;
};

CheckedDatabase& Database() {
    static CheckedDatabase database;
    return database;
}

void BM_RawRead(benchmark::State& state) {
    const CheckedDatabase& database = Database();
    std::vector<char> memory(std::size_t(database.app.lottery.DatabaseFileSize));
    for (auto _ : state) {
        QFile file(database.path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
            file.read(memory.data(), qint64(memory.size())) != qint64(memory.size()))
            state.SkipWithError("cannot read the database");
        benchmark::DoNotOptimize(memory.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMicrosecond);

void BM_TypeVFill(benchmark::State& state) {
    const CheckedDatabase& database = Database();
    if (!database.ok)
        state.SkipWithError("the check did not finish");
    for (auto _ : state) {
        const ResultList list = FillResultList(database.app, DisplayType::V);
        for (int line = list.size() - kScreenful; line < list.size(); ++line)
            benchmark::DoNotOptimize(list.text(line));
    }
}
BENCHMARK(BM_TypeVFill)->Unit(benchmark::kMicrosecond);

void BM_DateClick(benchmark::State& state) {
    const CheckedDatabase& database = Database();
    static const ResultList list = FillResultList(database.app, DisplayType::V);
    PrizeGrid grid = MarkPrizeLevels(database.app.lottery, database.app.checks.NumbersToPlay);
    int line = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SelectResultLine(database.app, list, line, grid));
        line = (line + 7919) % list.size();
    }
}
BENCHMARK(BM_DateClick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter("the raw read", {{"BM_TypeVFill", "BM_RawRead", 10}, {"BM_DateClick", "BM_RawRead", 0.1}});
    return RunBenchmarks(argc, argv, reporter);
}
