// The chart setting strings: their layout, and a damaged string read as missing.
#include "core/chart_settings.h"
#include "core/settings.h"
#include "platform/registry_store.h"
#include "support/config_home.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

TEST(ChartSettings, ParsesAndFormatsBothLayouts) {
    const std::optional<ChartSettings> frequency = ParseChartSettings("116777215000000640003276808421376", 3);
    ASSERT_TRUE(frequency);
    EXPECT_EQ(frequency->style, 1);
    EXPECT_EQ(frequency->background, 0xFFFFFFu);
    EXPECT_EQ(frequency->bars, (QList<quint32>{64, 32768, 8421376}));
    EXPECT_EQ(FormatChartSettings(*frequency), "116777215000000640003276808421376");
    const std::optional<ChartSettings> skip = ParseChartSettings("31263225600000064", 1);
    ASSERT_TRUE(skip);
    EXPECT_EQ(*skip, (ChartSettings{3, 12632256, {64}}));
    EXPECT_EQ(FormatChartSettings(*skip), "31263225600000064");
}

TEST(ChartSettings, DamagedStringsAreRefused) {
    const char* damaged[] = {
        "",                                    // empty
        "1167772150842137",                    // one digit short
        "116777215084213760",                  // one too many
        "11677721508421x76",                   // not a digit
        "41677721508421376",                   // no such style
        "01677721508421376",                   // no such style
        "11677721616777216",                   // a colour above &HFFFFFF
        "1 1677721508421376",                  // a blank
    };
    for (const char* text : damaged)
        EXPECT_FALSE(ParseChartSettings(QString::fromLatin1(text), 1)) << text;
    EXPECT_FALSE(ParseChartSettings("11677721508421376", 3));  // the short layout for the frequency chart
}

// A damaged stored string counts as missing: its default is written back and used.
TEST(ChartSettings, DamagedStoredStringFallsBackToItsDefault) {
    TestApp t;
    PrivateConfigHome config;
    WriteSetting(Setting::Stats1Setup, "216777215000000640003276808421376");  // sound: kept
    WriteSetting(Setting::Stats2Setup, "abc");
    WriteSetting(Setting::Stats5Setup, "11677721599999999");
    LoadSettings(t.app);
    EXPECT_EQ(t.app.settings.FrequencyChartSettings, "216777215000000640003276808421376");
    EXPECT_EQ(t.app.settings.SkipChartSettings, "11677721508421376");
    EXPECT_EQ(t.app.settings.SumChartSettings, "11677721508421376");
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), "Stats2Setup"), "11677721508421376");
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), "Stats5Setup"), "11677721508421376");
}
