// The analysis of a bet pool check in its worst case: a two-draw Lotto 6/49 database filled to
// 32,767 records (32,758 draw records), a pool of 100 players with 10 active sets each, and a prize
// from 2 numbers matched, so that most draws win for most players (some ten million wins).
//
// The detailed winnings keep one compact row per winning draw and player (the rows are found with
// one cursor per player kept in step with the winning draws) and make a line's text only when it
// is shown; Compute data walks the same entries once for the months and years and sums each
// player's counts. Goal: the detailed rows, the statistics the window opens with and Compute data
// together take no longer than the pool check of the same pool and range, measured in the same run
// (a ratio of at most 1).
#include "bench_support.h"
#include "checks/check_engine.h"
#include "checks/pool_analysis.h"
#include "core/database_file.h"
#include "core/number_codes.h"

#include <QTemporaryDir>
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int Players = 100;
constexpr int SetsPerPlayer = 10;
constexpr int Screenful = 20;

struct CheckedPool {
    CheckedPool();
    QTemporaryDir dir;
    AppState app;
    bool ok = false;
};

CheckedPool::CheckedPool() {
    const QString path = dir.filePath("Cdon649a.db");
    static_cast<LotteryHeader&>(app.lottery) = WriteFullDatabase(path);
    app.lottery.DatabasePath = path;
    app.lottery.RegularPrizeFlags = QStringLiteral("0011111000");  // 2, 3, 4, 5, 6
    app.lottery.ExtraPrizeFlags = QStringLiteral("0000010000");    // 5 + the bonus ball
    app.settings.DrawSequence = 3;
    app.range.RangeFirstRecord = FirstDrawRecord;
    app.range.RangeLastRecord = app.lottery.LastRecord;
    app.files.BetPoolFilePath = dir.filePath("Club.bpl");

    // The pool as LoadBetPool leaves it: every player and set active.
    std::mt19937 random(649);
    CurrentPool& pool = app.pool;
    pool.PoolLotteryType = 2;
    pool.PoolNumbersPerPlay = 6;
    pool.PoolHighestNumber = 49;
    pool.ActivePlayerCount = Players;
    pool.ActiveSetCount = Players * SetsPerPlayer;
    app.files.PlayerCount = Players;
    for (int p = 1; p <= Players; ++p) {
        std::array<QByteArray, CurrentPool::MaxSets> sets;
        for (QByteArray& set : sets) {
            std::vector<int> numbers(49);
            std::iota(numbers.begin(), numbers.end(), 1);
            std::shuffle(numbers.begin(), numbers.end(), random);
            numbers.resize(6);
            std::sort(numbers.begin(), numbers.end());
            set = "1";
            for (const int n : numbers)
                set += NumberAlphabet.at(n);
            set += ' ';
        }
        pool.PlayerNames << QStringLiteral("Player %1").arg(p);
        pool.PlayerStatus << 1;
        pool.PlayerSetCount << SetsPerPlayer;
        pool.SetNumbers << sets;
        pool.SetStatus << std::array<int, CurrentPool::MaxSets>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        pool.PlayerWagers << std::array<double, CurrentPool::MaxSets>{};
    }
    ok = RunPoolCheck(app) == CheckOutcome::Finished;
}

CheckedPool& Pool() {
    static CheckedPool pool;
    return pool;
}

// The baseline: the pool check of the same pool over the same range.
void BM_PoolCheck(benchmark::State& state) {
    CheckedPool& pool = Pool();
    for (auto _ : state) {
        if (RunPoolCheck(pool.app) != CheckOutcome::Finished)
            state.SkipWithError("the check did not finish");
        benchmark::DoNotOptimize(pool.app.checks.RowPointers.data());
    }
    state.counters["wins"] = double(pool.app.checks.winEntryCount());
    state.counters["winning draws"] = double(pool.app.checks.WinningDrawCount);
}
BENCHMARK(BM_PoolCheck)->Unit(benchmark::kMillisecond);

// The detailed winnings' rows with a screenful of lines, the statistics window's opening
// (summary, points, gaps) and Compute data.
void BM_DetailsAndComputeData(benchmark::State& state) {
    CheckedPool& pool = Pool();
    if (!pool.ok)
        state.SkipWithError("the check did not finish");
    std::size_t rows = 0;
    for (auto _ : state) {
        const DetailedList list = FillDetailedList(pool.app);
        for (int row = std::max(0, list.size() - Screenful); row < list.size(); ++row)
            benchmark::DoNotOptimize(DetailedLineText(pool.app, list, row));
        PoolStatistics statistics = OpenPoolStatistics(pool.app);
        ComputePoolData(pool.app, statistics, false);
        benchmark::DoNotOptimize(statistics.PoolTotalPoints);
        rows = list.rows.size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_DetailsAndComputeData)->Unit(benchmark::kMillisecond);

// Each part alone, for comparison.
void BM_DetailedRows(benchmark::State& state) {
    CheckedPool& pool = Pool();
    for (auto _ : state)
        benchmark::DoNotOptimize(FillDetailedList(pool.app).rows.data());
}
BENCHMARK(BM_DetailedRows)->Unit(benchmark::kMillisecond);

void BM_ComputeData(benchmark::State& state) {
    CheckedPool& pool = Pool();
    PoolStatistics statistics = OpenPoolStatistics(pool.app);
    for (auto _ : state) {
        ComputePoolData(pool.app, statistics, false);
        benchmark::DoNotOptimize(statistics.PoolTotalPoints);
    }
}
BENCHMARK(BM_ComputeData)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter("the pool check of the same pool and range", {{"BM_DetailsAndComputeData", "BM_PoolCheck", 1},
                                                                        {"BM_DetailedRows", "BM_PoolCheck"},
                                                                        {"BM_ComputeData", "BM_PoolCheck"}});
    return RunBenchmarks(argc, argv, reporter);
}
