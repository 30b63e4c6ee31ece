#pragma once

#include "core/app_state.h"
#include "core/database_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class FileSystem;

// The draw the entry window builds, number by number, before it is appended to the database.
//
// Four lists hold the accepted numbers as two-digit texts ("01" to "99"), always sorted:
// Reg1 the regular numbers of the first draw (Keno: every drawn number), Extra1 its extra
// numbers, Reg2 and Extra2 those of the second draw of the day. They fill in that order; a list
// whose target is 0 (no extra balls) is passed over, the second draw's lists take part only with
// two draws a day, and Keno uses Reg1 alone.
//
// The rules of a number, by lottery type and the list it goes to (the range first):
// - a regular number lies between 1 and HighestNumber and is not yet in its list;
// - a Lotto bonus ball lies between 1 and HighestNumber and is neither in its own list nor a
//   regular number of its draw;
// - a Powerball lies between PowerballLowest and PowerballHighest and may repeat anything;
// - the second draw of a day may repeat the first.
class DrawEntry {
public:
    enum List { Reg1 = 1, Extra1 = 2, Reg2 = 3, Extra2 = 4 };

    // Why a number was refused: 10137 out of range (with the range), or 10057 repeated.
    struct Refusal {
        int message = 0;
        int lowest = 0;
        int highest = 0;
    };

    // An empty entry for the lottery of the header (its type and counts).
    explicit DrawEntry(const LotteryHeader& lottery = LotteryHeader());

    // Takes the lottery's type and counts and empties the entry.
    void setLottery(const LotteryHeader& lottery);

    // Enters a number into the list of FillStep: nothing when accepted, else why not (the lists
    // then as they were).
    std::optional<Refusal> enter(int number);
    // Takes back the last number accepted (LastEntry), once: a second call finds nothing.
    void undo();
    // Empties every list; FillStep back to 1. LastEntry is kept (an undo then finds nothing).
    void reset();

    // The list the next number goes to (1 to 4).
    int FillStep() const { return fillStep_; }
    // The list digit and the two-digit number of the last number accepted ("312"), or empty.
    const QString& LastEntry() const { return lastEntry_; }
    // Every list that takes part holds exactly its target.
    bool ReadyToAdd() const { return ready_; }

    const QStringList& list(List which) const { return lists_[which - 1]; }
    // The numbers a list must hold, 0 for a list that takes no part.
    int target(List which) const;

    // The packed groups of the draw (Draw1Numbers, Draw1Extras, Draw2Numbers, Draw2Extras).
    DrawGroups groups() const;
    // The 30 characters of the record's content, laid out for the lottery type.
    QByteArray content() const;

private:
    void workOut();

    int lotteryType_ = 2;
    int ballsDrawn_ = 0;
    int highest_ = 0;
    int extraBalls_ = 0;
    int powerballLowest_ = 0;
    int powerballHighest_ = 0;
    int drawsPerDay_ = 1;
    QStringList lists_[4];
    int fillStep_ = 1;
    QString lastEntry_;
    bool ready_ = false;
};

// The most numbers one draw day of the lottery holds: Keno its drawn numbers; Lotto and
// Powerball the regular and extra numbers of each of its draws.
int NumbersPerDrawDay(const LotteryHeader& lottery);

// Clipboard text longer than this is no draw and is not pasted at all.
inline constexpr int MaxPastedTextLength = 4096;

// The numbers a pasted text enters, as two-digit texts, in order: two digits in a row make one
// number ("12"), a digit standing alone is read with a leading zero ("5" gives "05"), three
// digits give a number and a lone digit ("123" gives "12", "03"), anything else separates.
// Nothing for a text of fewer than 5 characters or of more than MaxPastedTextLength; at most
// `most` numbers.
QStringList PastedNumbers(const QString& text, int most);

// Appends a draw record (content and date code) at the end of the database file: behind the last
// whole record the file holds at this moment (a record cut short at the end is overwritten).
// Throws RuntimeError 6 when the file already holds the most records a database may hold, or the
// error of the failed write (the caller holds the standby copy).
void AppendDrawRecord(FileSystem& files, const QString& path, const QByteArray& content, const PackedText& drawDate);
