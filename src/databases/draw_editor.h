#pragma once

#include "core/app_state.h"
#include "core/database_file.h"
#include "core/draw_reader.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class FileSystem;

// The rules of the draw editor, without its window: the lines of its list, the parts of a record,
// the checks of the number boxes and the record rewritten in place.

// How many numbers each part of a draw record holds (its length without blanks): Keno counts the
// whole content as its regular numbers; Lotto and Powerball count positions 1-9, 10-15, 16-24 and
// 25-30. They decide how many number boxes of each group are open.
struct DrawPartCounts {
    int reg1 = 0;
    int extra1 = 0;
    int reg2 = 0;
    int extra2 = 0;
};
DrawPartCounts CountDrawParts(const QByteArray& content, int lotteryType);

// The draws of the editor's list: every draw of the database read through the draw reader, in
// record order, the second draw of a day after its first (each knows its record). The lines are
// made from them only when they are shown (EditListLineOf), so a fill of a full database reads
// and decodes, and formats no more than a screenful. progress(recordsRead, recordsInAll) runs after
// each chunk of records. Throws RuntimeError when the file cannot be read. bench/draw_editor_bench
// measures the fill.
void ReadEditListDraws(FileSystem& files, const LotteryHeader& lottery, const QString& path,
                       std::vector<DecodedDraw>& draws, const std::function<void(int, int)>& progress = {});

// One line of the editor's list: a draw's date (DatePattern; "??" when its code is bad) and its
// numbers ("01 02 03 {04}"); a second draw of the day has no date. Extras are shown for the first
// draw when the record holds some, and for the second only when the first draw has some.
struct EditListLine {
    QString date;
    QString numbers;
    int record = 0;
    bool secondDraw = false;
};
EditListLine EditListLineOf(const std::vector<DecodedDraw>& draws, std::size_t row, int lotteryType,
                            const QString& datePattern);

// Why a group of number boxes was refused, and the box (0-based) that gets the focus:
// 10056 an empty box, 10023 a value out of its range (lowest, highest), 10057 a repeated number.
struct BoxRefusal {
    int message = 0;
    int box = 0;
    int lowest = 0;
    int highest = 0;
};

// The regular numbers of a draw from the texts of its open boxes: each a number from 1 to highest,
// none twice. On success `numbers` holds them in ascending order. A repeated number puts the
// focus on the highest-numbered box that holds it.
std::optional<BoxRefusal> CheckRegularBoxes(const QStringList& boxes, int highest, QList<int>& numbers);

// The extra numbers of a draw from the texts of its open boxes. Powerball (lotteryType 3): the first
// box alone, from powerballLowest to powerballHighest, and it may repeat a regular number. Lotto:
// each from 1 to highest, repeating neither another extra nor a regular number of the same draw
// (`regular`). On success `numbers` holds them in ascending order.
std::optional<BoxRefusal> CheckExtraBoxes(const QStringList& boxes, const QList<int>& regular, int lotteryType,
                                          int highest, int powerballLowest, int powerballHighest,
                                          QList<int>& numbers);

// The packed group of some numbers (ascending), as the record stores it.
PackedText PackedGroup(const QList<int>& numbers);

// Rewrites draw record `record` of the database in place: its content and date code. Throws
// RuntimeError 9 when the record is no draw record of the file, or the error of the failed write
// (the caller holds the standby copy).
void RewriteDrawRecord(FileSystem& files, const QString& path, int record, const QByteArray& content,
                       const PackedText& drawDate);
