#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The results of the last tickets check (checks/check_engine), read by the results window, the
// detailed winnings, the pool statistics, the points table, the money windows and the printouts,
// never through another window's widgets. The statistics use the two count tables as their own
// tally tables.
//
// A column is a ticket of the one-time check (1 to 5) or a player of the pool check (1 to
// PlayerCount, in file order); column 0 of the tables is not used.

// One win: the database record, the draw of the record (0 the first, 1 the second), the regular
// numbers matched (0 to 10) and whether it is an extra level (the bonus ball or the Powerball).
// Four bytes; entries of a column sort by record.
class WinEntry {
public:
    constexpr WinEntry() = default;
    constexpr WinEntry(int record, int drawIndex, int matched, bool extra)
        : bits_(std::uint32_t(record) << 16 | std::uint32_t(drawIndex & 1) << 15 | std::uint32_t(extra) << 4 |
                std::uint32_t(matched & 0xF)) {}

    constexpr int record() const { return int(bits_ >> 16); }
    constexpr int drawIndex() const { return int(bits_ >> 15) & 1; }
    constexpr int matched() const { return int(bits_ & 0xF); }
    constexpr bool extra() const { return (bits_ >> 4) & 1; }
    constexpr std::uint32_t bits() const { return bits_; }
    friend constexpr bool operator==(WinEntry, WinEntry) = default;

private:
    std::uint32_t bits_ = 0;
};
static_assert(sizeof(WinEntry) == 4);

// A record of the range on which at least one entry won, with its draw date as a `DateCode`
// (four blanks when the record's date cannot be decoded).
struct WinningDraw {
    int record = 0;
    std::array<char, 4> DateCode = {' ', ' ', ' ', ' '};
};

// Counts by level (k = 0 to 10 regular numbers matched) and column (0 to T), 32-bit each.
class LevelTable {
public:
    static constexpr int Levels = 11;

    void reset(int columns) { cells_.assign(std::size_t(Levels) * std::size_t(columns + 1), 0); }
    void clear() { cells_.clear(); }
    int columns() const { return cells_.empty() ? 0 : int(cells_.size() / Levels) - 1; }
    // Cell (k, t); k 0..10, t 0..columns().
    std::int32_t& operator()(int k, int t) { return cells_[std::size_t(t) * Levels + std::size_t(k)]; }
    std::int32_t operator()(int k, int t) const { return cells_[std::size_t(t) * Levels + std::size_t(k)]; }
    // The cell, or 0 outside the table.
    std::int32_t at(int k, int t) const { return k < 0 || k >= Levels || t < 0 || t > columns() ? 0 : (*this)(k, t); }

private:
    std::vector<std::int32_t> cells_;
};

struct CheckResult {
    // The most win entries one result holds (4 bytes each); a check that would make more stops.
    static constexpr qint64 MaxWinEntries = qint64(1) << 24;

    int Columns = 0;                     // T; 0 when no result is held
    // The numbers each entry held (`NumbersToPlay`): a ticket's, or the pool's numbers per play.
    // The prize levels of a Keno check and the headings of its reports follow it.
    int NumbersToPlay = 0;
    LevelTable CountTable;               // (k, t): wins at the regular level k; every Keno win
    LevelTable SecondCountTable;         // (k, t): wins at the extra level k; 0 for Keno
    std::vector<std::int32_t> RowPointers;  // 0..T: the win entries of column t
    std::int32_t WinningDrawCount = 0;   // records of the range on which something won
    std::int32_t TotalCount = 0;         // records in the range checked
    std::int32_t RunningCount = 0;       // 1-based record of the range being finished
    std::vector<WinningDraw> WinningDraws;          // the winning records, in record order
    std::vector<std::vector<WinEntry>> WinEntries;  // 0..T: the wins of column t, in record order
    // The one draw (database record) whose results go on to the money windows; 0 for a range. Set
    // by the results window.
    int CheckedDrawRecord = 0;
    // The tickets of a one-time check (1 to 5 at 0 to 4): packed numbers, empty for a ticket not
    // used, and packed Powerballs (empty when none); empty for a pool check.
    QList<QByteArray> PackedTickets;
    QList<QByteArray> PackedTicketPowerballs;

    // Empties every table (no result held).
    void erase();
    // Empty tables for T columns and a range of totalCount records; RunningCount 1.
    void reset(int columns, int totalCount);
    bool holdsResult() const { return Columns > 0; }
    qint64 winEntryCount() const;

    // Queries.
    std::span<const WinEntry> entries(int t) const;
    // The wins of column t on one record (at most two per entry of the column: one per draw).
    std::span<const WinEntry> entriesOnRecord(int t, int record) const;
    // The wins of column t at a level.
    std::vector<WinEntry> entriesAtLevel(int t, int k, bool extra) const;
    // The count of column t at a level.
    std::int32_t levelCount(int k, int t, bool extra) const {
        return extra ? SecondCountTable.at(k, t) : CountTable.at(k, t);
    }
    // The winning record, or nullptr when nothing won on it.
    const WinningDraw* winningDraw(int record) const;

    // The `DateCode` of a winning record as text, four blanks when it is none.
    QString dateCodeText(int record) const;
    // An entry's text: its record's `DateCode`, the regular numbers matched without leading
    // zeros, then "+" for an extra level or "-" ("D3195+", "D31910-").
    QString entryText(WinEntry entry) const;
};
