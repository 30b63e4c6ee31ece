/*
 * Checks how a lottery database file becomes the loaded state, and how that state is refreshed,
 * replaced, renamed and dropped. LotteryFixture writes a file of 34-byte records, nine for the
 * header and then one for each draw, while TestApp supplies the clock, settings, status bar and
 * file system. Some tests call ReadDatabaseHeader alone to see the values or the error number it
 * gives; others go through LoadLottery, which puts the result into app.lottery and updates the
 * status bar. The clock matters before a load, because a database without draws takes its dates
 * from today.
 */
#include "core/database_file.h"
#include "core/loaded_lottery.h"
#include "core/settings.h"
#include "platform/registry_store.h"
#include "core/number_codes.h"
#include "platform/runtime_error.h"
#include "support/test_files.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "platform/file_system.h"

#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Cuts or extends the file at path to the given length without opening it first. ASSERT_TRUE
// returns only from this helper: a failed resize marks the test as failed, but the calling test
// runs on.
void Resize(const QString& path, qint64 length) {
    QFile f(path);
    ASSERT_TRUE(f.resize(length));
}

}  // namespace

// Without a draw record, LastDrawDate becomes today, and today itself may be the next draw. The
// header alone is 9 records of 34 bytes, hence 306 bytes and LastRecord 9; a first draw would be
// record 10.
TEST(LoadedLottery, DatabaseWithoutDrawsCountsFromToday) {
    TestApp t;
    t.clock.todayValue = QDate(2026, 12, 16);  // a Wednesday
    const QString path = LotteryFixture().write(t.path("Cdon649a.db"));
    ASSERT_EQ(QFile(path).size(), 306);
    LoadLottery(t.app, path);
    const LoadedLottery& l = t.app.lottery;
    EXPECT_EQ(l.CountryName, "Canada");
    EXPECT_EQ(l.StateName, "Ontario");
    EXPECT_EQ(l.LotteryName, "Lotto 6/49");
    EXPECT_EQ(l.LotteryType, 2);
    EXPECT_EQ(l.BallsDrawn, 6);
    EXPECT_EQ(l.HighestNumber, 49);
    EXPECT_EQ(l.ExtraBallCount, 1);
    EXPECT_EQ(l.PowerballLowest, 0);
    EXPECT_EQ(l.PowerballHighest, 0);
    EXPECT_EQ(l.MinPlay, 0);
    EXPECT_EQ(l.MaxPlay, 0);
    EXPECT_EQ(l.DrawsPerDay, 1);
    // The seven flags run from Sunday to Saturday. Positions 4 and 7 are set, so this lottery
    // draws on Wednesday and Saturday.
    EXPECT_EQ(l.DrawDays, "0001001");
    EXPECT_EQ(l.RegularPrizeFlags, "0000001111");
    EXPECT_EQ(l.ExtraPrizeFlags, "0000001000");
    EXPECT_EQ(l.KenoPrizeFlags, QString(56, '0'));
    EXPECT_EQ(l.LotteryComments, "Test lottery");
    EXPECT_EQ(l.DatabaseFileSize, 306);
    EXPECT_EQ(l.LastRecord, 9);
    EXPECT_EQ(l.LastDrawDate, DateCode(QDate(2026, 12, 16)));
    EXPECT_EQ(l.NextDrawDate, DateCode(QDate(2026, 12, 16)));  // today is a draw day
    EXPECT_EQ(l.EntryDrawDate, l.NextDrawDate);
    // Four blanks stand for no date. Nothing was loaded before this file, so there is no earlier
    // first draw date to keep.
    EXPECT_EQ(l.FirstDrawDate, "    ");
    EXPECT_EQ(l.DatabasePath, path);
    EXPECT_EQ(t.statusBar.tips(), "Test lottery");
    EXPECT_EQ(t.statusBar.display(), "{Canada} Lotto 6/49");

    t.clock.todayValue = QDate(2026, 12, 17);  // Thursday: the next draw is Saturday
    // ReloadLottery is given no path and works from the application's state. The file is
    // unchanged, so only the new clock value can move the next draw.
    ReloadLottery(t.app);
    EXPECT_EQ(t.app.lottery.NextDrawDate, DateCode(QDate(2026, 12, 19)));
}

// With draws in the file, the search starts on the day after the last draw rather than on that
// day. A last draw on Wednesday the 16th therefore gives Saturday the 19th, although Wednesday is
// a draw day itself.
TEST(LoadedLottery, DrawsGiveFirstLastAndNextDrawDates) {
    const struct { QDate last; QDate next; } cases[] = {
        {QDate(2026, 12, 12), QDate(2026, 12, 16)},  // Saturday: the following Wednesday
        {QDate(2026, 12, 16), QDate(2026, 12, 19)},  // Wednesday: the Saturday after
        {QDate(1999, 12, 29), QDate(2000, 1, 1)},    // across the century
    };
    for (const auto& c : cases) {
        TestApp t;
        LotteryFixture fixture;
        // The two draws become records 10 and 11. The first date comes from record 10 and the last
        // from record 11, so the fixture has to receive them in this order.
        fixture.draw(QDate(1999, 1, 2), {1, 2, 3, 4, 5, 6}, {7}).draw(c.last, {8, 9, 10, 11, 12, 13}, {14});
        LoadLottery(t.app, fixture.write(t.path("Cdon649a.db")));
        EXPECT_EQ(t.app.lottery.LastRecord, 11);
        EXPECT_EQ(t.app.lottery.FirstDrawDate, DateCode(QDate(1999, 1, 2)));
        EXPECT_EQ(t.app.lottery.LastDrawDate, DateCode(c.last));
        EXPECT_EQ(t.app.lottery.NextDrawDate, DateCode(c.next)) << qPrintable(c.last.toString(Qt::ISODate));
        EXPECT_EQ(t.app.lottery.EntryDrawDate, DateCode(c.next));
    }
}

// The offset says where the search starts: 1 on the day after the last draw, 0 on the last draw
// date itself. With any flag set and offset 1, a draw day turns up within 7 days. The 8 days
// expected for all-zero flags are thus one more than a real match can give, and they do not depend
// on the offset.
TEST(LoadedLottery, NextDrawDateWithEveryDayAndWithNoDay) {
    const struct { const char* days; int offset; int expectedDays; } cases[] = {
        {"0000000", 1, 8}, {"0000000", 0, 8}, {"1111111", 1, 1}, {"1111111", 0, 0},
        {"0001000", 1, 7},  // last draw on the only draw day: a week later
        {"0001000", 0, 0},
    };
    const QDate wednesday(2026, 12, 16);
    for (const auto& c : cases) {
        LotteryHeader h;
        h.DrawDays = c.days;
        h.LastDrawDate = DateCode(wednesday);
        ComputeNextDrawDate(h, c.offset);
        EXPECT_EQ(h.NextDrawDate, DateCode(wednesday.addDays(c.expectedDays))) << c.days << " " << c.offset;
        EXPECT_EQ(h.EntryDrawDate, h.NextDrawDate);
    }
}

// The 16 digits split into widths 1, 2, 2, 2, 2, 2, 2, 2, 1, in the order of the struct's fields
// after the string. For example, 3054901014200001 reads as 3, 05, 49, 01, 01, 42, 00, 00, 1: type
// 3, 5 balls up to 49, 1 extra ball, a Powerball range of 1 to 42, no Keno play and 1 draw a day.
TEST(LoadedLottery, SoundParameterStringsOfEveryType) {
    const struct { const char* parameters; int type, balls, highest, extras, pbLow, pbHigh, minPlay, maxPlay, draws; } cases[] = {
        {"2064901000000001", 2, 6, 49, 1, 0, 0, 0, 0, 1},   {"2064901000000002", 2, 6, 49, 1, 0, 0, 0, 0, 2},
        {"1208000000001101", 1, 20, 80, 0, 0, 0, 1, 10, 1}, {"3054901014200001", 3, 5, 49, 1, 1, 42, 0, 0, 1},
        {"2032000000000001", 2, 3, 20, 0, 0, 0, 0, 0, 1},   {"2099906000000002", 2, 9, 99, 6, 0, 0, 0, 0, 2},
        {"1302000000010101", 1, 30, 20, 0, 0, 0, 10, 10, 1}, {"3049901999900002", 3, 4, 99, 1, 99, 99, 0, 0, 2},
    };
    for (const auto& c : cases) {
        TestApp t;
        const LotteryHeader h = ReadDatabaseHeader(RealFileSystem(), LotteryFixture(c.parameters).write(t.path("a.db")), t.clock.todayValue);
        EXPECT_EQ(h.LotteryType, c.type) << c.parameters;
        EXPECT_EQ(h.BallsDrawn, c.balls) << c.parameters;
        EXPECT_EQ(h.HighestNumber, c.highest) << c.parameters;
        EXPECT_EQ(h.ExtraBallCount, c.extras) << c.parameters;
        EXPECT_EQ(h.PowerballLowest, c.pbLow) << c.parameters;
        EXPECT_EQ(h.PowerballHighest, c.pbHigh) << c.parameters;
        EXPECT_EQ(h.MinPlay, c.minPlay) << c.parameters;
        EXPECT_EQ(h.MaxPlay, c.maxPlay) << c.parameters;
        EXPECT_EQ(h.DrawsPerDay, c.draws) << c.parameters;
        // ParameterString has to rebuild the very digits that were read, leading zeros included,
        // so a header can be written back without changing its parameters.
        EXPECT_EQ(ParameterString(h), c.parameters);
    }
}

// Each string breaks one rule, and each gives the same error number 13. The limits depend on the
// type: 9 balls are accepted for type 2 but refused for type 1, and 3 balls are accepted for type
// 2 but refused for type 3.
TEST(LoadedLottery, DamagedParameterStringsAreRefused) {
    // The first row breaks the form itself: 15 characters, a letter x, a letter O in place of a
    // zero, and a leading blank. In the Keno row, 1208000000005011 has a lowest play of 05 above a
    // highest of 01, and 1208000000011111 has 11 for both where 10 is still accepted.
    const char* cases[] = {
        "206490100000000",  "20649010000000x1", "2O64901000000001", " 064901000000001",
        "0064901000000001", "4064901000000001",  // type
        "1098000000001101", "1318000000001101", "2024901000000001", "2104901000000001", "3034901014200001",  // balls
        "2061901000000001", "2060001000000001",  // highest
        "2064907000000001", "1208001000001101", "3054900014200001", "3054902014200001",  // extras
        "3054901004200001", "3054901434200001", "2064901010100001", "3054901000000001",  // Powerball range
        "1208000000000001", "1208000000001100", "1208000000001001", "1208000000001201", "1208000000005011", "1208000000011111",
        "2064901000000101",  // Keno play
        "2064901000000000", "2064901000000003", "1208000000001102",  // draws per day
    };
    for (const char* parameters : cases) {
        TestApp t;
        const QString path = LotteryFixture(parameters).write(t.path("a.db"));
        EXPECT_EQ(ErrorNumber([&] { ReadDatabaseHeader(RealFileSystem(), path, t.clock.todayValue); }), 13) << parameters;
    }
}

// A missing file has its own error number, 53. Damage inside an existing file gives 13, whether it
// lies in the header, the length or a draw date.
TEST(LoadedLottery, DamagedFilesAreRefused) {
    TestApp t;
    const QDate today = t.clock.todayValue;
    EXPECT_EQ(ErrorNumber([&] { ReadDatabaseHeader(RealFileSystem(), t.path("missing.db"), today); }), 53);

    LotteryFixture notADigit;
    notADigit.drawDays = "0001001";
    QByteArray bytes = notADigit.bytes();
    // Records count from 1, so record 5 starts at byte 4 * 34 = 136.
    bytes[4 * 34] = 'x';  // record 5, position 1
    const QString path = t.path("a.db");
    {
        // The inner block destroys the QFile, which flushes and closes it. Without that, the read
        // below could find bytes still waiting in the buffer.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    EXPECT_EQ(ErrorNumber([&] { ReadDatabaseHeader(RealFileSystem(), path, today); }), 13);

    LotteryFixture().write(path);
    // All three lengths stay below the 306 bytes that the nine header records take.
    for (const qint64 length : {qint64(0), qint64(34), qint64(305)}) {
        Resize(path, length);
        EXPECT_EQ(ErrorNumber([&] { ReadDatabaseHeader(RealFileSystem(), path, today); }), 13) << length;
    }

    // A draw date that is not a date code.
    LotteryFixture fixture;
    // Starts from a sound file with one draw, record 10, so that the date bytes replaced below are
    // the only damage.
    fixture.draw(QDate(2026, 12, 16), {1, 2, 3, 4, 5, 6});
    QByteArray withBadDate = fixture.bytes();
    // The date is the last four bytes of a record. For record 10 it starts at 9 * 34 + 30 = 336.
    // The blank in D3 9 has no number in the code alphabet, so the date cannot be decoded.
    withBadDate.replace(9 * 34 + 30, 4, "D3 9");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(withBadDate);
    }
    EXPECT_EQ(ErrorNumber([&] { ReadDatabaseHeader(RealFileSystem(), path, today); }), 13);

    // A last draw past 31 December 9999 (bytes F6 F6 F6 F6: year 9999, month and day 99), or one
    // whose next draw would fall past it, is damage too.
    for (const QByteArray& date : {QByteArray("\xF6\xF6\xF6\xF6"), DateCode(QDate(9999, 12, 31))}) {
        // Each pass starts again from the intact fixture bytes. The code for 31 December 9999
        // decodes properly; it is refused because the next draw would be in the year 10000, which
        // a four-character code cannot hold.
        QByteArray pastTheCalendar = fixture.bytes();
        pastTheCalendar.replace(9 * 34 + 30, 4, date);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(pastTheCalendar);
        f.close();
        EXPECT_EQ(ErrorNumber([&] { ReadDatabaseHeader(RealFileSystem(), path, today); }), 13) << date.toHex().constData();
    }
}

// The highest record number is 32767, the largest signed 16-bit value. One record more gives error
// 6, a different number from the 13 used for damage.
TEST(LoadedLottery, RecordCountIsBoundedBySixteenBits) {
    TestApp t;
    const QString path = LotteryFixture().draw(QDate(1950, 1, 4), {1, 2, 3, 4, 5, 6}).write(t.path("big.db"));
    // Every record after the first draw repeats the first draw's bytes, which is all the header needs.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Skips the nine header records and leaves the 34 bytes of record 10. Reading to the end also
    // puts the file position there, so the write below appends.
    const QByteArray draw = f.readAll().mid(9 * 34);
    QByteArray rest;
    // The file already holds records 1 to 10, so the copies start at 11. At 32,767 records the
    // length is 32,767 * 34 = 1,114,078 bytes.
    for (int n = 11; n <= MaxDatabaseRecords; ++n)
        rest.append(draw);
    f.write(rest);
    f.close();
    const LotteryHeader full = ReadDatabaseHeader(RealFileSystem(), path, t.clock.todayValue);
    EXPECT_EQ(full.LastRecord, 32767);
    EXPECT_EQ(full.DatabaseFileSize, 1114078);

    // This single extra record makes 32,768, the first count that is refused.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(draw);
    f.close();
    EXPECT_EQ(ErrorNumber([&] { ReadDatabaseHeader(RealFileSystem(), path, t.clock.todayValue); }), 6);
    // 18 of 34 bytes is a little over half a record, so the count of about 32,767.53 rounds up and
    // the limit is applied to the rounded number.
    Resize(path, 1114078 + 18);  // rounds up to 32,768 records
    EXPECT_EQ(ErrorNumber([&] { ReadDatabaseHeader(RealFileSystem(), path, t.clock.todayValue); }), 6);
}

// The record count is the length divided by 34, rounded to the nearest whole number, with exact
// halves going to the even one. Rounding up can name a last record that is not complete, and the
// read then fails on its date.
TEST(LoadedLottery, LengthNotAMultipleOfARecordRoundsTheCount) {
    TestApp t;
    LotteryFixture fixture;
    fixture.draw(QDate(2026, 12, 12), {1, 2, 3, 4, 5, 6}).draw(QDate(2026, 12, 16), {7, 8, 9, 10, 11, 12});
    const QString path = t.path("a.db");
    // With 16 extra bytes, 390 / 34 is about 11.47 and gives 11. With 16 bytes missing, 358 / 34
    // is about 10.53 and also gives 11, but that record has only 18 bytes and its date would start
    // at byte 30. An error of 0 means that the read has to succeed.
    const struct { qint64 extra; int lastRecord; int error; } cases[] = {
        {0, 11, 0}, {16, 11, 0}, {17, 12, 13},  // 11.5 rounds to the even 12, whose date is missing
        {-17, 10, 0},                           // 10.5 rounds to the even 10
        {-16, 11, 13},                          // record 11 cut short: no date
    };
    for (const auto& c : cases) {
        // Restores the full 374 bytes, since the pass before changed the length of the same file.
        fixture.write(path);
        Resize(path, 11 * 34 + c.extra);
        if (c.error) {
            EXPECT_EQ(ErrorNumber([&] { ReadDatabaseHeader(RealFileSystem(), path, t.clock.todayValue); }), c.error) << c.extra;
            continue;
        }
        const LotteryHeader h = ReadDatabaseHeader(RealFileSystem(), path, t.clock.todayValue);
        EXPECT_EQ(h.LastRecord, c.lastRecord) << c.extra;
    }
}

// A load must read and check the whole header before it changes any state. A refused file then
// leaves the old lottery, its path and the status bar untouched.
TEST(LoadedLottery, FailedLoadLeavesTheLoadedLotteryAsItWas) {
    TestApp t;
    const QString good = LotteryFixture().draw(QDate(2026, 12, 16), {1, 2, 3, 4, 5, 6}).write(t.path("Cdon649a.db"));
    LoadLottery(t.app, good);
    // The type digit 9 is outside the accepted 1 to 3, so the refusal comes from the content of a
    // file that can be opened.
    const QString bad = LotteryFixture("9064901000000001").write(t.path("Cdon649b.db"));
    // Replaces the texts of the good load with markers, so that even rewriting the same status
    // text during the failed load would show.
    t.statusBar.setTips("kept");
    t.statusBar.setDisplay("kept too");
    EXPECT_THROW(LoadLottery(t.app, bad), RuntimeError);
    EXPECT_EQ(t.app.lottery.LotteryType, 2);
    EXPECT_EQ(t.app.lottery.LastRecord, 10);
    EXPECT_EQ(t.app.lottery.DatabasePath, good);
    EXPECT_EQ(t.statusBar.tips(), "kept");
    EXPECT_EQ(t.statusBar.display(), "kept too");

    // The load reads through the application's file system: a file it may not open, or whose read
    // fails, is refused the same way.
    const QString other = LotteryFixture().write(t.path("Cdon649d.db"));
    t.fileSystem.refuseOpening(other, EACCES);
    EXPECT_EQ(ErrorNumber([&] { LoadLottery(t.app, other); }), 70);
    // An error code of 0 lifts the refusal, so the next failure comes from reading and not from
    // opening.
    t.fileSystem.refuseOpening(other, 0);
    t.fileSystem.readBudget = 0;
    EXPECT_EQ(ErrorNumber([&] { LoadLottery(t.app, other); }), 57);
    // A budget of -1 removes the limit on reads, which the successful load below needs.
    t.fileSystem.readBudget = -1;
    EXPECT_EQ(t.app.lottery.DatabasePath, good);

    // A database without draws keeps the first draw date of the one before: it is read only with draws.
    LoadLottery(t.app, LotteryFixture().write(t.path("Cdon649c.db")));
    EXPECT_EQ(t.app.lottery.LastRecord, 9);
    EXPECT_EQ(t.app.lottery.FirstDrawDate, DateCode(QDate(2026, 12, 16)));
}

// Unloading clears the lottery in memory, but the path for the automatic load stays in the
// settings and in the registry. Both languages run because the status bar text depends on
// LanguageIndex.
TEST(LoadedLottery, UnloadForgetsEverythingButTheAutomaticLoad) {
    for (const int language : {0, 1}) {
        TestApp t;
        t.app.settings.LanguageIndex = language;
        const QString path = LotteryFixture().draw(QDate(2026, 12, 16), {1, 2, 3, 4, 5, 6}).write(t.path("a.db"));
        LoadLottery(t.app, path);
        SetAutoloadDatabase(t.app, path);
        // Set by hand so that unloading has a selected path to clear as well as the loaded one.
        t.app.lottery.SelectedDatabasePath = path;
        UnloadLottery(t.app);
        const LoadedLottery& l = t.app.lottery;
        EXPECT_TRUE(l.DatabasePath.isEmpty() && l.SelectedDatabasePath.isEmpty());
        EXPECT_TRUE(l.CountryName.isEmpty() && l.StateName.isEmpty() && l.LotteryName.isEmpty() &&
                    l.LotteryComments.isEmpty());
        EXPECT_EQ(l.LotteryType + l.BallsDrawn + l.HighestNumber + l.ExtraBallCount + l.PowerballLowest +
                      l.PowerballHighest + l.MinPlay + l.MaxPlay + l.DrawsPerDay,
                  0);
        // The flag strings go back to zeros at their full widths of 7, 10, 10 and 56, not to empty
        // strings, so reading a flag by position still works with no lottery loaded.
        EXPECT_EQ(l.DrawDays, "0000000");
        EXPECT_EQ(l.RegularPrizeFlags, QString(10, '0'));
        EXPECT_EQ(l.ExtraPrizeFlags, QString(10, '0'));
        EXPECT_EQ(l.KenoPrizeFlags, QString(56, '0'));
        EXPECT_EQ(l.DatabaseFileSize, 0);
        EXPECT_EQ(l.LastRecord, 0);
        // The dates return to four blanks. DecodeDateCode refuses blanks with error 13, so code
        // that shows a date has to expect this state.
        for (const PackedText& code : {l.FirstDrawDate, l.LastDrawDate, l.NextDrawDate, l.EntryDrawDate})
            EXPECT_EQ(code, "    ");
        EXPECT_EQ(t.statusBar.display(), language ? QString::fromUtf8("Aucune base de données de loterie chargée !")
                                                  : QString("No lottery database file loaded !"));
        EXPECT_EQ(t.statusBar.tips(), "Quarvelline");
        EXPECT_EQ(t.app.settings.AutoloadPath, path);
        EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), "Autoload"), path);
    }
}

// The two names differ only in the case of the first letter, and the stored paths must still take
// over the new spelling.
TEST(LoadedLottery, RenamedFileIsFollowedByTheLoadedLotteryAndTheAutomaticLoad) {
    TestApp t;
    const QString path = LotteryFixture().write(t.path("cdon649a.db"));
    LoadLottery(t.app, path);
    SetAutoloadDatabase(t.app, path);
    ASSERT_TRUE(QFile::rename(path, t.path("Cdon649a.db")));
    // The file was renamed by the test just before; this call brings the loaded path and the
    // automatic load path into line with it.
    LotteryFileRenamed(t.app, path, t.path("Cdon649a.db"));
    EXPECT_EQ(t.app.lottery.DatabasePath, t.path("Cdon649a.db"));
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), "Autoload"), t.path("Cdon649a.db"));
    // Another file's renaming leaves both alone.
    LotteryFileRenamed(t.app, t.path("other.db"), t.path("Other.db"));
    EXPECT_EQ(t.app.settings.AutoloadPath, t.path("Cdon649a.db"));
}

// Flags count from Sunday in both languages, and the day names are joined by a blank and a hyphen.
// All zeros and an empty string both give an empty text.
TEST(LoadedLottery, DescribeDrawDaysTable) {
    const struct { int language; const char* flags; const char* text; } cases[] = {
        {0, "0001001", "Wed -Sat"},
        {0, "0001000", "Wed"},
        {0, "1111111", "Sun -Mon -Tue -Wed -Thu -Fri -Sat"},
        {0, "0000000", ""},
        {0, "", ""},
        {1, "1000001", "Dim -Sam"},
        {1, "0111110", "Lun -Mar -Mer -Jeu -Ven"},
    };
    for (const auto& c : cases) {
        TestApp t;
        t.app.settings.LanguageIndex = c.language;
        EXPECT_EQ(DescribeDrawDays(t.app, c.flags), c.text) << c.flags;
    }
}

// Every file holds the same header, with Canada and Ontario, so the differences come from the
// start of the file name. It can supply the country (Asnsw), supply it beside the header's state
// (USny), or leave the header's country in place (Eufr). The two spellings of Asnsw find the same
// region.
TEST(LoadedLottery, StatusBarShowsTheRegionOfTheFileName) {
    const struct { const char* file; int language; const char* display; } cases[] = {
        {"Asnsw649a.db", 0, "{Australia} Lotto 6/49"},
        {"asnsw649a.db", 1, "{Australie} Lotto 6/49"},
        {"Cdon649a.db", 0, "{Canada} Lotto 6/49"},
        {"USny649a.db", 0, "{U.S.A.} Ontario     Lotto 6/49"},
        {"Eufr649a.db", 0, "{Canada}     Lotto 6/49"},
        {"wdxx649a.db", 0, "{Canada}     Lotto 6/49"},
        {"Xyzz649a.db", 0, "as before"},
    };
    for (const auto& c : cases) {
        TestApp t;
        t.app.settings.LanguageIndex = c.language;
        // A marker text, because the unknown prefix Xyzz has to leave the display alone even
        // though the load succeeds.
        t.statusBar.setDisplay("as before");
        LoadLottery(t.app, LotteryFixture().write(t.path(c.file)));
        EXPECT_EQ(t.statusBar.display(), c.display) << c.file;
    }
}
