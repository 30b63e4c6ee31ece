/*
 * Prints the last check as a grid, with dates, labels and names on the left and one column per
 * winning prize level on the right. A ResultsPrinter serves one printout: its constructor derives
 * the level columns from the lottery, then ticketReport or poolReport prints the information
 * block, fits the grid, prints the headings and runs through the body lines. The grid must be laid
 * out before the headings, which take positions and type size from it. Body lines advance through
 * nextLine, so a page break anywhere in the body brings the headings back, and the progress
 * callback can end the run after a line.
 */
#include "checks/results_print.h"

#include "core/database_file.h"
#include "core/number_codes.h"
#include "core/print_columns.h"
#include "core/print_frame.h"
#include "core/texts.h"
#include "platform/clock.h"
#include "platform/print_surface.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

constexpr int kLabelLeft = 720;
constexpr int kValueLeft = 3220;
constexpr int kLabelRight = 6500;
constexpr int kValueRight = 9000;
constexpr int kNameX = 2000;
// Given to setCentred for every prize-level column, so a head, a total and a count in the same
// column share one centre whatever their widths.
const QString kCell = QStringLiteral("0000");

// Wins of one line by the regular numbers matched, without and with the extra ball.
struct LevelCounts {
    // Indexed directly by the numbers matched, 0 to 10: ten matches is the highest Keno level,
    // while the Lotto and Powerball columns stop at 9.
    std::array<int, 11> regular{};
    std::array<int, 11> extra{};
    void add(WinEntry entry) {
        // A count outside 0 to 10 has no slot in the arrays, so such an entry is dropped before it
        // is used as an index.
        const int k = entry.matched();
        if (k < 0 || k > 10)
            return;
        ++(entry.extra() ? extra : regular)[std::size_t(k)];
    }
    // No range check here: it relies on ResultColumns, which builds columns with matched between 0
    // and 10 only.
    int at(const ResultColumn& column) const {
        return (column.extra ? extra : regular)[std::size_t(column.matched)];
    }
};

// Holds references to the application state, the surface and the progress callback, not copies, so
// all three must outlive it. The functions at the end of the file use it as a temporary inside one
// expression, which meets that rule.
class ResultsPrinter {
public:
    ResultsPrinter(AppState& app, PrintSurface& surface, bool pool, PoolReportForm form,
                   const ResultsPrintProgress& progress)
        : app_(app), s_(surface), pool_(pool), form_(form), progress_(progress),
          columns_(ResultColumns(app.lottery, app.checks.NumbersToPlay)) {}

    bool ticketReport() {
        ticketInformation();
        layoutGrid();
        headings();
        return ticketLines();
    }

    bool poolReport() {
        poolInformation();
        layoutGrid();
        headings();
        return form_ == PoolReportForm::Summary ? poolSummary() : poolDetail();
    }

private:
    // The columns of the results lines: dates and labels, names, then one per prize level.
    enum { DateColumn = 0, NameColumn = 1, FirstLevelColumn = 2 };

    QString text(int number) const { return LoadText(app_, number); }

    void printAt(int x, const QString& value, bool bold = false, bool endLine = false) {
        PrintAt(s_, x, value, bold, endLine);
    }
    void newLine() { NewLine(s_); }
    void rule(int offset) { PrintRule(s_, kLabelLeft, offset); }
    // A line of the information block: two labels, each with its value.
    PrintLine pairLine(int leftLabel, const PrintCell& leftValue, int rightLabel, const PrintCell& rightValue) const {
        // The column carried by each value is overwritten, so the left value lands in column 1 and
        // the right one in column 3 even if the caller built its cell for another column.
        PrintCell left = leftValue;
        left.column = 1;
        PrintCell right = rightValue;
        right.column = 3;
        return {TextCell(0, text(leftLabel)), left, TextCell(2, text(rightLabel)), right};
    }
    void printInformation(const QList<PrintLine>& lines) {
        // The block has its own four columns, independent of grid_, so long names or labels here
        // do not move the prize-level columns below.
        PrintColumns({kLabelLeft, kValueLeft, kLabelRight, kValueRight}).printBlock(s_, lines);
    }

    QString typeText() const {
        // Type 1 is Keno and type 3 is the one whose tickets carry separate Powerball numbers. An
        // unknown type prints its label with an empty value.
        switch (app_.lottery.LotteryType) {
        case 1: return text(752);
        case 2: return text(753);
        case 3: return text(757);
        default: return QString();
        }
    }
    // Keno: numbers played on the most a ticket may play; Lotto and Powerball: the balls drawn on
    // both sides (6 on 6).
    QString playedText() const {
        const LoadedLottery& lottery = app_.lottery;
        if (lottery.LotteryType == 1)
            return QString::number(app_.checks.NumbersToPlay) + text(754) + QString::number(lottery.MaxPlay);
        return QString::number(lottery.BallsDrawn) + text(754) + QString::number(lottery.BallsDrawn);
    }
    QString recordDate(DatabaseFile& file, int record) const {
        return FormatPackedDate(file.readRecord(record).DrawDate, app_.settings.DatePattern);
    }
    std::pair<QString, QString> rangeDates() const {
        // The file is opened once for both dates. Nothing in this file catches a read error, so it
        // leaves the whole printout, and it does so before the information block is printed.
        DatabaseFile file(*app_.services.fileSystem, app_.lottery.DatabasePath);
        file.openRead();
        auto dates = std::make_pair(recordDate(file, app_.range.RangeFirstRecord),
                                    recordDate(file, app_.range.RangeLastRecord));
        file.close();
        return dates;
    }
    // Both ends of the range count: records 101 to 150 are 50 draws.
    QString totalDraws() const { return QString::number(app_.range.RangeLastRecord - app_.range.RangeFirstRecord + 1); }
    QString today() const { return FormatPackedDate(DateCode(app_.services.clock->today()), app_.settings.DatePattern); }
    // Tickets are numbered from 1 and the lists from 0. A number past the end of a list yields an
    // empty value instead of an access out of bounds, which lets the loop in ticketInformation ask
    // for tickets that may not exist.
    QString ticketText(int t) const {
        const QList<QByteArray>& tickets = app_.checks.PackedTickets;
        QString ticket = UnpackNumbers(tickets.value(t - 1), QString());
        if (app_.lottery.LotteryType == 3)
            ticket += QStringLiteral("  {") + UnpackNumbers(app_.checks.PackedTicketPowerballs.value(t - 1), QString()) +
                      QStringLiteral("}");
        return ticket;
    }

    void ticketInformation() {
        const auto [first, last] = rangeDates();
        QList<PrintLine> lines = {
            pairLine(760, NameCell(1, app_.lottery.LotteryName, true), 761, TextCell(3, typeText())),
            pairLine(758, NameCell(1, app_.lottery.CountryName), 759, NameCell(3, app_.lottery.StateName)),
            pairLine(1553, TextCell(1, playedText()), 762, TextCell(3, totalDraws())),
            pairLine(2101, TextCell(1, first), 2102, TextCell(3, last)),
            pairLine(2103, TextCell(1, ticketText(1), true), 2115, TextCell(3, today(), true)),
        };
        // Tickets 2 to 5 go under the first one in the value column, without a label. The first
        // blank or absent ticket ends the list, so later ones are not looked at.
        for (int t = 2; t <= 5 && !app_.checks.PackedTickets.value(t - 1).trimmed().isEmpty(); ++t)
            lines.append({TextCell(1, ticketText(t), true)});
        printInformation(lines);
        // The last value of the block is bold, so the weight is set back before the rule and the
        // headings.
        s_.setFontBold(false);
        rule(120);
        newLine();
        newLine();
    }

    void poolInformation() {
        const CurrentPool& pool = app_.pool;
        const auto [first, last] = rangeDates();
        // The last four characters, a dot and a three-letter extension, are cut from the name
        // below: "club.abc" prints as "club". A name shorter than four characters stays whole,
        // because left() returns the full string for a negative length.
        const QString file = QFileInfo(app_.files.BetPoolFilePath).fileName();
        printInformation({
            pairLine(760, NameCell(1, app_.lottery.LotteryName, true), 1801,
                     NameCell(3, file.left(file.size() - 4), true)),
            pairLine(761, TextCell(1, typeText()), 1553, TextCell(3, playedText())),
            pairLine(1558, NameCell(1, pool.PoolAdministrator), 2353,
                     TextCell(3, QString::number(pool.AdministratorFee) + QStringLiteral(" %"))),
            pairLine(1556, TextCell(1, QString::number(pool.ActivePlayerCount)), 1561,
                     TextCell(3, QString::number(pool.InactivePlayerCount))),
            pairLine(1557, TextCell(1, QString::number(pool.ActiveSetCount)), 1564,
                     TextCell(3, QString::number(pool.InactiveSetCount))),
            pairLine(2101, TextCell(1, first), 2102, TextCell(3, last)),
            pairLine(762, TextCell(1, totalDraws()), 2115, TextCell(3, today(), true)),
        });
        s_.setFontBold(false);
        rule(180);
        newLine();
        newLine();
    }

    // The cells of a line after its texts: heads, totals or counts, each centred in its column.
    PrintLine cellLine(PrintLine line, const QStringList& cells, bool bold = false) const {
        // Cell c goes to grid column 2 + c, after the date and name columns, so the list must
        // follow the order of columns_: its third cell stands in column 4.
        for (int c = 0; c < cells.size(); ++c) {
            PrintCell cell = TextCell(FirstLevelColumn + c, cells[c], bold);
            // Taking the size from cellSize_ makes the lines measured by layoutGrid and the lines
            // printed later use the same type. Lines built before the size is settled would not
            // match the grid.
            cell.size = cellSize_;
            line.append(cell);
        }
        return line;
    }
    // A level without wins prints a dash, which keeps the cell in place: the list has one entry
    // per column, so later counts stay under their heads.
    QStringList countCells(const LevelCounts& counts) const {
        QStringList cells;
        for (const ResultColumn& column : columns_) {
            const int count = counts.at(column);
            cells << (count == 0 ? QStringLiteral("-") : QString::number(count));
        }
        return cells;
    }
    QStringList heads() const {
        QStringList heads;
        for (const ResultColumn& column : columns_)
            heads << column.head;
        return heads;
    }
    QString totalsLabel() const { return text(2110) + totalDraws() + text(2111); }
    QStringList totals() const {
        QStringList totals;
        const CheckResult& result = app_.checks;
        for (const ResultColumn& column : columns_) {
            // Adds up every column of the check, whatever the status of its player. The Summary
            // report leaves out inactive players, so its lines need not add up to these totals.
            qint64 total = 0;
            for (int t = 1; t <= result.Columns; ++t)
                total += result.levelCount(column.matched, t, column.extra);
            totals << QString::number(total);
        }
        return totals;
    }
    QString playerName(int p) const { return app_.pool.PlayerNames.value(p - 1); }

    PrintColumns gridColumns() const {
        // The level columns usually start at 4300, 4800, 5300 and so on. Layout may move them when
        // the measured texts are wider.
        QList<int> usual = {kLabelLeft, kNameX};
        for (int c = 0; c < columns_.size(); ++c)
            usual << ResultsLayout::FirstColumnX + c * ResultsLayout::ColumnPitch;
        PrintColumns grid(usual);
        for (int c = 0; c < columns_.size(); ++c)
            grid.setCentred(FirstLevelColumn + c, kCell);
        return grid;
    }
    // The lines the report prints, as far as their widths go: no count is wider than the total of
    // its column. With `names` the players' names too, which may be cut.
    QList<PrintLine> measuredLines(bool names) const {
        const QStringList sums = totals();
        QList<PrintLine> lines = {cellLine({}, heads(), true), cellLine({TextCell(DateColumn, totalsLabel())}, sums)};
        // The Summary form prints no dates, so no date takes part in its measuring and the loop
        // below adds nothing for it.
        const bool summary = pool_ && form_ == PoolReportForm::Summary;
        // A date stands before the counts, or before a player's name.
        for (const WinningDraw& draw : app_.checks.WinningDraws) {
            if (!pool_)
                lines.append(cellLine({TextCell(DateColumn, drawDate(draw), true)}, sums));
            else if (!summary)
                lines.append({TextCell(DateColumn, drawDate(draw), true), TextCell(NameColumn, QString())});
        }
        if (pool_) {
            if (!summary)
                lines.append({TextCell(DateColumn, text(2112)), TextCell(NameColumn, text(2113))});
            // Names are measured in bold because a Summary line may be printed bold; measuring
            // them in normal weight could leave too little room.
            for (int p = 1; names && p <= playerColumns(); ++p)
                lines.append(cellLine({NameCell(NameColumn, playerName(p), true)}, sums, true));
        }
        return lines;
    }
    // The cells take the report's type, or a smaller one when the prize levels do not fit beside
    // the dates and labels; the names are then cut to the room left.
    void layoutGrid() {
        // Tries 10, 9.5, 9 and so on down to 5.5 and stops at the first size that fits. When none
        // does, the loop ends with cellSize_ at 5 and that size is used without a further test.
        // Names are left out of the trials so that one long name does not shrink the figures of
        // the whole report.
        for (cellSize_ = 10; cellSize_ > 5; cellSize_ -= 0.5) {
            PrintColumns trial = gridColumns();
            trial.layout(s_, measuredLines(false));
            if (trial.fits())
                break;
        }
        // The final layout starts from fresh columns and includes the names. It must follow the
        // loop, since measuredLines builds its cells with the size found there.
        grid_ = gridColumns();
        grid_.layout(s_, measuredLines(true));
    }

    // Runs at the start of the body and again after each page break, so it sets its own font sizes
    // and leaves the surface at size 10 for the lines that follow.
    void headings() {
        s_.setFontSize(12);
        PrintWrapped(s_, kLabelLeft, text(2104), true);
        s_.setFontSize(10);
        // The note depends on the report: 2105 for one-time tickets, 2106 for the pool Summary,
        // 2107 for the pool detail.
        const int note = !pool_ ? 2105 : form_ == PoolReportForm::Summary ? 2106 : 2107;
        PrintWrapped(s_, kLabelLeft, text(note));
        newLine();
        PrintWrapped(s_, grid_.x(FirstLevelColumn), text(2108));
        newLine();
        grid_.print(s_, cellLine({}, heads(), true));
        rule(150);
        newLine();
        grid_.print(s_, cellLine({TextCell(DateColumn, totalsLabel())}, totals()));
        rule(200);
        newLine();
    }

    // Before a body line at x: a page break repeats the headings; true when it broke.
    bool nextLine(int x) {
        if (!NextPrintLine(app_, s_, x))
            return false;
        headings();
        // The headings have moved the print position, so it is put back to x, where the caller
        // expects its line to begin.
        s_.setCurrentX(x);
        return true;
    }
    QString drawDate(const WinningDraw& draw) const {
        return FormatPackedDate(PackedText(draw.DateCode.data(), 4), app_.settings.DatePattern);
    }

    bool ticketLines() {
        const CheckResult& result = app_.checks;
        newLine();
        const qint64 total = qint64(result.WinningDraws.size());
        qint64 done = 0;
        for (const WinningDraw& draw : result.WinningDraws) {
            nextLine(kLabelLeft);
            // The counts start at zero for each draw and gather the wins of all the tickets on it,
            // so two tickets that both match 3 give a 2 in that column.
            LevelCounts counts;
            for (int t = 1; t <= result.Columns; ++t)
                for (const WinEntry entry : result.entriesOnRecord(t, draw.record))
                    counts.add(entry);
            grid_.print(s_, cellLine({TextCell(DateColumn, drawDate(draw), true)}, countCells(counts)));
            // Asked after the line is printed, so a refusal keeps that line and stops before the
            // next. Without a callback the second operand is skipped and done stays at 0, which
            // nothing else reads.
            if (progress_ && !progress_(++done, total))
                return false;
        }
        return true;
    }

    // The smaller of the checked columns and the names in the pool, so the player loops stay
    // inside both lists when their lengths differ.
    int playerColumns() const { return std::min<int>(app_.checks.Columns, int(app_.pool.PlayerNames.size())); }

    bool poolSummary() {
        const CheckResult& result = app_.checks;
        printAt(kLabelLeft, text(2113), false, true);
        // Relies on the winning draws and each player's entries being in draw order, since only
        // the last element of each is compared. Without winning draws it is 0, and the empty test
        // below keeps players without entries from becoming bold.
        const int lastWinning = result.WinningDraws.empty() ? 0 : result.WinningDraws.back().record;
        const int players = playerColumns();
        for (int p = 1; p <= players; ++p) {
            // Inactive players are skipped before the progress call, yet p still counts them: with
            // the second of three inactive, the callback gets 1 of 3, then 3 of 3.
            if (app_.pool.PlayerStatus.value(p - 1) == 0)
                continue;
            nextLine(grid_.x(NameColumn));
            const std::span<const WinEntry> entries = result.entries(p);
            // Bold: a winner on the last winning draw of the range.
            const bool bold = !entries.empty() && entries.back().record() == lastWinning;
            LevelCounts counts;
            for (const WinEntry entry : entries)
                counts.add(entry);
            grid_.print(s_, cellLine({NameCell(NameColumn, playerName(p), bold)}, countCells(counts), bold));
            if (progress_ && !progress_(p, players))
                return false;
        }
        newLine();
        newLine();
        // The closing text goes through nextLine too, so it moves to a new page with headings when
        // the list ends at the bottom of a page.
        nextLine(kLabelLeft);
        PrintWrapped(s_, kLabelLeft, text(2114));
        return true;
    }

    bool poolDetail() {
        const CheckResult& result = app_.checks;
        // These two titles are printed here and not in headings(), so a page break does not repeat
        // them.
        grid_.print(s_, {TextCell(DateColumn, text(2112)), TextCell(NameColumn, text(2113))});
        newLine();
        const int players = playerColumns();
        const qint64 total = qint64(result.WinningDraws.size());
        qint64 done = 0;
        for (const WinningDraw& draw : result.WinningDraws) {
            const QString date = drawDate(draw);
            // Moves to the draw's first line. The loop below therefore must not advance again for
            // the first player.
            nextLine(kLabelLeft);
            bool printed = false;
            for (int p = 1; p <= players; ++p) {
                const std::span<const WinEntry> entries = result.entriesOnRecord(p, draw.record);
                if (entries.empty())
                    continue;
                // The first player stands on the date's line, and so does the first on a new page.
                PrintLine line;
                // The order of the two tests matters: for the first player printed is false, so
                // nextLine is not called and no line is left blank. With three winners, the first
                // carries the date and the others only their names, unless one of them opens a
                // page and gets the date again.
                if (printed && !nextLine(grid_.x(NameColumn)))
                    line = {};
                else
                    line = {TextCell(DateColumn, date, true)};
                line.append(NameCell(NameColumn, playerName(p)));
                LevelCounts counts;
                for (const WinEntry entry : entries)
                    counts.add(entry);
                grid_.print(s_, cellLine(line, countCells(counts)));
                printed = true;
            }
            // A winning draw whose wins are not in the player columns covered by the loop still
            // keeps a line with its date, so the line reserved above is not left empty.
            if (!printed)
                grid_.print(s_, {TextCell(DateColumn, date, true)});
            if (progress_ && !progress_(++done, total))
                return false;
        }
        return true;
    }

    AppState& app_;
    PrintSurface& s_;
    bool pool_;
    PoolReportForm form_;
    const ResultsPrintProgress& progress_;
    QList<ResultColumn> columns_;
    // Holds no columns until layoutGrid replaces it; headings and body lines may use it only after
    // that.
    PrintColumns grid_{{}};
    double cellSize_ = 10;
};

}  // namespace

QList<ResultColumn> ResultColumns(const LotteryHeader& lottery, int numbersToPlay) {
    QList<ResultColumn> columns;
    // Positions count from 1. A position past the end of the flags gives an empty string, which is
    // not "1", so short flags simply mean no prize.
    const auto wins = [](const QString& flags, int position) {
        return flags.mid(position - 1, 1) == QLatin1String("1");
    };
    if (lottery.LotteryType == 1) {
        const int n = numbersToPlay;
        // Outside 1 to 10 numbers played there are no Keno flags to look up, so the result is an
        // empty list and the report has no level columns.
        if (n < 1 || n > 10)
            return columns;
        const QString of = QLatin1Char('/') + QString::number(n);
        // Position 1 holds the flag for no match out of 10. After it come one flag for 1 number
        // played, two for 2, and so on, so those for n start at 2 + n(n-1)/2: for n = 3 at
        // position 5, covering 5 to 7, and for n = 10 at 47, covering 47 to 56.
        const int firstKenoFlag = 2 + n * (n - 1) / 2;
        if (n == 10 && wins(lottery.KenoPrizeFlags, 1))
            columns.append({0, false, QStringLiteral("0") + of});
        for (int k = 1; k <= n; ++k)
            if (wins(lottery.KenoPrizeFlags, firstKenoFlag + k - 1))
                columns.append({k, false, QString::number(k) + of});
        return columns;
    }
    const QString of = QLatin1Char('/') + QString::number(lottery.BallsDrawn);
    // Level j is read at position j + 1: with 6 balls drawn, a "1" in fourth place of the regular
    // flags gives "3/6", and in the extra flags "3/6+".
    for (int j = 0; j <= 9; ++j) {
        if (wins(lottery.RegularPrizeFlags, j + 1))
            columns.append({j, false, QString::number(j) + of});
        if (wins(lottery.ExtraPrizeFlags, j + 1))
            columns.append({j, true, QString::number(j) + of + QLatin1Char('+')});
    }
    return columns;
}

bool PrintTicketResults(AppState& app, PrintSurface& surface, const ResultsPrintProgress& progress) {
    // The form passed here has no effect, because each place that reads it first tests whether
    // this is a pool report.
    return ResultsPrinter(app, surface, false, PoolReportForm::Summary, progress).ticketReport();
}

bool PrintPoolResults(AppState& app, PrintSurface& surface, PoolReportForm form, const ResultsPrintProgress& progress) {
    return ResultsPrinter(app, surface, true, form, progress).poolReport();
}

bool PrintCheckResults(AppState& app, PrintSurface& surface, PoolReportForm form,
                       const ResultsPrintProgress& progress) {
    // The page frame comes first because neither report prints it for its opening page; a caller
    // that uses them directly must print it beforehand.
    PrintPageHeader(app, surface, false);
    if (!app.files.BetPoolFilePath.isEmpty())
        return PrintPoolResults(app, surface, form, progress);
    return PrintTicketResults(app, surface, progress);
}
