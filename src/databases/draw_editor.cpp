#include "databases/draw_editor.h"

#include "core/draw_reader.h"
#include "core/formatting.h"
#include "core/number_codes.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"

#include <algorithm>

namespace {

int PartLength(const QByteArray& content, int from, int length) {
    const QByteArray part = content.mid(from, length);
    return int(part.size() - part.count(' '));
}

QString TwoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

QString NumbersText(const NumberMask& mask) {
    QStringList numbers;
    mask.forEach([&](int n) { numbers << TwoDigits(n); });
    return numbers.join(QLatin1Char(' '));
}

// The value of a box: 1 or 2 digits; -1 for an empty box, -2 for anything else.
int BoxValue(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return -1;
    if (trimmed.size() > 2)
        return -2;
    for (const QChar c : trimmed)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -2;
    return trimmed.toInt();
}

// The highest-numbered box (from `first` on) whose value is `value`.
int LastBoxHolding(const QStringList& boxes, int value, int first = 0) {
    for (int i = boxes.size() - 1; i >= first; --i)
        if (BoxValue(boxes.at(i)) == value)
            return i;
    return first;
}

// Tests each box for a value in range, then the whole list for a repeat; `taken` are numbers the
// boxes may not repeat.
std::optional<BoxRefusal> CheckBoxes(const QStringList& boxes, int lowest, int highest, const QList<int>& taken,
                                     QList<int>& numbers) {
    numbers.clear();
    for (int i = 0; i < boxes.size(); ++i) {
        const int value = BoxValue(boxes.at(i));
        if (value == -1)
            return BoxRefusal{10056, i, 0, 0};
        if (value < lowest || value > highest)
            return BoxRefusal{10023, i, lowest, highest};
        numbers << value;
    }
    QList<int> all = taken + numbers;
    std::sort(all.begin(), all.end());
    for (int i = 1; i < all.size(); ++i)
        if (all.at(i) == all.at(i - 1))
            return BoxRefusal{10057, LastBoxHolding(boxes, all.at(i)), 0, 0};
    std::sort(numbers.begin(), numbers.end());
    return std::nullopt;
}

}  // namespace

DrawPartCounts CountDrawParts(const QByteArray& content, int lotteryType) {
    if (lotteryType == 1)
        return DrawPartCounts{PartLength(content, 0, DatabaseRecord::ContentLength), 0, 0, 0};
    return DrawPartCounts{PartLength(content, 0, 9), PartLength(content, 9, 6), PartLength(content, 15, 9),
                          PartLength(content, 24, 6)};
}

void ReadEditListDraws(FileSystem& files, const LotteryHeader& lottery, const QString& path,
                       std::vector<DecodedDraw>& draws, const std::function<void(int, int)>& progress) {
    // The list shows every number as stored, also one beyond a highest number that was lowered
    // after the draw was written: it is read with the whole range of the two-digit numbers.
    LotteryHeader asStored = lottery;
    asStored.HighestNumber = 99;
    if (asStored.LotteryType != 1 && asStored.LotteryType != 2) {
        asStored.PowerballLowest = 1;
        asStored.PowerballHighest = 99;
    }
    DrawReader reader(files, asStored);
    const int records = std::max(0, lottery.LastRecord - HeaderRecordCount);
    // Room for a second draw in every record but Keno's, so the vector grows once.
    draws.reserve(draws.size() + std::size_t(records) * (lottery.LotteryType == 1 ? 1 : 2));
    reader.read(path, FirstDrawRecord, lottery.LastRecord, [&](const DecodedDraw* chunk, int count, int recordsLeft) {
        draws.insert(draws.end(), chunk, chunk + count);
        if (progress)
            progress(records - recordsLeft, records);
    });
}

EditListLine EditListLineOf(const std::vector<DecodedDraw>& draws, std::size_t row, int lotteryType,
                            const QString& datePattern) {
    EditListLine line;
    if (row >= draws.size())
        return line;
    const DecodedDraw& draw = draws[row];
    line.record = draw.record;
    line.secondDraw = draw.drawIndex == 1;
    line.numbers = NumbersText(draw.numbers);
    // The first draw of the record stands just before its second.
    const DecodedDraw& first = line.secondDraw && row > 0 ? draws[row - 1] : draw;
    if (!line.secondDraw)
        line.date = draw.hasDate() ? FormatDate(draw.date(), datePattern) : QStringLiteral("??");
    if (lotteryType != 1 && !first.extras.isEmpty())
        line.numbers += QStringLiteral(" {") + NumbersText(draw.extras) + QLatin1Char('}');
    return line;
}

std::optional<BoxRefusal> CheckRegularBoxes(const QStringList& boxes, int highest, QList<int>& numbers) {
    return CheckBoxes(boxes, 1, highest, {}, numbers);
}

std::optional<BoxRefusal> CheckExtraBoxes(const QStringList& boxes, const QList<int>& regular, int lotteryType,
                                          int highest, int powerballLowest, int powerballHighest,
                                          QList<int>& numbers) {
    if (lotteryType == 3)
        return CheckBoxes(boxes.mid(0, 1), powerballLowest, powerballHighest, {}, numbers);
    return CheckBoxes(boxes, 1, highest, regular, numbers);
}

PackedText PackedGroup(const QList<int>& numbers) {
    QString digits;
    for (const int n : numbers)
        digits += TwoDigits(n);
    return PackNumbers(digits);
}

void RewriteDrawRecord(FileSystem& files, const QString& path, int record, const QByteArray& content,
                       const PackedText& drawDate) {
    DatabaseFile file(files, path);
    file.openReadWrite();
    if (record < FirstDrawRecord || record > file.recordCount())
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    DatabaseRecord changed = file.readRecord(record);
    changed.Content = content;
    changed.DrawDate = drawDate;
    file.writeRecord(record, changed);
    file.close();
}
