#include "checks/results_print.h"

#include "core/database_file.h"
#include "core/number_codes.h"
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
const QString kCell = QStringLiteral("0000");

// Wins of one line by the regular numbers matched, without and with the extra ball.
struct LevelCounts {
    std::array<int, 11> regular{};
    std::array<int, 11> extra{};
    void add(WinEntry entry) {
        const int k = entry.matched();
        if (k < 0 || k > 10)
            return;
        ++(entry.extra() ? extra : regular)[std::size_t(k)];
    }
    int at(const ResultColumn& column) const {
        return (column.extra ? extra : regular)[std::size_t(column.matched)];
    }
};

class ResultsPrinter {
public:
    ResultsPrinter(AppState& app, PrintSurface& surface, bool pool, PoolReportForm form,
                   const ResultsPrintProgress& progress)
        : app_(app), s_(surface), pool_(pool), form_(form), progress_(progress),
          columns_(ResultColumns(app.lottery, app.chain.NumbersToPlay)) {
        pitch_ = ResultColumnPitch(int(columns_.size()), s_.pageWidth(), s_.textWidth(kCell));
    }

    bool ticketReport() {
        ticketInformation();
        headings();
        return ticketLines();
    }

    bool poolReport() {
        poolInformation();
        headings();
        return form_ == PoolReportForm::Summary ? poolSummary() : poolDetail();
    }

private:
    QString text(int number) const { return LoadText(app_, number); }

    void printAt(int x, const QString& value, bool bold = false, bool endLine = false) {
        PrintAt(s_, x, value, bold, endLine);
    }
    void newLine() { NewLine(s_); }
    void rule(int offset) { PrintRule(s_, kLabelLeft, offset); }
    // A line of two label and value pairs.
    void pairLine(int leftLabel, const QString& leftValue, bool leftBold, int rightLabel, const QString& rightValue,
                  bool rightBold) {
        printAt(kLabelLeft, text(leftLabel));
        printAt(kValueLeft, leftValue, leftBold);
        printAt(kLabelRight, text(rightLabel));
        printAt(kValueRight, rightValue, rightBold);
        newLine();
    }

    QString typeText() const {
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
            return QString::number(app_.chain.NumbersToPlay) + text(754) + QString::number(lottery.MaxPlay);
        return QString::number(lottery.BallsDrawn) + text(754) + QString::number(lottery.BallsDrawn);
    }
    QString recordDate(DatabaseFile& file, int record) const {
        return FormatPackedDate(file.readRecord(record).DrawDate, app_.settings.DatePattern);
    }
    std::pair<QString, QString> rangeDates() const {
        DatabaseFile file(*app_.services.fileSystem, app_.lottery.DatabasePath);
        file.openRead();
        auto dates = std::make_pair(recordDate(file, app_.range.RangeFirstRecord),
                                    recordDate(file, app_.range.RangeLastRecord));
        file.close();
        return dates;
    }
    QString totalDraws() const { return QString::number(app_.range.RangeLastRecord - app_.range.RangeFirstRecord + 1); }
    QString today() const { return FormatPackedDate(DateCode(app_.services.clock->today()), app_.settings.DatePattern); }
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
        pairLine(760, app_.lottery.LotteryName, true, 761, typeText(), false);
        pairLine(758, app_.lottery.CountryName, false, 759, app_.lottery.StateName, false);
        pairLine(1553, playedText(), false, 762, totalDraws(), false);
        pairLine(2101, first, false, 2102, last, false);
        pairLine(2103, ticketText(1), true, 2115, today(), true);
        for (int t = 2; t <= 5 && !app_.checks.PackedTickets.value(t - 1).trimmed().isEmpty(); ++t)
            printAt(kValueLeft, ticketText(t), true, true);
        s_.setFontBold(false);
        rule(120);
        newLine();
        newLine();
    }

    void poolInformation() {
        const CurrentPool& pool = app_.pool;
        const auto [first, last] = rangeDates();
        const QString file = QFileInfo(app_.files.BetPoolFilePath).fileName();
        pairLine(760, app_.lottery.LotteryName, true, 1801, file.left(file.size() - 4), true);
        pairLine(761, typeText(), false, 1553, playedText(), false);
        pairLine(1558, pool.PoolAdministrator, false, 2353, QString::number(pool.AdministratorFee) + QStringLiteral(" %"),
                 false);
        pairLine(1556, QString::number(pool.ActivePlayerCount), false, 1561, QString::number(pool.InactivePlayerCount),
                 false);
        pairLine(1557, QString::number(pool.ActiveSetCount), false, 1564, QString::number(pool.InactiveSetCount), false);
        pairLine(2101, first, false, 2102, last, false);
        pairLine(762, totalDraws(), false, 2115, today(), true);
        s_.setFontBold(false);
        rule(180);
        newLine();
        newLine();
    }

    // The cells of a line: heads, totals or counts, each centred in its column.
    void printCells(const QStringList& cells) {
        int columnX = ResultsLayout::FirstColumnX;
        for (const QString& cell : cells) {
            s_.setCurrentX(CentreInColumn(s_, columnX, cell));
            s_.printText(cell, false);
            columnX += pitch_;
        }
    }
    void printCounts(const LevelCounts& counts) {
        QStringList cells;
        for (const ResultColumn& column : columns_) {
            const int count = counts.at(column);
            cells << (count == 0 ? QStringLiteral("-") : QString::number(count));
        }
        printCells(cells);
    }

    void headings() {
        s_.setFontSize(12);
        printAt(kLabelLeft, text(2104), true, true);
        s_.setFontSize(10);
        const int note = !pool_ ? 2105 : form_ == PoolReportForm::Summary ? 2106 : 2107;
        printAt(kLabelLeft, text(note), false, true);
        newLine();
        printAt(ResultsLayout::FirstColumnX, text(2108), false, true);
        newLine();
        s_.setFontBold(true);
        QStringList heads;
        for (const ResultColumn& column : columns_)
            heads << column.head;
        printCells(heads);
        s_.setFontBold(false);
        newLine();
        rule(150);
        newLine();
        printAt(kLabelLeft, text(2110) + totalDraws() + text(2111));
        QStringList totals;
        const CheckResult& result = app_.checks;
        for (const ResultColumn& column : columns_) {
            qint64 total = 0;
            for (int t = 1; t <= result.Columns; ++t)
                total += result.levelCount(column.matched, t, column.extra);
            totals << QString::number(total);
        }
        printCells(totals);
        newLine();
        rule(200);
        newLine();
    }

    // Before a body line at x: a page break repeats the headings; true when it broke.
    bool nextLine(int x) {
        NextPrintLine(app_, s_, x);
        if (!app_.chain.PageBroken)
            return false;
        headings();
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
            printAt(kLabelLeft, drawDate(draw), true);
            LevelCounts counts;
            for (int t = 1; t <= result.Columns; ++t)
                for (const WinEntry entry : result.entriesOnRecord(t, draw.record))
                    counts.add(entry);
            printCounts(counts);
            newLine();
            if (progress_ && !progress_(++done, total))
                return false;
        }
        return true;
    }

    int playerColumns() const { return std::min<int>(app_.checks.Columns, int(app_.pool.PlayerNames.size())); }

    bool poolSummary() {
        const CheckResult& result = app_.checks;
        printAt(kLabelLeft, text(2113), false, true);
        const int lastWinning = result.WinningDraws.empty() ? 0 : result.WinningDraws.back().record;
        const int players = playerColumns();
        for (int p = 1; p <= players; ++p) {
            if (app_.pool.PlayerStatus.value(p - 1) == 0)
                continue;
            nextLine(kNameX);
            const std::span<const WinEntry> entries = result.entries(p);
            // Bold: a winner on the last winning draw of the range.
            const bool bold = !entries.empty() && entries.back().record() == lastWinning;
            s_.setFontBold(bold);
            s_.setCurrentX(kNameX);
            s_.printText(app_.pool.PlayerNames.value(p - 1), false);
            LevelCounts counts;
            for (const WinEntry entry : entries)
                counts.add(entry);
            printCounts(counts);
            s_.setFontBold(false);
            newLine();
            if (progress_ && !progress_(p, players))
                return false;
        }
        newLine();
        newLine();
        nextLine(kLabelLeft);
        printAt(kLabelLeft, text(2114), false, true);
        return true;
    }

    bool poolDetail() {
        const CheckResult& result = app_.checks;
        printAt(kLabelLeft, text(2112));
        printAt(kNameX, text(2113), false, true);
        newLine();
        const int players = playerColumns();
        const qint64 total = qint64(result.WinningDraws.size());
        qint64 done = 0;
        for (const WinningDraw& draw : result.WinningDraws) {
            const QString date = drawDate(draw);
            nextLine(kLabelLeft);
            printAt(kLabelLeft, date, true);
            bool printed = false;
            for (int p = 1; p <= players; ++p) {
                const std::span<const WinEntry> entries = result.entriesOnRecord(p, draw.record);
                if (entries.empty())
                    continue;
                // The first player stands on the date's line.
                if (nextLine(kNameX)) {
                    printAt(kLabelLeft, date, true);
                    s_.setCurrentX(kNameX);
                }
                s_.printText(app_.pool.PlayerNames.value(p - 1), false);
                LevelCounts counts;
                for (const WinEntry entry : entries)
                    counts.add(entry);
                printCounts(counts);
                newLine();
                printed = true;
            }
            if (!printed)
                newLine();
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
    int pitch_ = ResultsLayout::ColumnPitch;
};

}  // namespace

QList<ResultColumn> ResultColumns(const LotteryHeader& lottery, int numbersToPlay) {
    QList<ResultColumn> columns;
    const auto wins = [](const QString& flags, int position) {
        return flags.mid(position - 1, 1) == QLatin1String("1");
    };
    if (lottery.LotteryType == 1) {
        const int n = numbersToPlay;
        if (n < 1 || n > 10)
            return columns;
        const QString of = QLatin1Char('/') + QString::number(n);
        const int firstKenoFlag = 2 + n * (n - 1) / 2;
        if (n == 10 && wins(lottery.KenoPrizeFlags, 1))
            columns.append({0, false, QStringLiteral("0") + of});
        for (int k = 1; k <= n; ++k)
            if (wins(lottery.KenoPrizeFlags, firstKenoFlag + k - 1))
                columns.append({k, false, QString::number(k) + of});
        return columns;
    }
    const QString of = QLatin1Char('/') + QString::number(lottery.BallsDrawn);
    for (int j = 0; j <= 9; ++j) {
        if (wins(lottery.RegularPrizeFlags, j + 1))
            columns.append({j, false, QString::number(j) + of});
        if (wins(lottery.ExtraPrizeFlags, j + 1))
            columns.append({j, true, QString::number(j) + of + QLatin1Char('+')});
    }
    return columns;
}

int ResultColumnPitch(int columnCount, int pageWidth, int cellWidth) {
    if (columnCount <= 1)
        return ResultsLayout::ColumnPitch;
    const int room = pageWidth - 720 - ResultsLayout::FirstColumnX - cellWidth;
    const int fitting = room / (columnCount - 1);
    return std::max(1, std::min(ResultsLayout::ColumnPitch, fitting));
}

int CentreInColumn(const PrintSurface& surface, int columnX, const QString& text) {
    const int spare = surface.textWidth(kCell) - surface.textWidth(text);
    // Int() of the half: rounded down, also below zero.
    const int half = spare >= 0 ? spare / 2 : -((-spare + 1) / 2);
    return columnX + half;
}

bool PrintTicketResults(AppState& app, PrintSurface& surface, const ResultsPrintProgress& progress) {
    return ResultsPrinter(app, surface, false, PoolReportForm::Summary, progress).ticketReport();
}

bool PrintPoolResults(AppState& app, PrintSurface& surface, PoolReportForm form, const ResultsPrintProgress& progress) {
    return ResultsPrinter(app, surface, true, form, progress).poolReport();
}

bool PrintCheckResults(AppState& app, PrintSurface& surface, PoolReportForm form,
                       const ResultsPrintProgress& progress) {
    PrintPageHeader(app, surface, false);
    if (!app.files.BetPoolFilePath.isEmpty())
        return PrintPoolResults(app, surface, form, progress);
    return PrintTicketResults(app, surface, progress);
}
