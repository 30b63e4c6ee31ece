/*
 * Prints the pool statistics on a print surface from values that were computed beforehand.
 * PrintPoolStatistics puts out the page header, then the pool's own data, then the body, and hands
 * back whether the body ran to its end. The header draws on the application state and reads the
 * two range dates from the database, while the body takes its figures from PoolStatistics and only
 * the players' names and the label texts from the state. Each part is printed by a short-lived
 * PoolStatsPrinter that holds just two references, so it carries nothing of its own over to the
 * next part.
 */
#include "checks/pool_statistics_print.h"

#include "core/database_file.h"
#include "core/number_codes.h"
#include "core/print_columns.h"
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
        // Read before anything of this block is printed, so a database that cannot be opened stops
        // the header before its first line.
        const auto [first, last] = rangeDates();
        PrintColumns({LabelLeft, ValueLeft, LabelRight, ValueRight})
            .printBlock(s_, {
                                pairLine(Txt(1801), NameCell(1, file.left(file.size() - 4), true), Txt(760),
                                         NameCell(3, app_.lottery.LotteryName, true)),
                                pairLine(Txt(1558), NameCell(1, pool.PoolAdministrator), Txt(1559),
                                         TextCell(3, pool.PoolCreationDate)),
                                pairLine(Txt(1556), TextCell(1, QString::number(pool.ActivePlayerCount)), Txt(1561),
                                         TextCell(3, QString::number(pool.InactivePlayerCount))),
                                pairLine(Txt(1557), TextCell(1, QString::number(pool.ActiveSetCount)), Txt(1564),
                                         TextCell(3, QString::number(pool.InactiveSetCount))),
                                pairLine(Txt(2101), TextCell(1, first), Txt(2102), TextCell(3, last)),
                                pairLine(Txt(762),
                                         TextCell(1, QString::number(app_.range.RangeLastRecord -
                                                                     app_.range.RangeFirstRecord + 1)),
                                         Txt(2302), TextCell(3, QString::number(app_.checks.WinningDrawCount))),
                                {TextCell(0, text(Txt(2115))),
                                 TextCell(1,
                                          FormatPackedDate(DateCode(app_.services.clock->today()),
                                                           app_.settings.DatePattern),
                                          true)},
                            });
        s_.setFontBold(false);
        rule(180);
        newLine();
        s_.setFontSize(12);
        PrintWrapped(s_, LabelLeft, text(Txt(2301)), true);
        s_.setFontSize(10);
        s_.setFontBold(false);
    }

    // Expects statistics that ComputePoolData has filled; before that the figures of points and
    // players are empty and the list has no rows. Returns false only when progress asked to stop.
    bool body(const PoolStatistics& statistics, const PoolStatsPrintProgress& progress) {
        newLine();
        PrintWrapped(s_, LabelLeft, text(Txt(2224)));
        newLine();
        // The gap classes: 0 to 4 draws on the left, the wider classes on the right.
        constexpr int left[5] = {Txt(2206), Txt(2209), Txt(2210), Txt(2211), Txt(2212)};
        constexpr int right[5] = {Txt(2213), Txt(2217), Txt(2218), Txt(2219), Txt(2220)};
        QList<PrintLine> classes;
        // LbH holds ten counts, and each line pairs bucket row with bucket row + 5: the third line
        // shows gaps of 2 beside gaps of 16 to 20.
        for (int row = 0; row < 5; ++row)
            classes.append(pairLine(left[row], TextCell(1, statistics.LbH.value(row)), right[row],
                                    TextCell(3, statistics.LbH.value(row + 5))));
        PrintColumns({LabelLeft, ValueLeft, LabelRight, ValueRight}).printBlock(s_, classes);
        newLine();

        // The figures: their labels at 720, their values in one column from 6500.
        const QList<PrintLine> figures = {
            figureLine(Txt(2214), statistics.LbWFrom),  figureLine(Txt(2215), statistics.LbWTo),
            figureLine(Txt(2225), statistics.LbGap, true), figureLine(Txt(2216), statistics.LbPTPoints),
            figureLine(Txt(2207), statistics.LbBestM),  figureLine(Txt(2208), statistics.LbBestY),
            figureLine(Txt(2222), statistics.LbFP, true), figureLine(Txt(2223), statistics.LbLP, true),
        };
        PrintColumns figureColumns({LabelLeft, LabelRight});
        // Laid out over all eight figures at once, although they are printed in three groups, so
        // the values line up down the page.
        figureColumns.layout(s_, figures);
        for (int i = 0; i < 3; ++i)
            figureColumns.print(s_, figures[i]);
        rule(180);
        newLine();
        PrintWrapped(s_, LabelLeft, text(Txt(2305)));
        newLine();
        // The order of the figures list matters here: 3 to 5 are the total points, best month and
        // best year, 6 and 7 the players with most and fewest points.
        for (int i = 3; i < 6; ++i)
            figureColumns.print(s_, figures[i]);
        newLine();
        for (int i = 6; i < 8; ++i)
            figureColumns.print(s_, figures[i]);

        newLine();
        rule(0);
        newLine();
        PrintWrapped(s_, LabelLeft, text(Txt(2303)));
        newLine();

        // Most points first; among equal points the higher player number first.
        const PlayerRanking& ranking = statistics.ranking;
        // The titles stand at index 0 so that the layout takes them into account too, which puts
        // the player of rank i, counted from 1, at index i.
        QList<PrintLine> players = {titlesLine()};
        for (const int player : ranking.byRank) {
            // A number outside the table prints as 0 points instead of reading past its end.
            const qint64 points = player >= 0 && std::size_t(player) < ranking.PlayerPoints.size()
                                      ? ranking.PlayerPoints[std::size_t(player)]
                                      : 0;
            players.append({NameCell(NameColumn, app_.pool.PlayerNames.value(player - 1)),
                            TextCell(ShareColumn, PointsShareText(points, statistics.PoolTotalPoints))});
        }
        PrintColumns list({LabelLeft, NameX, ShareColumnX});
        list.setCentred(ShareColumn, text(Txt(2304)));
        list.layout(s_, players);
        columnTitles(list);

        const qint64 total = qint64(ranking.byRank.size());
        for (qint64 done = 0; done < total;) {
            // When this returns true the titles are printed again, ahead of the row that comes
            // next.
            if (NextPrintLine(app_, s_, list.x(NameColumn)))
                columnTitles(list);
            // Raised before use: the first row is players[1], past the titles, and progress is
            // then told 1, the rows printed so far. The last row is players[total].
            list.print(s_, players[++done]);
            // An empty progress is allowed, and the list then runs to its end. Stopping does not
            // take back the rows already printed.
            if (progress && !progress(done, total))
                return false;
        }
        return true;
    }

private:
    // These number both the cells of a line and the positions given to PrintColumns, so the two
    // have to change together.
    enum { NameColumn = 1, ShareColumn = 2 };

    QString text(int number) const { return LoadText(app_, number); }

    void newLine() { NewLine(s_); }
    void rule(int offset) { PrintRule(s_, LabelLeft, offset); }
    PrintLine pairLine(int leftLabel, const PrintCell& leftValue, int rightLabel, const PrintCell& rightValue) const {
        return {TextCell(0, text(leftLabel)), leftValue, TextCell(2, text(rightLabel)), rightValue};
    }
    // A figure of the statistics: its label, then its value (a player's name may be cut).
    PrintLine figureLine(int label, const QString& value, bool bold = false) const {
        return {TextCell(0, text(label)), NameCell(1, value, bold)};
    }
    PrintLine titlesLine() const { return {TextCell(0, text(Txt(2113))), TextCell(ShareColumn, text(Txt(2304)))}; }
    // The titles of the players' list, then an empty line.
    void columnTitles(const PrintColumns& list) {
        list.print(s_, titlesLine());
        newLine();
    }

    std::pair<QString, QString> rangeDates() const {
        // One opening serves both records. Errors are not caught here, unlike in the summary pane,
        // and reach the caller.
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
