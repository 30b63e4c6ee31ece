/*
 * Prepares the results of the last check for display: summary lines, a caption, a list of draws or
 * players, and a grid of wins per prize level. MarkPrizeLevels creates the grid with its type and
 * prize marks, and the counting functions then clear and refill its counts, for the whole check or
 * for one draw or column. FillResultList gives its lines a draw record, a result column or both,
 * and SelectResultLine uses these to recount the grid for the chosen line. The list must therefore
 * come from the same check results that are still in the application state. Dates that cannot be
 * read or decoded become empty text, so a bad record does not block the display.
 */
#include "checks/results_view.h"

#include "checks/draw_sequence.h"
#include "core/database_file.h"
#include "core/draw_reader.h"
#include "core/formatting.h"
#include "core/number_codes.h"
#include "core/texts.h"
#include "platform/runtime_error.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// Keno: where the flags of n numbers played begin in KenoPrizeFlags (1-based).
int KenoFlagStart(int played) { return 2 + played * (played - 1) / 2; }

// Keno has one row of 11 levels and ignores the extra flag. The other lotteries have two rows of
// 10, one for wins with the extra ball and one without. A match count outside the row is dropped,
// since it would index past the array.
void AddEntry(PrizeGrid& grid, WinEntry entry) {
    const int k = entry.matched();
    if (grid.isKeno()) {
        if (k >= 0 && k <= 10)
            ++grid.K[std::size_t(k)].count;
        return;
    }
    if (k < 0 || k > 9)
        return;
    ++(entry.extra() ? grid.LbE : grid.LbR)[std::size_t(k)].count;
}

// Sums the count tables of the check and does not go through the single entries, unlike the
// selection counts below. Keno reads only the first table; the others take their levels with the
// extra ball from the second.
void TotalByColumns(PrizeGrid& grid, const CheckResult& result) {
    grid.clearCounts();
    for (int t = 1; t <= result.Columns; ++t) {
        if (grid.isKeno()) {
            for (int k = 0; k <= 10; ++k)
                grid.K[std::size_t(k)].count += result.CountTable.at(k, t);
        } else {
            for (int k = 0; k <= 9; ++k) {
                grid.LbR[std::size_t(k)].count += result.CountTable.at(k, t);
                grid.LbE[std::size_t(k)].count += result.SecondCountTable.at(k, t);
            }
        }
    }
}

QString RecordDateText(const AppState& app, int record) {
    // Opens the database for this one record. A failure to open, read or format gives an empty
    // date, so the summary still appears with its other lines.
    try {
        DatabaseFile file(*app.services.fileSystem, app.lottery.DatabasePath);
        file.openRead();
        const DatabaseRecord read = file.readRecord(record);
        return FormatPackedDate(read.DrawDate, QString::number(app.settings.LanguageIndex));
    } catch (const RuntimeError&) {
        return QString();
    }
}

QList<ResultSummaryLine> RangeLines(const AppState& app) {
    const CheckResult& result = app.checks;
    const int first = app.range.RangeFirstRecord, last = app.range.RangeLastRecord;
    QList<ResultSummaryLine> lines;
    lines.append({2052, RecordDateText(app, first)});
    lines.append({2053, RecordDateText(app, last)});
    // Both ends of the range count, so records 20 to 29 give 10 draws.
    lines.append({762, FormatNumber(last - first + 1, QStringLiteral("###,###"))});
    // Zero is written directly because the mask has only optional digit places.
    const QString winning = result.WinningDrawCount > 0
                                ? FormatNumber(result.WinningDrawCount, QStringLiteral("###,###"))
                                : QStringLiteral("0");
    lines.append({2061, winning, 0x000080, 100});
    return lines;
}

QString PlayerName(const AppState& app, int column) { return app.pool.PlayerNames.value(column - 1); }

// Turns a decoding error into an invalid date, which LongDateText shows as empty text. A winning
// draw with an unreadable date thus keeps its line in the list.
QDate DecodeDateCodeOrNull(const PackedText& code) {
    try {
        return DecodeDateCode(code);
    } catch (const RuntimeError&) {
        return QDate();
    }
}

// Pads the number to three digits: column 7 becomes "{007}" followed by five spaces. A number
// above 999 is not cut, it only makes the label wider.
QString ColumnLabel(int column) { return QStringLiteral("{%1}     ").arg(column, 3, 10, QLatin1Char('0')); }

}  // namespace

PrizeGrid MarkPrizeLevels(const LotteryHeader& lottery, int numbersToPlay) {
    PrizeGrid grid;
    // The type is set before isKeno is asked, and the grid keeps it: the counting functions choose
    // their rows by it later.
    grid.LotteryType = lottery.LotteryType;
    if (grid.isKeno()) {
        const int n = numbersToPlay;
        // With a number played outside 1 to 10 no Keno level is marked, as the flags cover only
        // those cases.
        if (n >= 1 && n <= 10) {
            // The start counts from 1 while mid() counts from 0, hence the 2 taken off below: for
            // n = 3 the flags start at position 5, and k = 1 reads index 4.
            const int start = KenoFlagStart(n);
            for (int k = 1; k <= n; ++k)
                grid.K[std::size_t(k)].prize = lottery.KenoPrizeFlags.mid(start + k - 2, 1) == QLatin1String("1");
            // The level without a match can win only with 10 numbers played; its flag is the first
            // one, ahead of the groups for 1 to 10 numbers.
            grid.K[0].prize = n == 10 && lottery.KenoPrizeFlags.left(1) == QLatin1String("1");
        }
        return grid;
    }
    for (int k = 0; k <= 9; ++k) {
        grid.LbR[std::size_t(k)].prize = lottery.RegularPrizeFlags.mid(k, 1) == QLatin1String("1");
        grid.LbE[std::size_t(k)].prize = lottery.ExtraPrizeFlags.mid(k, 1) == QLatin1String("1");
    }
    return grid;
}

// A column of the check results is a ticket or a player depending on what was checked, so both
// totals are the same sum over columns.
void TotalByTicket(PrizeGrid& grid, const CheckResult& result) { TotalByColumns(grid, result); }
void TotalByPlayer(PrizeGrid& grid, const CheckResult& result) { TotalByColumns(grid, result); }

// Gathers the wins of all tickets or players on one draw. A record without wins is valid and
// leaves all the counts at zero, which happens for lists that show every draw of the range.
void CountSelection(PrizeGrid& grid, const CheckResult& result, int record) {
    grid.clearCounts();
    for (int t = 1; t <= result.Columns; ++t)
        for (const WinEntry entry : result.entriesOnRecord(t, record))
            AddEntry(grid, entry);
}

// The counterpart for one ticket or player: its wins over the whole range of draws.
void CountColumnSelection(PrizeGrid& grid, const CheckResult& result, int column) {
    grid.clearCounts();
    for (const WinEntry entry : result.entries(column))
        AddEntry(grid, entry);
}

QString LongDateText(const AppState& app, const QDate& date) {
    if (!date.isValid())
        return QString();
    try {
        // The language index, as text, goes where a date pattern is expected elsewhere; the short
        // dates of the list by draw and player use the DatePattern setting instead.
        return FormatPackedDate(DateCode(date), QString::number(app.settings.LanguageIndex));
    } catch (const RuntimeError&) {
        return QString();
    }
}

QList<ResultSummaryLine> ShowSingleSummary(const AppState& app) {
    const LoadedLottery& lottery = app.lottery;
    QList<ResultSummaryLine> lines;
    lines.append({758, lottery.CountryName});
    lines.append({759, lottery.StateName});
    // The numbers played of a Lotto or Powerball ticket: the balls drawn on both sides (6 on 6).
    const QString played = lottery.LotteryType == 1
                               ? QString::number(app.checks.NumbersToPlay) + LoadText(app, 754) +
                                     QString::number(lottery.MaxPlay)
                               : QString::number(lottery.BallsDrawn) + LoadText(app, 754) +
                                     QString::number(lottery.BallsDrawn);
    lines.append({1553, played});
    lines.append(RangeLines(app));
    return lines;
}

QList<ResultSummaryLine> ShowPoolSummary(const AppState& app) {
    const LoadedLottery& lottery = app.lottery;
    QList<ResultSummaryLine> lines;
    // The line below drops four characters, the dot and a three-letter extension, so "club.abc"
    // shows as "club".
    const QString file = QFileInfo(app.files.BetPoolFilePath).fileName();
    lines.append({1552, file.left(file.size() - 4)});
    lines.append({1558, app.pool.PoolAdministrator});
    const QString played = lottery.LotteryType == 1
                               ? QString::number(app.checks.NumbersToPlay) + LoadText(app, 754) +
                                     QString::number(lottery.MaxPlay)
                               : QString::number(lottery.BallsDrawn) + LoadText(app, 754) +
                                     QString::number(lottery.HighestNumber);
    lines.append({1553, played});
    lines.append(RangeLines(app));
    return lines;
}

QString DrawSequenceText(const AppState& app) {
    switch (app.settings.DrawSequence) {
    case 1: return LoadText(app, 2002);
    case 2: return LoadText(app, 2003);
    case 3: return LoadText(app, 2004);
    default: return QString();
    }
}

QString ResultsCaption(const AppState& app) {
    // The base ends inside an open brace that each of the two returns closes. The draw sequence is
    // added in a second pair of braces only for lotteries to which it applies.
    const QString base = LoadText(app, 2051) + QStringLiteral("  { ") + app.lottery.LotteryName;
    if (DrawSequenceApplies(app.lottery))
        return base + QStringLiteral(" } - { ") + DrawSequenceText(app) + QStringLiteral(" }");
    return base + QStringLiteral(" } ");
}

QString ResultList::text(int line) const {
    if (line < 0 || line >= size())
        return QString();
    // Types other than V hold finished texts. Type V can have a line for every draw in the range,
    // so it keeps only a day number per line and formats the date when it is asked for.
    if (type != DisplayType::V)
        return texts_.value(line);
    const std::int32_t day = days_[std::size_t(line)];
    if (day == NoDrawDay)
        return QString();
    try {
        return FormatPackedDate(DateCode(QDate::fromJulianDay(day)), QString::number(languageIndex_));
    } catch (const RuntimeError&) {
        return QString();
    }
}

void ResultList::add(int record, int column, QString text) {
    // The three lists run in parallel, one element per line, so they must grow together. A list by
    // draw passes column 0 and a list by player passes record 0, as those have no such value.
    records_.push_back(record);
    columns_.push_back(column);
    texts_.append(std::move(text));
}

// Begins a type V list, which then needs one addDay per record in order from firstRecord, since a
// line is tied to its record by position. A negative line count is raised to 0, because converted
// to an unsigned size it would ask for a huge reserve.
void ResultList::startDays(int firstRecord, int lines) {
    firstRecord_ = firstRecord;
    days_.clear();
    days_.reserve(std::size_t(std::max(lines, 0)));
}

ResultList FillResultList(const AppState& app, DisplayType type) {
    const CheckResult& result = app.checks;
    ResultList list;
    list.type = type;
    // The list formats type V dates later without access to the application state, so it needs the
    // language index now.
    list.setLanguage(app.settings.LanguageIndex);
    const bool pool = !app.files.BetPoolFilePath.isEmpty();
    // Without a pool file there are no players, so types II, III and IV give an empty list for
    // one-time tickets.
    const int players = pool ? result.Columns : 0;
    switch (type) {
    case DisplayType::I:
        for (const WinningDraw& draw : result.WinningDraws) {
            const PackedText code(draw.DateCode.data(), 4);
            list.add(draw.record, 0, LongDateText(app, DecodeDateCodeOrNull(code)));
        }
        break;
    case DisplayType::II:
        for (int t = 1; t <= players; ++t)
            if (result.RowPointers.size() > std::size_t(t) && result.RowPointers[std::size_t(t)] > 0)
                list.add(0, t, ColumnLabel(t) + PlayerName(app, t));
        break;
    case DisplayType::III:
        for (const WinningDraw& draw : result.WinningDraws) {
            const PackedText code(draw.DateCode.data(), 4);
            QString date;
            // A date that cannot be formatted stays empty, and the winners of that draw are still
            // listed.
            try {
                date = FormatPackedDate(code, app.settings.DatePattern);
            } catch (const RuntimeError&) {
            }
            bool first = true;
            for (int t = 1; t <= players; ++t) {
                if (result.entriesOnRecord(t, draw.record).empty())
                    continue;
                // Only the draw's first winner shows the date. The tab is there on every line, so
                // the names stay in the second column when the date is empty.
                list.add(draw.record, t, (first ? date : QString()) + QStringLiteral("\t") + PlayerName(app, t));
                first = false;
            }
        }
        break;
    case DisplayType::IV:
        // Lists every column, with or without wins, marked {+} for an active player and {-} for an
        // inactive one.
        for (int t = 1; t <= players; ++t)
            list.add(0, t,
                     ColumnLabel(t) + (app.pool.PlayerStatus.value(t - 1) != 0 ? QStringLiteral("{+} ")
                                                                                : QStringLiteral("{-} ")) +
                         PlayerName(app, t));
        break;
    case DisplayType::V: {
        const int first = app.range.RangeFirstRecord, last = app.range.RangeLastRecord;
        DrawReader reader(*app.services.fileSystem, app.lottery);
        list.startDays(first, last - first + 1);
        // The record whose line comes next. Lines must match records one to one: for a range of 10
        // to 14 where the reader gives 10, 11 and 13, an empty line is added for 12 before 13 and
        // another for 14 at the end, making five lines.
        int next = first;
        reader.read(app.lottery.DatabasePath, first, last, [&](const DecodedDraw* draws, int count, int) {
            for (int i = 0; i < count; ++i) {
                const DecodedDraw& draw = draws[i];
                // A record may hold more than one draw; only the one with index 0 makes a line, or
                // later lines would shift away from their records.
                if (draw.drawIndex != 0)
                    continue;
                for (; next < draw.record; ++next)  // a record the reader could not give keeps its line
                    list.addDay(NoDrawDay);
                list.addDay(draw.day);
                ++next;
            }
        });
        // Fills the lines after the last draw delivered. If the reader gave none, this makes the
        // whole list of empty lines.
        for (; next <= last; ++next)
            list.addDay(NoDrawDay);
        break;
    }
    }
    return list;
}

LineSelection SelectResultLine(const AppState& app, const ResultList& list, int line, PrizeGrid& grid) {
    LineSelection selection;
    // A line outside the list returns an empty selection and leaves the grid's counts as they
    // were.
    if (line < 0 || line >= list.size())
        return selection;
    const CheckResult& result = app.checks;
    switch (list.type) {
    case DisplayType::I:
    case DisplayType::V: {
        const int record = list.record(line);
        selection.CheckedDrawRecord = record;
        CountSelection(grid, result, record);
        selection.tip = LoadText(app, 22055) + list.text(line);
        break;
    }
    case DisplayType::III: {
        const int record = list.record(line);
        CountSelection(grid, result, record);
        // The date is taken from the winning draw and not from the line's text, which is blank for
        // every winner after the first and also contains the player's name. If the draw is not
        // found, the tip ends without a date.
        const WinningDraw* draw = result.winningDraw(record);
        const QDate date = draw ? DecodeDateCodeOrNull(PackedText(draw->DateCode.data(), 4)) : QDate();
        selection.tip = LoadText(app, 22055) + LongDateText(app, date);
        break;
    }
    case DisplayType::II:
    case DisplayType::IV: {
        // Types II and IV identify a line by its column, so the grid shows that player's wins over
        // the whole range.
        const int column = list.column(line);
        CountColumnSelection(grid, result, column);
        selection.tip = LoadText(app, 22056) + PlayerName(app, column);
        break;
    }
    }
    return selection;
}
