#pragma once

#include "core/app_state.h"
#include "core/pick_analysis.h"
#include "statistics/statistics_sample.h"

#include <QList>
#include <functional>
#include <optional>
#include <span>

// The drawing analysis of the number picks and its plan: what Process of the sampling windows
// (FrmBSampling, FrmWSampling) runs, and what the plan windows (FrmBDisplay, FrmWDisplay) show.
//
// RunPickAnalysis reads the sample once through ReadSampleDraws (each draw decoded once) and makes
// three passes over it in memory: CountFrequencies (forwards: frequencies, odd and even numbers,
// sections, sums), FindDueNumbers (backwards: the absence of each number) and CountListHits
// (forwards: how often the drawn numbers fell in the hot, due and cold lists). Then the numbers of
// one set (the Keno question, AskNumbersPerSet, for bets), ComputePickTargets and
// ComposeSectionPlan. Only a finished Process writes app.picks; a stopped, cancelled or failed one
// leaves it as it was.
//
// The window shows the three percentages through the progress hook, which is called at the start
// and end of each pass and in between once the time budget has passed, and where it lets its
// events run; stopRequested is asked after each progress call (where a Stop click can have come
// in), and the window asks its question there.
//
// Rankings are pure functions over counts compared as numbers (32-bit): hot is the highest count
// first, the higher number first on a tie; cold the lowest count first, the lower number first;
// due the numbers never drawn, ascending, then the longest absent, the higher number first on a
// tie. Every fraction is formed exactly from whole counts and rounded by RoundHalfEven.
//
// The wheel side is the same analysis under other rules (PickRules::Wheels): lists of 20, no sums
// and no Powerball lists or parity, only its due Powerball, rows of 0 kept in the plan, and a hot
// count capped at the hot list's size.

// What differs between the bet side and the wheel side.
struct PickRules {
    int listSize = 10;              // hot, cold and (at least) due numbers
    int powerballListSize = 5;      // hot, cold and due Powerballs; 0: no Powerball lists
    bool sumsAndPowerball = true;   // the sum range, the Powerball's counts, parity and section
    bool duePowerballChoice = false;  // PowerballChoice is the due Powerball itself
    bool evenIsRest = false;        // even target = N - odd target
    bool zeroRowsStay = false;      // a plan row rounded to 0 stays (listed with 0)
    int hotCountCap = 0;            // HotCount at most this (the rest goes to DueCount); 0: none

    static PickRules Bets() { return {}; }
    static PickRules Wheels() { return {20, 0, false, true, true, true, 20}; }
};

// What a Process reads: the loaded lottery's file through the file system seam, the sample, the
// draw of the day (1 or 2) and OptionOrCount (1: a Lotto lottery's bonus numbers take part).
struct PickAnalysisRequest {
    LotteryHeader lottery;
    QString path;
    FileSystem* files = nullptr;
    StatsSample sample;
    int DrawOfDay = 1;
    int OptionOrCount = 0;
    PickRules rules = PickRules::Bets();
};
// The request for the loaded lottery of app.
PickAnalysisRequest PickAnalysisRequestOf(const AppState& app, const StatsSample& sample, int drawOfDay,
                                          int optionOrCount, const PickRules& rules = PickRules::Bets());

struct PickAnalysisHooks {
    // pass (1, 2, 3) and its percentage of the sample's records.
    std::function<void(int pass, int percent)> progress;
    int progressBudgetMs = 50;
    // True ends Process (Stopped).
    std::function<bool()> stopRequested;
    // The numbers of one set, asked after the third pass; none ends Process (Cancelled). Bets:
    // AskNumbersPerSet; wheels: the wheel's numbers.
    std::function<std::optional<int>()> numbersToPlay;
};

enum class PickAnalysisOutcome {
    Done,       // app.picks holds the new analysis
    Stopped,    // stopped from the hooks
    NoData,     // no draw used (bets), no number counted (wheels): message 10143 for the window
    Cancelled,  // the numbers of one set were not given
};

// Runs Process. Throws the RuntimeError of the draw reader, or 11 when the numbers per draw
// average to less than one half; app.picks is then unchanged.
PickAnalysisOutcome RunPickAnalysis(AppState& app, const PickAnalysisRequest& request,
                                    const PickAnalysisHooks& hooks = {});

// The same without the application: the analysis, or none when Process did not finish (outcome).
std::optional<PickAnalysis> AnalysePicks(const PickAnalysisRequest& request, const PickAnalysisHooks& hooks,
                                         PickAnalysisOutcome& outcome);

// The numbers of one set of a bet analysis: BallsDrawn, or for Keno MaxPlay when MinPlay equals
// it, else question 10142 (MinPlay in its bar, MaxPlay after it, "10" offered), asked again after
// a beep until the answer is a number from MinPlay to MaxPlay, rounded half to even. Cancel or a
// blank answer: none.
std::optional<int> AskNumbersPerSet(AppState& app);

// ---- The rankings (counts indexed by number; a number outside the table counts 0) ----------

// The numbers lowest..highest drawn at least once, highest count first (the higher number first
// on a tie), at most size of them.
QList<int> RankHot(std::span<const qint32> counts, int lowest, int highest, int size);
// The same, lowest count first (the lower number first on a tie).
QList<int> RankCold(std::span<const qint32> counts, int lowest, int highest, int size);
// absences[n]: draws since n was last drawn (0 in the last draw), -1 never drawn. Every number
// lowest..highest never drawn, ascending; when fewer than size, completed to size with the drawn
// ones, longest absent first (the higher number first on a tie).
QList<int> RankDue(std::span<const int> absences, int lowest, int highest, int size);
// The section (1..20) with the highest count, the higher section on a tie.
int BestSection(std::span<const qint32> sectionCounts);

struct SumRange {
    int low = 0;
    int high = 0;
    friend bool operator==(const SumRange&, const SumRange&) = default;
};
// middle = (lowest + highest) / 2, then 0.75 and 1.25 times the middle, each rounded half to even.
SumRange SumRangeOf(int lowestSum, int highestSum);

// The targets of one set (Part of Process, after N is known): the odd and even targets, the
// Powerball's parity and list, the hot, cold and due counts, from the counts and hits of the
// analysis. The odd and even targets always add up to N, as the three list counts do.
void ComputePickTargets(PickAnalysis& analysis, int numbersToPlay, int lotteryType, const PickRules& rules);

struct SectionPlan {
    QList<SectionPlanRow> rows;
    bool adjusted = false;  // numbers left over were placed afterwards
    friend bool operator==(const SectionPlan&, const SectionPlan&) = default;
};
// The plan by sections: the sections with numbers, most numbers first (the higher section on a
// tie), each asking N x its share rounded half to even, at least 1 (bets; wheels keep 0), at most
// what is left and what its section holds, until N is placed; rows in ascending section order;
// what is still left goes to the rows with room, first row first.
SectionPlan ComposeSectionPlan(std::span<const qint32> sectionCounts, int numbersToPlay, int highestNumber,
                               const PickRules& rules);
