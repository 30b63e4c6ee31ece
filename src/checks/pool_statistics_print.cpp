#include "checks/pool_statistics_print.h"

#include "core/database_file.h"
#include "core/number_codes.h"
#include "core/print_frame.h"
#include "core/texts.h"
#include "platform/clock.h"
#include "platform/print_surface.h"

#include <QFileInfo>
#include <utility>

using namespace PoolStatsLayout;

namespace {

class PoolStatsPrinter {
public:
    PoolStatsPrinter(AppState& app, PrintSurface& surface) : app_(app), s_(surface) {}

    void header() {
        const CurrentPool& pool = app_.pool;
        const QString file = QFileInfo(app_.files.BetPoolFilePath).fileName();
        const auto [first, last] = rangeDates();
        pairLine(Txt(1801), file.left(file.size() - 4), true, Txt(760), app_.lottery.LotteryName, true);
        pairLine(Txt(1558), pool.PoolAdministrator, false, Txt(1559), pool.PoolCreationDate, false);
        pairLine(Txt(1556), QString::number(pool.ActivePlayerCount), false, Txt(1561),
                 QString::number(pool.InactivePlayerCount), false);
        pairLine(Txt(1557), QString::number(pool.ActiveSetCount), false, Txt(1564),
                 QString::number(pool.InactiveSetCount), false);
        pairLine(Txt(2101), first, false, Txt(2102), last, false);
        pairLine(Txt(762), QString::number(app_.range.RangeLastRecord - app_.range.RangeFirstRecord + 1), false,
                 Txt(2302), QString::number(app_.checks.WinningDrawCount), false);
        printAt(LabelLeft, text(Txt(2115)));
        printAt(ValueLeft, FormatPackedDate(DateCode(app_.services.clock->today()), app_.settings.DatePattern), true);
        newLine();
        s_.setFontBold(false);
        rule(180);
        newLine();
        s_.setFontSize(12);
        printAt(LabelLeft, text(Txt(2301)), true, true);
        s_.setFontSize(10);
        s_.setFontBold(false);
    }

    bool body(const PoolStatistics& statistics, const PoolStatsPrintProgress& progress) {
        newLine();
        printAt(LabelLeft, text(Txt(2224)), false, true);
        newLine();
        // The gap classes: 0 to 4 draws on the left, the wider classes on the right.
        constexpr int left[5] = {Txt(2206), Txt(2209), Txt(2210), Txt(2211), Txt(2212)};
        constexpr int right[5] = {Txt(2213), Txt(2217), Txt(2218), Txt(2219), Txt(2220)};
        for (int row = 0; row < 5; ++row) {
            printAt(LabelLeft, text(left[row]));
            printAt(ValueLeft, statistics.LbH.value(row));
            printAt(LabelRight, text(right[row]));
            printAt(ValueRight, statistics.LbH.value(row + 5));
            newLine();
        }
        newLine();
        figureLine(Txt(2214), statistics.LbWFrom);
        figureLine(Txt(2215), statistics.LbWTo);
        figureLine(Txt(2225), statistics.LbGap, true);

        rule(180);
        newLine();
        printAt(LabelLeft, text(Txt(2305)), false, true);
        newLine();
        figureLine(Txt(2216), statistics.LbPTPoints);
        figureLine(Txt(2207), statistics.LbBestM);
        figureLine(Txt(2208), statistics.LbBestY);
        newLine();
        figureLine(Txt(2222), statistics.LbFP, true);
        figureLine(Txt(2223), statistics.LbLP, true);

        newLine();
        rule(0);
        newLine();
        printAt(LabelLeft, text(Txt(2303)), false, true);
        newLine();
        columnTitles();

        // Most points first; among equal points the higher player number first.
        const PlayerRanking& ranking = statistics.ranking;
        const qint64 total = qint64(ranking.byRank.size());
        qint64 done = 0;
        for (const int player : ranking.byRank) {
            NextPrintLine(app_, s_, NameX);
            if (app_.chain.PageBroken) {
                columnTitles();
                s_.setCurrentX(NameX);
            }
            s_.printText(app_.pool.PlayerNames.value(player - 1), false);
            const qint64 points = player >= 0 && std::size_t(player) < ranking.PlayerPoints.size()
                                      ? ranking.PlayerPoints[std::size_t(player)]
                                      : 0;
            const QString share = PointsShareText(points, statistics.PoolTotalPoints);
            s_.setCurrentX(CentreInColumn(s_, ShareColumnX, text(Txt(2304)), share));
            s_.printText(share, true);
            if (progress && !progress(++done, total))
                return false;
        }
        return true;
    }

private:
    QString text(int number) const { return LoadText(app_, number); }

    void printAt(int x, const QString& value, bool bold = false, bool endLine = false) {
        PrintAt(s_, x, value, bold, endLine);
    }
    void newLine() { NewLine(s_); }
    void rule(int offset) { PrintRule(s_, LabelLeft, offset); }
    void pairLine(int leftLabel, const QString& leftValue, bool leftBold, int rightLabel, const QString& rightValue,
                  bool rightBold) {
        printAt(LabelLeft, text(leftLabel));
        printAt(ValueLeft, leftValue, leftBold);
        printAt(LabelRight, text(rightLabel));
        printAt(ValueRight, rightValue, rightBold);
        newLine();
    }
    // A figure of the statistics: its label at 720, its value at 6500.
    void figureLine(int label, const QString& value, bool bold = false) {
        printAt(LabelLeft, text(label));
        printAt(LabelRight, value, bold);
        newLine();
    }
    // The titles of the players' list, then an empty line.
    void columnTitles() {
        printAt(LabelLeft, text(Txt(2113)));
        printAt(ShareColumnX, text(Txt(2304)), false, true);
        newLine();
    }

    std::pair<QString, QString> rangeDates() const {
        DatabaseFile file(*app_.services.fileSystem, app_.lottery.DatabasePath);
        file.openRead();
        auto dates = std::make_pair(recordDate(file, app_.range.RangeFirstRecord),
                                    recordDate(file, app_.range.RangeLastRecord));
        file.close();
        return dates;
    }
    QString recordDate(DatabaseFile& file, int record) const {
        return FormatPackedDate(file.readRecord(record).DrawDate, app_.settings.DatePattern);
    }

    AppState& app_;
    PrintSurface& s_;
};

}  // namespace

int CentreInColumn(const PrintSurface& surface, int columnX, const QString& title, const QString& text) {
    const int spare = surface.textWidth(title) - surface.textWidth(text);
    // Int() of the half: rounded down, also below zero.
    const int half = spare >= 0 ? spare / 2 : -((-spare + 1) / 2);
    return columnX + half;
}

void PrintPoolStatsHeader(AppState& app, PrintSurface& surface) { PoolStatsPrinter(app, surface).header(); }

bool PrintPoolStatsBody(AppState& app, PrintSurface& surface, const PoolStatistics& statistics,
                        const PoolStatsPrintProgress& progress) {
    return PoolStatsPrinter(app, surface).body(statistics, progress);
}

bool PrintPoolStatistics(AppState& app, PrintSurface& surface, const PoolStatistics& statistics,
                         const PoolStatsPrintProgress& progress) {
    PrintPageHeader(app, surface, false);
    PrintPoolStatsHeader(app, surface);
    return PrintPoolStatsBody(app, surface, statistics, progress);
}
