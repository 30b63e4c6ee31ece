// The chart settings window and the colour chooser.
#include "statistics/ui/FrmGraphSetup.h"

#include "core/settings.h"
#include "platform/registry_store.h"
#include "platform/ui/screen_units.h"
#include "statistics/statistics_sample.h"
#include "statistics/ui/FrmColor.h"
#include "statistics/ui/colour_box.h"
#include "statistics/ui/statistics_ui_fixture.h"
#include "support/config_home.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Clicks through the chart settings window and the colour chooser, then compares the window's
// result, the app's state and the stored settings. Stored reads a value back from the registry
// store, so a test sees what was written and not just what the app holds in memory. SetupTest
// loads the default settings before a window is opened, as the window shows the current settings
// in its boxes and style buttons. A stored chart setting is one digit for the style, then eight
// decimal digits for each colour with the background first.
QString Stored(const char* name) { return GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), name); }

// A statistics test with 12 draws and the default settings. The members are built before the
// constructor's body runs, so config is already in place when LoadSettings reads.
struct SetupTest : StatsTest {
    explicit SetupTest(const QString& parameters = QStringLiteral("2064901000000001")) : StatsTest(12, parameters) {
        LoadSettings(app);  // the defaults, as at start
    }
    PrivateConfigHome config;
};

}  // namespace

TEST(FrmGraphSetup, OptionsEnabledByLotteryType) {
    // The option expected to be checked, counted from 1, and which of the three option buttons can
    // be used for that lottery.
    struct Case {
        QString parameters;
        int option;
        QList<bool> enabled;
    };
    for (const Case& c : {Case{"1208000000001101", 3, {false, false, true}}, Case{"2064900000000001", 2, {false, true, false}},
                          Case{"3053501014200001", 1, {true, true, false}}}) {
        SetupTest t(c.parameters);
        FrmGraphSetup window(t.app, ExtraOptionInForce(t.app.lottery));
        // Options count from 1 and the buttons from 0.
        EXPECT_TRUE(window.SCompile[c.option - 1]->isChecked()) << c.parameters.toStdString();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(window.SCompile[i]->isEnabled(), c.enabled[i]) << c.parameters.toStdString() << " option " << i + 1;
        EXPECT_TRUE(window.GraphStyle[0]->isChecked());
        EXPECT_EQ(window.box("FreqTop10")->colour(), 64u);
        EXPECT_EQ(window.box("FreqTop10")->accessibleName(), "Frequency of numbers: Top 10 numbers");
    }
}

TEST(FrmGraphSetup, ProceedStoresOneStyleAndTheGreyBackgroundForEmbossAndTShape) {
    SetupTest t;
    // Declared outside the block so that the result can still be checked once the window is gone.
    GraphSetupResult result;
    {
        FrmGraphSetup window(t.app, ExtraOptionInForce(t.app.lottery));
        window.box("SumOthers")->setColour(0x0000FF);
        // Black is chosen here but must not be stored: the third style brings its own grey
        // background.
        window.box("FreqBack")->setColour(0x000000);
        window.GraphStyle[2]->click();
        window.SCompile[1]->click();
        window.CmdProceed->click();
        result = window.windowResult();
        EXPECT_EQ(result.DialogCancelled, false);
        // The result carries both options, the one in force at opening and the one chosen, so a
        // caller can tell that it changed from 1 to 2.
        EXPECT_EQ(result.optionAtOpening, 1);
        EXPECT_EQ(result.option, 2);
    }
    // Style 3, then 12632256 (C0C0C0, the grey) in place of the black, then the other three
    // colours unchanged: 00000064, 00032768 and 08421376.
    EXPECT_EQ(Stored("Stats1Setup"), "312632256000000640003276808421376");
    // The grey background again, followed by the 0000FF given to SumOthers, which is 255.
    EXPECT_EQ(Stored("Stats5Setup"), "31263225600000255");
    EXPECT_EQ(Stored("Stats2Setup"), "31263225608421376");
    EXPECT_EQ(result.option, 2);
    EXPECT_EQ(t.app.lottery.SavedExtraOption, 2);
    EXPECT_FALSE(result.DialogCancelled);

    // Regular again stores the boxes' colours; the settings survive a restart.
    {
        FrmGraphSetup window(t.app, ExtraOptionInForce(t.app.lottery));
        EXPECT_TRUE(window.GraphStyle[2]->isChecked());
        window.box("SumBack")->setColour(0x00FFFF);
        window.GraphStyle[0]->click();
        window.CmdProceed->click();
    }
    // A fresh state has nothing in memory, so what it shows after LoadSettings can only come from
    // the store.
    AppState again;
    LoadSettings(again);
    // Style 1 keeps the chosen background: 00FFFF is 65535, padded to 00065535. The 255 of
    // SumOthers is left from the first window.
    EXPECT_EQ(again.settings.SumChartSettings, "10006553500000255");
    // The frequency background is still the grey, since the second window opened with the stored
    // colour and its box was not touched.
    EXPECT_EQ(again.settings.FrequencyChartSettings, "112632256000000640003276808421376");
}

TEST(FrmGraphSetup, DefaultStoresTheDefaultsAndTheLotteryOption) {
    SetupTest t(QStringLiteral("2064900000000001"));
    // A setting unlike the default in style and in every colour, so that each part has to be put
    // back. It must be set before the window opens.
    SetSetting(t.app, Setting::Stats1Setup, "200000000000000010000000200000003");
    t.app.lottery.SavedExtraOption = 2;
    FrmGraphSetup window(t.app, 2);
    // Default alone completes the dialog: the values are stored and the result is not a cancel,
    // with no click on Proceed.
    window.CmdDefault->click();
    EXPECT_EQ(Stored("Stats1Setup"), "116777215000000640003276808421376");
    EXPECT_EQ(t.app.settings.FrequencyChartSettings, "116777215000000640003276808421376");
    EXPECT_EQ(window.windowResult().option, 2);
    EXPECT_FALSE(window.windowResult().DialogCancelled);
}

TEST(FrmGraphSetup, ClosedOtherwiseChangesNothing) {
    SetupTest t;
    const QString before = Stored("Stats1Setup");
    FrmGraphSetup window(t.app, ExtraOptionInForce(t.app.lottery));
    window.box("FreqBack")->setColour(0);
    window.SCompile[1]->click();
    // The colour and the option were both changed by now. Rejecting drops them, so the result
    // gives option 1 as at opening and the saved option stays 0.
    window.reject();
    EXPECT_TRUE(window.windowResult().DialogCancelled);
    EXPECT_EQ(Stored("Stats1Setup"), before);
    EXPECT_EQ(window.windowResult().option, 1);
    EXPECT_EQ(t.app.lottery.SavedExtraOption, 0);
}

TEST(FrmGraphSetup, AColourBoxTakesTheChooserColourButNotACancel) {
    SetupTest t;
    FrmGraphSetup window(t.app, 0);
    quint32 handedIn = 0;
    // Stands in for the real chooser and notes the colour it was opened with. handedIn is captured
    // by reference, so it has to outlive this answer.
    t.windows.answer(Windows::FrmColor, [&handedIn](AppState&, quint32 colour) {
        handedIn = colour;
        return ColourChoice{true, 0xFF0000};
    });
    window.box("FreqLow10")->click();
    // The chooser opens on the box's present colour, here the default 32768 (008000).
    EXPECT_EQ(handedIn, 32768u);
    EXPECT_EQ(window.box("FreqLow10")->colour(), 0xFF0000u);
    // A default ColourChoice is one with nothing chosen; the box must then keep FF0000 and not
    // take the colour that comes with it.
    t.windows.answer(Windows::FrmColor, [](AppState&, quint32) { return ColourChoice{}; });
    window.box("FreqLow10")->click();
    EXPECT_EQ(window.box("FreqLow10")->colour(), 0xFF0000u);
}

TEST(FrmColor, FramesTheColourAndHandsTheChoiceBack) {
    StatsTest t(12);
    FrmColor window(t.app, 0x808000);  // cell 41
    EXPECT_EQ(window.framedCell(), 41);
    // Cell 41 is 40 cells after the first: five full rows of eight, so first column, sixth row.
    // With rows 330 twips apart and the frame 30 outside the cell, its corner is at 120, 1770.
    EXPECT_EQ(window.Border->geometry(), TwipsRect(150 - 30, 150 + 5 * 330 - 30, 360, 315));
    // The array counts from 0 and the cells from 1.
    window.Color[8]->click();  // cell 9, 0000FF
    EXPECT_EQ(window.framedCell(), 9);
    window.CmdOK->click();
    EXPECT_TRUE(window.windowResult().chosen);
    EXPECT_EQ(window.windowResult().colour, 0x0000FFu);

    FrmColor cancelled(t.app, 0x000040);
    cancelled.Color[0]->click();
    cancelled.CmdCancel->click();
    EXPECT_FALSE(cancelled.windowResult().chosen);

    FrmColor outside(t.app, 0x123456);  // not in the palette: no cell framed
    EXPECT_EQ(outside.framedCell(), 0);
    // The window is never shown here, so isVisible would be false in any case; isVisibleTo tells
    // whether the frame itself is hidden.
    EXPECT_FALSE(outside.Border->isVisibleTo(&outside));
    // OK without a framed cell hands back the colour the window was opened with, unchanged to the
    // last digit.
    outside.CmdOK->click();
    EXPECT_EQ(outside.windowResult().colour, 0x123456u);
}
