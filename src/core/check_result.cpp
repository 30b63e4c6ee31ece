/*
 * Keeps the outcome of one tickets check and answers questions about it. A check starts with
 * reset, which sizes the tables, and erase empties everything. Columns count from 1, so slot 0 of
 * the entry columns is never handed out. The lookups by record use binary search and need
 * WinningDraws and each entry column in ascending record order.
 */
#include "core/check_result.h"

#include "core/windows1252.h"

#include <QByteArray>
#include <algorithm>

void CheckResult::erase() {
    Columns = 0;
    NumbersToPlay = 0;
    CountTable.clear();
    SecondCountTable.clear();
    RowPointers.clear();
    WinningDrawCount = 0;
    TotalCount = 0;
    RunningCount = 0;
    WinningDraws = {};
    WinEntries = {};
    CheckedDrawRecord = 0;
    PackedTickets.clear();
    PackedTicketPowerballs.clear();
}

void CheckResult::reset(int columns, int totalCount) {
    // The entry columns keep their memory for the next check of the same window.
    std::vector<std::vector<WinEntry>> columnsKept = std::move(WinEntries);
    // Erasing would also drop the entry columns, which is why they were moved out first; clear()
    // below empties them but keeps their capacity.
    erase();
    WinEntries = std::move(columnsKept);
    for (std::vector<WinEntry>& column : WinEntries)
        column.clear();
    Columns = std::max(columns, 0);
    CountTable.reset(Columns);
    SecondCountTable.reset(Columns);
    // The extra slot lets column numbers serve as indexes: 5 columns take slots 0 to 5.
    RowPointers.assign(std::size_t(Columns) + 1, 0);
    WinEntries.resize(std::size_t(Columns) + 1);
    TotalCount = totalCount;
    // Starts at 1 here, while erase leaves 0.
    RunningCount = 1;
}

qint64 CheckResult::winEntryCount() const {
    qint64 total = 0;
    for (const auto& column : WinEntries)
        total += qint64(column.size());
    return total;
}

// A column outside 1 to Columns gives an empty span, so callers need no check of their own.
std::span<const WinEntry> CheckResult::entries(int t) const {
    if (t < 1 || t > Columns || std::size_t(t) >= WinEntries.size())
        return {};
    return WinEntries[std::size_t(t)];
}

std::span<const WinEntry> CheckResult::entriesOnRecord(int t, int record) const {
    const std::span<const WinEntry> all = entries(t);
    const auto byRecord = [](WinEntry a, WinEntry b) { return a.record() < b.record(); };
    // Only the record of the key is compared. With records 12, 15, 15, 20 and 15 wanted, the span
    // starts at offset 1 and holds 2 entries. It points into the column and is valid only until
    // that changes.
    const WinEntry key(record, 0, 0, false);
    const auto [first, last] = std::equal_range(all.begin(), all.end(), key, byRecord);
    return all.subspan(std::size_t(first - all.begin()), std::size_t(last - first));
}

// Entries are not ordered by level, so the whole column is scanned and the matches copied.
std::vector<WinEntry> CheckResult::entriesAtLevel(int t, int k, bool extra) const {
    std::vector<WinEntry> found;
    for (const WinEntry entry : entries(t))
        if (entry.matched() == k && entry.extra() == extra)
            found.push_back(entry);
    return found;
}

const WinningDraw* CheckResult::winningDraw(int record) const {
    const auto it = std::lower_bound(WinningDraws.begin(), WinningDraws.end(), record,
                                     [](const WinningDraw& draw, int r) { return draw.record < r; });
    // lower_bound stops at the first record not below the wanted one, which may be a later draw,
    // hence the comparison.
    return it != WinningDraws.end() && it->record == record ? &*it : nullptr;
}

QString CheckResult::dateCodeText(int record) const {
    const WinningDraw* draw = winningDraw(record);
    if (!draw)
        return QString(4, QLatin1Char(' '));
    return FromWindows1252(QByteArray(draw->DateCode.data(), qsizetype(draw->DateCode.size())));
}

// Three matches with the extra give the date code followed by "3+", without it "3-".
QString CheckResult::entryText(WinEntry entry) const {
    return dateCodeText(entry.record()) + QString::number(entry.matched()) +
           (entry.extra() ? QLatin1Char('+') : QLatin1Char('-'));
}
