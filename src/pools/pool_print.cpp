#include "pools/pool_print.h"

#include "core/formatting.h"
#include "core/number_codes.h"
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

// One row of the facts block: two label and value pairs.
void FactsRow(AppState& app, PrintSurface& s, int leftLabel, const QString& leftValue, int rightLabel,
              const QString& rightValue, bool leftBold = false, bool rightBold = false) {
    PrintAt(s, kLabelLeft, LoadText(app, leftLabel));
    PrintAt(s, kValueLeft, leftValue, leftBold);
    PrintAt(s, kLabelRight, LoadText(app, rightLabel));
    PrintAt(s, kValueRight, rightValue, rightBold);
    NewLine(s);
}

QString LongDate(const AppState& app, const QDate& date) {
    return FormatPackedDate(DateCode(date), QString::number(app.settings.LanguageIndex));
}

// The pool file's name without its extension.
QString PoolName(const QString& path) {
    const QString file = QFileInfo(path).fileName();
    return file.left(file.size() - 4);
}

// The date of the file's last change, in the long form of the language.
QString LastChange(const AppState& app, const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        throw RuntimeError(RuntimeError::FileNotFound);
    return LongDate(app, info.lastModified().date());
}

QString FileSizeText(const AppState& app) {
    return FormatNumber(double(app.files.PoolFileSize), QStringLiteral("###,###,###")) + LoadText(app, 30052);
}

// A number as plain text: no grouping, no trailing zeros ("12.5", "3").
QString PlainNumber(double value) {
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
    s.setFontSize(12);
    PrintAt(s, kLabelLeft, LoadText(app, 1604), true, true);
    s.setFontSize(10);
    PrintAt(s, kLabelLeft, LoadText(app, legend), false, true);
    NewLine(s);
    NewLine(s);
}

QString StatusMark(int status, int blanks) {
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
    const int places = qBound(0, app.settings.DecimalPlaces, 3);
    return FormatNumber(amount, patterns[places]);
}

void PrintBetPoolHeader(AppState& app, PrintSurface& s) {
    const CurrentPool& pool = app.pool;
    const QString path = app.files.BetPoolFilePath;
    FactsRow(app, s, 1801, PoolName(path), 761, GetStyle(app, pool.PoolLotteryType), true);
    FactsRow(app, s, 1553,
             QString::number(pool.PoolNumbersPerPlay) + LoadText(app, 754) + QString::number(pool.PoolHighestNumber),
             1558, pool.PoolAdministrator);
    FactsRow(app, s, 1556, QString::number(pool.ActivePlayerCount), 1561, QString::number(pool.InactivePlayerCount));
    FactsRow(app, s, 1557, QString::number(pool.ActiveSetCount), 1564, QString::number(pool.InactiveSetCount));
    const QString powerball = pool.PoolLotteryType == 3 ? QString::number(pool.PoolPowerballLowest) + LoadText(app, 2152) +
                                                              QString::number(pool.PoolPowerballHighest)
                                                        : LoadText(app, 1113);
    const QString wager = pool.ActiveWagerTotal == 0 ? LoadText(app, 751) : PlainNumber(pool.ActiveWagerTotal);
    FactsRow(app, s, 1555, powerball, 1803, wager);
    FactsRow(app, s, 1559, pool.PoolCreationDate, 1802, LastChange(app, path));
    FactsRow(app, s, 1560, FileSizeText(app), 2115, LongDate(app, app.services.clock->today()), false, true);
    ContentTitle(app, s, 1804);
}

bool PrintBetPoolContent(AppState& app, PrintSurface& s, const PoolPrintProgress& progress) {
    const CurrentPool& pool = app.pool;
    const int n = pool.PoolNumbersPerPlay;
    const int players = std::min<int>(app.files.PlayerCount, int(pool.PlayerNames.size()));
    for (int p = 1; p <= players; ++p) {
        const QString playerLine = StatusMark(pool.PlayerStatus.value(p - 1), 2) + pool.PlayerNames.value(p - 1);
        NextPrintLine(app, s, kLabelLeft);
        PrintAt(s, kLabelLeft, playerLine, true);
        const int sets = std::min(pool.PlayerSetCount.value(p - 1), int(CurrentPool::MaxSets));
        for (int set = 1; set <= sets; ++set) {
            NextPrintLine(app, s, kSetX);
            if (app.chain.PageBroken)
                PrintAt(s, kLabelLeft, playerLine, true);
            s.setCurrentX(kSetX);
            const QByteArray numbers = pool.SetNumbers.value(p - 1)[std::size_t(set - 1)];
            QString line = StatusMark(pool.SetStatus.value(p - 1)[std::size_t(set - 1)], 3);
            line += UnpackNumbers(numbers.mid(1, n), QString());
            if (pool.PoolLotteryType == 3)
                line += QStringLiteral("    (") + UnpackNumbers(numbers.right(1), QString()) + QLatin1Char(')');
            line += QStringLiteral("   (") + PoolMoneyText(app, pool.PlayerWagers.value(p - 1)[std::size_t(set - 1)]) +
                    QLatin1Char(')');
            s.printText(line, true);
        }
        NextPrintLine(app, s, kLabelLeft);
        // An empty line in 8-point type between two players.
        s.setFontSize(8);
        NewLine(s);
        s.setFontSize(10);
        if (progress && !progress(p, players))
            return false;
    }
    NewLine(s);
    NextPrintLine(app, s, kLabelLeft);
    PrintAt(s, kLabelLeft, LoadText(app, 1805), false, true);
    return true;
}

void PrintWheelPoolHeader(AppState& app, PrintSurface& s) {
    const CurrentPool& pool = app.pool;
    const QString path = app.files.WheelPoolFilePath;
    const QString wager = pool.ActiveWagerTotal == 0 ? LoadText(app, 751) : PoolMoneyText(app, pool.ActiveWagerTotal);
    FactsRow(app, s, 1801, PoolName(path), 1803, wager, true);
    FactsRow(app, s, 1556, QString::number(pool.ActivePlayerCount), 1561, QString::number(pool.InactivePlayerCount));
    FactsRow(app, s, 1558, pool.PoolAdministrator, 2353,
             FormatNumber(pool.AdministratorFee, QStringLiteral("00.00")) + QStringLiteral(" %"));
    FactsRow(app, s, 1559, pool.PoolCreationDate, 1802, LastChange(app, path));
    FactsRow(app, s, 1560, FileSizeText(app), 2115, LongDate(app, app.services.clock->today()), false, true);
    ContentTitle(app, s, 1806);
}

bool PrintWheelPoolContent(AppState& app, PrintSurface& s, const PoolPrintProgress& progress) {
    const CurrentPool& pool = app.pool;
    const int players = std::min<int>(app.files.PlayerCount, int(pool.PlayerNames.size()));
    for (int p = 1; p <= players; ++p) {
        NextPrintLine(app, s, kLabelLeft);
        PrintAt(s, kLabelLeft, StatusMark(pool.PlayerStatus.value(p - 1), 2) + pool.PlayerNames.value(p - 1), true);
        PrintAt(s, kWheelWagerX, PoolMoneyText(app, pool.WheelPlayerWagers.value(p - 1)), false, true);
        if (progress && !progress(p, players))
            return false;
    }
    NewLine(s);
    NextPrintLine(app, s, kLabelLeft);
    PrintAt(s, kLabelLeft, LoadText(app, 1807), false, true);
    return true;
}

bool PrintCurrentPool(AppState& app, PrintSurface& surface, const PoolPrintProgress& progress) {
    PrintPageHeader(app, surface, false);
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
