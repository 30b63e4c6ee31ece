/*
 * Follows typed names and wagers into the pool and back. An accepted wager goes from
 * ReadWheelWager into a one-player pool built in memory, which DecodeWheelPool then reads to
 * compare the value. Names pass through StoredWheelPlayerName before FindWheelPlayer, so the
 * search uses the stored form. The last test goes the other way, from numbers to the texts of the
 * editor, where the decimal setting decides part of the result.
 */
#include "pools/wheel_player_entry.h"

#include "core/formatting.h"
#include "pools/wheel_pool_file.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

// Every wager the entry accepts is stored as typed and reads back with the same value; every one
// it refuses would not have read back.
TEST(WheelPlayerEntry, WagersAreReadAsThePoolReaderReadsThem) {
    // Blank and zero wagers become "1", and both decimal marks are taken whatever the system uses,
    // without being converted. Ten digits pass and eleven are refused; "1.7e308" would fit in ten
    // characters but is refused for its exponent.
    const struct {
        const char* system;
        const char* typed;
        const char* stored;  // nullptr: refused with 10065
        double value;
    } cases[] = {
        {".", "", "1", 1},        {".", "   ", "1", 1},     {".", "0", "1", 1},         {".", "0.00", "1", 1},
        {",", "0,0", "1", 1},     {".", " 2.5 ", "2.5", 2.5}, {",", "2,5", "2,5", 2.5},  {".", "2,5", "2,5", 2.5},
        {",", "2.5", "2.5", 2.5}, {".", "1234567890", "1234567890", 1234567890},
        {".", ".", nullptr, 0},   {",", ",", nullptr, 0},   {".", "1.2.3", nullptr, 0}, {".", "-5", nullptr, 0},
        {".", "abc", nullptr, 0}, {".", "12345678901", nullptr, 0}, {".", "1e10", nullptr, 0},
        {".", "1.7e308", nullptr, 0}, {".", "9999999999", "9999999999", 9999999999.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " on a \"" + c.system + "\" system");
        TestApp t;
        t.app.settings.DecimalSeparator = QString::fromLatin1(c.system);
        const WheelWagerReading reading = ReadWheelWager(t.app, QString::fromLatin1(c.typed));
        if (!c.stored) {
            EXPECT_FALSE(reading.stored.has_value());
            EXPECT_EQ(reading.message, 10065);
            continue;
        }
        ASSERT_TRUE(reading.stored.has_value());
        EXPECT_EQ(*reading.stored, QString::fromLatin1(c.stored));
        // The header comes first and the record follows directly, so the decoder must find exactly
        // one player. That count is asserted before first() is called, which needs a non-empty
        // list.
        const QByteArray pool = NewWheelPoolContent(t.app, QDate(2004, 3, 15)) +
                                EncodeWheelPoolPlayer(t.app, 1, QStringLiteral("Anne"), *reading.stored).Content;
        const DecodedWheelPool decoded = DecodeWheelPool(t.app, pool);
        ASSERT_EQ(decoded.pool.WheelPlayerWagers.size(), 1);
        EXPECT_DOUBLE_EQ(decoded.pool.WheelPlayerWagers.first(), c.value);
    }
}

// A name is looked for as it will be stored (trimmed, formatted when asked), without regard to case.
TEST(WheelPlayerEntry, PlayersAreFoundByTheNameAsStored) {
    CurrentPool pool;
    pool.PlayerNames = {QStringLiteral("Anne"), QStringLiteral("Jean"), QStringLiteral("jean-paul O'neil")};
    pool.PlayerStatus = {1, 0, 1};
    // Results count from 1 and 0 means not found: " jean" is trimmed and matches the second name,
    // while "Jea" gives 0 because a beginning is not a match.
    EXPECT_EQ(FindWheelPlayer(pool, StoredWheelPlayerName(QStringLiteral(" jean"), false)), 2);
    EXPECT_EQ(FindWheelPlayer(pool, StoredWheelPlayerName(QStringLiteral("JEAN  "), true)), 2);
    EXPECT_EQ(FindWheelPlayer(pool, StoredWheelPlayerName(QStringLiteral("jean-paul o'neil"), true)), 3);
    EXPECT_EQ(FindWheelPlayer(pool, StoredWheelPlayerName(QStringLiteral("Jea"), true)), 0);
    EXPECT_EQ(StoredWheelPlayerName(QStringLiteral("  anne marie de la tour "), true), "Anne Marie de la tour");
    EXPECT_EQ(StoredWheelPlayerName(QStringLiteral("  anne marie "), false), "anne marie");
    EXPECT_EQ(WheelPlayerLine(pool, 1), "(+) Anne");
    EXPECT_EQ(WheelPlayerLine(pool, 2), "(-) Jean");
}

TEST(WheelPlayerEntry, WagersAndTotalsAsTheEditorShowsThem) {
    TestApp t;
    EXPECT_EQ(WheelWagerBoxText(t.app, 2.5), "2.5");
    EXPECT_EQ(WheelWagerBoxText(t.app, 1), "1");
    EXPECT_EQ(WheelWagerBoxText(t.app, 0.0001), "0.0001");
    EXPECT_EQ(WheelWagerBoxText(t.app, 1234567.89), "1234567.89");
    t.app.settings.DecimalSeparator = QStringLiteral(",");
    EXPECT_EQ(WheelWagerBoxText(t.app, 2.5), "2,5");

    // Totals are expected with the system's mark, not with the comma set just above for the wager
    // box. 17.25 at one place must give 3 as its last digit, so a half goes up here, and zero at
    // no places gives an empty text.
    const QString mark = SystemDecimalMark();
    const struct {
        int places;
        double total;
        QString shown;
    } totals[] = {
        {0, 17.4, "17"}, {0, 0, ""}, {1, 17.25, "17" + mark + "3"}, {2, 17, "17" + mark + "00"},
        {3, 0.5, "0" + mark + "500"},
    };
    for (const auto& c : totals) {
        t.app.settings.DecimalPlaces = c.places;
        EXPECT_EQ(WheelWagerTotalText(t.app, c.total), c.shown) << c.places << " " << c.total;
    }
}
