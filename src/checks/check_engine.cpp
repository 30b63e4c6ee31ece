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
[[gnu::always_inline]] inline int Bits(std::uint64_t word) {
    if constexpr (Hardware)
        return __builtin_popcountll(word);
    else
        return NumberMask::PopCount(word);
}

// A pair whose k may win: the extra ball, then the tally. Kept out of the loop below.
[[gnu::noinline]] bool Settle(const CheckEntry& entry, const DecodedDraw& draw, int k, PrizeTally& tally) {
    const bool hit = !(entry.probe & draw.extras).isEmpty();
    return tally.TallyPrize(entry.column, k, hit, draw.drawIndex);
}

// The match of one record: for each entry its draws in order. The common case, too few numbers
// matched for any prize, costs two ANDs, two bit counts and a comparison per draw.
template <bool Hardware>
[[gnu::always_inline]] inline bool MatchDraws(const NumberMask* numbers, const CheckEntry* entries, int count,
                                              const DecodedDraw* draws, int drawCount, int least, PrizeTally& tally) {
    const std::uint64_t a0 = draws[0].numbers.low, a1 = draws[0].numbers.high;
    if (drawCount == 1) {
        for (int i = 0; i < count; ++i) {
            const int k = Bits<Hardware>(numbers[i].low & a0) + Bits<Hardware>(numbers[i].high & a1);
            if (k >= least) [[unlikely]] {
                if (!Settle(entries[i], draws[0], k, tally))
                    return false;
            }
        }
        return true;
    }
    const std::uint64_t b0 = draws[1].numbers.low, b1 = draws[1].numbers.high;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t e0 = numbers[i].low, e1 = numbers[i].high;
        const int ka = Bits<Hardware>(e0 & a0) + Bits<Hardware>(e1 & a1);
        const int kb = Bits<Hardware>(e0 & b0) + Bits<Hardware>(e1 & b1);
        if ((ka >= least) | (kb >= least)) [[unlikely]] {
            if (ka >= least && !Settle(entries[i], draws[0], ka, tally))
                return false;
            if (kb >= least && !Settle(entries[i], draws[1], kb, tally))
                return false;
        }
    }
    return true;
}

using MatchFunction = bool (*)(const NumberMask*, const CheckEntry*, int, const DecodedDraw*, int, int, PrizeTally&);

#if defined(__x86_64__) && !defined(__POPCNT__)
__attribute__((target("popcnt"))) bool MatchWithPopcnt(const NumberMask* numbers, const CheckEntry* entries,
                                                       int count, const DecodedDraw* draws, int drawCount, int least,
                                                       PrizeTally& tally) {
    return MatchDraws<true>(numbers, entries, count, draws, drawCount, least, tally);
}
bool MatchPlain(const NumberMask* numbers, const CheckEntry* entries, int count, const DecodedDraw* draws,
                int drawCount, int least, PrizeTally& tally) {
    return MatchDraws<false>(numbers, entries, count, draws, drawCount, least, tally);
}
bool HasPopcnt() { return __builtin_cpu_supports("popcnt"); }
MatchFunction ChooseMatch(bool hardware) { return hardware && HasPopcnt() ? &MatchWithPopcnt : &MatchPlain; }
#else
bool MatchNative(const NumberMask* numbers, const CheckEntry* entries, int count, const DecodedDraw* draws,
                 int drawCount, int least, PrizeTally& tally) {
    return MatchDraws<false>(numbers, entries, count, draws, drawCount, least, tally);
}
bool HasPopcnt() { return false; }
MatchFunction ChooseMatch(bool) { return &MatchNative; }
#endif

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
        if (table_[std::size_t(2 * k)] != 0 || table_[std::size_t(2 * k + 1)] != 0)
            return k;
    return Levels;
}

EntryMatcher::EntryMatcher(std::vector<CheckEntry> entries, const PrizeRule& rule)
    : entries_(std::move(entries)), least_(rule.leastWinning()) {
    numbers_.reserve(entries_.size());
    for (const CheckEntry& entry : entries_)
        numbers_.push_back(entry.numbers);
}

bool EntryMatcher::matchRecord(const DecodedDraw* draws, int drawCount, PrizeTally& tally) const {
    if (drawCount <= 0 || entries_.empty() || least_ >= PrizeRule::Levels)
        return true;
    if (drawCount > 2) {  // never from the reader: a record holds at most two draws
        for (int j = 0; j < drawCount; ++j)
            if (!matchRecord(draws + j, 1, tally))
                return false;
        return true;
    }
    return Match(numbers_.data(), entries_.data(), int(entries_.size()), draws, drawCount, least_, tally);
}

CheckOutcome RunCheck(AppState& app, const std::vector<CheckEntry>& entries, int columns, int numbersPlayed,
                      const CheckHooks& hooks) {
    ResetCheckResults(app, columns);
    CheckResult& result = app.checks;
    const LotteryHeader& lottery = app.lottery;
    const int type = lottery.LotteryType;
    const int sequence = DrawSequenceInForce(lottery, app.settings.DrawSequence);
    const PrizeRule rule = PrizeRule::ForLottery(lottery, numbersPlayed);
    PrizeTally tally(result, rule, hooks.winEntryLimit);
    const EntryMatcher matcher(entries, rule);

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
        DrawReader reader(lottery);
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
            ShowMessage(app, Txt(30300), 0, QString(), 0, QString(), true, 48);
        return outcome;
    }
    for (int t = 1; t <= result.Columns; ++t)
        result.RowPointers[std::size_t(t)] = std::int32_t(result.WinEntries[std::size_t(t)].size());
    result.WinningDrawCount = std::int32_t(result.WinningDraws.size());
    return outcome;
}

CheckOutcome RunTicketsCheck(AppState& app, const QList<QByteArray>& tickets, const QList<QByteArray>& powerballs,
                             const CheckHooks& hooks) {
    constexpr int TicketColumns = 5;
    const int type = app.lottery.LotteryType;
    const int played = app.chain.NumbersToPlay;
    std::vector<CheckEntry> entries;
    for (int t = 1; t <= std::min<int>(int(tickets.size()), TicketColumns); ++t) {
        const QByteArray powerball = t <= powerballs.size() ? powerballs[t - 1] : QByteArray();
        entries.push_back(MakeCheckEntry(type, tickets[t - 1], powerball.isEmpty() ? ' ' : powerball[0], t, played));
    }
    const CheckOutcome outcome = RunCheck(app, entries, TicketColumns, played, hooks);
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
