/*
 * Prints the current pool as a header of facts in four columns, then one entry per player. Names
 * and totals come from app.pool, the paths, file size and player count from app.files, so the pool
 * must be loaded first. The content functions build their lines, let PrintColumns measure them and
 * only then print, because the columns are placed by the width of their texts. The font size is
 * state kept on the surface: code that changes it sets it back to 10. The progress callback can
 * end the content after a player, and that false goes up through PrintCurrentPool.
 */
#include "pools/pool_print.h"

#include "core/formatting.h"
#include "core/number_codes.h"
#include "core/print_columns.h"
#include "core/print_frame.h"
#include "core/texts.h"
#include "platform/clock.h"
#include "platform/print_surface.h"
#include "platform/runtime_error.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

constexpr int kLabelLeft = 720;
constexpr int kValueLeft = 3220;
constexpr int kLabelRight = 6500;
constexpr int kValueRight = 9000;
constexpr int kSetX = 4220;
constexpr int kWheelWagerX = 3620;

// One row of the facts block: two labels, each with its value.
PrintLine FactsRow(const AppState& app, int leftLabel, const PrintCell& leftValue, int rightLabel,
                   const PrintCell& rightValue) {
    // The cells are copied so that their column can be set here: the values go to columns 1 and 3
    // whatever number the caller gave, beside the labels in 0 and 2.
    PrintCell left = leftValue;
    left.column = 1;
    PrintCell right = rightValue;
    right.column = 3;
    return {TextCell(0, LoadText(app, leftLabel)), left, TextCell(2, LoadText(app, rightLabel)), right};
}

// The facts block, its columns placed by measure.
void PrintFacts(PrintSurface& s, const QList<PrintLine>& rows) {
    PrintColumns({kLabelLeft, kValueLeft, kLabelRight, kValueRight}).printBlock(s, rows);
}

QString LongDate(const AppState& app, const QDate& date) {
    return FormatPackedDate(DateCode(date), QString::number(app.settings.LanguageIndex));
}

// The pool file's name without its extension.
QString PoolName(const QString& path) {
    const QString file = QFileInfo(path).fileName();
    // Takes off the last four characters, a dot and a three-letter extension: "Club.bpl" gives
    // "Club".
    return file.left(file.size() - 4);
}

// The date of the file's last change, in the long form of the language.
QString LastChange(const AppState& app, const QString& path) {
    const QFileInfo info(path);
    // A missing file has no valid change time, so it ends the printout with an error before a date
    // is made from it.
    if (!info.exists())
        throw RuntimeError(RuntimeError::FileNotFound);
    return LongDate(app, info.lastModified().date());
}

QString FileSizeText(const AppState& app) {
    return FormatNumber(double(app.files.PoolFileSize), QStringLiteral("###,###,###")) + LoadText(app, 30052);
}

// A number as plain text: no grouping, no trailing zeros ("12.5", "3").
QString PlainNumber(double value) {
    // Four decimals guarantee a point in the text, and the zeros are cut no further than that
    // point: 12.5 goes from "12.5000" to "12.5", and 100 from "100.0000" through "100." to "100",
    // its own zeros kept.
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The rule, the title of the content and its legend, after the facts.
void ContentTitle(AppState& app, PrintSurface& s, int legend) {
    PrintRule(s, kLabelLeft, 120);
    NewLine(s);
    NewLine(s);
    // Just the title is in 12 point; the legend and the content after it rely on the return to 10.
    s.setFontSize(12);
    PrintWrapped(s, kLabelLeft, LoadText(app, 1604), true);
    s.setFontSize(10);
    PrintWrapped(s, kLabelLeft, LoadText(app, legend));
    NewLine(s);
    NewLine(s);
}

QString StatusMark(int status, int blanks) {
    // Status 0 is marked (-) and any other value (+). The blanks set the gap to the text that
    // follows: 2 before a player's name, 3 before a set's numbers.
    return (status == 0 ? QStringLiteral("(-)") : QStringLiteral("(+)")) + QString(blanks, QLatin1Char(' '));
}

}  // namespace

QString GetStyle(const AppState& app, int poolLotteryType) {
    switch (poolLotteryType) {
    case 1: return LoadText(app, 752);
    case 2: return LoadText(app, 753);
    case 3: return LoadText(app, 757);
    default: return QString();
    }
}

QString PoolMoneyText(const AppState& app, double amount) {
    static const QString patterns[] = {QStringLiteral("###,###,###"), QStringLiteral("###,###,##0.0"),
                                       QStringLiteral("###,###,##0.00"), QStringLiteral("###,###,##0.000")};
    // The setting is an index into the four patterns, so it is held to 0-3: a value of 5 prints
    // three decimals, -1 prints none.
    const int places = qBound(0, app.settings.DecimalPlaces, 3);
    return FormatNumber(amount, patterns[places]);
}

void PrintBetPoolHeader(AppState& app, PrintSurface& s) {
    const CurrentPool& pool = app.pool;
    const QString path = app.files.BetPoolFilePath;
    // Only type 3 has a second range of numbers to show; other types get text 1113 in its place.
    const QString powerball = pool.PoolLotteryType == 3 ? QString::number(pool.PoolPowerballLowest) + LoadText(app, 2152) +
                                                              QString::number(pool.PoolPowerballHighest)
                                                        : LoadText(app, 1113);
    // A total of 0 prints as text 751, other totals without grouping, unlike the wheel pool's
    // header, which uses the money pattern.
    const QString wager = pool.ActiveWagerTotal == 0 ? LoadText(app, 751) : PlainNumber(pool.ActiveWagerTotal);
    PrintFacts(
        s, {FactsRow(app, 1801, NameCell(1, PoolName(path), true), 761, TextCell(3, GetStyle(app, pool.PoolLotteryType))),
            FactsRow(app, 1553,
                     TextCell(1, QString::number(pool.PoolNumbersPerPlay) + LoadText(app, 754) +
                                     QString::number(pool.PoolHighestNumber)),
                     1558, NameCell(3, pool.PoolAdministrator)),
            FactsRow(app, 1556, TextCell(1, QString::number(pool.ActivePlayerCount)), 1561,
                     TextCell(3, QString::number(pool.InactivePlayerCount))),
            FactsRow(app, 1557, TextCell(1, QString::number(pool.ActiveSetCount)), 1564,
                     TextCell(3, QString::number(pool.InactiveSetCount))),
            FactsRow(app, 1555, TextCell(1, powerball), 1803, TextCell(3, wager)),
            FactsRow(app, 1559, TextCell(1, pool.PoolCreationDate), 1802, TextCell(3, LastChange(app, path))),
            FactsRow(app, 1560, TextCell(1, FileSizeText(app)), 2115,
                     TextCell(3, LongDate(app, app.services.clock->today()), true))});
    ContentTitle(app, s, 1804);
}

bool PrintBetPoolContent(AppState& app, PrintSurface& s, const PoolPrintProgress& progress) {
    const CurrentPool& pool = app.pool;
    const int n = pool.PoolNumbersPerPlay;
    // The smaller of the two counts bounds both loops, so a PlayerCount above the number of names
    // loaded prints no nameless players.
    const int players = std::min<int>(app.files.PlayerCount, int(pool.PlayerNames.size()));
    // Each player's line, then his sets from the set column on, the first beside his line; the
    // set column stands after the longest player's line, which is cut when the sets need the room.
    QList<PrintCell> playerLines;
    QList<QStringList> setLines;
    QList<PrintLine> measured;
    // The first pass prints nothing. It adds one entry per player to playerLines and to setLines,
    // so that index p - 1 is the same player in both when the second pass prints them.
    for (int p = 1; p <= players; ++p) {
        playerLines.append(
            NameCell(0, StatusMark(pool.PlayerStatus.value(p - 1), 2) + pool.PlayerNames.value(p - 1), true));
        QStringList lines;
        // A stored count above MaxSets is cut to it, since the set arrays are indexed up to this
        // count.
        const int sets = std::min(pool.PlayerSetCount.value(p - 1), int(CurrentPool::MaxSets));
        for (int set = 1; set <= sets; ++set) {
            const QByteArray numbers = pool.SetNumbers.value(p - 1)[std::size_t(set - 1)];
            QString line = StatusMark(pool.SetStatus.value(p - 1)[std::size_t(set - 1)], 3);
            // The first byte is skipped and the next n are the set's numbers: with n = 5, bytes 1
            // to 5. For type 3 the last byte is printed apart, in brackets.
            line += UnpackNumbers(numbers.mid(1, n), QString());
            if (pool.PoolLotteryType == 3)
                line += QStringLiteral("    (") + UnpackNumbers(numbers.right(1), QString()) + QLatin1Char(')');
            line += QStringLiteral("   (") + PoolMoneyText(app, pool.PlayerWagers.value(p - 1)[std::size_t(set - 1)]) +
                    QLatin1Char(')');
            lines << line;
            // Each set is measured together with the player's line, as the two can share a row at
            // the top of any page.
            measured.append({playerLines.last(), TextCell(1, line)});
        }
        // A player without sets adds his line alone, so that its width still counts.
        if (lines.isEmpty())
            measured.append({playerLines.last()});
        setLines << lines;
    }
    PrintColumns columns({kLabelLeft, kSetX});
    columns.layout(s, measured);

    for (int p = 1; p <= players; ++p) {
        const PrintCell& playerLine = playerLines[p - 1];
        NextPrintLine(app, s, kLabelLeft);
        const QStringList& sets = setLines[p - 1];
        // A player without a set has his line to himself.
        if (sets.isEmpty())
            columns.print(s, {playerLine});
        for (int set = 0; set < sets.size(); ++set) {
            // The first set stays on the line begun for the player, so a new line is asked for
            // from the second set on. If the page breaks before the third of three sets, the rows
            // are: player and set 1, set 2 alone, player and set 3.
            const bool pageBroken = set > 0 && NextPrintLine(app, s, kSetX);
            // The player's line beside his first set, and again at the top of a new page.
            if (set == 0 || pageBroken)
                columns.print(s, {playerLine, TextCell(1, sets[set])});
            else
                columns.print(s, {TextCell(1, sets[set])});
        }
        NextPrintLine(app, s, kLabelLeft);
        // An empty line in 8-point type between two players.
        s.setFontSize(8);
        NewLine(s);
        s.setFontSize(10);
        // Asked after the player's last set, so a stop leaves no player half printed, but it does
        // leave out the closing text. An empty callback is skipped, as calling it would throw.
        if (progress && !progress(p, players))
            return false;
    }
    NewLine(s);
    NextPrintLine(app, s, kLabelLeft);
    PrintWrapped(s, kLabelLeft, LoadText(app, 1805));
    return true;
}

void PrintWheelPoolHeader(AppState& app, PrintSurface& s) {
    const CurrentPool& pool = app.pool;
    const QString path = app.files.WheelPoolFilePath;
    const QString wager = pool.ActiveWagerTotal == 0 ? LoadText(app, 751) : PoolMoneyText(app, pool.ActiveWagerTotal);
    PrintFacts(s, {FactsRow(app, 1801, NameCell(1, PoolName(path), true), 1803, TextCell(3, wager)),
                   FactsRow(app, 1556, TextCell(1, QString::number(pool.ActivePlayerCount)), 1561,
                            TextCell(3, QString::number(pool.InactivePlayerCount))),
                   FactsRow(app, 1558, NameCell(1, pool.PoolAdministrator), 2353,
                            TextCell(3, FormatNumber(pool.AdministratorFee, QStringLiteral("00.00")) +
                                            QStringLiteral(" %"))),
                   FactsRow(app, 1559, TextCell(1, pool.PoolCreationDate), 1802, TextCell(3, LastChange(app, path))),
                   FactsRow(app, 1560, TextCell(1, FileSizeText(app)), 2115,
                            TextCell(3, LongDate(app, app.services.clock->today()), true))});
    ContentTitle(app, s, 1806);
}

bool PrintWheelPoolContent(AppState& app, PrintSurface& s, const PoolPrintProgress& progress) {
    const CurrentPool& pool = app.pool;
    const int players = std::min<int>(app.files.PlayerCount, int(pool.PlayerNames.size()));
    QList<PrintLine> lines;
    // One row per player, his status and name beside his single wager. All rows are kept until the
    // columns are laid out, and row p - 1 is then printed for player p.
    for (int p = 1; p <= players; ++p)
        lines.append({NameCell(0, StatusMark(pool.PlayerStatus.value(p - 1), 2) + pool.PlayerNames.value(p - 1), true),
                      TextCell(1, PoolMoneyText(app, pool.WheelPlayerWagers.value(p - 1)))});
    PrintColumns columns({kLabelLeft, kWheelWagerX});
    columns.layout(s, lines);
    for (int p = 1; p <= players; ++p) {
        NextPrintLine(app, s, kLabelLeft);
        columns.print(s, lines[p - 1]);
        if (progress && !progress(p, players))
            return false;
    }
    NewLine(s);
    NextPrintLine(app, s, kLabelLeft);
    PrintWrapped(s, kLabelLeft, LoadText(app, 1807));
    return true;
}

bool PrintCurrentPool(AppState& app, PrintSurface& surface, const PoolPrintProgress& progress) {
    PrintPageHeader(app, surface, false);
    // WheelFilePath is not looked at here, unlike in AdministeredPoolOf. With neither or both pool
    // paths set the result is true, because nothing stopped the printout.
    const bool bet = !app.files.BetPoolFilePath.isEmpty();
    const bool wheel = !app.files.WheelPoolFilePath.isEmpty();
    if (bet && !wheel) {
        PrintBetPoolHeader(app, surface);
        return PrintBetPoolContent(app, surface, progress);
    }
    if (wheel && !bet) {
        PrintWheelPoolHeader(app, surface);
        return PrintWheelPoolContent(app, surface, progress);
    }
    return true;
}
