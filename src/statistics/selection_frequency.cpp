/*
 * Finds the records of a sample in which one taken draw holds the whole selection, and turns them
 * into text. ProcessSelection reads the sample once in chunks; the last record entered and the
 * last matching draw number live outside the chunk callback, so duplicates and skips come out
 * right across chunk borders. SelectionLines reduces the matches to draw number, date and skip,
 * and SelectionListLines only formats those lines. SelectionRecordText works from the masks stored
 * in a match and needs no file.
 */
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

// Both draws are never pooled: one taken draw must hold the whole selection by itself. With an
// empty selection the mask test passes for every taken draw, so each record that has one is
// entered.
SelectionResult ProcessSelection(const SampleReading& reading, const StatsSample& sample, const QList<int>& selected,
                                 const SelectionProgress& progress) {
    SelectionResult result;
    result.sample = sample;
    result.selected = selected;
    // std::unique drops only neighbouring duplicates, so the sort must come first: {22, 7, 22}
    // becomes {7, 22}.
    std::sort(result.selected.begin(), result.selected.end());
    result.selected.erase(std::unique(result.selected.begin(), result.selected.end()), result.selected.end());
    NumberMask wanted;
    for (int n : result.selected)
        wanted.set(n);

    const int type = reading.lottery.LotteryType;
    const bool taken[2] = {DrawTaken(type, reading.drawSequence, 0), DrawTaken(type, reading.drawSequence, 1)};
    // With the extras counted a selected number may be found among the regular numbers or the
    // extras, and it counts once: a Powerball equal to one of the regular numbers never stands in
    // for a selected number the draw lacks. Without them the extras are never looked at.
    const NumberMask extrasUsed = ExtrasCounted(type, reading.option) ? NumberMask{~0ull, ~0ull} : NumberMask{};

    int lastEntered = 0;
    // Starts one draw number before the sample, so that the first match counts its skip from the
    // sample's start: with first draw number 11 and a match at 14, 14 - 10 - 1 gives 3.
    int previousDraw = sample.RangeFirstRecord - HeaderRecordCount - 1;
    DrawReader reader(*reading.files, reading.lottery);
    // A chunk holds whole records, so both draws of a matching record are at hand in it.
    reader.read(reading.path, sample.RangeFirstRecord, sample.RangeLastRecord,
                [&](const DecodedDraw* draws, int count, int) {
                    int drawsTaken = 0;
                    for (int i = 0; i < count; ++i) {
                        const DecodedDraw& draw = draws[i];
                        const int index = draw.drawIndex & 1;
                        if (!taken[index])
                            continue;
                        // Counted before the match test, so DrawsTaken includes draws that miss
                        // the selection, and a record with both draws taken adds two.
                        ++drawsTaken;
                        if (((draw.numbers | (draw.extras & extrasUsed)) & wanted) != wanted)
                            continue;
                        // Comparing with the latest entry is enough because the two draws of a
                        // record follow each other.
                        if (draw.record == lastEntered)  // its first draw matched already
                            continue;
                        lastEntered = draw.record;
                        const DecodedDraw* first = &draw;
                        const DecodedDraw* second = nullptr;
                        if (index == 1) {
                            second = &draw;
                            // The other draw is fetched even if the draw sequence leaves it out,
                            // because a match keeps the record's whole content. The tests on the
                            // index and the record number keep the lookup inside the chunk and the
                            // record.
                            first = i > 0 && draws[i - 1].record == draw.record ? &draws[i - 1] : nullptr;
                        } else if (i + 1 < count && draws[i + 1].record == draw.record) {
                            second = &draws[i + 1];
                        }
                        SelectionMatch match;
                        match.record = draw.record;
                        match.day = draw.day;
                        if (first) {
                            match.numbers = first->numbers;
                            match.extras = first->extras;
                        }
                        if (second) {
                            match.numbers2 = second->numbers;
                            match.extras2 = second->extras;
                            match.secondDraw = true;
                        }
                        // Measured in draw numbers, one per record, not in draws taken: matches at
                        // 14 and 18 give a skip of 3.
                        match.skip = match.drawNumber() - previousDraw - 1;
                        previousDraw = match.drawNumber();
                        result.matches.append(match);
                    }
                    result.DrawsTaken += drawsTaken;
                    if (progress && count > 0)
                        progress(draws[count - 1].record);
                });
    return result;
}

int SelectionPercent(int record, int lastRecord) {
    if (lastRecord <= 0)
        return 0;
    // Whole-number arithmetic makes the half exact, and 64 bits hold 100 x record. Record 1 of 8
    // is 12.5 and stays at the even 12; record 3 of 8 is 37.5 and goes up to 38.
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
    // For this type the text ends after the first draw's numbers; extras and a second draw are not
    // written.
    if (lotteryType == 1)
        return text;
    // The first draw's extras decide the braces for both draws.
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
