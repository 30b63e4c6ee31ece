/*
 * Checks the conversion between Unicode text and Windows-1252 bytes in both directions, and the
 * one-letter capitals that stay within that code page.
 */
#include "core/windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteRoundTrips) {
    // All 256 values count, also the five that the code page leaves unassigned (0x81, 0x8D, 0x8F,
    // 0x90 and 0x9D), so no byte is lost on its way through text.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    bool ok = false;
    EXPECT_EQ(ToWindows1252(FromWindows1252(all), &ok), all);
    EXPECT_TRUE(ok);
}

TEST(Windows1252, MapsTheSpecialCharactersOfTheCodePage) {
    const struct { char16_t unicode; unsigned char byte; } cases[] = {
        {0x20AC, 0x80}, {0x2026, 0x85}, {0x0152, 0x8C}, {0x2019, 0x92}, {0x0153, 0x9C},
        {0x0178, 0x9F}, {0x00C7, 0xC7}, {0x00F6, 0xF6}, {0x00A0, 0xA0}, {u'A', 0x41},
    };
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(ToWindows1252(QString(QChar(c.unicode)), &ok), QByteArray(1, char(c.byte))) << int(c.unicode);
        EXPECT_TRUE(ok);
        EXPECT_EQ(FromWindows1252(QByteArray(1, char(c.byte))), QString(QChar(c.unicode))) << int(c.byte);
    }
}

TEST(Windows1252, RefusesCharactersOutsideTheCodePage) {
    for (const QString& text : {QString::fromUtf8("Łódź"), QString::fromUtf8("東京"), QString::fromUtf8("a\u0100")}) {
        // Starts as true, so the call itself has to report the failure.
        bool ok = true;
        const QByteArray bytes = ToWindows1252(text, &ok);
        EXPECT_FALSE(ok) << qPrintable(text);
        EXPECT_EQ(bytes.size(), text.size());  // one byte per character, "?" in place of the stranger
    }
}

TEST(Windows1252, CapitalsOnlyWithinTheCodePage) {
    // ÿ is 0xFF but Ÿ is 0x9F, so a capital cannot be had by taking 0x20 off the byte.
    const struct { const char* letter; const char* capital; } cases[] = {
        {"a", "A"}, {"é", "É"}, {"ÿ", "Ÿ"}, {"š", "Š"}, {"œ", "Œ"}, {"A", "A"}, {"1", "1"},
        {"µ", "µ"},  // its capital is Greek
        {"ß", "ß"},  // no one-letter capital
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString(Windows1252Capital(QString::fromUtf8(c.letter).at(0))), QString::fromUtf8(c.capital)) << c.letter;
}
