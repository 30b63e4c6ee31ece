#include "statistics/selection_frequency.h"

#include "core/database_file.h"
#include "core/formatting.h"

#include <algorithm>

namespace {

QString TwoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

QString NumbersText(const NumberMask& mask) {
    QStringList numbers;
    mask.forEach([&numbers](int n) { numbers << TwoDigits(n); });
    return numbers.join(QLatin1Char(' '));
}

}  // namespace

SelectionResult ProcessSelection(const SampleReading& reading, const StatsSample& sample, const QList<int>& selected,
                                 const SelectionProgress& progress) {
    SelectionResult result;
    result.sample = sample;
    result.selected = selected;
    std::sort(result.selected.begin(), result.selected.end());
    result.selected.erase(std::unique(result.selected.begin(), result.selected.end()), result.selected.end());
    NumberMask wanted;
    for (int n : result.selected)
        wanted.set(n);

    const int type = reading.lottery.LotteryType;
    const bool taken[2] = {DrawTaken(type, reading.drawSequence, 0), DrawTaken(type, reading.drawSequence, 1)};
    const bool extras = ExtrasCounted(type, reading.option);
    // A draw holds the selection when every selected number is among its numbers (or its extras,
    // when they count): a number found twice, as a regular number and as the Powerball, still
    // stands for one selected number only.
    const auto holds = [&](const DecodedDraw& draw) {
        const NumberMask drawn = extras ? (draw.numbers | draw.extras) : draw.numbers;
        return (drawn & wanted) == wanted;
    };

    // The record being read: its draws arrive one after the other, the first before the second.
    SelectionMatch current;
    bool matched = false;
    bool open = false;
    int previousDraw = sample.RangeFirstRecord - HeaderRecordCount - 1;
    const auto close = [&] {
        if (open && matched) {
            current.skip = current.drawNumber() - previousDraw - 1;
            previousDraw = current.drawNumber();
            result.matches.append(current);
        }
        open = false;
        matched = false;
    };

    DrawReader reader(reading.lottery);
    reader.read(reading.path, sample.RangeFirstRecord, sample.RangeLastRecord,
                [&](const DecodedDraw* draws, int count, int) {
                    for (int i = 0; i < count; ++i) {
                        const DecodedDraw& draw = draws[i];
                        const int index = draw.drawIndex & 1;
                        if (index == 0 || !open || current.record != draw.record) {
                            close();
                            current = SelectionMatch{};
                            current.record = draw.record;
                            current.day = draw.day;
                            open = true;
                        }
                        if (index == 0) {
                            current.numbers = draw.numbers;
                            current.extras = draw.extras;
                        } else {
                            current.numbers2 = draw.numbers;
                            current.extras2 = draw.extras;
                            current.secondDraw = true;
                        }
                        if (!taken[index])
                            continue;
                        ++result.DrawsTaken;
                        if (!matched && holds(draw))
                            matched = true;
                    }
                    if (progress && count > 0)
                        progress(draws[count - 1].record);
                });
    close();
    return result;
}

int SelectionPercent(int record, int lastRecord) {
    if (lastRecord <= 0)
        return 0;
    const qint64 numerator = qint64(100) * record;
    qint64 whole = numerator / lastRecord;
    const qint64 rest = numerator % lastRecord;
    if (rest * 2 > lastRecord || (rest * 2 == lastRecord && (whole & 1)))
        ++whole;
    return int(whole);
}

QList<SelectionLine> SelectionLines(const SelectionResult& result, const QString& datePattern) {
    QList<SelectionLine> lines;
    lines.reserve(result.matches.size());
    for (const SelectionMatch& match : result.matches) {
        const QString date =
            match.day == NoDrawDay ? QString() : FormatDate(QDate::fromJulianDay(match.day), datePattern);
        lines.append({match.drawNumber(), date, match.skip});
    }
    return lines;
}

QStringList SelectionListLines(const SelectionResult& result, const QString& datePattern) {
    QStringList lines;
    for (const SelectionLine& line : SelectionLines(result, datePattern))
        lines << QStringLiteral(" # %1\t%2\t%3").arg(line.drawNumber).arg(line.date).arg(line.skip);
    return lines;
}

QString SelectionNumbersText(const QList<int>& selected) {
    QStringList numbers;
    for (int n : selected)
        numbers << TwoDigits(n);
    return numbers.join(QLatin1Char(' '));
}

QString SelectionRecordText(const SelectionMatch& match, int lotteryType) {
    QString text = NumbersText(match.numbers);
    if (lotteryType == 1)
        return text;
    const bool withExtras = !match.extras.isEmpty();
    if (withExtras)
        text += QStringLiteral("  {") + NumbersText(match.extras) + QLatin1Char('}');
    if (match.secondDraw) {
        text += QStringLiteral("    ") + NumbersText(match.numbers2);
        if (withExtras)
            text += QStringLiteral("  {") + NumbersText(match.extras2) + QLatin1Char('}');
    }
    return text;
}
