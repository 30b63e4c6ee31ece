#pragma once

#include "core/app_state.h"
#include "core/prize_grid.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// What the results window shows of the last check (app.checks): the grid of wins by prize level,
// the summary pane and the lines of its five display types, with what a click on a line counts.
// A one-time tickets check has five ticket columns (BetPoolFilePath empty), a bet pool check one
// column per player of the current pool.
// The window's list is a model whose line texts are made only when shown; bench/results_view_bench
// measures the fill of type V over a full database and a click on one of its dates.

// The prize levels of the loaded lottery for tickets of numbersToPlay numbers (Keno), counts 0.
PrizeGrid MarkPrizeLevels(const LotteryHeader& lottery, int numbersToPlay);

// The counts of the whole check: each level the sum over every column (tickets 1 to 5, or players
// 1 to PlayerCount).
void TotalByTicket(PrizeGrid& grid, const CheckResult& result);
void TotalByPlayer(PrizeGrid& grid, const CheckResult& result);

// The counts of one draw (database record): every win entry of every column on that record counts
// once at its level (both draws of a two-draw day that the check took into account).
void CountSelection(PrizeGrid& grid, const CheckResult& result, int record);
// The counts of one column (ticket or player): each of its win entries once at its level.
void CountColumnSelection(PrizeGrid& grid, const CheckResult& result, int column);

// The long date of the interface language.
QString LongDateText(const AppState& app, const QDate& date);

// One line of the summary pane.
struct ResultSummaryLine {
    int label = 0;           // text number
    QString value;
    quint32 valueColour = 0x800000;
    int extraTop = 0;        // twips above the line
};
// The summary of a one-time tickets check (ShowSingleSummary) or of a bet pool check
// (ShowPoolSummary). The dates of the range's first and last records are read from the database;
// a date that cannot be read is left empty.
QList<ResultSummaryLine> ShowSingleSummary(const AppState& app);
QList<ResultSummaryLine> ShowPoolSummary(const AppState& app);

// The caption of the results window: text 2051, the lottery's name and, for a lottery with two
// draws a day, the draw sequence.
QString ResultsCaption(const AppState& app);
// The draw-sequence text of the setting (2002, 2003, 2004), empty for any other value.
QString DrawSequenceText(const AppState& app);

enum class DisplayType : int { I = 1, II = 2, III = 3, IV = 4, V = 5 };

// The lines of a display type. A line knows the draw (record) or the column it stands for; the
// texts of type V (up to every record of the database) are made only when a line is shown.
class ResultList {
public:
    DisplayType type = DisplayType::I;
    int size() const { return type == DisplayType::V ? int(days_.size()) : int(records_.size()); }
    // The record of a line (types I, III, V), 0 for the others.
    int record(int line) const {
        return type == DisplayType::V ? firstRecord_ + line : records_[std::size_t(line)];
    }
    // The column (ticket or player) of a line (types II, III, IV), 0 for the others.
    int column(int line) const { return type == DisplayType::V ? 0 : columns_[std::size_t(line)]; }
    QString text(int line) const;

    void add(int record, int column, QString text);
    // Type V: the lines are the records from firstRecord on, one day number each.
    void startDays(int firstRecord, int lines);
    void addDay(std::int32_t day) { days_.push_back(day); }
    void setLanguage(int languageIndex) { languageIndex_ = languageIndex; }

private:
    std::vector<int> records_;
    std::vector<int> columns_;
    std::vector<std::int32_t> days_;  // type V
    QStringList texts_;               // the other types
    int languageIndex_ = 0;
    int firstRecord_ = 0;             // type V
};

// The lines of a display type (types II to IV list the players of a bet pool check). Type V reads
// the dates of the range from the database; throws RuntimeError when it cannot be read.
ResultList FillResultList(const AppState& app, DisplayType type);

// A click on a line: the draw it chooses (CheckedDrawRecord, 0 for a player's line), the grid
// recounted for the line's draw or column, and the text for the status box (22055 with the date,
// 22056 with the player's name).
struct LineSelection {
    int CheckedDrawRecord = 0;
    QString tip;
};
LineSelection SelectResultLine(const AppState& app, const ResultList& list, int line, PrizeGrid& grid);
