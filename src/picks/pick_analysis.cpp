/*
 * Derives hot, cold and due numbers, odd and even targets and a plan by sections from one sample
 * of draws. AnalysePicks reads the draws once into tables of counts and latest records, and the
 * rankings, sections and hits are then taken from those tables, although progress is reported as
 * three passes. The order matters: lists come before their hits, and hits and counts before
 * ComputePickTargets. The numbers to play are asked after the reading, since only the targets and
 * the plan need them. RunPickAnalysis stores a finished analysis in app.picks; a stopped,
 * cancelled or empty one leaves the former result there.
 */
#include "picks/pick_analysis.h"

#include "core/draw_reader.h"
#include "core/formatting.h"
#include "core/lane_counter.h"
#include "core/texts.h"
#include "platform/runtime_error.h"

#include <QElapsedTimer>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

constexpr int TableSize = 128;  // numbers 0..127, as NumberMask holds them

// A fraction of whole counts, rounded to the nearest whole number (halves to even).
int RoundedFraction(qint64 numerator, qint64 denominator) {
    // 5 / 2 gives 2 and 7 / 2 gives 4. The denominator must not be 0.
    return int(RoundHalfEven(double(numerator) / double(denominator)));
}

// An index outside the table counts as 0, so callers may ask for a range wider than the table. The
// sign is tested before the cast, which would turn a negative index into a huge one.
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
    // The cut to size has to follow the sort, or it would keep the lowest numbers instead of the
    // best ranked. The list is shorter than size when fewer numbers were drawn.
    std::sort(numbers.begin(), numbers.end(), before);
    if (numbers.size() > size)
        numbers.resize(size);
    return numbers;
}

// Thrown by PassProgress and caught in AnalysePicks, so a stop leaves the draw reading from inside
// its callback.
struct Stopped {};

// The progress of one pass on the time budget, and the stop asked after each report.
class PassProgress {
public:
    // The report of 0 also starts the clock, which at() needs before it may ask for the elapsed
    // time. A stop can therefore be thrown from the constructor already.
    PassProgress(const PickAnalysisHooks& hooks, int pass, int records) : hooks_(hooks), pass_(pass), records_(records) {
        report(0);
    }
    // After done records of the pass (1..records); the clock is read at most every few records.
    void at(int done) {
        // Without a progress hook nothing is reported here, so the stop is then asked just at the
        // start and end of a pass.
        if (hooks_.progress && clock_.elapsed() >= hooks_.progressBudgetMs)
            report(done);
    }
    void finish() { report(records_); }

private:
    void report(int done) {
        // 50 of 200 records give 25; a pass without records reports 100 instead of dividing by 0.
        if (hooks_.progress)
            hooks_.progress(pass_, records_ > 0 ? RoundedFraction(qint64(done) * 100, records_) : 100);
        // Restarted after the hook returns, so the time spent in the hook does not use up the next
        // budget.
        clock_.start();
        if (hooks_.stopRequested && hooks_.stopRequested())
            throw Stopped{};
    }
    // Held by reference, so the hooks must outlive the pass.
    const PickAnalysisHooks& hooks_;
    int pass_;
    int records_;
    QElapsedTimer clock_;
};

// The sum of the numbers of a mask.
int SumOf(NumberMask mask) {
    int sum = 0;
    mask.forEach([&sum](int n) { sum += n; });
    return sum;
}

// The odd numbers' counts and the even numbers' counts of a table.
std::pair<qint64, qint64> ParitiesOf(std::span<const qint32> counts) {
    qint64 odd = 0, even = 0;
    // Index 0 is passed over and counts for neither side.
    for (std::size_t n = 1; n < counts.size(); ++n)
        (n % 2 ? odd : even) += counts[n];
    return {odd, even};
}

// Counts of 5, 4 and 4 for the three numbers of a list make 13 hits; a due number that was not
// drawn adds 0.
qint32 HitsOf(std::span<const qint32> counts, const QList<int>& list) {
    qint32 hits = 0;
    for (int n : list)
        hits += CountOf(counts, n);
    return hits;
}

// The sections span needs SectionCount + 1 entries, as it is indexed by section number from 1.
// Numbers past the last section are added to the last one.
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
    // Equal counts put the higher number first: with 3 drawn five times and 7 and 9 four times,
    // the order is 3, 9, 7.
    return Ranked(counts, lowest, highest, size, [counts](int a, int b) {
        const qint32 ca = CountOf(counts, a), cb = CountOf(counts, b);
        return ca != cb ? ca > cb : a > b;
    });
}

QList<int> RankCold(std::span<const qint32> counts, int lowest, int highest, int size) {
    // The exact reverse of RankHot's order, so the same counts give 7, 9, 3. Numbers that were not
    // drawn are left out here too and show up in RankDue.
    return Ranked(counts, lowest, highest, size, [counts](int a, int b) {
        const qint32 ca = CountOf(counts, a), cb = CountOf(counts, b);
        return ca != cb ? ca < cb : a < b;
    });
}

QList<int> RankDue(std::span<const int> absences, int lowest, int highest, int size) {
    const auto absence = [absences](int n) {
        // Negative means not drawn in the sample, and a number outside the table is treated the
        // same way.
        return n >= 0 && std::size_t(n) < absences.size() ? absences[std::size_t(n)] : -1;
    };
    QList<int> due;
    QList<int> drawn;
    for (int n = std::max(lowest, 0); n <= highest; ++n)
        (absence(n) < 0 ? due : drawn) << n;
    // Undrawn numbers are returned complete, even when there are more of them than size, so the
    // list can be longer than size.
    if (due.size() >= size)
        return due;
    // The longest absence comes first, the higher number on a tie. For numbers 1 to 4 and size 3,
    // with 3 undrawn and absences 0, 4 and 4 for 1, 2 and 4, the result is 3, 4, 2.
    std::sort(drawn.begin(), drawn.end(), [&absence](int a, int b) {
        return absence(a) != absence(b) ? absence(a) > absence(b) : a > b;
    });
    due.append(drawn.mid(0, size - due.size()));
    return due;
}

int BestSection(std::span<const qint32> sectionCounts) {
    int best = 1;
    // The >= lets a later section win a tie: counts 3, 5, 5 followed by lower ones give section 3.
    // If the counts are all 0, the result is the last section.
    for (int s = 1; s <= SectionCount; ++s)
        if (CountOf(sectionCounts, s) >= CountOf(sectionCounts, best))
            best = s;
    return best;
}

SumRange SumRangeOf(int lowestSum, int highestSum) {
    // Sums of 60 and 201 have the middle 130.5, rounded to 130; three quarters are 97.5 and become
    // 98, five quarters are 162.5 and become 162.
    const int middle = RoundedFraction(qint64(lowestSum) + highestSum, 2);
    return {RoundedFraction(qint64(middle) * 3, 4), RoundedFraction(qint64(middle) * 5, 4)};
}

// ---- Targets and plan ------------------------------------------------------------------------

void ComputePickTargets(PickAnalysis& a, int n, int lotteryType, const PickRules& rules) {
    // Expects the counts, hits, draw count and average of the analysis to be filled in, the last
    // two above 0 because their product is a divisor.
    a.NumbersToPlay = n;
    // The shares of one draw are count / S / average: the same denominator for odd and even.
    const qint64 shareOf = qint64(a.SampleDrawCount) * a.AverageNumbers;
    int& odd = a.OddTargets;
    int& even = a.EvenTargets;
    // With 100 draws of 5 numbers on average, 260 odd numbers and n = 6, the share is 1560 / 500 =
    // 3.12, so 3.
    odd = RoundedFraction(a.OddCount * n, shareOf);
    if (rules.evenIsRest) {
        // The average is rounded and can make the share too large: 549 odd numbers in 100 draws
        // average 5, which for n = 6 gives 6.588, so 7. Without the cap the even target would be
        // negative.
        odd = std::min(odd, n);
        even = n - odd;
    } else {
        even = RoundedFraction(a.EvenCount * n, shareOf);
        if (odd + even == n - 1)
            ++(a.OddCount > a.EvenCount ? odd : even);
        // Rounding both halves up, or shares that do not add up to one, can still miss N: the
        // smaller share gives (odd on a tie), the larger takes (even on a tie).
        while (odd + even > n) {
            // With n = 7 and 250 odd and 250 even numbers in 100 draws, both shares are 3.5 and
            // round to 4; the tie lowers odd to 3. When the smaller side is already 0 the other
            // one gives, so no target drops below 0.
            int& smaller = a.OddCount <= a.EvenCount ? odd : even;
            --(smaller > 0 ? smaller : (&smaller == &odd ? even : odd));
        }
        while (odd + even < n)
            ++(a.OddCount > a.EvenCount ? odd : even);
    }

    if (rules.sumsAndPowerball) {
        a.PowerballOdd = a.PowerballOddCount > a.PowerballEvenCount;
        if (lotteryType == 3) {
            // The choice stored here is a list code: 1 hot, 2 cold, 3 due. AnalysePicks puts a
            // ball number in the same field under duePowerballChoice, and as this runs later, its
            // code replaces that number when both rules are on.
            const qint32 hot = a.PowerballHotHits, cold = a.PowerballColdHits, due = a.PowerballDueHits;
            // The list with the most hits; any tie for the most gives the hot list.
            if (cold > hot && cold > due)
                a.PowerballChoice = 2;
            else if (due > hot && due > cold)
                a.PowerballChoice = 3;
            else
                a.PowerballChoice = 1;
        }
    }

    const qint64 hits = qint64(a.HotHits) + a.ColdHits + a.DueHits;
    a.HotCount = hits > 0 ? RoundedFraction(qint64(a.HotHits) * n, hits) : 0;
    a.ColdCount = hits > 0 ? RoundedFraction(qint64(a.ColdHits) * n, hits) : 0;
    a.DueCount = hits > 0 ? RoundedFraction(qint64(a.DueHits) * n, hits) : 0;
    // The hot count absorbs the rounding. Equal hits and n = 5 give 1.67, so 2 for each list, and
    // hot drops to 1. With no hits at all, hot takes the whole n.
    a.HotCount += n - (a.HotCount + a.ColdCount + a.DueCount);
    // A cap of 0 means no cap. Moving the excess to due keeps the total at n: hot 5 with a cap of
    // 3 adds 2 to due.
    if (rules.hotCountCap > 0)
        while (a.HotCount > rules.hotCountCap) {
            --a.HotCount;
            ++a.DueCount;
        }
}

// Shares n among the sections that have a count, the fullest first, then hands out what is left in
// section order.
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
    // The order decides who is served before n runs out; on a tie the higher section goes first.
    std::sort(keys.begin(), keys.end(), [](const Row& a, const Row& b) {
        return a.numbers != b.numbers ? a.numbers > b.numbers : a.section > b.section;
    });
    // How many playable numbers section s holds: section 10 starts at 46, so a highest number of
    // 49 leaves 4. The result is 0 or less for a section wholly above the highest number.
    const auto room = [highestNumber](int s) { return std::min(5 * s, highestNumber) - (5 * s - 4) + 1; };

    std::vector<Row> rows;
    int left = n;
    for (Row key : keys) {
        if (left <= 0)
            break;
        // With n = 5 and counts 40, 30, 20 and 10, the shares 2, 1.5 and 1 become 2, 2 and 1.
        // Nothing is left then, and the fourth section gets no row.
        int k = RoundedFraction(qint64(n) * key.numbers, total);
        if (k == 0 && !rules.zeroRowsStay)
            k = 1;
        // The limits keep a row within what is left and what its section can hold; the outer 0
        // catches a negative room.
        key.count = std::max(0, std::min({k, left, room(key.section)}));
        rows.push_back(key);
        left -= key.count;
    }
    // Back to section order before the remainder is handed out, so lower sections are topped up
    // first and the plan reads in ascending order.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.section < b.section; });

    SectionPlan plan;
    for (Row& row : rows) {
        // Adjusted is set only when a row really gains numbers. What exceeds the room of the rows
        // stays out of the plan.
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
    // Takes no AppState: the input comes through the request and the hooks, and the result goes
    // back by value. Errors other than a stop pass through to the caller.
    const LotteryHeader& lottery = request.lottery;
    const PickRules& rules = request.rules;
    const int type = lottery.LotteryType;
    // In type 2 with option 1 the extras are counted as ordinary numbers; in type 3 they are
    // Powerballs and keep their own tables.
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
        // Pass 1: read the sample once and count the numbers (main and bonus numbers in one table,
        // Powerballs in another) and the sums. Pass 2 is made a chunk at a time while reading: the
        // chunk's draws backwards until every number it holds was met, which gives the latest
        // record of each number without keeping the draws.
        std::array<qint32, TableSize> counts{};
        std::array<qint32, TableSize> powerballCounts{};
        std::array<int, TableSize> lastRecords{};
        std::array<int, TableSize> powerballLastRecords{};
        // The extremes start reversed so that the first draw taken replaces both.
        int lowestSum = std::numeric_limits<int>::max();
        int highestSum = -1;
        const bool sums = rules.sumsAndPowerball && type != 1;  // a Keno plan offers no sum range
        int drawsUsed = 0;
        {
            PassProgress progress(hooks, 1, records);
            const int drawSequence = request.DrawOfDay == 2 ? 2 : 1;
            // Worked out once for both draw indexes, so the loops over the draws just look the
            // answer up.
            const bool taken[2] = {DrawTaken(type, drawSequence, 0), DrawTaken(type, drawSequence, 1)};
            const auto numbersOf = [bonusTakesPart](const DecodedDraw& draw) {
                return bonusTakesPart ? draw.numbers | draw.extras : draw.numbers;
            };
            DrawReader reader(*request.files, lottery);
            // The numbers from 64 on take two groups of lanes up to 95, three up to 99.
            const auto visit = [&]<int HighGroups>(std::integral_constant<int, HighGroups>) {
                return [&](const DecodedDraw* chunk, int count, int) {
                    // The chunk's own lanes, kept in registers, emptied before one could pass 255.
                    LaneCounter<> low;
                    LaneCounter<HighGroups> high;
                    int added = 0;
                    bool highAdded = false;
                    // Adds the lanes to the shared table, the high ones from entry 64 on, and
                    // skips the high lanes when no draw has touched them.
                    const auto flush = [&] {
                        low.flush(counts.data());
                        if (highAdded)
                            high.flush(counts.data() + 64);
                        added = 0;
                        highAdded = false;
                    };
                    NumberMask chunkNumbers, chunkBalls;
                    const bool firstTaken = taken[0], secondTaken = taken[1];
                    int used = 0;
                    for (int i = 0; i < count; ++i) {
                        const DecodedDraw& draw = chunk[i];
                        if (!(draw.drawIndex == 0 ? firstTaken : secondTaken))
                            continue;
                        ++used;
                        low.add(draw.numbers.low);
                        if (draw.numbers.high != 0) {
                            high.add(draw.numbers.high);
                            highAdded = true;
                        }
                        // One draw raises a lane by at most 1, so 255 draws cannot overflow a
                        // byte. Counting draws covers the high lanes too, as they are added to no
                        // more often.
                        if (++added == 255)
                            flush();
                        chunkNumbers |= draw.numbers;
                        if (bonusTakesPart && !draw.extras.isEmpty()) {
                            // Extras go straight into the table rather than through the lanes;
                            // both ways add, so their order does not matter.
                            draw.extras.forEach([&](int b) { ++counts[std::size_t(b)]; });
                            chunkNumbers |= draw.extras;
                        }
                        // The balls met are noted even when Powerballs are not counted, because
                        // the due Powerballs need their latest records.
                        if (powerballLottery) {
                            chunkBalls |= draw.extras;
                            if (powerballCounted)
                                draw.extras.forEach([&](int p) { ++powerballCounts[std::size_t(p)]; });
                        }
                        if (sums) {
                            const int sum = SumOf(draw.numbers);
                            lowestSum = std::min(lowestSum, sum);
                            highestSum = std::max(highestSum, sum);
                        }
                    }
                    // The lanes are local to this call, so what they still hold would be lost
                    // without a last flush.
                    flush();
                    drawsUsed += used;
                    NumberMask seen, seenBalls;
                    // Walking backwards, the first meeting is the latest: a number in records 12
                    // and 15 gets 15, and 12 no longer counts. A later chunk overwrites the value,
                    // which relies on chunks arriving in record order. The walk ends early once
                    // the numbers and balls of the chunk have been met.
                    for (int i = count - 1; i >= 0 && !(seen == chunkNumbers && seenBalls == chunkBalls); --i) {
                        const DecodedDraw& draw = chunk[i];
                        // Must skip the same draws as the counting loop, or a number could get its
                        // latest record from a draw that was not counted.
                        if (!taken[draw.drawIndex & 1])
                            continue;
                        const NumberMask fresh = numbersOf(draw) & NumberMask{~seen.low, ~seen.high};
                        fresh.forEach([&](int n) { lastRecords[std::size_t(n)] = draw.record; });
                        seen |= fresh;
                        if (powerballLottery) {
                            const NumberMask freshBalls = draw.extras & NumberMask{~seenBalls.low, ~seenBalls.high};
                            freshBalls.forEach([&](int p) { powerballLastRecords[std::size_t(p)] = draw.record; });
                            seenBalls |= freshBalls;
                        }
                    }
                    // Progress follows the record position, not the draws taken: a range from 101
                    // with a chunk ending at 150 has 50 done.
                    if (count > 0)
                        progress.at(chunk[count - 1].record - sample.RangeFirstRecord + 1);
                };
            };
            // The bound and the group count belong together: with two groups, a number above 95
            // would have no lane.
            if (lottery.HighestNumber <= 95)
                reader.read(request.path, sample.RangeFirstRecord, sample.RangeLastRecord,
                            visit(std::integral_constant<int, 2>{}));
            else
                reader.read(request.path, sample.RangeFirstRecord, sample.RangeLastRecord,
                            visit(std::integral_constant<int, 3>{}));
            progress.finish();
        }
        std::tie(a.OddCount, a.EvenCount) = ParitiesOf(counts);
        // With sumsAndPowerball the test is whether a draw was taken, otherwise whether a number
        // was counted.
        const bool noData = rules.sumsAndPowerball ? drawsUsed == 0 : a.OddCount + a.EvenCount == 0;
        if (noData) {
            outcome = PickAnalysisOutcome::NoData;
            return std::nullopt;
        }
        // Divides by the same draw count that ComputePickTargets multiplies back in. One number in
        // three records rounds to 0, and the throw below keeps that 0 from becoming a divisor
        // there.
        a.AverageNumbers = RoundedFraction(a.OddCount + a.EvenCount, records);
        if (a.AverageNumbers == 0)
            throw RuntimeError(11, QStringLiteral("Division by zero"));
        CountSections(counts, a.SectionCounts);
        // Sums are made only under sumsAndPowerball, whose empty case has returned above, so both
        // extremes hold real sums here.
        if (sums) {
            const SumRange range = SumRangeOf(lowestSum, highestSum);
            a.SumRangeLow = range.low;
            a.SumRangeHigh = range.high;
        }
        if (powerballCounted) {
            std::tie(a.PowerballOddCount, a.PowerballEvenCount) = ParitiesOf(powerballCounts);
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

        // Pass 2: the absences (draws since the latest record of each number), made while reading.
        {
            PassProgress progress(hooks, 2, records);
            std::array<int, TableSize> absences;
            std::array<int, TableSize> powerballAbsences;
            for (std::size_t n = 0; n < TableSize; ++n) {
                // A latest record of 0 means not met, which becomes the -1 RankDue looks for. With
                // the range ending at 500, a number last drawn in 488 has absence 12, one drawn in
                // 500 has 0.
                absences[n] = lastRecords[n] > 0 ? sample.RangeLastRecord - lastRecords[n] : -1;
                powerballAbsences[n] = powerballLastRecords[n] > 0 ? sample.RangeLastRecord - powerballLastRecords[n] : -1;
            }
            progress.finish();
            a.DueNumbers = RankDue(absences, 1, lottery.HighestNumber, rules.listSize);
            // Unlike the hot and cold lists, this one does not depend on sumsAndPowerball.
            if (powerballLottery && rules.powerballListSize > 0)
                a.DuePowerballs = RankDue(powerballAbsences, lottery.PowerballLowest, lottery.PowerballHighest,
                                          rules.powerballListSize);
            // RankDue may return several undrawn balls even for size 1; value(0) takes the lowest
            // of them, or the longest absent ball, and gives 0 for an empty list.
            if (powerballLottery && rules.duePowerballChoice)
                a.PowerballChoice =
                    RankDue(powerballAbsences, lottery.PowerballLowest, lottery.PowerballHighest, 1).value(0);
        }

        // Pass 3: the hits of the lists. Each drawn number of a list counts once for every time it
        // was drawn, which its count already says.
        {
            PassProgress progress(hooks, 3, records);
            a.HotHits = HitsOf(counts, a.HotNumbers);
            a.DueHits = HitsOf(counts, a.DueNumbers);
            a.ColdHits = HitsOf(counts, a.ColdNumbers);
            if (powerballCounted) {
                a.PowerballHotHits = HitsOf(powerballCounts, a.HotPowerballs);
                a.PowerballDueHits = HitsOf(powerballCounts, a.DuePowerballs);
                a.PowerballColdHits = HitsOf(powerballCounts, a.ColdPowerballs);
            }
            progress.finish();
        }
    } catch (const Stopped&) {
        // The partly filled analysis is dropped; nothing outside this call has been changed by it
        // except the outcome.
        outcome = PickAnalysisOutcome::Stopped;
        return std::nullopt;
    }

    // Without a hook the number is the lottery's BallsDrawn; a hook that returns no value ends the
    // analysis as Cancelled.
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
    // A copy, so that adding the default question leaves the caller's hooks as they were.
    PickAnalysisHooks withQuestion = hooks;
    if (!withQuestion.numbersToPlay)
        withQuestion.numbersToPlay = [&app] { return AskNumbersPerSet(app); };
    PickAnalysisOutcome outcome = PickAnalysisOutcome::Done;
    if (std::optional<PickAnalysis> analysis = AnalysePicks(request, withQuestion, outcome))
        app.picks = std::move(*analysis);
    return outcome;
}

// Asks only in a type 1 lottery with a real choice; otherwise the number is fixed and returned at
// once.
std::optional<int> AskNumbersPerSet(AppState& app) {
    const LoadedLottery& lottery = app.lottery;
    if (lottery.LotteryType != 1)
        return lottery.BallsDrawn;
    if (lottery.MinPlay == lottery.MaxPlay)
        return lottery.MaxPlay;
    // The beep stays off at the first asking and comes with each repeat after a refused answer.
    for (bool again = false;; again = true) {
        const QString answer = AskText(app, 10142,
                                       {.inBar = QString::number(lottery.MinPlay),
                                        .after = QString::number(lottery.MaxPlay),
                                        .answer = QStringLiteral("10"),
                                        .beep = again});
        if (answer.trimmed().isEmpty())
            return std::nullopt;
        // The range is tested before rounding, and as its limits are whole the rounded value stays
        // inside. With limits 2 and 10, 10.4 is refused, while 4.5 gives 4 and 5.5 gives 6.
        const std::optional<double> value = ParsePlainNumber(answer, app.settings.DecimalSeparator);
        if (value && *value >= lottery.MinPlay && *value <= lottery.MaxPlay)
            return int(RoundHalfEven(*value));
    }
}
