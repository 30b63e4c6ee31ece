#pragma once

#include "core/app_state.h"
#include "core/check_result.h"
#include "core/draw_reader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The check engine of the tickets checks, also the prize rule and the entry masks that the pick
// file and games checks use.
//
// A check reads the draw range of the loaded lottery in one block through the DrawReader, afresh
// each time; each draw comes decoded once into masks (regular numbers, bonus numbers or the
// Powerball). Each entry (a ticket, or an active set of an active player) is made into masks once.
// A match is k = the bits of entry & draw, and the extra ball hit when the entry's probe meets the
// draw's extras; the prize of (k, hit) comes from a table built once per check. The results go to
// app.checks (core/check_result.h).
//
// Only this engine makes app.checks (RunTicketsCheck, RunPoolCheck, and RunCheck with PrizeRule and
// MakeCheckEntry for the pick file and games checks) and only EraseCheckResults erases them; windows
// and reports read that model. bench/check_engine_bench measures the worst pool checks.

// What one (entry, draw) match wins.
enum class PrizeLevel : std::uint8_t { None = 0, Regular = 1, Extra = 2 };

// The prize rule of a lottery: (k regular numbers matched, extra ball hit) to a prize level.
// Lotto and Powerball: a hit on a level whose extra flag wins takes the extra level, otherwise a
// winning regular flag gives the regular level. Keno (LotteryType 1): the Keno flag of
// (numbersPlayed, k), a regular level whatever the hit; a ticket of 9 numbers or fewer that matched
// none never wins.
class PrizeRule {
public:
    static constexpr int Levels = LevelTable::Levels;  // k = 0 to 10

    PrizeRule() = default;
    static PrizeRule ForLottery(const LotteryHeader& lottery, int numbersPlayed);

    PrizeLevel level(int k, bool hit) const {
        return k < 0 || k >= Levels ? PrizeLevel::None : PrizeLevel(table_[std::size_t(2 * k + (hit ? 1 : 0))]);
    }
    // Whether k regular numbers matched win at some level, with the extra ball hit or not.
    bool mayWin(int k) const { return level(k, false) != PrizeLevel::None || level(k, true) != PrizeLevel::None; }
    // The fewest regular numbers matched that win at some level; Levels when nothing wins.
    int leastWinning() const;

private:
    std::array<std::uint8_t, 2 * Levels> table_{};
};

// One entry of a check as masks: its numbers, the mask that meets the draw's extras when the
// extra ball is hit (Lotto: its numbers; Powerball: its Powerball; Keno: none), and its column.
struct CheckEntry {
    NumberMask numbers;
    NumberMask probe;
    int column = 0;
};

// The entry of packed numbers (at most 10 are taken: Keno takes its first numbersPlayed) and a
// packed Powerball (a blank or NUL when none) for the lottery type. Bytes outside the number
// alphabet are no numbers.
CheckEntry MakeCheckEntry(int lotteryType, const QByteArray& numbers, char powerball, int column,
                          int numbersPlayed = 10);

// The matches count bits with the processor's POPCNT instruction where it has one (the choice is
// made once at start), else with plain bit operations. The tests run both ways; true when the
// instruction is now used.
bool UseHardwareBitCount(bool use);

// Whether a decoded draw is matched, by the draw sequence: Keno always; Lotto and Powerball the
// first draw of a record unless the sequence is 2, the second unless it is 1. A check takes the
// sequence in force for its lottery (DrawSequenceInForce, checks/draw_sequence.h).
bool DrawTakesPart(const DecodedDraw& draw, int lotteryType, int drawSequence);

// The window's side of a check: recordDone after each record (RunningCount, TotalCount), and
// stopRequested before each record (a stopped check erases its results).
struct CheckHooks {
    std::function<void(int runningCount, int totalCount)> recordDone;
    std::function<bool()> stopRequested;
    // The most win entries the result may hold.
    qint64 winEntryLimit = CheckResult::MaxWinEntries;
};

enum class CheckOutcome {
    Finished,     // the results are in app.checks
    Stopped,      // the stop hook said so; no results
    TooManyWins,  // more win entries than a result holds: message 30300, no results
    ReadFailed,   // the database could not be read: message 10025, no results
};

// Empty result tables for T columns over the range RangeFirstRecord..RangeLastRecord.
void ResetCheckResults(AppState& app, int columns);
// Erases the results (next Start, the check window closing, a stopped check, the statistics
// sample dialog closing).
void EraseCheckResults(AppState& app);

// Records the winning (entry, draw) matches of the record being checked: the count, the win entry,
// and the record marked as won. No more wins than the result may hold are recorded.
class PrizeTally {
public:
    PrizeTally(CheckResult& result, const PrizeRule& rule, qint64 winEntryLimit = CheckResult::MaxWinEntries);
    void startRecord(int record) { record_ = record; RecordWon = false; }
    // Tallies matches of the record in order: match(i) gives the i-th of count with its prize level
    // as PrizeRule::level gives it (None for 11 numbers matched or more); a match of no level or of
    // a column outside the result counts nothing. The loop keeps its state in locals, which the
    // stores of the win entries cannot touch. False when the result is full (the matches before
    // are tallied).
    struct PrizeMatch {
        int column, k;
        PrizeLevel level;
        int drawIndex;
    };
    template <typename Match>
    bool TallyPrizes(int count, Match&& match) {
        const unsigned columns = unsigned(std::max(result_.Columns, 0));
        if (count <= 0 || columns == 0)
            return true;
        std::int32_t* const regular = &result_.CountTable(0, 0);
        std::int32_t* const second = &result_.SecondCountTable(0, 0);
        std::vector<WinEntry>* const entries = result_.WinEntries.data();
        const int record = record_;
        qint64 room = room_;
        bool won = false, full = false;
        for (int i = 0; i < count; ++i) {
            const PrizeMatch m = match(i);
            if (m.level == PrizeLevel::None || unsigned(m.column - 1) >= columns)
                continue;
            if (room <= 0) {
                full = true;
                break;
            }
            --room;
            const bool extra = m.level == PrizeLevel::Extra;
            ++(extra ? second : regular)[std::size_t(m.column) * LevelTable::Levels + std::size_t(m.k)];
            entries[m.column].emplace_back(record, m.drawIndex, m.k, extra);
            won = true;
        }
        room_ = room;
        RecordWon = RecordWon || won;
        return !full;
    }
    const PrizeRule& rule() const { return rule_; }
    bool RecordWon = false;

private:
    CheckResult& result_;
    const PrizeRule& rule_;
    qint64 room_;
    int record_ = 0;
};

// The entries of a check made ready for matching: their numbers kept apart, packed together. A
// record is matched in two steps: a loop without branches over every entry notes the (entry, draw)
// pairs whose count of numbers matched may win (a table by k), then only those are settled (the
// extra ball, the prize level) and tallied, in the order of the entries.
class EntryMatcher {
public:
    EntryMatcher(std::vector<CheckEntry> entries, const PrizeRule& rule);

    // Matches every entry against the draws of one record (one or two, of the same record), entry
    // by entry, the first draw before the second, and tallies every prize. False when the result
    // is full.
    bool matchRecord(const DecodedDraw* draws, int drawCount, PrizeTally& tally);

    const std::vector<CheckEntry>& entries() const { return entries_; }

private:
    std::vector<CheckEntry> entries_;
    std::vector<NumberMask> numbers_;
    std::vector<int> columns_;
    std::vector<std::uint32_t> candidates_;  // room for two draws of every entry
    std::array<std::uint8_t, 129> mayWin_{};  // [k], k = 0 to 128 numbers matched: 1 when k may win
    std::array<PrizeLevel, 2 * 129> levels_{};  // [2k + hit]: the prize level
    bool anyWin_ = false;
};

// Checks the entries (columns 1 to T) against the draw range of the loaded lottery: resets the
// results, walks the range and leaves the results in app.checks, with the numbers each entry held
// (NumbersToPlay). On a read failure, a stop or a full result the results are erased and the
// message shown (10025 with the error, 30300).
CheckOutcome RunCheck(AppState& app, const std::vector<CheckEntry>& entries, int columns, int numbersPlayed,
                      const CheckHooks& hooks = {});

// The one-time tickets check: tickets 1 to 5 (packed, ascending) of numbersToPlay numbers each,
// their packed Powerballs (for a Powerball lottery); always 5 columns.
CheckOutcome RunTicketsCheck(AppState& app, int numbersToPlay, const QList<QByteArray>& tickets,
                             const QList<QByteArray>& powerballs, const CheckHooks& hooks = {});

// The bet pool check: the active sets of the active players of the current bet pool, one column
// per player. A set is matched on all its PoolNumbersPerPlay numbers (Keno: its numbers played);
// its Powerball is the character after them.
CheckOutcome RunPoolCheck(AppState& app, const CheckHooks& hooks = {});

// The progress text of a record: the whole number nearest to 100 x runningCount / totalCount (a
// half to the even one) and "%".
QString CheckPercentText(int runningCount, int totalCount);

// Shows the percentage and lets window events run on a time budget, not after every record: at
// the first record, then whenever budgetMs have passed, and at the last one.
class CheckProgressPump {
public:
    explicit CheckProgressPump(std::function<void(const QString&)> show, int budgetMs = 50);
    void recordDone(int runningCount, int totalCount);
    CheckHooks hooks(std::function<bool()> stopRequested = {});

private:
    std::function<void(const QString&)> show_;
    int budgetMs_;
    QElapsedTimer sinceEvents_;
};
