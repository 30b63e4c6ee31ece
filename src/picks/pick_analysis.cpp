#include "picks/pick_analysis.h"

#include "core/draw_reader.h"
#include "core/formatting.h"
#include "core/texts.h"
#include "platform/runtime_error.h"

#include <QElapsedTimer>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr int TableSize = 128;  // numbers 0..127, as NumberMask holds them

// A fraction of whole counts, rounded to the nearest whole number (halves to even).
int RoundedFraction(qint64 numerator, qint64 denominator) {
    return int(RoundHalfEven(double(numerator) / double(denominator)));
}

qint32 CountOf(std::span<const qint32> counts, int n) {
    return n >= 0 && std::size_t(n) < counts.size() ? counts[std::size_t(n)] : 0;
}

// The numbers lowest..highest with a count above 0, in the order of before, at most size.
template <typename Before>
QList<int> Ranked(std::span<const qint32> counts, int lowest, int highest, int size, Before before) {
    QList<int> numbers;
    for (int n = std::max(lowest, 0); n <= highest; ++n)
        if (CountOf(counts, n) > 0)
            numbers << n;
    std::sort(numbers.begin(), numbers.end(), before);
    if (numbers.size() > size)
        numbers.resize(size);
    return numbers;
}

// A mask of the numbers of a list.
NumberMask MaskOf(const QList<int>& numbers) {
    NumberMask mask;
    for (int n : numbers)
        mask.set(n);
    return mask;
}

// One draw used by the analysis: what each pass looks at.
struct UsedDraw {
    NumberMask main;       // the main numbers
    NumberMask bonus;      // the bonus numbers when they take part
    NumberMask powerball;  // the Powerball of a Powerball lottery
    int record = 0;
};

struct Stopped {};

// The progress of one pass on the time budget, and the stop asked after each report.
class PassProgress {
public:
    PassProgress(const PickAnalysisHooks& hooks, int pass, int records) : hooks_(hooks), pass_(pass), records_(records) {
        report(0);
    }
    // After the record at position done (1..records) of the pass; the clock is read every few.
    void at(int done) {
        if (hooks_.progress && (++sinceClock_ & 63) == 0 && clock_.elapsed() >= hooks_.progressBudgetMs)
            report(done);
    }
    void finish() { report(records_); }

private:
    void report(int done) {
        if (hooks_.progress)
            hooks_.progress(pass_, records_ > 0 ? RoundedFraction(qint64(done) * 100, records_) : 100);
        clock_.start();
        if (hooks_.stopRequested && hooks_.stopRequested())
            throw Stopped{};
    }
    const PickAnalysisHooks& hooks_;
    int pass_;
    int records_;
    unsigned sinceClock_ = 0;
    QElapsedTimer clock_;
};

int OddIn(NumberMask mask) {
    constexpr NumberMask odd{0xAAAAAAAAAAAAAAAAu, 0xAAAAAAAAAAAAAAAAu};
    return (mask & odd).count();
}

void CountSections(std::span<const qint32> counts, std::span<qint32> sections) {
    std::fill(sections.begin(), sections.end(), 0);
    for (int n = 1; n < int(counts.size()); ++n)
        sections[std::size_t(std::min(SectionOf(n), SectionCount))] += counts[std::size_t(n)];
}

}  // namespace

PickAnalysisRequest PickAnalysisRequestOf(const AppState& app, const StatsSample& sample, int drawOfDay,
                                          int optionOrCount, const PickRules& rules) {
    return {app.lottery, app.lottery.DatabasePath, app.services.fileSystem, sample, drawOfDay, optionOrCount, rules};
}

// ---- Rankings --------------------------------------------------------------------------------

QList<int> RankHot(std::span<const qint32> counts, int lowest, int highest, int size) {
    return Ranked(counts, lowest, highest, size, [counts](int a, int b) {
        const qint32 ca = CountOf(counts, a), cb = CountOf(counts, b);
        return ca != cb ? ca > cb : a > b;
    });
}

QList<int> RankCold(std::span<const qint32> counts, int lowest, int highest, int size) {
    return Ranked(counts, lowest, highest, size, [counts](int a, int b) {
        const qint32 ca = CountOf(counts, a), cb = CountOf(counts, b);
        return ca != cb ? ca < cb : a < b;
    });
}

QList<int> RankDue(std::span<const int> absences, int lowest, int highest, int size) {
    const auto absence = [absences](int n) {
        return n >= 0 && std::size_t(n) < absences.size() ? absences[std::size_t(n)] : -1;
    };
    QList<int> due;
    QList<int> drawn;
    for (int n = std::max(lowest, 0); n <= highest; ++n)
        (absence(n) < 0 ? due : drawn) << n;
    if (due.size() >= size)
        return due;
    std::sort(drawn.begin(), drawn.end(), [&absence](int a, int b) {
        return absence(a) != absence(b) ? absence(a) > absence(b) : a > b;
    });
    due.append(drawn.mid(0, size - due.size()));
    return due;
}

int BestSection(std::span<const qint32> sectionCounts) {
    int best = 1;
    for (int s = 1; s <= SectionCount; ++s)
        if (CountOf(sectionCounts, s) >= CountOf(sectionCounts, best))
            best = s;
    return best;
}

SumRange SumRangeOf(int lowestSum, int highestSum) {
    const int middle = RoundedFraction(qint64(lowestSum) + highestSum, 2);
    return {RoundedFraction(qint64(middle) * 3, 4), RoundedFraction(qint64(middle) * 5, 4)};
}

// ---- Targets and plan ------------------------------------------------------------------------

void ComputePickTargets(PickAnalysis& a, int n, int lotteryType, const PickRules& rules) {
    a.NumbersToPlay = n;
    // The shares of one draw are count / S / average: the same denominator for odd and even.
    const qint64 shareOf = qint64(a.SampleDrawCount) * a.AverageNumbers;
    int& odd = a.OddTargets;
    int& even = a.EvenTargets;
    odd = RoundedFraction(a.OddCount * n, shareOf);
    if (rules.evenIsRest) {
        odd = std::min(odd, n);
        even = n - odd;
    } else {
        even = RoundedFraction(a.EvenCount * n, shareOf);
        if (odd + even == n - 1)
            ++(a.OddCount > a.EvenCount ? odd : even);
        // Rounding both halves up, or shares that do not add up to one, can still miss N: the
        // smaller share gives (odd on a tie), the larger takes (even on a tie).
        while (odd + even > n) {
            int& smaller = a.OddCount <= a.EvenCount ? odd : even;
            --(smaller > 0 ? smaller : (&smaller == &odd ? even : odd));
        }
        while (odd + even < n)
            ++(a.OddCount > a.EvenCount ? odd : even);
    }

    if (rules.sumsAndPowerball) {
        a.PowerballOdd = a.PowerballOddCount > a.PowerballEvenCount;
        if (lotteryType == 3) {
            const qint32 hot = a.PowerballHotHits, cold = a.PowerballColdHits, due = a.PowerballDueHits;
            a.PowerballChoice = hot > cold && hot > due ? 1 : cold > hot && cold > due ? 2 : due > hot && due > cold ? 3 : 1;
        }
    }

    const qint64 hits = qint64(a.HotHits) + a.ColdHits + a.DueHits;
    a.HotCount = hits > 0 ? RoundedFraction(qint64(a.HotHits) * n, hits) : 0;
    a.ColdCount = hits > 0 ? RoundedFraction(qint64(a.ColdHits) * n, hits) : 0;
    a.DueCount = hits > 0 ? RoundedFraction(qint64(a.DueHits) * n, hits) : 0;
    a.HotCount += n - (a.HotCount + a.ColdCount + a.DueCount);
    if (rules.hotCountCap > 0)
        while (a.HotCount > rules.hotCountCap) {
            --a.HotCount;
            ++a.DueCount;
        }
}

SectionPlan ComposeSectionPlan(std::span<const qint32> sectionCounts, int n, int highestNumber, const PickRules& rules) {
    struct Row {
        int section;
        qint32 numbers;
        int count = 0;
    };
    std::vector<Row> keys;
    qint64 total = 0;
    for (int s = 1; s <= SectionCount; ++s)
        if (const qint32 c = CountOf(sectionCounts, s); c > 0) {
            keys.push_back({s, c});
            total += c;
        }
    std::sort(keys.begin(), keys.end(), [](const Row& a, const Row& b) {
        return a.numbers != b.numbers ? a.numbers > b.numbers : a.section > b.section;
    });
    const auto room = [highestNumber](int s) { return std::min(5 * s, highestNumber) - (5 * s - 4) + 1; };

    std::vector<Row> rows;
    int left = n;
    for (Row key : keys) {
        if (left <= 0)
            break;
        int k = RoundedFraction(qint64(n) * key.numbers, total);
        if (k == 0 && !rules.zeroRowsStay)
            k = 1;
        key.count = std::max(0, std::min({k, left, room(key.section)}));
        rows.push_back(key);
        left -= key.count;
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.section < b.section; });

    SectionPlan plan;
    for (Row& row : rows) {
        const int more = std::min(left, room(row.section) - row.count);
        if (more > 0) {
            row.count += more;
            left -= more;
            plan.adjusted = true;
        }
    }
    for (const Row& row : rows)
        plan.rows << SectionPlanRow{row.count, 5 * row.section - 4, std::min(5 * row.section, highestNumber)};
    return plan;
}

// ---- Process ---------------------------------------------------------------------------------

std::optional<PickAnalysis> AnalysePicks(const PickAnalysisRequest& request, const PickAnalysisHooks& hooks,
                                         PickAnalysisOutcome& outcome) {
    const LotteryHeader& lottery = request.lottery;
    const PickRules& rules = request.rules;
    const int type = lottery.LotteryType;
    const bool bonusTakesPart = type == 2 && request.OptionOrCount == 1;
    const bool powerballLottery = type == 3;
    const bool powerballCounted = powerballLottery && rules.sumsAndPowerball;
    const StatsSample& sample = request.sample;

    PickAnalysis a;
    a.RangeFirstRecord = sample.RangeFirstRecord;
    a.RangeLastRecord = sample.RangeLastRecord;
    a.SampleDrawCount = sample.records();
    a.DrawOfDay = request.DrawOfDay;
    const int records = a.SampleDrawCount;

    try {
        // Pass 1: read the sample, keep its draws, count frequencies, parities and sums.
        std::array<qint32, TableSize> counts{};
        std::array<qint32, TableSize> powerballCounts{};
        int lowestSum = std::numeric_limits<int>::max();
        int highestSum = -1;
        std::vector<UsedDraw> draws;
        draws.reserve(std::size_t(std::max(records, 0)) + 16);
        {
            PassProgress progress(hooks, 1, records);
            const SampleReading reading{lottery, request.path, request.DrawOfDay == 2 ? 2 : 1, ExtraOption::NotCounted,
                                        request.files};
            ReadSampleDraws(reading, sample, [&](const DecodedDraw& draw, bool) {
                UsedDraw used{draw.numbers, bonusTakesPart ? draw.extras : NumberMask{},
                              powerballLottery ? draw.extras : NumberMask{}, draw.record};
                int sum = 0;
                used.main.forEach([&](int number) {
                    ++counts[std::size_t(number)];
                    sum += number;
                });
                used.bonus.forEach([&](int number) { ++counts[std::size_t(number)]; });
                const int odd = OddIn(used.main) + OddIn(used.bonus);
                a.OddCount += odd;
                a.EvenCount += used.main.count() + used.bonus.count() - odd;
                if (powerballCounted) {
                    used.powerball.forEach([&](int p) { ++powerballCounts[std::size_t(p)]; });
                    const int oddBall = OddIn(used.powerball);
                    a.PowerballOddCount += oddBall;
                    a.PowerballEvenCount += used.powerball.count() - oddBall;
                }
                lowestSum = std::min(lowestSum, sum);
                highestSum = std::max(highestSum, sum);
                draws.push_back(used);
                progress.at(draw.record - sample.RangeFirstRecord + 1);
            });
            progress.finish();
        }
        const bool noData = rules.sumsAndPowerball ? draws.empty() : a.OddCount + a.EvenCount == 0;
        if (noData) {
            outcome = PickAnalysisOutcome::NoData;
            return std::nullopt;
        }
        a.AverageNumbers = RoundedFraction(a.OddCount + a.EvenCount, records);
        if (a.AverageNumbers == 0)
            throw RuntimeError(11, QStringLiteral("Division by zero"));
        CountSections(counts, a.SectionCounts);
        if (rules.sumsAndPowerball) {
            const SumRange range = SumRangeOf(lowestSum, highestSum);
            a.SumRangeLow = range.low;
            a.SumRangeHigh = range.high;
        }
        if (powerballCounted) {
            std::array<qint32, SectionCount + 1> powerballSections{};
            CountSections(powerballCounts, powerballSections);
            a.BestPowerballSection = BestSection(powerballSections);
        }
        a.HotNumbers = RankHot(counts, 1, lottery.HighestNumber, rules.listSize);
        a.ColdNumbers = RankCold(counts, 1, lottery.HighestNumber, rules.listSize);
        if (powerballCounted && rules.powerballListSize > 0) {
            a.HotPowerballs = RankHot(powerballCounts, lottery.PowerballLowest, lottery.PowerballHighest, rules.powerballListSize);
            a.ColdPowerballs = RankCold(powerballCounts, lottery.PowerballLowest, lottery.PowerballHighest, rules.powerballListSize);
        }

        // Pass 2, backwards: the absence of each number when first met.
        {
            PassProgress progress(hooks, 2, records);
            std::array<int, TableSize> absences;
            std::array<int, TableSize> powerballAbsences;
            absences.fill(-1);
            powerballAbsences.fill(-1);
            NumberMask seen;
            NumberMask seenBalls;
            for (auto draw = draws.rbegin(); draw != draws.rend(); ++draw) {
                const int absence = sample.RangeLastRecord - draw->record;
                const NumberMask fresh = (draw->main | draw->bonus) & NumberMask{~seen.low, ~seen.high};
                fresh.forEach([&](int number) { absences[std::size_t(number)] = absence; });
                seen |= fresh;
                const NumberMask freshBalls = draw->powerball & NumberMask{~seenBalls.low, ~seenBalls.high};
                freshBalls.forEach([&](int p) { powerballAbsences[std::size_t(p)] = absence; });
                seenBalls |= freshBalls;
                progress.at(sample.RangeLastRecord - draw->record + 1);
            }
            progress.finish();
            a.DueNumbers = RankDue(absences, 1, lottery.HighestNumber, rules.listSize);
            if (powerballLottery && rules.powerballListSize > 0)
                a.DuePowerballs = RankDue(powerballAbsences, lottery.PowerballLowest, lottery.PowerballHighest,
                                          rules.powerballListSize);
            if (powerballLottery && rules.duePowerballChoice)
                a.PowerballChoice =
                    RankDue(powerballAbsences, lottery.PowerballLowest, lottery.PowerballHighest, 1).value(0);
        }

        // Pass 3: the hits of the lists.
        {
            PassProgress progress(hooks, 3, records);
            const NumberMask hot = MaskOf(a.HotNumbers), cold = MaskOf(a.ColdNumbers), due = MaskOf(a.DueNumbers);
            const NumberMask hotBalls = MaskOf(a.HotPowerballs), coldBalls = MaskOf(a.ColdPowerballs),
                             dueBalls = MaskOf(a.DuePowerballs);
            for (const UsedDraw& draw : draws) {
                a.HotHits += (draw.main & hot).count() + (draw.bonus & hot).count();
                a.DueHits += (draw.main & due).count() + (draw.bonus & due).count();
                a.ColdHits += (draw.main & cold).count() + (draw.bonus & cold).count();
                if (powerballCounted) {
                    a.PowerballHotHits += (draw.powerball & hotBalls).count();
                    a.PowerballDueHits += (draw.powerball & dueBalls).count();
                    a.PowerballColdHits += (draw.powerball & coldBalls).count();
                }
                progress.at(draw.record - sample.RangeFirstRecord + 1);
            }
            progress.finish();
        }
    } catch (const Stopped&) {
        outcome = PickAnalysisOutcome::Stopped;
        return std::nullopt;
    }

    const std::optional<int> n = hooks.numbersToPlay ? hooks.numbersToPlay() : std::optional<int>(lottery.BallsDrawn);
    if (!n) {
        outcome = PickAnalysisOutcome::Cancelled;
        return std::nullopt;
    }
    ComputePickTargets(a, *n, type, rules);
    const SectionPlan plan = ComposeSectionPlan(a.SectionCounts, *n, lottery.HighestNumber, rules);
    a.SectionPlan = plan.rows;
    a.PlanAdjusted = plan.adjusted;
    outcome = PickAnalysisOutcome::Done;
    return a;
}

PickAnalysisOutcome RunPickAnalysis(AppState& app, const PickAnalysisRequest& request, const PickAnalysisHooks& hooks) {
    PickAnalysisHooks withQuestion = hooks;
    if (!withQuestion.numbersToPlay)
        withQuestion.numbersToPlay = [&app] { return AskNumbersPerSet(app); };
    PickAnalysisOutcome outcome = PickAnalysisOutcome::Done;
    if (std::optional<PickAnalysis> analysis = AnalysePicks(request, withQuestion, outcome))
        app.picks = std::move(*analysis);
    return outcome;
}

std::optional<int> AskNumbersPerSet(AppState& app) {
    const LoadedLottery& lottery = app.lottery;
    if (lottery.LotteryType != 1)
        return lottery.BallsDrawn;
    if (lottery.MinPlay == lottery.MaxPlay)
        return lottery.MaxPlay;
    for (bool again = false;; again = true) {
        const QString answer = AskText(app, 10142,
                                       {.inBar = QString::number(lottery.MinPlay),
                                        .after = QString::number(lottery.MaxPlay),
                                        .answer = QStringLiteral("10"),
                                        .beep = again});
        if (answer.trimmed().isEmpty())
            return std::nullopt;
        const std::optional<double> value = ParsePlainNumber(answer, app.settings.DecimalSeparator);
        if (value && *value >= lottery.MinPlay && *value <= lottery.MaxPlay)
            return int(RoundHalfEven(*value));
    }
}
