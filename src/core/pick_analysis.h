#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

// The result of the last drawing analysis of the number picks (picks/pick_analysis), held as
// `AppState::picks`. Only the analysis writes it, and only when a Process finishes: the last
// finished Process of either side (bets or wheels) decides what the plan, the pick boards and the
// pick reports read; a stopped or failed Process leaves it as it was. Nothing reads another
// window's widgets for these values.
//
// Lists hold plain numbers, in their ranking order. Counts are 32-bit and compared as numbers.

// One row of the section plan: take `count` numbers from first..last (a section of five numbers,
// the last one cut at the highest number). The five-character form the pick board reads is
// text(): the count as one digit, first and last as two digits each ("21115").
struct SectionPlanRow {
    int count = 0;
    int first = 0;
    int last = 0;
    QString text() const {
        return QString::number(count) + QStringLiteral("%1%2").arg(first, 2, 10, QLatin1Char('0')).arg(last, 2, 10, QLatin1Char('0'));
    }
    friend bool operator==(const SectionPlanRow&, const SectionPlanRow&) = default;
};

// The section of a number: 1 to 5 is section 1, 6 to 10 section 2, ..., 96 to 99 section 20.
constexpr int SectionOf(int number) { return (number + 4) / 5; }
constexpr int SectionCount = 20;

struct PickAnalysis {
    // The sample: its records, and the records in it (SampleDrawCount, also those that gave no
    // draw), the draw of the day analysed (1 or 2) and the numbers of one set (N).
    int RangeFirstRecord = 0;
    int RangeLastRecord = 0;
    int SampleDrawCount = 0;
    int DrawOfDay = 1;
    int NumbersToPlay = 0;

    // The ranked lists (bets: 10 numbers and 5 Powerballs; wheels: 20 numbers, no Powerball lists).
    QList<int> HotNumbers;
    QList<int> ColdNumbers;
    QList<int> DueNumbers;
    QList<int> HotPowerballs;
    QList<int> ColdPowerballs;
    QList<int> DuePowerballs;

    // The sum range of one set (bets, not Keno-specific: a Keno plan does not offer it).
    int SumRangeLow = 0;
    int SumRangeHigh = 0;

    // Numbers counted per section (index 1..20; index 0 unused), and the section that held the
    // most Powerballs (the higher on a tie; 0 for other lotteries).
    std::array<qint32, SectionCount + 1> SectionCounts{};
    int BestPowerballSection = 0;

    // What the shares and hits were made of: odd and even numbers counted (main numbers, then the
    // Powerball), the average numbers per draw the shares divide by, and the hits of pass 3.
    qint64 OddCount = 0;
    qint64 EvenCount = 0;
    qint64 PowerballOddCount = 0;
    qint64 PowerballEvenCount = 0;
    int AverageNumbers = 0;
    qint32 HotHits = 0;
    qint32 ColdHits = 0;
    qint32 DueHits = 0;
    qint32 PowerballHotHits = 0;
    qint32 PowerballColdHits = 0;
    qint32 PowerballDueHits = 0;

    // The targets of one set: odd and even numbers (adding up to N), the Powerball's parity, the
    // numbers from each list (adding up to N).
    int OddTargets = 0;
    int EvenTargets = 0;
    bool PowerballOdd = false;   // OddTargets(2) = 1, EvenTargets(2) = 0; else the reverse
    int HotCount = 0;
    int ColdCount = 0;
    int DueCount = 0;
    // Bets: the list the Powerball comes from (1 hot, 2 cold, 3 due); wheels: the due Powerball
    // itself. 0 for other lotteries.
    int PowerballChoice = 0;

    // The plan by sections, in ascending section order; its counts add up to N. PlanAdjusted says
    // that numbers left over were placed on rows afterwards (the wheel plan shows a mark then).
    QList<SectionPlanRow> SectionPlan;
    bool PlanAdjusted = false;
    int SectionPlanCount() const { return int(SectionPlan.size()); }

    // Whether a Process has finished since the program started.
    bool isEmpty() const { return SampleDrawCount == 0; }
};
