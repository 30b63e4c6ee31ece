/*
 * Checks how numbers become text by a pattern and how decimals become whole numbers. Formatting
 * rounds halves away from zero, while conversion to an integer rounds them to even, so the two
 * must not share a rounding step.
 */
#include "core/formatting.h"
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

TEST(Formatting, PatternTable) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {1234567, "###,###,###", "1,234,567"},
        {999, "###,###,###", "999"},
        {1000, "###,###", "1,000"},
        {0, "###,###", ""},  // "#" shows no insignificant zero
        {12.5, "0000000.00", "0000012.50"},
        {12.5, "0.00", "12.50"},
        {3.14159, "00.00", "03.14"},
        {2.675, "0.00", "2.68"},       // rounded on the decimal digits, not the binary value
        {0.125, "0.00", "0.13"},       // halves away from zero
        {-0.125, "0.00", "-0.13"},
        {-0.001, "0.00", "0.00"},      // no sign on a value shown as zero
        {9.999, "0.00", "10.00"},
        {0.5, "#.00", ".50"},
        {0.256, "0.0%", "25.6%"},
        {1234.5, "#,##0.00", "1,234.50"},
        {-1234567.891, "###,###,##0.00", "-1,234,567.89"},
        {7, "Total: 0 pts", "Total: 7 pts"},
        {1e-20, "0.00", "0.00"},
        {123456789012.0, "0", "123456789012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern, '.', ','), c.expected) << c.value << " " << c.pattern;
}

TEST(Formatting, MarksAreTheCallersOrTheSystems) {
    EXPECT_EQ(FormatNumber(1234567.5, "###,###,###.00", ',', '.'), "1.234.567,50");
    // A no-break space, as French uses, groups the digits like any other mark.
    EXPECT_EQ(FormatNumber(1234567.5, "###,###,###.00", ',', QChar(0xa0)), QString::fromUtf8("1\u00a0234\u00a0567,50"));
}

TEST(Formatting, IntegerConversionRoundsHalvesToEvenAndChecksRange) {
    // Halves go to the even neighbour, 2.5 to 2 but 3.5 to 4; anything off the half goes to the
    // nearest.
    const std::pair<double, qint64> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {0.5, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
    // The range is checked after rounding: 32767.4 becomes 32767 and fits, -32768.5 becomes -32768
    // and fits, but 32767.6 becomes 32768 and throws error 6.
    EXPECT_EQ(ToInteger16(32767.4), 32767);
    EXPECT_EQ(ToInteger16(-32768.5), -32768);
    for (double bad : {32767.6, -32769.0, 1e300}) {
        try {
            ToInteger16(bad);
            ADD_FAILURE() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, 6);
        }
    }
    EXPECT_EQ(ToInteger32(2147483647.0), 2147483647);
    // One past the largest 32-bit value.
    EXPECT_THROW(ToInteger32(2147483648.0), RuntimeError);
}
