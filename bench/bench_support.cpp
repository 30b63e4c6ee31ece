/*
 * Builds the full lottery databases the benchmark programs read and turns their measured times
 * into ratios against a baseline. WriteFullDatabase puts the header records and then computed
 * draws into one file and reads the header back, so a benchmark works from what the file holds.
 * RatioReporter gathers times while the benchmarks run and prints the ratios at the end, when
 * every baseline that ran is known. RunBenchmarks ties the reporter to Google Benchmark's own
 * start and shutdown.
 */
#include "bench_support.h"

#include "core/database_file.h"
#include "core/draw_reader.h"
#include "core/loaded_lottery.h"
#include "core/number_codes.h"
#include "platform/file_system.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <optional>

LotteryHeader BenchHeader(bool keno) {
    LotteryHeader header;
    header.CountryName = QStringLiteral("Canada");
    header.StateName = keno ? QStringLiteral("Quebec") : QStringLiteral("Ontario");
    header.LotteryName = keno ? QStringLiteral("Keno") : QStringLiteral("Lotto 6/49");
    header.LotteryType = keno ? 1 : 2;
    header.BallsDrawn = keno ? 20 : 6;
    header.HighestNumber = keno ? 80 : 49;
    header.ExtraBallCount = keno ? 0 : 1;
    header.MinPlay = keno ? 1 : 0;
    header.MaxPlay = keno ? 10 : 0;
    // Must agree with the draws WriteFullDatabase packs into each record: one for the Keno, two
    // for the Lotto.
    header.DrawsPerDay = keno ? 1 : 2;
    header.DrawDays = QStringLiteral("1111111");
    return header;
}

namespace {
// The packed group of count numbers from first on in steps of step, within 1..highest, ascending.
PackedText Group(int first, int count, int step, int highest) {
    std::vector<int> numbers;
    // The numbers stay distinct only while count is at most highest / gcd(step, highest): 20 for
    // steps of 4 in 80, 7 for steps of 7 in 49. For first 20, six numbers in steps of 7 come out
    // as 21, 28, 35, 42, 49 and, wrapped round, 7, hence the sort.
    for (int i = 0; i < count; ++i)
        numbers.push_back(1 + (first + i * step) % highest);
    std::sort(numbers.begin(), numbers.end());
    PackedText packed;
    for (const int n : numbers)
        packed.append(NumberAlphabet[n]);
    return packed;
}
}  // namespace

LotteryHeader WriteFullDatabase(const QString& path, bool keno) {
    QList<DatabaseRecord> records = HeaderRecords(BenchHeader(keno));
    QDate date(1920, 1, 1);
    for (int n = FirstDrawRecord; n <= MaxDatabaseRecords; ++n, date = date.addDays(1)) {
        DatabaseRecord record;
        // The bonus ball never repeats a number of its draw: steps of 7 within 49 keep the
        // remainder by 7, and the bonus starts 3 further on in the first draw and 4 in the second.
        record.Content = keno ? JoinDrawGroups({Group(n, 20, 4, 80), {}, {}, {}}, 1)
                              : JoinDrawGroups({Group(n, 6, 7, 49), Group(n + 3, 1, 7, 49), Group(n + 5, 6, 7, 49),
                                                Group(n + 9, 1, 7, 49)},
                                               2);
        record.DrawDate = DateCode(date);
        records.append(record);
    }
    WriteDatabaseFile(RealFileSystem(), path, records);
    // A fixed date keeps the header independent of the day of the run.
    return ReadDatabaseHeader(RealFileSystem(), path, QDate(2026, 12, 17));
}

RatioReporter::RatioReporter(std::string baselineText, std::vector<RatioLine> lines)
    : baselineText_(std::move(baselineText)), lines_(std::move(lines)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0)
            continue;
        // The processor time of the thread: on a machine shared with other work, the time a
        // benchmark waited for the processor is not its own.
        const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median")
                medians_[run.run_name.str()] = seconds;
            continue;
        }
        // emplace leaves an existing entry alone, so a repeated name falls through to the minimum.
        const auto [it, added] = fastest_.emplace(run.run_name.str(), seconds);
        if (!added)
            it->second = std::min(it->second, seconds);
    }
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    const auto timeOf = [this](const std::string& name) -> std::optional<double> {
        if (const auto median = medians_.find(name); median != medians_.end())
            return median->second;
        if (const auto fastest = fastest_.find(name); fastest != fastest_.end())
            return fastest->second;
        return std::nullopt;
    };
    for (const RatioLine& line : lines_) {
        // A benchmark that was filtered out or failed has no time, and its ratio line is dropped.
        const std::optional<double> seconds = timeOf(line.name), base = timeOf(line.baseline);
        if (!seconds || !base)
            continue;
        const double ratio = *seconds / *base;
        out << std::fixed << std::setprecision(1) << line.name << ": " << *seconds * 1e6 << " us = " << ratio << " x "
            << baselineText_ << " (" << *base * 1e6 << " us)";
        if (line.goal > 0) {  // one decimal, two for a goal that needs them (1.25)
            // A goal of 1.5 gives 15, a whole number, so one decimal; 1.25 gives 12.5, so two. The
            // verdict below compares the unrounded ratio: 1.54 prints as 1.5 yet misses a goal of
            // 1.5.
            const bool tenths = std::abs(line.goal * 10 - std::round(line.goal * 10)) < 1e-9;
            out << ", goal of at most " << std::setprecision(tenths ? 1 : 2) << line.goal
                << (ratio <= line.goal ? " met" : " missed");
        }
        out << "\n";
    }
}

int RunBenchmarks(int argc, char** argv, RatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken its own flags out of argv, so whatever remains is unknown and ends the
    // program before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

FullDatabase::FullDatabase() {
    path = dir.filePath(QStringLiteral("Cdon649a.db"));
    header = WriteFullDatabase(path, false);
}

const FullDatabase& SharedFullDatabase() {
    // Built at the first call and kept until the program exits, when the temporary folder goes
    // with it.
    static const FullDatabase database;
    return database;
}

void ReadEveryDrawInOnePass(benchmark::State& state, const FullDatabase& database) {
    for (auto _ : state) {
        DrawReader reader(RealFileSystem(), database.header);
        benchmark::DoNotOptimize(reader.read(database.path, FirstDrawRecord, database.header.LastRecord,
                                             [](const DecodedDraw* draws, int, int) {
                                                 benchmark::DoNotOptimize(draws);
                                                 benchmark::ClobberMemory();
                                             }));
    }
}

void ReadAndDecodeEveryDraw(benchmark::State& state, const FullDatabase& database) {
    std::vector<DecodedDraw> draws;
    for (auto _ : state) {
        // Clearing keeps the capacity, so later passes reuse the memory the first one allocated.
        draws.clear();
        DrawReader reader(RealFileSystem(), database.header);
        reader.read(database.path, FirstDrawRecord, database.header.LastRecord, draws);
        benchmark::DoNotOptimize(draws.data());
        benchmark::ClobberMemory();
    }
}
