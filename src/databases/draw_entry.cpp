/*
 * Builds a draw from single numbers and appends it to the database file. Each accepted or undone
 * number changes one of four sorted lists, after which workOut derives from the list sizes which
 * list fills next and whether the draw is complete. The finished lists are packed into the record
 * content that AppendDrawRecord writes, and PastedNumbers splits clipboard text into numbers to
 * enter.
 */
#include "databases/draw_entry.h"

#include "core/number_codes.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"

namespace {

QString TwoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

DrawEntry::DrawEntry(const LotteryHeader& lottery) { setLottery(lottery); }

void DrawEntry::setLottery(const LotteryHeader& lottery) {
    lotteryType_ = lottery.LotteryType;
    ballsDrawn_ = lottery.BallsDrawn;
    highest_ = lottery.HighestNumber;
    extraBalls_ = lottery.ExtraBallCount;
    powerballLowest_ = lottery.PowerballLowest;
    powerballHighest_ = lottery.PowerballHighest;
    drawsPerDay_ = lottery.DrawsPerDay;
    // Must come last: workOut, called by reset, measures the lists against the counts just set.
    reset();
}

int DrawEntry::target(List which) const {
    if (lotteryType_ == 1)
        return which == Reg1 ? ballsDrawn_ : 0;
    if ((which == Reg2 || which == Extra2) && drawsPerDay_ != 2)
        return 0;
    return which == Reg1 || which == Reg2 ? ballsDrawn_ : extraBalls_;
}

std::optional<DrawEntry::Refusal> DrawEntry::enter(int number) {
    const List into = lotteryType_ == 1 ? Reg1 : List(fillStep_);
    const bool powerball = lotteryType_ == 3 && (into == Extra1 || into == Extra2);
    const int lowest = powerball ? powerballLowest_ : 1;
    const int highest = powerball ? powerballHighest_ : highest_;
    if (number < lowest || number > highest)
        return Refusal{10137, lowest, highest};
    const QString text = TwoDigits(number);
    if (!powerball) {
        // Lists are numbered from 1 but stored from 0: for Extra2 (4), index 3 is its own list and
        // index 2 is Reg2, the regular numbers of the same draw.
        bool repeated = lists_[into - 1].contains(text);
        // A bonus ball may not be a regular number of its own draw.
        if (into == Extra1 || into == Extra2)
            repeated = repeated || lists_[into - 2].contains(text);
        if (repeated)
            return Refusal{10057, 0, 0};
    }
    QStringList& list = lists_[into - 1];
    list.append(text);
    // The leading zero makes text order equal number order: "09" sorts before "10".
    list.sort();
    lastEntry_ = QString::number(into) + text;
    workOut();
    return std::nullopt;
}

void DrawEntry::undo() {
    if (lastEntry_.size() != 3)
        return;
    const int which = lastEntry_.at(0).digitValue();
    if (which < 1 || which > 4)
        return;
    // Removal is by value, since sorting may have moved the number: "312" takes "12" out of Reg2.
    // If it is already gone, nothing changes.
    lists_[which - 1].removeOne(lastEntry_.mid(1));
    workOut();
}

void DrawEntry::reset() {
    for (QStringList& list : lists_)
        list.clear();
    // Set before workOut, which leaves the step alone when no list differs from its target.
    fillStep_ = 1;
    workOut();
}

void DrawEntry::workOut() {
    if (lotteryType_ == 1) {
        fillStep_ = 1;
        ready_ = lists_[0].size() == ballsDrawn_;
        return;
    }
    // The first list that does not hold its target takes the next number; when none differs,
    // the draw is complete and FillStep stays at the list that took the last number.
    ready_ = true;
    // A target of 0 matches an empty list and is passed over: with 6 balls, no extras and two
    // draws a day, the sixth number moves the step from 1 to 3. After an undo the same scan leads
    // back to the list that lost a number.
    for (int which = Reg1; which <= Extra2; ++which) {
        if (lists_[which - 1].size() != target(List(which))) {
            fillStep_ = which;
            ready_ = false;
            return;
        }
    }
}

DrawGroups DrawEntry::groups() const {
    const auto packed = [](const QStringList& list) { return PackNumbers(list.join(QString())); };
    return DrawGroups{packed(lists_[0]), packed(lists_[1]), packed(lists_[2]), packed(lists_[3])};
}

QByteArray DrawEntry::content() const { return JoinDrawGroups(groups(), lotteryType_); }

int NumbersPerDrawDay(const LotteryHeader& lottery) {
    if (lottery.LotteryType == 1)
        return lottery.BallsDrawn;
    // Six regular and one extra ball with two draws a day give (6 + 1) * 2 = 14.
    return (lottery.BallsDrawn + lottery.ExtraBallCount) * (lottery.DrawsPerDay == 2 ? 2 : 1);
}

QStringList PastedNumbers(const QString& text, int most) {
    QStringList numbers;
    if (text.size() < 5 || text.size() > MaxPastedTextLength)
        return numbers;
    for (int i = 0; i < text.size() && numbers.size() < most; ++i) {
        if (!IsAsciiDigit(text.at(i)))
            continue;
        if (i + 1 < text.size() && IsAsciiDigit(text.at(i + 1))) {
            numbers << text.mid(i, 2);
            // Skips the second digit of the pair, so "1234567" gives "12", "34", "56", "07" and no
            // overlapping "23".
            ++i;
        } else {
            numbers << QLatin1Char('0') + text.at(i);
        }
    }
    return numbers;
}

void AppendDrawRecord(FileSystem& files, const QString& path, const QByteArray& content, const PackedText& drawDate) {
    DatabaseFile file(files, path);
    file.openReadWrite();
    // Counted from the open file rather than taken from a header, so the new record lands directly
    // behind the last one.
    const int records = file.recordCount();
    if (records >= MaxDatabaseRecords)
        throw RuntimeError(RuntimeError::Overflow);
    DatabaseRecord record;
    record.Content = content;
    record.DrawDate = drawDate;
    file.writeRecord(records + 1, record);
    file.close();
}
