#include "core/loaded_lottery.h"

#include "core/database_file.h"
#include "core/number_codes.h"
#include "core/settings.h"
#include "platform/runtime_error.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/windows1252.h"
#include "platform/clock.h"

#include <QFileInfo>

namespace {

[[noreturn]] void Damaged() { throw RuntimeError(RuntimeError::TypeMismatch); }

// A field of the parameter string: its digits as a number; anything else is a damaged header.
int DigitField(const QByteArray& content, int position, int width) {
    int value = 0;
    for (int i = 0; i < width; ++i) {
        const char c = content[position - 1 + i];
        if (c < '0' || c > '9')
            Damaged();
        value = value * 10 + (c - '0');
    }
    return value;
}

void Require(bool condition) {
    if (!condition)
        Damaged();
}

// Each field of record 4 within the range its lottery type allows.
void CheckParameters(const LotteryHeader& h) {
    const int type = h.LotteryType;
    Require(type >= 1 && type <= 3);
    const bool keno = type == 1, lotto = type == 2, powerball = type == 3;
    if (keno)
        Require(h.BallsDrawn >= 10 && h.BallsDrawn <= 30);
    else if (lotto)
        Require(h.BallsDrawn >= 3 && h.BallsDrawn <= 9);
    else
        Require(h.BallsDrawn >= 4 && h.BallsDrawn <= 9);
    Require(h.HighestNumber >= 20 && h.HighestNumber <= 99);
    if (keno)
        Require(h.ExtraBallCount == 0);
    else if (lotto)
        Require(h.ExtraBallCount >= 0 && h.ExtraBallCount <= 6);
    else
        Require(h.ExtraBallCount == 1);
    if (powerball)
        Require(h.PowerballLowest >= 1 && h.PowerballLowest <= h.PowerballHighest && h.PowerballHighest <= 99);
    else
        Require(h.PowerballLowest == 0 && h.PowerballHighest == 0);
    if (keno)
        Require(h.MinPlay >= 1 && h.MinPlay <= h.MaxPlay && h.MaxPlay <= 10);
    else
        Require(h.MinPlay == 0 && h.MaxPlay == 0);
    Require(keno ? h.DrawsPerDay == 1 : (h.DrawsPerDay == 1 || h.DrawsPerDay == 2));
}

// The record count of a file length: length / record length rounded to the nearest whole
// number, a half to the even neighbour, as the old integer conversion did. A length that is not
// a multiple of the record length is a damaged file (the start-up check moves such files away); the count follows the old
// rounding so that a reader sees the same records as before.
qint64 RoundedRecordCount(qint64 length) {
    const qint64 whole = length / DatabaseRecord::Length;
    const qint64 rest = length % DatabaseRecord::Length;
    if (rest * 2 > DatabaseRecord::Length)
        return whole + 1;
    if (rest * 2 == DatabaseRecord::Length)
        return whole + (whole & 1);
    return whole;
}

QString Field(const QByteArray& content, int position, int width) {
    return FromWindows1252(content.mid(position - 1, width));
}

// Writes the loaded lottery into the status bar's lottery box, tagged by the region of its file
// name; a file name of another region leaves the box as it was.
void showLoadedLottery(AppState& app) {
    if (!app.services.statusBar)
        return;
    const QString tag = QFileInfo(app.lottery.DatabasePath).fileName().left(2).toLower();
    const QString fiveBlanks(5, QLatin1Char(' '));
    QString prefix;
    if (tag == QLatin1String("as"))
        prefix = QLatin1Char('{') + LoadText(app, 508) + QLatin1String("} ");
    else if (tag == QLatin1String("cd"))
        prefix = QLatin1Char('{') + LoadText(app, 30008) + QLatin1String("} ");
    else if (tag == QLatin1String("us"))
        prefix = QLatin1Char('{') + LoadText(app, 30009) + QLatin1String("} ") + app.lottery.StateName.trimmed() +
                 fiveBlanks;
    else if (tag == QLatin1String("eu") || tag == QLatin1String("wd"))
        prefix = QLatin1Char('{') + app.lottery.CountryName.trimmed() + QLatin1Char('}') + fiveBlanks;
    else
        return;
    app.services.statusBar->setDisplay(prefix + app.lottery.LotteryName.trimmed());
}

}  // namespace

LotteryHeader ReadDatabaseHeader(FileSystem& files, const QString& path, const QDate& today) {
    DatabaseFile file(files, path);
    file.openRead();
    const qint64 length = file.size();
    if (length < qint64(HeaderRecordCount) * DatabaseRecord::Length)
        Damaged();
    const qint64 lastRecord = RoundedRecordCount(length);
    if (lastRecord > MaxDatabaseRecords)
        throw RuntimeError(RuntimeError::Overflow);

    LotteryHeader h;
    h.CountryName = file.readRecord(1).text();
    h.StateName = file.readRecord(2).text();
    h.LotteryName = file.readRecord(3).text();

    const QByteArray parameters = file.readRecord(4).Content;
    h.LotteryType = DigitField(parameters, 1, 1);
    h.BallsDrawn = DigitField(parameters, 2, 2);
    h.HighestNumber = DigitField(parameters, 4, 2);
    h.ExtraBallCount = DigitField(parameters, 6, 2);
    h.PowerballLowest = DigitField(parameters, 8, 2);
    h.PowerballHighest = DigitField(parameters, 10, 2);
    h.MinPlay = DigitField(parameters, 12, 2);
    h.MaxPlay = DigitField(parameters, 14, 2);
    h.DrawsPerDay = DigitField(parameters, 16, 1);
    CheckParameters(h);

    const QByteArray flags = file.readRecord(5).Content;
    DigitField(flags, 1, 1);  // a digit, not kept
    h.DrawDays = Field(flags, 2, 7);
    h.RegularPrizeFlags = Field(flags, 9, 10);
    h.ExtraPrizeFlags = Field(flags, 19, 10);
    h.KenoPrizeFlags = Field(file.readRecord(6).Content, 1, 20) + Field(file.readRecord(7).Content, 1, 20) +
                       Field(file.readRecord(8).Content, 1, 16);
    h.LotteryComments = file.readRecord(9).text();

    h.DatabaseFileSize = length;
    h.LastRecord = int(lastRecord);
    if (h.LastRecord < FirstDrawRecord) {
        h.LastDrawDate = DateCode(today);
        ComputeNextDrawDate(h, 0);
    } else {
        h.FirstDrawDate = file.readRecord(FirstDrawRecord).DrawDate;
        h.LastDrawDate = file.readRecord(h.LastRecord).DrawDate;
        ComputeNextDrawDate(h, 1);
    }
    file.close();
    return h;
}

void LoadLottery(AppState& app, const QString& path) {
    LotteryHeader header = ReadDatabaseHeader(*app.services.fileSystem, path, app.services.clock->today());
    if (header.LastRecord < FirstDrawRecord)
        header.FirstDrawDate = app.lottery.FirstDrawDate;  // left as it was: read only with draws
    static_cast<LotteryHeader&>(app.lottery) = header;
    app.lottery.DatabasePath = path;
    if (app.services.statusBar)
        app.services.statusBar->setTips(header.LotteryComments);
    showLoadedLottery(app);
}

void ReloadLottery(AppState& app) {
    if (!app.lottery.DatabasePath.isEmpty())
        LoadLottery(app, app.lottery.DatabasePath);
}

void ShowLotteryInStatusBar(AppState& app) {
    if (!app.lottery.DatabasePath.isEmpty())
        showLoadedLottery(app);
    else if (app.services.statusBar)
        app.services.statusBar->setDisplay(LoadText(app, 507));
}

void UnloadLottery(AppState& app) {
    app.lottery = LoadedLottery();
    if (app.services.statusBar) {
        app.services.statusBar->setDisplay(LoadText(app, 507));
        app.services.statusBar->setTips(LoadText(app, 51));
    }
}

void ForgetLottery(AppState& app) {
    SetAutoloadDatabase(app, QString());
    // Nothing of the forgotten lottery stays on screen or in memory.
    UnloadLottery(app);
}

void SetAutoloadDatabase(AppState& app, const QString& path) {
    SetSetting(app, Setting::Autoload, path);
}

void LotteryFileRenamed(AppState& app, const QString& oldPath, const QString& newPath) {
    if (app.settings.AutoloadPath == oldPath)
        SetAutoloadDatabase(app, newPath);
    if (app.lottery.DatabasePath == oldPath)
        app.lottery.DatabasePath = newPath;
}

void ComputeNextDrawDate(LotteryHeader& header, int firstOffset) {
    const QDate start = DecodeDateCode(header.LastDrawDate);
    int k = firstOffset;
    for (; k <= 7; ++k) {
        const int weekday = start.addDays(k).dayOfWeek() % 7;  // 0 Sunday .. 6 Saturday
        if (weekday < header.DrawDays.size() && header.DrawDays[weekday] == QLatin1Char('1'))
            break;
    }
    header.NextDrawDate = DateCode(start.addDays(k));  // k is 8 when no day is set
    header.EntryDrawDate = header.NextDrawDate;
}

QString DescribeDrawDays(const AppState& app, const QString& flags) {
    static const int items[7] = {Txt(30001), Txt(30002), Txt(30003), Txt(30004),
                                 Txt(30005), Txt(30006), Txt(30007)};
    QString text;
    for (int i = 0; i < 7 && i < flags.size(); ++i)
        if (flags[i] == QLatin1Char('1'))
            text += LoadText(app, items[i]);
    text.chop(2);  // the last blank and dash; an empty text stays empty
    return text;
}
