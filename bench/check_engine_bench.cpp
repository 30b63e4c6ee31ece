// The worst check: a two-draw Lotto 6/49 database filled to 32,767 records, a pool of 100 players
// with 10 active sets each, DrawSequence 3 and prizes at 3, 4, 5, 5+ and 6: 65.5 million (set,
// draw) matches. The baseline is a bare loop of AND and bit count over the same masks, measured
// in the same run (with the POPCNT instruction where the processor has it, as the engine uses).
// Goals: the engine's match-and-tally loop at least half the baseline's speed (at most 2 times its
// time), and the whole check, the database read included, at most 2 times the baseline too.
#include "bench_support.h"
#include "checks/check_engine.h"
#include "core/database_file.h"
#include "core/number_codes.h"

#include <QTemporaryDir>
#include <random>
#include <vector>

namespace {

constexpr int Players = 100;
constexpr int SetsPerPlayer = 10;

struct WorstCheck {
    WorstCheck();
    QTemporaryDir dir;
    AppState app;
    std::vector<CheckEntry> entries;
    std::vector<DecodedDraw> draws;
};

WorstCheck::WorstCheck() {
    const QString path = dir.filePath("Cdon649a.db");
    static_cast<LotteryHeader&>(app.lottery) = WriteFullDatabase(path);
    app.lottery.DatabasePath = path;
    app.lottery.RegularPrizeFlags = QStringLiteral("0001111000");  // 3, 4, 5, 6
    app.lottery.ExtraPrizeFlags = QStringLiteral("0000010000");    // 5 + the bonus ball
    app.settings.DrawSequence = 3;
    app.range.RangeFirstRecord = FirstDrawRecord;
    app.range.RangeLastRecord = app.lottery.LastRecord;

    // The pool as LoadBetPool leaves it: every player and set active.
    std::mt19937 random(649);
    CurrentPool& pool = app.pool;
    pool.PoolLotteryType = 2;
    pool.PoolNumbersPerPlay = 6;
    pool.PoolHighestNumber = 49;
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
            entries.push_back(MakeCheckEntry(2, set.mid(1, 6), ' ', p));
        }
        pool.PlayerNames << QStringLiteral("Player %1").arg(p);
        pool.PlayerStatus << 1;
        pool.PlayerSetCount << SetsPerPlayer;
        pool.SetNumbers << sets;
        pool.SetStatus << std::array<int, CurrentPool::MaxSets>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        pool.PlayerWagers << std::array<double, CurrentPool::MaxSets>{};
    }
    DrawReader(app.lottery).read(path, FirstDrawRecord, app.lottery.LastRecord, draws);
}

WorstCheck& Check() {
    static WorstCheck check;
    return check;
}

// The baseline: k of every (set, draw) pair, record by record as the engine walks them.
// The masks of the sets side by side.
template <bool Hardware>
[[gnu::always_inline]] inline long long BareLoopBody(const std::vector<NumberMask>& sets,
                                                     const std::vector<DecodedDraw>& draws) {
    long long total = 0;
    for (std::size_t i = 0; i + 1 < draws.size(); i += 2) {
        const NumberMask a = draws[i].numbers, b = draws[i + 1].numbers;
        for (const NumberMask e : sets) {
            if constexpr (Hardware) {
                total += __builtin_popcountll(e.low & a.low) + __builtin_popcountll(e.high & a.high);
                total += __builtin_popcountll(e.low & b.low) + __builtin_popcountll(e.high & b.high);
            } else {
                total += (e & a).count() + (e & b).count();
            }
        }
    }
    return total;
}

__attribute__((target("popcnt"))) long long BareLoopPopcnt(const std::vector<NumberMask>& sets,
                                                           const std::vector<DecodedDraw>& draws) {
    return BareLoopBody<true>(sets, draws);
}
long long BareLoopPlain(const std::vector<NumberMask>& sets, const std::vector<DecodedDraw>& draws) {
    return BareLoopBody<false>(sets, draws);
}

void BM_BareLoop(benchmark::State& state) {
    WorstCheck& check = Check();
    std::vector<NumberMask> sets;
    for (const CheckEntry& entry : check.entries)
        sets.push_back(entry.numbers);
    const bool hardware = __builtin_cpu_supports("popcnt");
    for (auto _ : state)
        benchmark::DoNotOptimize(hardware ? BareLoopPopcnt(sets, check.draws) : BareLoopPlain(sets, check.draws));
    state.counters["pairs"] = double(check.entries.size()) * double(check.draws.size());
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond);

// The engine's match and tally over the same decoded draws, no read.
void BM_MatchAndTally(benchmark::State& state) {
    WorstCheck& check = Check();
    const PrizeRule rule = PrizeRule::ForLottery(check.app.lottery, 6);
    qint64 wins = 0;
    for (auto _ : state) {
        CheckResult& result = check.app.checks;
        result.reset(Players, int(check.draws.size() / 2));
        PrizeTally tally(result, rule);
        const EntryMatcher matcher(check.entries, rule);
        for (std::size_t i = 0; i + 1 < check.draws.size(); i += 2) {
            tally.startRecord(check.draws[i].record);
            matcher.matchRecord(&check.draws[i], 2, tally);
        }
        wins = result.winEntryCount();
        benchmark::DoNotOptimize(wins);
    }
    state.counters["wins"] = double(wins);
}
BENCHMARK(BM_MatchAndTally)->Unit(benchmark::kMillisecond);

// The whole pool check: the read through the draw reader, the entries, the matches, the tally.
void BM_WholeCheck(benchmark::State& state) {
    WorstCheck& check = Check();
    for (auto _ : state) {
        if (RunPoolCheck(check.app) != CheckOutcome::Finished)
            state.SkipWithError("the check did not finish");
        benchmark::DoNotOptimize(check.app.checks.RowPointers.data());
    }
    state.counters["wins"] = double(check.app.checks.winEntryCount());
}
BENCHMARK(BM_WholeCheck)->Unit(benchmark::kMillisecond);

// The whole check as the first of a window: the result's memory is made afresh.
void BM_FirstCheck(benchmark::State& state) {
    WorstCheck& check = Check();
    for (auto _ : state) {
        EraseCheckResults(check.app);
        if (RunPoolCheck(check.app) != CheckOutcome::Finished)
            state.SkipWithError("the check did not finish");
    }
}
BENCHMARK(BM_FirstCheck)->Unit(benchmark::kMillisecond);

// The same check counting bits without the instruction, as on a processor without it.
void BM_WholeCheckPlainBits(benchmark::State& state) {
    WorstCheck& check = Check();
    UseHardwareBitCount(false);
    for (auto _ : state)
        RunPoolCheck(check.app);
    UseHardwareBitCount(true);
}
BENCHMARK(BM_WholeCheckPlainBits)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter("the bare AND + bit-count loop", {{"BM_MatchAndTally", "BM_BareLoop", 2},
                                                             {"BM_WholeCheck", "BM_BareLoop", 2},
                                                             {"BM_FirstCheck", "BM_BareLoop"},
                                                             {"BM_WholeCheckPlainBits", "BM_BareLoop"}});
    return RunBenchmarks(argc, argv, reporter);
}
