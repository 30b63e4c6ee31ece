#include "checks/check_engine.h"

#include "checks/draw_sequence.h"
#include "core/database_file.h"
#include "core/formatting.h"
#include "core/number_codes.h"
#include "core/texts.h"
#include "platform/runtime_error.h"

#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <utility>

namespace {

bool FlagWins(const QString& flags, int position) {  // position from 1
    return position >= 1 && position <= flags.size() && flags[position - 1] == QLatin1Char('1');
}

// The bits of a word: the POPCNT instruction where the processor has it, else a few bit
// operations (NumberMask::PopCount), so that the program runs on any x86-64.
template <bool Hardware>
[[gnu::always_inline]] inline unsigned Bits(std::uint64_t word) {
    if constexpr (Hardware)
        return unsigned(__builtin_popcountll(word));
    else
        return unsigned(NumberMask::PopCount(word));
}

// The regular numbers an entry and a draw share. Words is 1 when no draw of the record holds a
// number from 64 on (LowWordsOnly: a lottery of 63 numbers or fewer), and the high words are left
// out; else 2.
template <bool Hardware, int Words>
[[gnu::always_inline]] inline unsigned Matched(const NumberMask& entry, const NumberMask& draw) {
    if constexpr (Words == 1)
        return Bits<Hardware>(entry.low & draw.low);
    else
        return Bits<Hardware>(entry.low & draw.low) + Bits<Hardware>(entry.high & draw.high);
}

// Notes the candidates of one record into out and returns how many: for each entry its draws in
// order, each (entry, draw) pair whose count of numbers matched may win (mayWin[k] is 1) as
// entry << 1 | draw. Every pair costs the ANDs and bit counts of its words, a look-up of its count
// and a store; the store is made whatever the count is and kept only when the count may win, so
// that the loop has no branch that depends on the numbers.
template <bool Hardware, int Words>
[[gnu::always_inline]] inline int NoteCandidates(const NumberMask* numbers, int count, const DecodedDraw* draws,
                                                 int drawCount, const std::uint8_t* mayWin, std::uint32_t* out) {
    std::uint32_t* next = out;
    const NumberMask a = draws[0].numbers;
    if (drawCount == 1) {
#pragma GCC unroll 4
        for (int i = 0; i < count; ++i) {
            *next = std::uint32_t(i) << 1;
            next += mayWin[Matched<Hardware, Words>(numbers[i], a)];
        }
        return int(next - out);
    }
    const NumberMask b = draws[1].numbers;
#pragma GCC unroll 2
    for (int i = 0; i < count; ++i) {
        const std::uint32_t code = std::uint32_t(i) << 1;
        const NumberMask entry = numbers[i];
        const unsigned ka = Matched<Hardware, Words>(entry, a), kb = Matched<Hardware, Words>(entry, b);
        *next = code;
        next += mayWin[ka];
        *next = code | 1;
        next += mayWin[kb];
    }
    return int(next - out);
}

// Whether no draw of the record holds a number from 64 on.
inline bool LowWordsOnly(const DecodedDraw* draws, int drawCount) {
    return draws[0].numbers.high == 0 && (drawCount == 1 || draws[1].numbers.high == 0);
}

// What the match of a record reads, and the room for its candidates (EntryMatcher's tables).
struct MatchTables {
    const NumberMask* numbers;
    const int* columns;
    const CheckEntry* entries;
    int count;
    const std::uint8_t* mayWin;
    const PrizeLevel* levels;
    std::uint32_t* candidates;
};

// Settles each candidate (its count of numbers matched, the extra ball, the prize level) and
// tallies its prize, in the order noted. False when the result is full.
template <bool Hardware>
[[gnu::always_inline]] inline bool TallyCandidates(const MatchTables& tables, int found, const DecodedDraw* draws,
                                                   PrizeTally& tally) {
    // The tables in locals: the stores of the tally could otherwise alias them and make every
    // candidate load them again.
    const std::uint32_t* const candidates = tables.candidates;
    const NumberMask* const numbers = tables.numbers;
    const int* const columns = tables.columns;
    const CheckEntry* const entries = tables.entries;
    const PrizeLevel* const levels = tables.levels;
    return tally.TallyPrizes(found, [=](int c) {
        const std::uint32_t candidate = candidates[c];
        const std::uint32_t entry = candidate >> 1;
        const DecodedDraw& draw = draws[candidate & 1];
        const unsigned k = Matched<Hardware, 2>(numbers[entry], draw.numbers);
        // A draw without extras (every Keno draw) hits no extra ball.
        const bool hit = !draw.extras.isEmpty() && !(entries[entry].probe & draw.extras).isEmpty();
        return PrizeTally::PrizeMatch{columns[entry], int(k), levels[2 * k + (hit ? 1 : 0)], draw.drawIndex};
    });
}

// The match of one record: the candidates noted, then tallied. The loops that note them are
// functions of their own, each from the start of a cache line, so that their speed stays the same
// whatever code is around them.
using NoteFunction = int (*)(const NumberMask*, int, const DecodedDraw*, int, const std::uint8_t*, std::uint32_t*);
using MatchFunction = bool (*)(const MatchTables&, const DecodedDraw*, int, PrizeTally&);

template <bool Hardware>
[[gnu::always_inline]] inline bool MatchRecord(NoteFunction lowWords, NoteFunction bothWords, const MatchTables& tables,
                                               const DecodedDraw* draws, int drawCount, PrizeTally& tally) {
    const NoteFunction note = LowWordsOnly(draws, drawCount) ? lowWords : bothWords;
    const int found = note(tables.numbers, tables.count, draws, drawCount, tables.mayWin, tables.candidates);
    return TallyCandidates<Hardware>(tables, found, draws, tally);
}

#if defined(__x86_64__) && !defined(__POPCNT__)
[[gnu::noinline]] __attribute__((target("popcnt"), aligned(64))) int NoteLowWithPopcnt(
    const NumberMask* numbers, int count, const DecodedDraw* draws, int drawCount, const std::uint8_t* mayWin,
    std::uint32_t* out) {
    return NoteCandidates<true, 1>(numbers, count, draws, drawCount, mayWin, out);
}
[[gnu::noinline]] __attribute__((target("popcnt"), aligned(64))) int NoteBothWithPopcnt(
    const NumberMask* numbers, int count, const DecodedDraw* draws, int drawCount, const std::uint8_t* mayWin,
    std::uint32_t* out) {
    return NoteCandidates<true, 2>(numbers, count, draws, drawCount, mayWin, out);
}
__attribute__((target("popcnt"))) bool MatchWithPopcnt(const MatchTables& tables, const DecodedDraw* draws,
                                                       int drawCount, PrizeTally& tally) {
    return MatchRecord<true>(&NoteLowWithPopcnt, &NoteBothWithPopcnt, tables, draws, drawCount, tally);
}
bool HasPopcnt() { return __builtin_cpu_supports("popcnt"); }
#else
bool HasPopcnt() { return false; }
#endif

[[gnu::noinline]] __attribute__((aligned(64))) int NoteLowPlain(const NumberMask* numbers, int count,
                                                                const DecodedDraw* draws, int drawCount,
                                                                const std::uint8_t* mayWin, std::uint32_t* out) {
    return NoteCandidates<false, 1>(numbers, count, draws, drawCount, mayWin, out);
}
[[gnu::noinline]] __attribute__((aligned(64))) int NoteBothPlain(const NumberMask* numbers, int count,
                                                                 const DecodedDraw* draws, int drawCount,
                                                                 const std::uint8_t* mayWin, std::uint32_t* out) {
    return NoteCandidates<false, 2>(numbers, count, draws, drawCount, mayWin, out);
}
bool MatchPlain(const MatchTables& tables, const DecodedDraw* draws, int drawCount, PrizeTally& tally) {
    return MatchRecord<false>(&NoteLowPlain, &NoteBothPlain, tables, draws, drawCount, tally);
}

MatchFunction ChooseMatch(bool hardware) {
#if defined(__x86_64__) && !defined(__POPCNT__)
    if (hardware && HasPopcnt())
        return &MatchWithPopcnt;
#else
    (void)hardware;
#endif
    return &MatchPlain;
}

MatchFunction Match = ChooseMatch(true);

// The `DateCode` of a decoded draw's day (century, year in the century, month, day as alphabet
// characters); blanks when its date could not be decoded.
std::array<char, 4> DateCodeOfDay(const DecodedDraw& draw) {
    std::array<char, 4> code = {' ', ' ', ' ', ' '};
    if (draw.hasDate()) {
        int year = 0, month = 0, day = 0;
        draw.date().getDate(&year, &month, &day);
        if (year >= 100 && year <= 9999)
            code = {NumberAlphabet[year / 100], NumberAlphabet[year % 100], NumberAlphabet[month], NumberAlphabet[day]};
    }
    return code;
}

}  // namespace

bool UseHardwareBitCount(bool use) {
    Match = ChooseMatch(use);
    return use && HasPopcnt();
}

PrizeRule PrizeRule::ForLottery(const LotteryHeader& lottery, int numbersPlayed) {
    PrizeRule rule;
    for (int k = 0; k < Levels; ++k) {
        PrizeLevel plain = PrizeLevel::None, hit = PrizeLevel::None;
        if (lottery.LotteryType == 1) {
            plain = hit = FlagWins(lottery.KenoPrizeFlags, KenoPrizeFlagIndex(numbersPlayed, k)) ? PrizeLevel::Regular
                                                                                                 : PrizeLevel::None;
        } else {
            const bool regular = FlagWins(lottery.RegularPrizeFlags, k + 1);
            const bool extra = FlagWins(lottery.ExtraPrizeFlags, k + 1);
            plain = regular ? PrizeLevel::Regular : PrizeLevel::None;
            hit = extra ? PrizeLevel::Extra : plain;
        }
        rule.table_[std::size_t(2 * k)] = std::uint8_t(plain);
        rule.table_[std::size_t(2 * k + 1)] = std::uint8_t(hit);
    }
    return rule;
}

CheckEntry MakeCheckEntry(int lotteryType, const QByteArray& numbers, char powerball, int column, int numbersPlayed) {
    CheckEntry entry;
    entry.column = column;
    const int taken = int(std::min<qsizetype>(numbers.size(), lotteryType == 1 ? std::clamp(numbersPlayed, 0, 10) : 10));
    for (int i = 0; i < taken; ++i) {
        const int n = NumberOfCode(numbers[i]);
        if (n >= 0)
            entry.numbers.set(n);
    }
    if (lotteryType == 2) {
        entry.probe = entry.numbers;
    } else if (lotteryType != 1) {
        const int n = NumberOfCode(powerball);
        if (n >= 0)
            entry.probe.set(n);
    }
    return entry;
}

bool DrawTakesPart(const DecodedDraw& draw, int lotteryType, int drawSequence) {
    if (lotteryType == 1)
        return true;
    return draw.drawIndex == 0 ? drawSequence != 2 : drawSequence != 1;
}

void ResetCheckResults(AppState& app, int columns) {
    app.checks.reset(columns, app.range.RangeLastRecord - app.range.RangeFirstRecord + 1);
}

void EraseCheckResults(AppState& app) { app.checks.erase(); }

PrizeTally::PrizeTally(CheckResult& result, const PrizeRule& rule, qint64 winEntryLimit)
    : result_(result), rule_(rule), room_(std::min(winEntryLimit, CheckResult::MaxWinEntries) - result.winEntryCount()) {}

int PrizeRule::leastWinning() const {
    for (int k = 0; k < Levels; ++k)
        if (mayWin(k))
            return k;
    return Levels;
}

EntryMatcher::EntryMatcher(std::vector<CheckEntry> entries, const PrizeRule& rule) : entries_(std::move(entries)) {
    numbers_.reserve(entries_.size());
    columns_.reserve(entries_.size());
    for (const CheckEntry& entry : entries_) {
        numbers_.push_back(entry.numbers);
        columns_.push_back(entry.column);
    }
    candidates_.resize(2 * entries_.size());
    for (int k = 0; k < int(mayWin_.size()); ++k) {
        mayWin_[std::size_t(k)] = rule.mayWin(k) ? 1 : 0;
        levels_[std::size_t(2 * k)] = rule.level(k, false);
        levels_[std::size_t(2 * k + 1)] = rule.level(k, true);
    }
    anyWin_ = rule.leastWinning() < PrizeRule::Levels;
}

bool EntryMatcher::matchRecord(const DecodedDraw* draws, int drawCount, PrizeTally& tally) {
    if (drawCount <= 0 || entries_.empty() || !anyWin_)
        return true;
    if (drawCount > 2) {  // never from the reader: a record holds at most two draws
        for (int j = 0; j < drawCount; ++j)
            if (!matchRecord(draws + j, 1, tally))
                return false;
        return true;
    }
    const MatchTables tables{numbers_.data(), columns_.data(), entries_.data(),    int(entries_.size()),
                             mayWin_.data(),  levels_.data(),  candidates_.data()};
    return Match(tables, draws, drawCount, tally);
}

CheckOutcome RunCheck(AppState& app, const std::vector<CheckEntry>& entries, int columns, int numbersPlayed,
                      const CheckHooks& hooks) {
    ResetCheckResults(app, columns);
    CheckResult& result = app.checks;
    result.NumbersToPlay = numbersPlayed;
    const LotteryHeader& lottery = app.lottery;
    const int type = lottery.LotteryType;
    const int sequence = DrawSequenceInForce(lottery, app.settings.DrawSequence);
    const PrizeRule rule = PrizeRule::ForLottery(lottery, numbersPlayed);
    PrizeTally tally(result, rule, hooks.winEntryLimit);
    EntryMatcher matcher(entries, rule);

    CheckOutcome outcome = CheckOutcome::Finished;
    const auto finishRecord = [&](const DecodedDraw* draws, int count) {
        DecodedDraw chosen[2];
        int taken = 0;
        for (int i = 0; i < count && taken < 2; ++i)
            if (DrawTakesPart(draws[i], type, sequence))
                chosen[taken++] = draws[i];
        tally.startRecord(draws[0].record);
        if (!matcher.matchRecord(chosen, taken, tally)) {
            outcome = CheckOutcome::TooManyWins;
            return;
        }
        if (hooks.recordDone)
            hooks.recordDone(result.RunningCount, result.TotalCount);
        ++result.RunningCount;
        if (tally.RecordWon)
            result.WinningDraws.push_back({draws[0].record, DateCodeOfDay(draws[0])});
    };

    try {
        DrawReader reader(*app.services.fileSystem, lottery);
        reader.read(app.lottery.DatabasePath, app.range.RangeFirstRecord, app.range.RangeLastRecord,
                    [&](const DecodedDraw* draws, int count, int) {
                        for (int i = 0; i < count && outcome == CheckOutcome::Finished;) {
                            int end = i + 1;
                            while (end < count && draws[end].record == draws[i].record)
                                ++end;
                            if (hooks.stopRequested && hooks.stopRequested()) {
                                outcome = CheckOutcome::Stopped;
                                break;
                            }
                            finishRecord(draws + i, end - i);
                            i = end;
                        }
                    });
    } catch (const RuntimeError& error) {
        EraseCheckResults(app);
        ShowErrorMessage(app, 10025, error);
        return CheckOutcome::ReadFailed;
    }

    if (outcome != CheckOutcome::Finished) {
        EraseCheckResults(app);
        if (outcome == CheckOutcome::TooManyWins)
            ShowMessage(app, Txt(30300));
        return outcome;
    }
    for (int t = 1; t <= result.Columns; ++t)
        result.RowPointers[std::size_t(t)] = std::int32_t(result.WinEntries[std::size_t(t)].size());
    result.WinningDrawCount = std::int32_t(result.WinningDraws.size());
    return outcome;
}

CheckOutcome RunTicketsCheck(AppState& app, int numbersToPlay, const QList<QByteArray>& tickets,
                             const QList<QByteArray>& powerballs, const CheckHooks& hooks) {
    constexpr int TicketColumns = 5;
    const int type = app.lottery.LotteryType;
    std::vector<CheckEntry> entries;
    for (int t = 1; t <= std::min<int>(int(tickets.size()), TicketColumns); ++t) {
        const QByteArray powerball = t <= powerballs.size() ? powerballs[t - 1] : QByteArray();
        entries.push_back(
            MakeCheckEntry(type, tickets[t - 1], powerball.isEmpty() ? ' ' : powerball[0], t, numbersToPlay));
    }
    const CheckOutcome outcome = RunCheck(app, entries, TicketColumns, numbersToPlay, hooks);
    if (outcome == CheckOutcome::Finished) {
        // The printout shows the tickets checked.
        app.checks.PackedTickets = tickets.mid(0, TicketColumns);
        app.checks.PackedTicketPowerballs = powerballs.mid(0, TicketColumns);
    }
    return outcome;
}

CheckOutcome RunPoolCheck(AppState& app, const CheckHooks& hooks) {
    const CurrentPool& pool = app.pool;
    const int type = app.lottery.LotteryType;
    const int n = pool.PoolNumbersPerPlay;
    const int players = std::min<int>(app.files.PlayerCount, int(pool.PlayerStatus.size()));
    std::vector<CheckEntry> entries;
    for (int t = 1; t <= players; ++t) {
        if (pool.PlayerStatus[t - 1] == 0)
            continue;
        const int sets = std::min(pool.PlayerSetCount[t - 1], int(CurrentPool::MaxSets));
        for (int s = 1; s <= sets; ++s) {
            if (pool.SetStatus[t - 1][std::size_t(s - 1)] == 0)
                continue;
            const QByteArray& text = pool.SetNumbers[t - 1][std::size_t(s - 1)];
            // The status character, the n numbers, then the Powerball.
            const char powerball = text.size() > n + 1 ? text[n + 1] : ' ';
            entries.push_back(MakeCheckEntry(type, text.mid(1, n), powerball, t, n));
        }
    }
    return RunCheck(app, entries, app.files.PlayerCount, n, hooks);
}

QString CheckPercentText(int runningCount, int totalCount) {
    if (totalCount <= 0)
        return QStringLiteral("100%");
    return QString::number(RoundHalfEven(100.0 * runningCount / totalCount)) + QLatin1Char('%');
}

CheckProgressPump::CheckProgressPump(std::function<void(const QString&)> show, int budgetMs)
    : show_(std::move(show)), budgetMs_(budgetMs) {}

void CheckProgressPump::recordDone(int runningCount, int totalCount) {
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < budgetMs_ && runningCount < totalCount)
        return;
    if (show_)
        show_(CheckPercentText(runningCount, totalCount));
    QCoreApplication::processEvents();
    sinceEvents_.start();
}

CheckHooks CheckProgressPump::hooks(std::function<bool()> stopRequested) {
    return {[this](int running, int total) { recordDone(running, total); }, std::move(stopRequested)};
}
