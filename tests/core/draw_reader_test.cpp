/*
 * Checks the reader that turns a range of database records into decoded draws, handed over in
 * chunks or appended to a vector. Its main yardstick is a second path built here from the
 * per-record functions: both read the same file, and their draws are compared as lines of text.
 * Damaged records are laid out by hand with the expected lines spelled out. A record gives one
 * draw, or two with the same record number and date, so records are counted by the draws with
 * index 0. The number set and the date code decoder that the results rest on are tested first on
 * their own.
 */
#include "core/draw_reader.h"
#include "core/loaded_lottery.h"
#include "platform/file_system.h"

#include "core/database_file.h"
#include "core/number_codes.h"
#include "platform/runtime_error.h"
#include "support/faulty_file_system.h"
#include "support/lottery_fixture.h"
#include "support/test_files.h"

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The header fields of a 16-digit parameter string, as the header reader sets them.
LotteryHeader HeaderOf(const QString& parameters) {
    // Positions count from 1. "2064901000000001" reads as type 2, 6 balls, highest number 49, one
    // extra ball, a Powerball range of 0 to 0 and one draw a day; positions 12 to 15 are passed
    // over.
    const auto field = [&](int position, int width) { return parameters.mid(position - 1, width).toInt(); };
    LotteryHeader header;
    header.LotteryType = field(1, 1);
    header.BallsDrawn = field(2, 2);
    header.HighestNumber = field(4, 2);
    header.ExtraBallCount = field(6, 2);
    header.PowerballLowest = field(8, 2);
    header.PowerballHighest = field(10, 2);
    header.DrawsPerDay = field(16, 1);
    return header;
}

QString Numbers(NumberMask mask) {
    QStringList list;
    mask.forEach([&](int n) { list << QString::number(n); });
    return list.join(QLatin1Char(' '));
}

// One draw as a line: "record/draw date [numbers] [extras]".
std::string Describe(const DecodedDraw& draw) {
    const QString date = draw.hasDate() ? draw.date().toString(Qt::ISODate) : QStringLiteral("no-date");
    return QStringLiteral("%1/%2 %3 [%4] [%5]")
        .arg(draw.record)
        .arg(draw.drawIndex)
        .arg(date, Numbers(draw.numbers), Numbers(draw.extras))
        .toStdString();
}

std::vector<std::string> Describe(const std::vector<DecodedDraw>& draws) {
    std::vector<std::string> lines;
    for (const DecodedDraw& draw : draws)
        lines.push_back(Describe(draw));
    return lines;
}

// The reader appends to the vector and returns how many draws it added. The vector starts empty
// here, so the two must agree, and that is checked on each use.
std::vector<DecodedDraw> ReadDraws(const QString& path, const QString& parameters, int first = 1,
                                   int last = MaxDatabaseRecords) {
    std::vector<DecodedDraw> draws;
    const int count = DrawReader(RealFileSystem(), HeaderOf(parameters)).read(path, first, last, draws);
    EXPECT_EQ(count, int(draws.size()));
    return draws;
}

NumberMask MaskOfText(const QString& unpacked) {
    NumberMask mask;
    // Empty parts are skipped because an empty text would otherwise split into one part that
    // converts to 0, and 0 is a number the mask can hold.
    for (const QString& n : unpacked.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        mask.set(n.toInt());
    return mask;
}

// The same draws through the per-record path: readRecord, SplitDrawGroups, UnpackNumbers and
// DecodeDateCode. Only for records of alphabet characters (UnpackNumbers refuses any other).
std::vector<DecodedDraw> PerRecordDraws(const QString& path, const QString& parameters, int first, int last) {
    const int type = HeaderOf(parameters).LotteryType;
    DatabaseFile file(RealFileSystem(), path);
    file.openRead();
    // Rounds up so that a record cut short still counts, unlike recordCount: 39 bytes give (39 +
    // 33) / 34 = 2 records. Rounding down would lose the last draw in the comparisons on cut
    // files.
    const int records = int((file.size() + DatabaseRecord::Length - 1) / DatabaseRecord::Length);
    std::vector<DecodedDraw> draws;
    for (int n = std::max(first, FirstDrawRecord); n <= std::min(last, records); ++n) {
        const DatabaseRecord record = file.readRecord(n);
        const DrawGroups groups = SplitDrawGroups(record.Content, type);
        DecodedDraw draw;
        draw.record = std::int16_t(n);
        // A refused date code costs the draw its date but not its numbers, so the error is caught
        // here and the mark for no day takes its place.
        try {
            draw.day = std::int32_t(DecodeDateCode(record.DrawDate).toJulianDay());
        } catch (const RuntimeError&) {
            draw.day = NoDrawDay;
        }
        // The record number and day in draw are already set and shared by both draws of the
        // record. Each call replaces the index and both number sets and adds a copy to the list.
        const auto add = [&](int index, const PackedText& numbers, const PackedText& extras) {
            draw.drawIndex = std::uint8_t(index);
            draw.numbers = MaskOfText(UnpackNumbers(numbers, QString()));
            draw.extras = MaskOfText(UnpackNumbers(extras, QString()));
            draws.push_back(draw);
        };
        add(0, groups.Draw1Numbers, groups.Draw1Extras);
        if (!groups.Draw2Numbers.isEmpty())
            add(1, groups.Draw2Numbers, groups.Draw2Extras);
    }
    return draws;
}

// `count` distinct numbers from lowest to highest, from the generator.
QList<int> Pick(std::mt19937& random, int count, int lowest, int highest) {
    // Shuffling the whole range and taking the front gives distinct numbers without retries; count
    // may not exceed the size of the range. The standard fixes the generator's sequence but not
    // how shuffle uses it, so the numbers may differ between libraries. Tests on generated files
    // therefore compare readings of one file and do not expect particular numbers.
    std::vector<int> all(std::size_t(highest - lowest + 1));
    std::iota(all.begin(), all.end(), lowest);
    std::shuffle(all.begin(), all.end(), random);
    return QList<int>(all.begin(), all.begin() + count);
}

// A fixture of generated draws from mid-1998 on (year codes 98, 99, 00 and on), every fourth
// date of a two-draw lottery without its second draw.
LotteryFixture GeneratedFixture(const QString& parameters, int drawCount) {
    const LotteryHeader h = HeaderOf(parameters);
    std::mt19937 random(20260517);
    LotteryFixture fixture(parameters);
    QDate date(1998, 6, 1);
    for (int i = 0; i < drawCount; ++i, date = date.addDays(3)) {
        // Type 3 takes its single extra from the Powerball range, which may pass the highest
        // regular number. The other types take theirs from the regular range, and a count of 0, as
        // in Keno, gives an empty list.
        const auto extras = [&] {
            return h.LotteryType == 3 ? Pick(random, 1, h.PowerballLowest, h.PowerballHighest)
                                      : Pick(random, h.ExtraBallCount, 1, h.HighestNumber);
        };
        const QList<int> numbers = Pick(random, h.BallsDrawn, 1, h.HighestNumber), bonus = extras();
        // Three of four dates get a second draw; i = 3, 7, 11 and so on do not. 4500 dates thus
        // give 3375 * 2 + 1125 = 7875 draws.
        if (h.DrawsPerDay == 2 && i % 4 != 3)
            fixture.draw(date, numbers, bonus, Pick(random, h.BallsDrawn, 1, h.HighestNumber), extras());
        else
            fixture.draw(date, numbers, bonus);
    }
    return fixture;
}

const char* const kKeno = "1208000000001101";            // 20 of 1-80
const char* const kKeno99 = "1209900000001101";          // 20 of 1-99
const char* const kLotto = "2064901000000001";           // 6 of 1-49, one bonus ball
const char* const kLottoTwoDraws = "2064901000000002";   // the same, two draws a date
const char* const kLottoThreeBonus = "2069903000000002"; // 6 of 1-99, three bonus balls, two draws
const char* const kPowerball = "3053901014500001";       // 5 of 1-39, Powerball 1-45

PackedText Code(int n) { return PackedText(1, NumberAlphabet.at(n)); }

}  // namespace

TEST(NumberMask, SetsTestsCountsAndMatches) {
    NumberMask mask;
    // 0 and 127 are the ends of the range, and 63 and 64 lie on either side of a 64-bit boundary,
    // where a wrong shift would show. Setting -1 or 128 changes nothing, and testing a number
    // outside the range gives false, so neither may disturb a bit inside it.
    for (const int n : {99, 1, 63, 64, 0, 127})
        mask.set(n);
    mask.set(-1);
    mask.set(128);
    EXPECT_EQ(mask.count(), 6);
    EXPECT_EQ(Numbers(mask), "0 1 63 64 99 127");
    for (const int n : {-1, 2, 62, 65, 98, 128, 1000})
        EXPECT_FALSE(mask.test(n)) << n;
    EXPECT_TRUE(mask.test(63) && mask.test(64) && mask.test(99));

    NumberMask ticket;
    for (const int n : {1, 2, 64, 98, 99})
        ticket.set(n);
    EXPECT_EQ(Numbers(mask & ticket), "1 64 99");
    EXPECT_EQ((mask & ticket).count(), 3);
    EXPECT_TRUE((ticket & NumberMask{}).isEmpty());
    EXPECT_EQ(Numbers(ticket | NumberMask{1u << 5, 0}), "1 2 5 64 98 99");
}

// The day number agrees with DecodeDateCode on every month and day code 0..99 of years around the
// leap rules and the roll-overs, and on codes that DecodeDateCode refuses.
TEST(DrawDayOfCode, AgreesWithDecodeDateCode) {
    const auto expected = [](const PackedText& code) -> std::int32_t {
        try {
            return std::int32_t(DecodeDateCode(code).toJulianDay());
        } catch (const RuntimeError&) {
            return NoDrawDay;
        }
    };
    // Pairs of century and year codes, each tried with 100 months and 100 days, 140,000 codes in
    // all. 1900 and 2100 are not leap years while 1600 and 2000 are, so a wrong century rule shows
    // from the end of February on.
    const int years[][2] = {{0, 99}, {1, 0},  {1, 1},   {3, 0},   {4, 0},   {15, 82}, {16, 0},
                            {19, 0}, {19, 99}, {20, 0}, {20, 3},  {20, 24}, {21, 0},  {99, 99}};
    for (const auto& [century, year] : years) {
        for (int month = 0; month <= 99; ++month) {
            for (int day = 0; day <= 99; ++day) {
                const PackedText code = Code(century) + Code(year) + Code(month) + Code(day);
                ASSERT_EQ(DrawDayOfCode(code.constData()), expected(code)) << code.toHex().constData();
            }
        }
    }
    // Fixed dates as well, since the loop would miss an error that both decoders share. D319 is
    // century 20, year 3, month 1, day 9. The character = stands for 13, so month 13 rolls over
    // into January of the next year.
    EXPECT_EQ(DrawDayOfCode("D319"), QDate(2003, 1, 9).toJulianDay());
    EXPECT_EQ(DrawDayOfCode("D320"), QDate(2003, 1, 31).toJulianDay());  // day 0 of February
    EXPECT_EQ(DrawDayOfCode("D3=1"), QDate(2004, 1, 1).toJulianDay());   // month 13
    for (const char* bad : {"    ", "D3 9", " 319", "D31\x01", "\xFF" "319", "00\x31\x31"})
        EXPECT_EQ(DrawDayOfCode(bad), NoDrawDay) << bad;
}

TEST(DrawReader, DecodesEachKindOfLottery) {
    QList<int> keno;
    for (int n = 4; n <= 80; n += 4)
        keno << n;
    // Expected lines start at record 10, after the nine header records. The two draws of one
    // record stand next to each other with index 0 and 1, and a date without a second draw gives
    // one line, not an empty second one. In the case with three bonus balls a second draw without
    // extras is still a draw.
    const struct {
        const char* parameters;
        QList<FixtureDraw> draws;
        std::vector<std::string> expected;
    } cases[] = {
        {kKeno,
         {{QDate(2003, 1, 9), keno}},
         {"10/0 2003-01-09 [4 8 12 16 20 24 28 32 36 40 44 48 52 56 60 64 68 72 76 80] []"}},
        {kLotto,
         {{QDate(2003, 1, 8), {7, 15, 22, 30, 41, 49}, {3}}, {QDate(2003, 1, 11), {1, 2, 3, 4, 5, 6}, {49}}},
         {"10/0 2003-01-08 [7 15 22 30 41 49] [3]", "11/0 2003-01-11 [1 2 3 4 5 6] [49]"}},
        {kLottoTwoDraws,
         {{QDate(2003, 1, 8), {1, 2, 3, 4, 5, 6}, {7}, {11, 22, 33, 44, 48, 49}, {9}},
          {QDate(2003, 1, 11), {10, 20, 30, 40, 41, 42}, {43}}},  // no second draw that date
         {"10/0 2003-01-08 [1 2 3 4 5 6] [7]", "10/1 2003-01-08 [11 22 33 44 48 49] [9]",
          "11/0 2003-01-11 [10 20 30 40 41 42] [43]"}},
        {kLottoThreeBonus,
         {{QDate(1999, 1, 1), {1, 79, 80, 97, 98, 99}, {2, 3, 81}, {5, 6, 7, 8, 9, 10}, {}}},
         {"10/0 1999-01-01 [1 79 80 97 98 99] [2 3 81]", "10/1 1999-01-01 [5 6 7 8 9 10] []"}},
        {kPowerball,  // a Powerball above the highest regular number is kept
         {{QDate(2003, 1, 8), {5, 9, 12, 30, 39}, {45}}, {QDate(2003, 1, 11), {1, 2, 3, 4, 5}, {1}}},
         {"10/0 2003-01-08 [5 9 12 30 39] [45]", "11/0 2003-01-11 [1 2 3 4 5] [1]"}},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const LotteryFixture fixture(c.parameters, QStringLiteral("0001001"), c.draws);
        const QString path = fixture.write(dir.filePath("a.db"));
        EXPECT_EQ(Describe(ReadDraws(path, c.parameters)), c.expected) << c.parameters;
    }
}

// Damaged records: bytes that are no number of the lottery are left out, numbers beyond the count
// the lottery draws are kept, and a bad date gives a draw without a date.
TEST(DrawReader, DecodesDamagedRecords) {
    // Builds a content by hand: blanks, with packed bytes laid over them from a position counted
    // from 1. A part must end by position 30, or the content would grow and no longer fit the
    // record.
    const auto content = [](std::initializer_list<std::pair<int, PackedText>> parts) {
        QByteArray bytes(DatabaseRecord::ContentLength, ' ');
        for (const auto& [position, packed] : parts)
            bytes.replace(position - 1, packed.size(), packed);
        return bytes;
    };
    // Outside Keno, numbers are read from positions 1 to 9, extras from 10 to 15, second numbers
    // from 16 to 24 and second extras from 25 to 30. A second draw exists when its number area
    // holds a byte other than a blank, even a damaged one, and whatever the draws per day say: the
    // first Powerball case has one draw a day and still gives two. There 39 is kept, 40 and 45 are
    // over the highest number, 46 is over the Powerball limit of 45, and 0 is below its lowest of
    // 1.
    const struct {
        const char* what;
        const char* parameters;
        QByteArray content;
        PackedText date;
        std::vector<std::string> expected;
    } cases[] = {
        {"numbers beyond 49, 0 and non-alphabet bytes", kLotto,
         content({{1, Code(1) + Code(50) + Code(0) + "\x01" + Code(2) + "\x80" + Code(49) + "\xFF"},
                  {10, Code(7)}}),
         "D319", {"10/0 2003-01-09 [1 2 49] [7]"}},
        {"blanks between numbers", kLotto, content({{2, Code(5)}, {5, Code(6)}, {9, Code(7)}, {15, Code(8)}}),
         "D319", {"10/0 2003-01-09 [5 6 7] [8]"}},
        {"an all-blank first draw is still a draw", kLotto, content({}), "D319",
         {"10/0 2003-01-09 [] []"}},
        {"Keno numbers beyond 80, and one past the 20 drawn", kKeno,
         content({{1, Code(79) + Code(80) + Code(81) + Code(99)}, {30, Code(3)}}), "D319",
         {"10/0 2003-01-09 [3 79 80] []"}},
        {"Powerball outside its range, regular beyond the highest", kPowerball,
         content({{1, Code(39) + Code(40) + Code(45)}, {10, Code(46)}, {16, Code(1)}, {25, Code(0)}}), "D319",
         {"10/0 2003-01-09 [39] []", "10/1 2003-01-09 [1] []"}},
        {"more numbers than the lottery draws, in the second draw", kLottoTwoDraws,
         content({{1, Code(1)}, {16, Code(1) + Code(2) + Code(3) + Code(4) + Code(5) + Code(6) + Code(7)},
                  {25, Code(8)}}),
         "D319", {"10/0 2003-01-09 [1] []", "10/1 2003-01-09 [1 2 3 4 5 6 7] [8]"}},
        {"more bonus numbers than the lottery draws, one beyond 49", kLotto,
         content({{1, Code(1) + Code(2) + Code(3) + Code(4) + Code(5) + Code(6)}, {10, Code(8) + Code(50) + Code(9)}}),
         "D319", {"10/0 2003-01-09 [1 2 3 4 5 6] [8 9]"}},
        {"more bonus numbers than the lottery draws, in the second draw", kLottoTwoDraws,
         content({{1, Code(1)}, {16, Code(1) + Code(2) + Code(3) + Code(4) + Code(5) + Code(6)},
                  {25, Code(8) + Code(9)}}),
         "D319", {"10/0 2003-01-09 [1] []", "10/1 2003-01-09 [1 2 3 4 5 6] [8 9]"}},
        {"a Powerball 0 with a lowest Powerball of 0", "3053900004500001", content({{1, Code(1)}, {10, Code(0)}}),
         "D319", {"10/0 2003-01-09 [1] []"}},
        {"a second draw of extras alone is none", kLottoTwoDraws, content({{1, Code(1)}, {25, Code(3)}}), "D319",
         {"10/0 2003-01-09 [1] []"}},
        {"a second draw of damaged numbers is given, empty", kLottoTwoDraws,
         content({{1, Code(1)}, {24, "\x80"}, {25, Code(3)}}), "D319",
         {"10/0 2003-01-09 [1] []", "10/1 2003-01-09 [] [3]"}},
        {"a bad date code", kLotto, content({{1, Code(4)}}), "D3 9", {"10/0 no-date [4] []"}},
        {"a date code of year 99", kLotto, content({{1, Code(4)}}), "0\xF6" "11", {"10/0 no-date [4] []"}},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        QList<DatabaseRecord> records = LotteryFixture(c.parameters).records();
        DatabaseRecord record;
        record.Content = c.content;
        record.DrawDate = c.date;
        records.append(record);
        const QString path = dir.filePath("a.db");
        WriteDatabaseFile(RealFileSystem(), path, records);
        EXPECT_EQ(Describe(ReadDraws(path, c.parameters)), c.expected) << c.what;
    }
}

// Each record's date decodes on its own, whatever the record before held: good and bad codes of
// the same month, of another month, of a bad month; blank codes (damage) after a good one and
// after each other.
TEST(DrawReader, DecodesTheDateOfEachRecord) {
    // The order matters: many neighbours share their leading characters and differ in one part, so
    // a day or month carried over from the record before would show. "D31:" is day 10 of January
    // 2003. "D3=0" is day 0 of month 13, which is 31 December 2003. The first code returns at the
    // end, after two blank ones.
    const QList<PackedText> codes = {"D319", "D31 ", "D31:", "D3 9", "D3 :", "D329", "D3=0", "0\xF6" "11",
                                     "0\xF6" "12", "\xFF" "411", "D411", "D411", "D40\xF6", "1011",
                                     "    ", "    ", "D319"};
    QList<DatabaseRecord> records = LotteryFixture(kKeno).records();
    for (const PackedText& code : codes) {
        DatabaseRecord record;
        record.DrawDate = code;
        records.append(record);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("a.db");
    WriteDatabaseFile(RealFileSystem(), path, records);
    const std::vector<DecodedDraw> draws = ReadDraws(path, kKeno);
    // The records are given no numbers, yet an all-blank first draw is still a draw. So there is
    // one draw for each code, and the index ties the two together.
    ASSERT_EQ(draws.size(), std::size_t(codes.size()));
    for (qsizetype i = 0; i < codes.size(); ++i) {
        std::int32_t expected = NoDrawDay;
        try {
            expected = std::int32_t(DecodeDateCode(codes[i]).toJulianDay());
        } catch (const RuntimeError&) {
        }
        EXPECT_EQ(draws[std::size_t(i)].day, expected) << codes[i].toHex().constData();
    }
}

// On sound databases of every kind the reader gives what the per-record path gives.
TEST(DrawReader, AgreesWithThePerRecordPath) {
    for (const char* parameters : {kKeno99, kLotto, kLottoTwoDraws, kLottoThreeBonus, kPowerball}) {
        QTemporaryDir dir;
        const QString path = GeneratedFixture(parameters, 400).write(dir.filePath("a.db"));
        const int last = FirstDrawRecord + 399;
        EXPECT_EQ(Describe(ReadDraws(path, parameters)), Describe(PerRecordDraws(path, parameters, 1, last)))
            << parameters;
        EXPECT_EQ(Describe(ReadDraws(path, parameters, 200, 260)),
                  Describe(PerRecordDraws(path, parameters, 200, 260)))
            << parameters;
    }
}

TEST(DrawReader, CutsTheRangeToTheDrawsOfTheFile) {
    QTemporaryDir dir;
    LotteryFixture fixture;
    for (int day = 1; day <= 5; ++day)
        fixture.draw(QDate(2003, 1, day), {day, 10, 20, 30, 40, day + 40}, {9});
    const QString path = fixture.write(dir.filePath("a.db"));  // draws in records 10 to 14
    // Both ends are cut to the draws, here records 10 to 14: 1 to 12 gives 10 to 12, and 13 to
    // 32767 gives 13 and 14. A reversed range, or one beside the draws, gives 0 and no error.
    const struct {
        int first, last;
        std::vector<int> records;
    } cases[] = {
        {1, 12, {10, 11, 12}}, {-5, 10, {10}},   {13, 32767, {13, 14}}, {11, 11, {11}},
        {12, 11, {}},          {15, 20, {}},     {1, 9, {}},            {0, 0, {}},
    };
    for (const auto& c : cases) {
        std::vector<DecodedDraw> draws(1);  // what the vector held before stays
        draws[0].record = -7;
        EXPECT_EQ(DrawReader(RealFileSystem(), HeaderOf(fixture.parameters)).read(path, c.first, c.last, draws), int(c.records.size()));
        std::vector<int> records;
        for (std::size_t i = 1; i < draws.size(); ++i)
            records.push_back(draws[i].record);
        EXPECT_EQ(draws[0].record, -7);
        EXPECT_EQ(records, c.records) << c.first << ".." << c.last;
    }
}

// A file cut inside its last record reads that record with blanks for the missing bytes, as
// readRecord reads it: a cut inside the numbers keeps the numbers before it, a cut inside the
// date leaves the draw without a date.
TEST(DrawReader, ReadsACutShortLastRecordWithBlanks) {
    QTemporaryDir dir;
    const LotteryFixture fixture = GeneratedFixture(kLottoTwoDraws, 3);
    const QByteArray whole = fixture.bytes();
    // Bytes kept of the last record, many at the edges of the groups: 9 and 10 around the start of
    // the first extras, 15 and 16 around the start of the second numbers, 30 for the whole content
    // without a date, 32 and 33 inside the date. Three dates make a file of 12 * 34 = 408 bytes,
    // so keeping 20 leaves 394.
    for (const int kept : {1, 3, 9, 10, 15, 16, 20, 30, 32, 33}) {
        const QString path = dir.filePath(QStringLiteral("cut%1.db").arg(kept));
        writeBytes(path, whole.left(whole.size() - DatabaseRecord::Length + kept));
        const std::vector<DecodedDraw> draws = ReadDraws(path, kLottoTwoDraws);
        EXPECT_EQ(Describe(draws), Describe(PerRecordDraws(path, kLottoTwoDraws, 1, 100))) << kept;
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws.back().record, 12) << kept;
        EXPECT_EQ(draws.back().hasDate(), false) << kept;
    }
    const QString path = dir.filePath("cut.db");
    writeBytes(path, whole.left(whole.size() - 2));
    const std::vector<DecodedDraw> draws = ReadDraws(path, kLottoTwoDraws);
    ASSERT_EQ(draws.size(), 6u);  // three dates of two draws, all numbers kept
    // Draws 4 and 5 are the two of record 12. Six numbers and one bonus ball each survive, because
    // the cut took two bytes of the date code and nothing else.
    EXPECT_EQ(draws[4].numbers.count() + draws[5].numbers.count(), 12);
    EXPECT_EQ(draws[4].extras.count() + draws[5].extras.count(), 2);
    EXPECT_FALSE(draws[5].hasDate());
}

TEST(DrawReader, MissingOrUnopenableFile) {
    QTemporaryDir dir;
    std::vector<DecodedDraw> draws;
    DrawReader reader(RealFileSystem(), HeaderOf(kLotto));
    EXPECT_EQ(ErrorNumber([&] { reader.read(dir.filePath("missing.db"), 10, 20, draws); }), 53);
    // The range is reversed and would give nothing, yet the missing file is still reported: an
    // empty range does not hide it.
    EXPECT_EQ(ErrorNumber([&] { reader.read(dir.filePath("missing.db"), 20, 10, draws); }), 53);
    EXPECT_EQ(ErrorNumber([&] { reader.read(dir.path(), 10, 20, draws); }), 75);  // a folder
    EXPECT_TRUE(draws.empty());
}

// The file opens and reads through the file system seam: an open it refuses and a read that fails
// are reported by their numbers. A read that fails part-way ends the pass after the draws of the
// pieces read whole, and the reader reads again once the fault is gone.
TEST(DrawReader, ReportsAnOpenOrAReadTheFileSystemRefuses) {
    QTemporaryDir dir;
    const QString path = GeneratedFixture(kLottoTwoDraws, 4500).write(dir.filePath("long.db"));
    const std::size_t allDraws = ReadDraws(path, kLottoTwoDraws).size();
    // The bytes of one full piece, 2048 * 34 = 69632. With this budget the first piece is read and
    // the second fails. The 2048 records handed over by then are all draws, so the nine header
    // records take up no part of the first piece.
    const qint64 piece = 2048 * DatabaseRecord::Length;
    const struct {
        const char* name;
        int openError;
        qint64 readBudget;
        int number;
        int recordsHanded;
    } cases[] = {
        {"access refused", EACCES, -1, 70, 0},
        {"gone before the open", ENOENT, -1, 53, 0},
        {"too many open files", EMFILE, -1, 75, 0},
        {"the first piece fails", 0, 0, 57, 0},
        {"the second piece fails", 0, piece, 57, 2048},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FaultyFileSystem files;
        if (c.openError != 0)
            files.refuseOpening(path, c.openError);
        files.readBudget = c.readBudget;
        DrawReader reader(files, HeaderOf(kLottoTwoDraws));
        int records = 0;
        const auto pass = [&] {
            reader.read(path, 1, MaxDatabaseRecords, [&](const DecodedDraw* draws, int count, int) {
                for (int i = 0; i < count; ++i)
                    records += draws[i].drawIndex == 0 ? 1 : 0;
            });
        };
        EXPECT_EQ(ErrorNumber(pass), c.number);
        EXPECT_EQ(records, c.recordsHanded);

        // An error of 0 takes the refusal back. The same reader object is used again, so a failed
        // pass must leave nothing in it that spoils the next.
        files.refuseOpening(path, 0);
        files.readBudget = -1;
        std::vector<DecodedDraw> draws;
        EXPECT_EQ(reader.read(path, 1, MaxDatabaseRecords, draws), int(allDraws));
    }
}

// A pass over many records gets the draws a chunk at a time, in record order, with the records
// still to come counting down to none: the same draws as a read into a vector.
TEST(DrawReader, HandsOverLongRangesAChunkAtATime) {
    LotteryFixture fixture(kLottoTwoDraws);
    for (int i = 0; i < 700; ++i)
        fixture.draw(QDate(2020, 1, 1).addDays(i), {1 + i % 40, 2 + i % 40, 3, 4, 5, 6}, {7}, {8, 9, 10, 11, 12, 13}, {14});
    QTemporaryDir dir;
    const QString path = fixture.write(dir.filePath("Cdon649a.db"));
    const LotteryHeader header = ReadDatabaseHeader(RealFileSystem(), path, QDate(2026, 12, 17));
    DrawReader reader(RealFileSystem(), header);
    std::vector<DecodedDraw> all;
    ASSERT_EQ(reader.read(path, 1, header.LastRecord, all), 1400);

    std::vector<DecodedDraw> chunked;
    QList<int> left;
    // The draws are copied during the call and the pointer is not kept. 700 records would fit into
    // one piece of 2048, yet more than one call is expected: the chunks handed over are smaller
    // than the pieces read.
    const int handed = reader.read(path, 1, header.LastRecord, [&](const DecodedDraw* draws, int count, int recordsLeft) {
        chunked.insert(chunked.end(), draws, draws + count);
        left << recordsLeft;
    });
    EXPECT_EQ(handed, 1400);
    EXPECT_GT(left.size(), 1);
    EXPECT_EQ(left.last(), 0);
    EXPECT_TRUE(std::is_sorted(left.begin(), left.end(), std::greater<int>()));
    ASSERT_EQ(chunked.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(chunked[i].numbers, all[i].numbers) << i;
        EXPECT_EQ(chunked[i].record, all[i].record) << i;
        EXPECT_EQ(chunked[i].day, all[i].day) << i;
    }
    EXPECT_EQ(all.front().record, FirstDrawRecord);
    EXPECT_EQ(all.back().record, FirstDrawRecord + 699);
    EXPECT_EQ(all.back().drawIndex, 1);
}

// A file of more records than one piece of the read (2,048) reads as the per-record path reads it,
// across the pieces and with its last record cut short; a pass counts the records still to come
// exactly, piece after piece.
TEST(DrawReader, ReadsALongFilePieceByPiece) {
    QTemporaryDir dir;
    const QByteArray whole = GeneratedFixture(kLottoTwoDraws, 4500).bytes();
    const QString path = dir.filePath("long.db");
    // Keeps 20 bytes of the last record. It comes from i = 4499, and 4499 % 4 is 3, so it has no
    // second draw: its numbers and bonus ball survive, and its date is lost.
    writeBytes(path, whole.left(whole.size() - DatabaseRecord::Length + 20));
    const int last = FirstDrawRecord + 4499;
    // 2040 to 4300 is 2261 records, more than one piece holds. 4100 to the end is a short range
    // that takes in the record cut short.
    for (const auto& [first, to] : {std::pair{1, MaxDatabaseRecords}, std::pair{2040, 4300}, std::pair{4100, last}}) {
        EXPECT_EQ(Describe(ReadDraws(path, kLottoTwoDraws, first, to)),
                  Describe(PerRecordDraws(path, kLottoTwoDraws, first, to)))
            << first << ".." << to;
    }

    DrawReader reader(RealFileSystem(), HeaderOf(kLottoTwoDraws));
    int records = 0, chunks = 0;
    reader.read(path, 1, MaxDatabaseRecords, [&](const DecodedDraw* draws, int count, int recordsLeft) {
        for (int i = 0; i < count; ++i)
            records += draws[i].drawIndex == 0 ? 1 : 0;
        ++chunks;
        EXPECT_EQ(recordsLeft, 4500 - records) << chunks;
    });
    EXPECT_EQ(records, 4500);
    // 4500 records need at least three pieces, since two hold 4096.
    EXPECT_GT(chunks, 2);
}
