#pragma once

#include "core/app_state.h"
#include "core/database_file.h"
#include "core/draw_reader.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// The sample of the drawing statistics (a run of draw records of the loaded lottery) and the
// rules by which every analysis reads its draws.
//
// Every Statistics command opens the sample dialog (Windows::FrmSelStats) first and its analysis
// only when the dialog was left with Load. An analysis reads its sample in one pass over the draw
// reader (ReadSampleDraws, CountSampleNumbers), taking the draws DrawTaken takes. Each analysis
// window keeps its own extra-numbers option: ExtraOptionInForce as it opens, read with
// SampleReadingOf(app, option), handed to FrmGraphSetup and to its reports, and replaced by the one
// the chart settings window gives back. Passes report their progress per run of records
// (SampleProgress), which a window shows through statistics/ui/sample_progress_pump.

// A sample of draw records, first..last.
struct StatsSample {
    int RangeFirstRecord = 0;
    int RangeLastRecord = 0;
    int records() const { return RangeLastRecord - RangeFirstRecord + 1; }
    friend bool operator==(const StatsSample&, const StatsSample&) = default;
};

// What the sample dialog hands back: the sample, and DialogCancelled (false only after Load).
struct SampleChoice {
    StatsSample sample;
    bool DialogCancelled = true;
};

// The smallest sample an analysis takes.
constexpr int SmallestSample = 10;
// The draws of the default sample.
constexpr int DefaultSampleRecords = 50;

// The last 50 records when the database holds as many, else every draw.
StatsSample DefaultSample(int lastRecord);
// Every draw: FirstDrawRecord..lastRecord.
StatsSample AllDrawsSample(int lastRecord);
// Whether an analysis takes the sample (at least ten records).
bool SampleAccepted(const StatsSample& sample);
// The count of the sample, grouped "###,###", followed by text 3751 for every draw, else 3753 for
// the default sample, else nothing.
QString SampleTotalText(const AppState& app, const StatsSample& sample, int lastRecord);

// The text of a DrawSequence value (2002, 2003, 2004), none for any other value.
std::optional<QString> DrawSequenceText(const AppState& app, int drawSequence);

// ---- Reading the draws ----------------------------------------------------------------------

// The groups of a draw record's content as the analyses split them (by LotteryType).
DrawGroups SplitDrawRecord(const QByteArray& content, int lotteryType);

// Whether a draw is taken: Keno always (one draw); else the first draw unless DrawSequence is 2,
// the second unless DrawSequence is 1 and only when the record has one. DrawsPerDay plays no part.
bool DrawTaken(int lotteryType, int drawSequence, int drawIndex);

// The extra-numbers option: 1 extras counted, 2 not counted, 3 Keno.
namespace ExtraOption {
enum : int { Counted = 1, NotCounted = 2, NotApplicable = 3 };
}
// The option of a lottery freshly loaded: 3 Keno, 2 Lotto without bonus balls, else 1.
int DefaultExtraOption(const LotteryHeader& lottery);
// The option an analysis window opens with and keeps as its own (OptionOrCount): the one chosen
// for the loaded lottery's analyses (SavedExtraOption) when there is one, else the lottery's default.
int ExtraOptionInForce(const LoadedLottery& lottery);

// Whether the extras of a draw (Lotto bonus numbers, the Powerball) are counted like regular
// numbers: only with option 1, never for Keno. A Powerball is a number of its own, counted beside
// an equal regular number; one above HighestNumber is kept.
bool ExtrasCounted(int lotteryType, int option);

// How a sample is read: the lottery, DrawSequence, the extra-numbers option and the file system
// the database is read through (the application's seam).
struct SampleReading {
    LotteryHeader lottery;
    QString path;
    int drawSequence = 3;
    int option = ExtraOption::NotCounted;
    FileSystem* files = nullptr;
};
// The reading of the loaded lottery with the analysis's option in force.
SampleReading SampleReadingOf(const AppState& app, int option);

// Reads the sample in one pass and hands over each draw taken, with whether its extras count, in
// record order (the first draw of a record before its second). Returns the number of draws taken.
// Throws the RuntimeError of the draw reader.
using SampleVisit = std::function<void(const DecodedDraw& draw, bool extrasCounted)>;
int ReadSampleDraws(const SampleReading& reading, const StatsSample& sample, const SampleVisit& visit);

// The same pass giving only the counted numbers, without a call per draw: counts[n] += 1 for each
// counted number n (0..99) of every draw taken.
int CountSampleNumbers(const SampleReading& reading, const StatsSample& sample, std::array<qint32, 100>& counts);

// The progress of a pass over a sample: called with the record last read, after each run of
// records (not after every one), so that a window shows its percentage on a time budget.
using SampleProgress = std::function<void(int record)>;
// The progress text of a record: the record number as a part of the sample's last record, the
// whole number nearest to 100 x record / lastRecord (halves to even), and " %".
QString SampleProgressText(int record, int lastRecord);
