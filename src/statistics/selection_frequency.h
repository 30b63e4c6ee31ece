#pragma once

#include "core/draw_reader.h"
#include "statistics/statistics_sample.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The draws of a sample in which a whole selection of numbers came out together: each matching
// record with its date and the draws of the sample skipped since the match before, and the list
// lines of the selection window and of its printout made of them.
// The window, FrmStats2, keeps each line's record number as item data of `LstResults` and hands
// report 2 the result itself (StatsPrintRequest::selection). bench/selection_frequency_bench
// measures the search against a bare pass of the draw reader.

// One matching record, with its whole content kept for the status box (both draws, whatever the
// draw sequence), so that a click on its line never reads the file again.
struct SelectionMatch {
    int record = 0;             // record number in the database
    qint32 day = NoDrawDay;     // the draw date as a day number
    int skip = 0;               // sample draws since the previous match (or since the sample's start)
    NumberMask numbers;         // the first draw (Keno: every drawn number)
    NumberMask extras;          // its bonus numbers or Powerball
    NumberMask numbers2;        // the second draw, when the record has one
    NumberMask extras2;
    bool secondDraw = false;
    int drawNumber() const { return record - HeaderRecordCount; }
};

struct SelectionResult {
    QList<int> selected;           // the selection as processed, ascending
    StatsSample sample;
    QList<SelectionMatch> matches;  // in record order
    int DrawsTaken = 0;
    int TotalCount() const { return int(matches.size()); }
};

// Called while the sample is read with the number of the last record read so far.
using SelectionProgress = std::function<void(int record)>;

// Reads the sample once and keeps every record in which a taken draw holds each selected number
// (Keno: among the drawn numbers; Lotto and Powerball: among the regular numbers or, when the
// extras count, the extras; each selected number counts once). A record enters at most once, on
// its first matching draw. Throws the RuntimeError of the draw reader.
SelectionResult ProcessSelection(const SampleReading& reading, const StatsSample& sample, const QList<int>& selected,
                                 const SelectionProgress& progress = {});

// The progress of a record: the whole number nearest to 100 x record / last (a half to even).
int SelectionPercent(int record, int lastRecord);

// One line of the result, as the list and the printout show it.
struct SelectionLine {
    int drawNumber = 0;
    QString date;  // in the date pattern, empty when the record's date is bad
    int skip = 0;
};
QList<SelectionLine> SelectionLines(const SelectionResult& result, const QString& datePattern);
// The list lines: " # draw<tab>date<tab>skip".
QStringList SelectionListLines(const SelectionResult& result, const QString& datePattern);

// The selection as two-digit numbers separated by blanks ("07 15 22").
QString SelectionNumbersText(const QList<int>& selected);

// A matching record's content for the main window's status box: the numbers as two-digit numbers
// separated by blanks, the extras in braces after two blanks, the second draw after four blanks.
QString SelectionRecordText(const SelectionMatch& match, int lotteryType);
