// The worst checks: a pool of 100 players with 10 active sets each over a database filled to
// 32,767 records, every draw taken. The Lotto pool: a two-draw 6/49 with prizes at 3, 4, 5, 5+
// and 6, DrawSequence 3, 65.5 million (set, draw) matches, about one in 50 a prize. The Keno pool:
// sets of ten numbers over a Keno 20 of 1-80, 32.8 million matches, with the prizes of a
// ten-number ticket at 5 to 10 matched (about one match in 16 wins); keno_none adds the prize of
// none matched (then one match in nine wins). The baseline of each is a bare loop of AND and bit
// count over the same masks, measured in the same run (with the POPCNT instruction where the
// processor has it, as the engine uses). The engine leaves out the high words of the masks when no
// draw of a record holds a number from 64 on, as in the Lotto; the baseline counts both words.
// Goals: the Lotto check at most 1.25 times its bare loop, the Keno check at most 1.75 times its
// bare loop, the engine's match-and-tally loop alone and the whole check (the read through the
// draw reader included) alike. keno_none, FirstCheck and PlainBits are given for comparison.
#include "bench_support.h"
#include "checks/check_engine.h"
#include "core/database_file.h"
#include "core/number_codes.h"
#include "platform/file_system.h"

#include <QTemporaryDir>
#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int Players = 100;
constexpr int SetsPerPlayer = 10;

enum class Kind { Lotto, Keno, KenoNone };

struct WorstCheck {
    explicit WorstCheck(Kind kind);
    bool keno;
    QTemporaryDir dir;
    AppState app;
    std::vector<CheckEntry> entries;
    std::vector<DecodedDraw> draws;
    int drawsPerRecord() const { return keno ? 1 : 2; }
};

WorstCheck::WorstCheck(Kind kind) : keno(kind != Kind::Lotto) {
    const QString path = dir.filePath(keno ? "Cdqck80a.db" : "Cdon649a.db");
    static_cast<LotteryHeader&>(app.lottery) = WriteFullDatabase(path, keno);
    app.lottery.DatabasePath = path;
    const int numbersPerSet = keno ? 10 : 6;
    const int highest = app.lottery.HighestNumber;
    if (keno) {  // a ten-number ticket wins with 5 to 10 matched, keno_none also with none
        app.lottery.KenoPrizeFlags = QString(56, QLatin1Char('0'));
        for (int k = kind == Kind::KenoNone ? 0 : 5; k <= 10; k = k == 0 ? 5 : k + 1)
            app.lottery.KenoPrizeFlags[KenoPrizeFlagIndex(10, k) - 1] = QLatin1Char('1');
    } else {
        app.lottery.RegularPrizeFlags = QStringLiteral("0001111000");  // 3, 4, 5, 6
        app.lottery.ExtraPrizeFlags = QStringLiteral("0000010000");    // 5 + the bonus ball
    }
    app.settings.DrawSequence = 3;
    app.range.RangeFirstRecord = FirstDrawRecord;
    app.range.RangeLastRecord = app.lottery.LastRecord;

    // The pool as LoadBetPool leaves it: every player and set active.
    std::mt19937 random(keno ? 80 : 649);
    CurrentPool& pool = app.pool;
    pool.PoolLotteryType = app.lottery.LotteryType;
    pool.PoolNumbersPerPlay = numbersPerSet;
    pool.PoolHighestNumber = highest;
    app.files.PlayerCount = Players;
    for (int p = 1; p <= Players; ++p) {
        std::array<QByteArray, CurrentPool::MaxSets> sets;
        for (QByteArray& set : sets) {
            std::vector<int> numbers(static_cast<std::size_t>(highest));
            std::iota(numbers.begin(), numbers.end(), 1);
            std::shuffle(numbers.begin(), numbers.end(), random);
            numbers.resize(std::size_t(numbersPerSet));
            std::sort(numbers.begin(), numbers.end());
            set = "1";
            for (const int n : numbers)
                set += NumberAlphabet.at(n);
            set += ' ';
            entries.push_back(
                MakeCheckEntry(app.lottery.LotteryType, set.mid(1, numbersPerSet), ' ', p, numbersPerSet));
        }
        pool.PlayerNames << QStringLiteral("Player %1").arg(p);
        pool.PlayerStatus << 1;
        pool.PlayerSetCount << SetsPerPlayer;
        pool.SetNumbers << sets;
        pool.SetStatus << std::array<int, CurrentPool::MaxSets>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        pool.PlayerWagers << std::array<double, CurrentPool::MaxSets>{};
    }
    DrawReader(RealFileSystem(), app.lottery).read(path, FirstDrawRecord, app.lottery.LastRecord, draws);
}

WorstCheck& Check(Kind kind) {
    static WorstCheck lotto(Kind::Lotto);
    static WorstCheck keno(Kind::Keno);
    static WorstCheck kenoNone(Kind::KenoNone);
    return kind == Kind::Lotto ? lotto : kind == Kind::Keno ? keno : kenoNone;
}

// The baseline: k of every (set, draw) pair, record by record as the engine walks them, the masks
// of the sets side by side.
template <bool Hardware>
[[gnu::always_inline]] inline int Bits(std::uint64_t word) {
    if constexpr (Hardware)
        return __builtin_popcountll(word);
    else
        return NumberMask::PopCount(word);
}

template <bool Hardware, int DrawsPerRecord>
[[gnu::always_inline]] inline long long BareLoopBody(const std::vector<NumberMask>& sets,
                                                     const std::vector<DecodedDraw>& draws) {
    long long total = 0;
    for (std::size_t i = 0; i + DrawsPerRecord <= draws.size(); i += DrawsPerRecord) {
        const NumberMask a = draws[i].numbers, b = draws[i + DrawsPerRecord - 1].numbers;
        for (const NumberMask e : sets) {
            total += Bits<Hardware>(e.low & a.low) + Bits<Hardware>(e.high & a.high);
            if constexpr (DrawsPerRecord == 2)
                total += Bits<Hardware>(e.low & b.low) + Bits<Hardware>(e.high & b.high);
        }
    }
    return total;
}

// Each loop starts on a cache line of its own, so that its speed does not change with the code
// around it.
template <int DrawsPerRecord>
__attribute__((target("popcnt"), aligned(64))) long long BareLoopPopcnt(const std::vector<NumberMask>& sets,
                                                           const std::vector<DecodedDraw>& draws) {
    return BareLoopBody<true, DrawsPerRecord>(sets, draws);
}
template <int DrawsPerRecord>
__attribute__((aligned(64))) long long BareLoopPlain(const std::vector<NumberMask>& sets,
                                                     const std::vector<DecodedDraw>& draws) {
    return BareLoopBody<false, DrawsPerRecord>(sets, draws);
}

void BM_BareLoop(benchmark::State& state, Kind kind) {
    WorstCheck& check = Check(kind);
    const bool keno = check.keno;
    std::vector<NumberMask> sets;
    for (const CheckEntry& entry : check.entries)
        sets.push_back(entry.numbers);
    const bool hardware = __builtin_cpu_supports("popcnt");
    const auto loop = keno ? (hardware ? &BareLoopPopcnt<1> : &BareLoopPlain<1>)
                           : (hardware ? &BareLoopPopcnt<2> : &BareLoopPlain<2>);
    for (auto _ : state)
        benchmark::DoNotOptimize(loop(sets, check.draws));
    state.counters["pairs"] = double(check.entries.size()) * double(check.draws.size());
}
BENCHMARK_CAPTURE(BM_BareLoop, lotto, Kind::Lotto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareLoop, keno, Kind::Keno)->Unit(benchmark::kMillisecond);

// The engine's match and tally over the same decoded draws, no read.
void BM_MatchAndTally(benchmark::State& state, Kind kind) {
    WorstCheck& check = Check(kind);
    const int perRecord = check.drawsPerRecord();
    const PrizeRule rule = PrizeRule::ForLottery(check.app.lottery, check.app.pool.PoolNumbersPerPlay);
    qint64 wins = 0;
    for (auto _ : state) {
        CheckResult& result = check.app.checks;
        result.reset(Players, int(check.draws.size()) / perRecord);
        PrizeTally tally(result, rule);
        EntryMatcher matcher(check.entries, rule);
        for (std::size_t i = 0; i + std::size_t(perRecord) <= check.draws.size(); i += std::size_t(perRecord)) {
            tally.startRecord(check.draws[i].record);
            matcher.matchRecord(&check.draws[i], perRecord, tally);
        }
        wins = result.winEntryCount();
        benchmark::DoNotOptimize(wins);
    }
    state.counters["wins"] = double(wins);
}
BENCHMARK_CAPTURE(BM_MatchAndTally, lotto, Kind::Lotto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MatchAndTally, keno, Kind::Keno)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MatchAndTally, keno_none, Kind::KenoNone)->Unit(benchmark::kMillisecond);

// The whole pool check: the read through the draw reader, the entries, the matches, the tally.
void BM_WholeCheck(benchmark::State& state, Kind kind) {
    WorstCheck& check = Check(kind);
    for (auto _ : state) {
        if (RunPoolCheck(check.app) != CheckOutcome::Finished)
            state.SkipWithError("the check did not finish");
        benchmark::DoNotOptimize(check.app.checks.RowPointers.data());
    }
    state.counters["wins"] = double(check.app.checks.winEntryCount());
}
BENCHMARK_CAPTURE(BM_WholeCheck, lotto, Kind::Lotto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeCheck, keno, Kind::Keno)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeCheck, keno_none, Kind::KenoNone)->Unit(benchmark::kMillisecond);

// The whole check as the first of a window: the result's memory is made afresh.
void BM_FirstCheck(benchmark::State& state, Kind kind) {
    WorstCheck& check = Check(kind);
    for (auto _ : state) {
        EraseCheckResults(check.app);
        if (RunPoolCheck(check.app) != CheckOutcome::Finished)
            state.SkipWithError("the check did not finish");
    }
}
BENCHMARK_CAPTURE(BM_FirstCheck, lotto, Kind::Lotto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstCheck, keno, Kind::Keno)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstCheck, keno_none, Kind::KenoNone)->Unit(benchmark::kMillisecond);

// The same check counting bits without the instruction, as on a processor without it.
void BM_WholeCheckPlainBits(benchmark::State& state, Kind kind) {
    WorstCheck& check = Check(kind);
    UseHardwareBitCount(false);
    for (auto _ : state)
        RunPoolCheck(check.app);
    UseHardwareBitCount(true);
}
BENCHMARK_CAPTURE(BM_WholeCheckPlainBits, lotto, Kind::Lotto)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeCheckPlainBits, keno, Kind::Keno)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeCheckPlainBits, keno_none, Kind::KenoNone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<RatioLine> lines;
    for (const auto& [kind, bare, goal] : {std::tuple<std::string, std::string, double>{"lotto", "lotto", 1.25},
                                           {"keno", "keno", 1.75},
                                           {"keno_none", "keno", 0}}) {
        const std::string baseline = "BM_BareLoop/" + bare;
        lines.push_back({"BM_MatchAndTally/" + kind, baseline, goal});
        lines.push_back({"BM_WholeCheck/" + kind, baseline, goal});
        lines.push_back({"BM_FirstCheck/" + kind, baseline});
        lines.push_back({"BM_WholeCheckPlainBits/" + kind, baseline});
    }
    RatioReporter reporter("the bare AND + bit-count loop", lines);
    return RunBenchmarks(argc, argv, reporter);
}
