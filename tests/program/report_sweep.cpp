/*
 * Writes database and pool files filled with generated draws and names of full width, runs the
 * program's own calculations on them, and prints each result on a recording page. PrintEveryReport
 * drives one Sweep, whose single application state carries over from one lottery to the next.
 * load() replaces the lottery and the record range, and the steps after it work on whatever was
 * loaded last, so their order matters. Each report gets a new entry through page(), and a complete
 * run returns 15 entries in printing order.
 */
#include "report_sweep.h"

#include "checks/check_engine.h"
#include "checks/pool_analysis.h"
#include "checks/pool_statistics_print.h"
#include "checks/results_print.h"
#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "databases/draw_print.h"
#include "pools/bet_pool_file.h"
#include "pools/pool_print.h"
#include "pools/wheel_pool_file.h"
#include "statistics/number_size.h"
#include "statistics/odd_even.h"
#include "statistics/selection_frequency.h"
#include "statistics/single_frequency.h"
#include "statistics/skipping_habit.h"
#include "statistics/statistics_print.h"
#include "statistics/statistics_sample.h"
#include "statistics/sums.h"
#include "support/bet_pool_fixture.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/test_files.h"
#include "support/wheel_pool_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The widest letter of most types, as many as a field holds.
QString Longest(int characters) { return QString(characters, QLatin1Char('W')); }

// Draws fall on consecutive days, so the last is 59 days after kFirstDay: 2 March 2024, in a leap
// year. The date texts in draws() must follow any change to this count or to the first day.
constexpr int kDraws = 60;
const QDate kFirstDay(2024, 1, 3);

// n distinct numbers of 1..highest, starting at `from`.
QList<int> Numbers(int n, int from, int highest) {
    // The step of 7 sets how many numbers stay distinct. With a highest number of 49 the series
    // returns to its start after 7 numbers, so n may be 7 at most; with 80 or 69, which share no
    // factor with 7, n may reach the highest number. Numbers(6, 0, 49) gives 1, 8, 15, 22, 29, 36.
    // Past the highest number the series wraps, so the result is not always ascending.
    QList<int> numbers;
    for (int i = 0; i < n; ++i)
        numbers << (from + 7 * i) % highest + 1;
    return numbers;
}

struct Sweep : TestApp {
    explicit Sweep(int languageIndex, const std::function<void(RecordingSurface&)>& prepare) : prepare_(prepare) {
        app.settings.LanguageIndex = languageIndex;
        app.settings.DecimalPlaces = 3;
        // Folder and file names are joined without a separator further down, so folder values have
        // to end in one.
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
    }

    // The reference points into the list, and the next call may move the entries. Print on the
    // page before asking for another.
    RecordingSurface& page(const QString& name) {
        reports.append({name, RecordingSurface()});
        RecordingSurface& page = reports.last().page;
        // The default argument is an empty function, and calling one would throw.
        if (prepare_)
            prepare_(page);
        return page;
    }

    LotteryFixture lottery(const QString& parameters) const {
        LotteryFixture fixture(parameters, QStringLiteral("1111111"));
        fixture.name = Longest(30);
        fixture.country = Longest(30);
        fixture.state = Longest(30);
        return fixture;
    }
    // The fixture must be complete before this call, because its file is written here. The range
    // is set after loading, since LastRecord belongs to the lottery just loaded.
    void load(const LotteryFixture& fixture, const QString& file) {
        LoadLottery(app, fixture.write(app.folders.DatabaseFolder + file));
        app.range.RangeFirstRecord = FirstDrawRecord;
        app.range.RangeLastRecord = app.lottery.LastRecord;
    }

    void draws(const QString& name) {
        DrawReport report;
        report.header = app.lottery;
        report.fileBytes = readBytes(app.lottery.DatabasePath);
        report.PrintFirstRecord = FirstDrawRecord;
        report.PrintLastRecord = app.lottery.LastRecord;
        report.fromDate = QStringLiteral("01/03/2024");
        report.toDate = QStringLiteral("03/02/2024");
        EXPECT_TRUE(PrintDrawReport(app, page(name), report));
    }

    // Ticket i is paired with powerballs[i]; a missing or zero Powerball leaves that ball empty.
    void tickets(const QString& name, int numbersToPlay, const QList<QList<int>>& tickets,
                 const QList<int>& powerballs = {}) {
        QList<QByteArray> packed, balls;
        // The check is given five places, so places beyond the tickets passed in are filled with
        // empty arrays.
        for (int i = 0; i < 5; ++i) {
            packed << (i < tickets.size() ? QByteArray(PackGroup(tickets[i])) : QByteArray());
            balls << (powerballs.value(i) ? QByteArray(PackGroup({powerballs[i]})) : QByteArray());
        }
        // A failure leaves only this method: no page is added, the sweep goes on, and the returned
        // list is one report short.
        ASSERT_EQ(RunTicketsCheck(app, numbersToPlay, packed, balls), CheckOutcome::Finished);
        EXPECT_TRUE(PrintCheckResults(app, page(name), PoolReportForm::Summary));
    }

    // The six requests share one reading and one sample, taken from the range that load() set.
    void statistics(const QString& suffix) {
        const int option = ExtraOption::NotCounted;
        const SampleReading reading = SampleReadingOf(app, option);
        const StatsSample sample{app.range.RangeFirstRecord, app.range.RangeLastRecord};

        StatsPrintRequest frequencies;
        frequencies.report = 1;
        frequencies.sortOption = 2;
        for (const QString& line :
             FrequencyListLines(CompileFrequencies(reading, sample), FrequencyOrder::RankDescending)) {
            // The text before the first tab becomes the label and the rest, with its further tabs,
            // the counts. A line "7, tab, 12, tab, 3" gives the label "7" and the counts "12, tab,
            // 3". Both lists grow together, so equal indexes belong to the same line.
            frequencies.labels << line.section(QLatin1Char('\t'), 0, 0).trimmed();
            frequencies.counts << line.section(QLatin1Char('\t'), 1);
        }
        StatsPrintRequest selection;
        selection.report = 2;
        selection.selection = std::make_shared<SelectionResult>(ProcessSelection(reading, sample, {2}));
        StatsPrintRequest skips;
        skips.report = 3;
        skips.skips = std::make_shared<SkipResult>(CompileSkips(reading, sample, 2));
        StatsPrintRequest oddEven;
        oddEven.report = 4;
        oddEven.oddEven = std::make_shared<OddEvenResult>(ComputeOddEven(reading, sample));
        StatsPrintRequest sizes;
        sizes.report = 5;
        sizes.sizes = std::make_shared<SizeResult>(
            ComputeSizes(reading, sample, MakeBlocks(app.lottery.HighestNumber, 1)));
        StatsPrintRequest sums;
        sums.report = 6;
        sums.sums = std::make_shared<SumResult>(ComputeSums(reading, sample));
        for (StatsPrintRequest* request : {&frequencies, &selection, &skips, &oddEven, &sizes, &sums}) {
            request->extraOption = option;
            EXPECT_TRUE(PrintStatistics(app, page(QStringLiteral("statistics report %1%2").arg(request->report).arg(suffix)),
                                        *request));
        }
    }

    QList<SweptReport> reports;

private:
    std::function<void(RecordingSurface&)> prepare_;
};

}  // namespace

QList<SweptReport> PrintEveryReport(int languageIndex, const std::function<void(RecordingSurface&)>& prepare) {
    Sweep t(languageIndex, prepare);

    // A lottery of two draws a day with a bonus ball: its draws and the six analyses.
    LotteryFixture twice = t.lottery(QStringLiteral("2064901000000002"));
    // The multipliers 5 and 3 share no factor with 49, so a bonus ball repeats only after 49 days:
    // day 0 and day 49 both give 1.
    for (int d = 0; d < kDraws; ++d)
        twice.draw(kFirstDay.addDays(d), Numbers(6, d, 49), {(d * 5) % 49 + 1}, Numbers(6, d + 3, 49),
                   {(d * 3) % 49 + 1});
    t.load(twice, "Twice.db");
    t.draws("draws of two a day");
    t.statistics(QString());

    // Keno: draws of 20 numbers, and tickets of 10 numbers on every prize level (11 columns).
    LotteryFixture keno = t.lottery(QStringLiteral("1208000000001101"));
    keno.kenoPrizeFlags = QString(56, QLatin1Char('1'));
    for (int d = 0; d < kDraws; ++d)
        keno.draw(kFirstDay.addDays(d), Numbers(20, d, 80));
    t.load(keno, "Keno.db");
    t.draws("keno draws");
    // Ticket i holds the first ten of the twenty numbers of draw i, so each ticket has all its
    // numbers in at least one draw.
    t.tickets("keno tickets check", 10,
              {Numbers(10, 0, 80), Numbers(10, 1, 80), Numbers(10, 2, 80), Numbers(10, 3, 80), Numbers(10, 4, 80)});

    // Powerball: five tickets with their Powerballs, every level winning.
    LotteryFixture powerball = t.lottery(QStringLiteral("3056901012600001"));
    powerball.regularPrizeFlags = QStringLiteral("1111111111");
    powerball.extraPrizeFlags = QStringLiteral("1111111111");
    // For the first five draws the Powerball is d + 1, so ticket i below equals draw i in its five
    // numbers and its Powerball.
    for (int d = 0; d < kDraws; ++d)
        powerball.draw(kFirstDay.addDays(d), Numbers(5, d, 69), {d % 26 + 1});
    t.load(powerball, "Powerball.db");
    t.tickets("powerball tickets check", 5,
              {Numbers(5, 0, 69), Numbers(5, 1, 69), Numbers(5, 2, 69), Numbers(5, 3, 69), Numbers(5, 4, 69)},
              {1, 2, 3, 4, 5});

    // A lotto pool of players with the longest names: the pool check, its statistics, its printout.
    LotteryFixture lotto = t.lottery(QStringLiteral("2064901000000001"));
    lotto.regularPrizeFlags = QStringLiteral("0011111000");
    lotto.extraPrizeFlags = QStringLiteral("0000111000");
    for (int d = 0; d < kDraws; ++d)
        lotto.draw(kFirstDay.addDays(d), Numbers(6, d, 49), {(d * 5) % 49 + 1});
    t.load(lotto, "Lotto.db");
    BetPoolFixture pool;
    pool.administrator = Longest(22);
    pool.fee = QByteArrayLiteral("99.99");
    // The first player has ten sets and the others two. Set s of player p repeats the numbers of
    // draw p + s, at most 30, so each set matches a draw in full. Players 6, 13, 20 and 27 pass 0
    // as the last argument, the others 1.
    for (int p = 0; p < 30; ++p) {
        QList<FixtureSet> sets;
        for (int s = 0; s < (p == 0 ? 10 : 2); ++s)
            sets.append({Numbers(6, p + s, 49), 0, 1, QByteArrayLiteral("9999999.99")});
        pool.player(Longest(21), sets, p % 7 == 6 ? 0 : 1);
    }
    pool.player(Longest(21), {});  // no set yet
    QDir().mkpath(t.app.folders.PoolFolder);
    // LoadBetPool receives only the application state, so the path has to be stored there first.
    t.app.files.BetPoolFilePath = pool.write(t.app.folders.PoolFolder + Longest(50) + ".bpl");
    LoadBetPool(t.app);
    EXPECT_TRUE(PrintCurrentPool(t.app, t.page("bet pool printout")));
    EXPECT_EQ(RunPoolCheck(t.app), CheckOutcome::Finished);
    EXPECT_TRUE(PrintCheckResults(t.app, t.page("pool check summary"), PoolReportForm::Summary));
    EXPECT_TRUE(PrintCheckResults(t.app, t.page("pool check details"), PoolReportForm::Detailed));
    PoolStatistics statistics = OpenPoolStatistics(t.app);
    ComputePoolData(t.app, statistics, false);
    EXPECT_TRUE(PrintPoolStatistics(t.app, t.page("pool statistics"), statistics));
    // PrintCurrentPool is not told which kind of pool to print, so the bet pool and its path are
    // cleared before the wheel pool takes its turn.
    ClearBetPool(t.app);
    t.app.files.BetPoolFilePath.clear();

    // A wheel pool of players with the longest names.
    WheelPoolFixture wheel;
    wheel.administrator = Longest(32);
    wheel.fee = QByteArrayLiteral("99.99");
    for (int p = 0; p < 10; ++p)
        wheel.player(Longest(30), "9999999.99");
    t.app.files.WheelPoolFilePath = wheel.write(t.app.folders.PoolFolder + Longest(50) + ".wpl");
    LoadWheelPool(t.app);
    EXPECT_TRUE(PrintCurrentPool(t.app, t.page("wheel pool printout")));

    return t.reports;
}
