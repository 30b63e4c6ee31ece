/*
 * Checks the code that stores a number from 0 to 99 as one byte, and what is built on it: packed
 * digit strings, four-byte dates, date texts and the index of Keno prize flags. NumberAlphabet and
 * NumberOfCode are the two directions of the mapping. PackNumbers and DateCode write with it,
 * while UnpackNumbers and DecodeDateCode read it back. Values that cannot be packed or decoded
 * raise error 13, and the date formatting passes that error on.
 */
#include "core/number_codes.h"
#include "core/formatting.h"
#include "platform/runtime_error.h"
#include "support/test_files.h"

#include <QLocale>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Builds the array from values above 7F without relying on the encoding of the source file.
QByteArray Bytes(std::initializer_list<unsigned char> list) {
    QByteArray b;
    for (const unsigned char c : list)
        b.append(char(c));
    return b;
}

// A code built from the four numbers (century, year, month, day) as they stand, even impossible ones.
PackedText RawCode(int century, int year, int month, int day) {
    // Bypasses DateCode, which takes a QDate and so could never produce month 13 or day 0. Each
    // argument indexes the alphabet directly and has to lie between 0 and 99.
    return PackedText() + NumberAlphabet[century] + NumberAlphabet[year] + NumberAlphabet[month] + NumberAlphabet[day];
}

}  // namespace

// A byte's position in the alphabet is its number. The first 79 are the ASCII characters from 0 to
// ~, and 21 bytes above 7F complete the hundred. The loop also proves them distinct, since a
// repeated byte could not give back two different numbers.
TEST(NumberCodes, AlphabetHoldsOneDistinctByteForEachNumber) {
    ASSERT_EQ(NumberAlphabet.size(), 100);
    EXPECT_EQ(NumberAlphabet.left(79), QByteArray("0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"));
    EXPECT_EQ(NumberAlphabet.mid(79), Bytes({0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF,
                                             0xEE, 0xEC, 0xC4, 0xC5, 0xC9, 0xE6, 0xC6, 0xF4, 0xF6}));
    for (int v = 0; v < 100; ++v)
        EXPECT_EQ(NumberOfCode(NumberAlphabet[v]), v);
    EXPECT_EQ(NumberOfCode(' '), -1);
    EXPECT_EQ(NumberOfCode('/'), -1);
    EXPECT_EQ(NumberOfCode(char(0xFF)), -1);
    EXPECT_EQ(NumberOfCode('\0'), -1);
}

// Digits are taken in pairs from the left, and an odd last digit stands alone: 123 becomes 12 and
// 3, written as < and 3. The number 15 is ?, 22 is F, and 79 is the first to need a byte above 7F.
TEST(NumberCodes, PackNumbersTable) {
    const struct { const char* digits; QByteArray packed; } cases[] = {
        {"071522", "7?F"}, {"20030109", "D319"}, {"99", Bytes({0xF6})}, {"00", "0"},
        {"", ""},          {"5", "5"},           {"123", "<3"},         {"7980", Bytes({0xC7, 0xFC})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackNumbers(c.digits), c.packed) << c.digits;
}

// The pairs are cut before they are checked, so 07 15 fails on its second pair, a blank and a 1.
// Text with separators, such as UnpackNumbers returns, cannot be packed again as it is.
TEST(NumberCodes, PackNumbersRefusesGroupsThatAreNotNumbers) {
    for (const char* digits : {"0a", "07 15", "-1", "1.", "12x"})
        EXPECT_EQ(ErrorNumber([&] { PackNumbers(QString::fromUtf8(digits)); }), 13) << digits;
    EXPECT_EQ(ErrorNumber([] { PackNumbers(QString::fromUtf8("\uFF11\uFF12")); }), 13);  // full-width digits
}

// A single number comes back with two digits, so 5 packed from 05 reads as 05 again.
TEST(NumberCodes, EveryNumberPacksAndUnpacksBack) {
    for (int v = 0; v < 100; ++v) {
        const QString two = QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
        const PackedText packed = PackNumbers(two);
        ASSERT_EQ(packed.size(), 1);
        EXPECT_EQ(UnpackNumbers(packed, "none"), two);
    }
}

// The second argument is the text returned when nothing is left after trimming. Otherwise each
// byte becomes two digits, with a blank between the numbers.
TEST(NumberCodes, UnpackNumbersTable) {
    const struct { QByteArray packed; const char* text; } cases[] = {
        {"7?F", "07 15 22"},
        {"D319", "20 03 01 09"},
        {"   ", "empty"},
        {"", "empty"},
        {" 7?F ", "07 15 22"},  // blanks around are trimmed and every character decoded
        {"7?F   ", "07 15 22"},
        {Bytes({0xC7, 0xF6}), "79 99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnpackNumbers(c.packed, "empty"), c.text) << c.packed.toHex().constData();
}

TEST(NumberCodes, UnpackNumbersRefusesCharactersOutsideTheAlphabet) {
    // A blank inside the code is refused, though blanks around it are trimmed. The length 3 is
    // given because a QByteArray made from a C string would stop at the zero byte.
    for (const QByteArray& packed : {QByteArray("7 F"), QByteArray("/"), QByteArray("7\0F", 3), Bytes({0xFF})})
        EXPECT_EQ(ErrorNumber([&] { UnpackNumbers(packed, QString()); }), 13) << packed.toHex().constData();
}

// A date code holds century, year in the century, month and day, one byte each: 2003-01-09 gives
// 20, 3, 1, 9, written D319. Codes must be decoded before dates are compared, because byte order
// is not number order: 80 is FC but 81 is E9.
TEST(NumberCodes, DateCodesOfBothCenturies) {
    EXPECT_EQ(DateCode(QDate(2003, 1, 9)), "D319");
    const PackedText y1999 = DateCode(QDate(1999, 1, 1));
    EXPECT_EQ(y1999, QByteArray("C") + char(0xF6) + "11");
    // The byte F6 sorts above every byte of D319, yet the code decodes to its own date.
    for (const char b : PackedText("D319"))
        EXPECT_GT(static_cast<unsigned char>(y1999[1]), static_cast<unsigned char>(b));
    EXPECT_EQ(DecodeDateCode(y1999), QDate(1999, 1, 1));
    EXPECT_EQ(DecodeDateCode("D319"), QDate(2003, 1, 9));
    // Starts in 1979, where the year needs a byte above 7F, and runs into 2001. Steps of 37 days
    // vary both the month and the day.
    for (QDate d(1979, 12, 25); d < QDate(2001, 3, 1); d = d.addDays(37))
        EXPECT_EQ(DecodeDateCode(DateCode(d)), d) << qPrintable(d.toString(Qt::ISODate));
}

// Surplus months and days carry over. Month 14 of 2003 is February 2004, and its day 40 is 11
// March, as that February has 29 days. Month 0 is the December before, and day 0 the last day of
// the month before.
TEST(NumberCodes, ImpossibleDatesRollOverAsTheCalendarDoes) {
    const struct { int month, day; QDate expected; } cases[] = {
        {2, 31, QDate(2003, 3, 3)},  {2, 29, QDate(2003, 3, 1)}, {13, 1, QDate(2004, 1, 1)},
        {14, 40, QDate(2004, 3, 11)}, {3, 0, QDate(2003, 2, 28)}, {0, 1, QDate(2002, 12, 1)},
        {4, 99, QDate(2003, 7, 8)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeDateCode(RawCode(20, 3, c.month, c.day)), c.expected) << c.month << "/" << c.day;
}

// A code must have exactly four known characters and give a year from 100 to 9999. The range
// applies after rolling over: month 13 or 32 December of 9999 reaches the year 10000 and is
// refused, while 31 December is the last date accepted.
TEST(NumberCodes, DecodeRefusesDamagedCodes) {
    for (const QByteArray& code : {QByteArray("    "), QByteArray("D31"), QByteArray("D3190"), QByteArray("D3 9"),
                                   QByteArray("D31/"), RawCode(0, 50, 1, 1), RawCode(99, 99, 99, 99),
                                   RawCode(99, 99, 13, 1), RawCode(99, 99, 12, 32)})
        EXPECT_EQ(ErrorNumber([&] { DecodeDateCode(code); }), 13) << code.toHex().constData();
    EXPECT_EQ(ErrorNumber([] { FormatPackedDate("D3 9", "yyyymmdd"); }), 13);
    EXPECT_EQ(DecodeDateCode(RawCode(99, 99, 12, 31)), QDate(9999, 12, 31));
}

// Four characters hold the years 100 to 9999: a date beyond is refused, never written cut.
TEST(NumberCodes, DateCodeRefusesDatesFourCharactersCannotHold) {
    EXPECT_EQ(DateCode(QDate(9999, 12, 31)).size(), 4);
    for (const QDate& date : {QDate(10000, 1, 1), QDate(99, 12, 31), QDate()})
        EXPECT_EQ(ErrorNumber([&] { DateCode(date); }), 13) << qPrintable(date.toString(Qt::ISODate));
}

// Letter case makes no difference, and mm means the month, unlike in Qt's own patterns, where it
// means minutes. Doubled letters pad with a zero. A single y gives 9 here, so it is not a short
// form of the year.
TEST(NumberCodes, FormatPackedDatePatterns) {
    const struct { const char* pattern; const char* text; } cases[] = {
        {"yyyymmdd", "20030109"},   {"yyyy/mm/dd", "2003/01/09"}, {"mm/dd/yyyy", "01/09/2003"},
        {"dd/mm/yyyy", "09/01/2003"}, {"yyyy/dd/mm", "2003/09/01"}, {"d/m/yy", "9/1/03"},
        {"MM/DD/YYYY", "01/09/2003"}, {"dd.mm.yyyy", "09.01.2003"}, {"y", "9"},
        {"yyyy-mm-dd", "2003-01-09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPackedDate("D319", c.pattern), c.text) << c.pattern;
    // Dates of 1999 and a day after 28 in a rolled-over month.
    EXPECT_EQ(FormatPackedDate(DateCode(QDate(1999, 12, 31)), "mm/dd/yyyy"), "12/31/1999");
}

// Day and month names follow the program's language, whatever the system's locale: the run
// checks both languages, so one of them differs from the system's wherever it runs.
TEST(NumberCodes, LongFormsNameDaysAndMonthsInTheProgramsLanguage) {
    // The patterns 0 and 1 choose a complete form together with its language, so the language
    // argument has no effect on them. With a spelled-out pattern the argument decides the names.
    const struct {
        const char* pattern;
        int language;
        const char* text;
    } cases[] = {
        {"0", 0, "Thu, January 09, 2003"},
        {"0", 1, "Thu, January 09, 2003"},  // the form tells its language
        {"1", 0, "jeu., 09 janvier, 2003"},
        {"1", 1, "jeu., 09 janvier, 2003"},
        {"dddd d mmm yyyy", 0, "Thursday 9 Jan 2003"},
        {"dddd d mmm yyyy", 1, "jeudi 9 janv. 2003"},
        {"mmmm, yyyy", 1, "janvier, 2003"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDate(DecodeDateCode("D319"), c.pattern, c.language), QString::fromUtf8(c.text))
            << c.pattern << " " << c.language;
    // FormatPackedDate is given no language here; these two forms do not need one.
    EXPECT_EQ(FormatPackedDate("D319", "0"), "Thu, January 09, 2003");
    EXPECT_EQ(FormatPackedDate("D319", "1"), QString::fromUtf8("jeu., 09 janvier, 2003"));
}

// Index 1 belongs to 10 played and 0 matched. Otherwise the index is 1 + n(n - 1) / 2 + k for n
// played and k matched: 4 and 2 give 1 + 6 + 2 = 9, and 10 and 10 give 1 + 45 + 10 = 56. A result
// of 0 means that the pair has no flag.
TEST(NumberCodes, KenoPrizeFlagIndexTable) {
    const struct { int played, matched, flag; } cases[] = {
        {10, 0, 1}, {1, 1, 2}, {10, 10, 56}, {4, 2, 9}, {2, 1, 3}, {9, 9, 46}, {10, 1, 47},
        {9, 0, 0},  {1, 0, 0}, {3, 4, 0},    {11, 1, 0}, {0, 0, 0}, {10, 11, 0}, {-1, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KenoPrizeFlagIndex(c.played, c.matched), c.flag) << c.played << "/" << c.matched;
    // Of the 65 pairs, the nine with no match and fewer than 10 played have no flag. The other 56
    // must all differ, one for each position in the Keno flag string.
    QSet<int> seen;
    for (int n = 1; n <= 10; ++n)
        for (int k = 0; k <= n; ++k)
            if (const int flag = KenoPrizeFlagIndex(n, k))
                seen.insert(flag);
    EXPECT_EQ(seen.size(), 56);
}
