/*
 * Tests the preferences window: what it shows, what each way of leaving it writes, and how it
 * handles the currency list. Three places hold state and are checked apart: the settings in
 * memory, the values stored in the registry, and the currency file in the program folder. A
 * currency added by the user reaches the file and memory at once but the registry only on saving,
 * so closing has to take part of it back. Questions are answered from a queue filled before the
 * click.
 */
#include "core/currency_list.h"
#include "core/settings.h"
#include "core/texts.h"
#include "core/ui/FrmSetup.h"
#include "platform/autostart.h"
#include "platform/message_boxes.h"
#include "platform/registry_store.h"
#include "platform/ui/screen_units.h"
#include "support/test_app.h"
#include "support/test_files.h"
#include "support/ui/window_events.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Reads the registry and not the settings in memory, so a test can tell a saved value from one
// that is merely in use.
QString stored(const QString& name) { return GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), name); }

template <typename T>
T* control(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

QStringList items(QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Gives each test its own program folder with both currency lists installed, since the window
// loads the list of its language as it is built.
struct FrmSetupTest : ::testing::Test {
    TestApp t;
    void SetUp() override {
        t.app.folders.ProgramFolder = t.path("Quarvelline/");
        // The folder must exist before the lists are copied into it.
        QDir().mkpath(t.app.folders.ProgramFolder);
        InstallCurrencyLists(t.app);
    }
    // Looks the control up as an abstract button, which covers push buttons, radio buttons and
    // check boxes alike.
    void click(QWidget* window, const QString& name) {
        QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
    }
};
}  // namespace

TEST_F(FrmSetupTest, ShowsTheCurrentSettings) {
    t.app.settings.DatePattern = "yyyy/mm/dd";
    t.app.settings.DrawSequence = 1;
    t.app.settings.DecimalPlaces = 3;
    t.app.settings.ShowTips = false;
    t.app.settings.UpdateWarning = true;
    t.app.settings.MaximizeWindow = true;
    t.app.settings.RunAtStartup = false;
    t.app.settings.CurrencyName = "Euros(Italy)";
    FrmSetup window(t.app);
    EXPECT_TRUE(control<QRadioButton>(&window, "OpDate_4")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(&window, "OpSetup_1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(&window, "OpDecimal_3")->isChecked());
    // In the order of ChkMisc_1 to ChkMisc_4: tips, update warning, maximise, run at start-up.
    const bool ticked[4] = {false, true, true, false};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(control<QCheckBox>(&window, QString("ChkMisc_%1").arg(i))->isChecked(), ticked[i - 1]) << i;
    EXPECT_EQ(control<QComboBox>(&window, "CboCurrency")->currentText(), "Euros(Italy)");
    EXPECT_EQ(window.windowTitle(), LoadText(t.app, 551));
    // A pattern that matches no option leaves the first one.
    t.app.settings.DatePattern = "dd.mm.yyyy";
    FrmSetup other(t.app);
    EXPECT_TRUE(control<QRadioButton>(&other, "OpDate_1")->isChecked());
}

// Each control and the setting it writes when the settings are saved.
TEST_F(FrmSetupTest, SaveWritesWhatEachControlSays) {
    struct Case {
        const char* control;
        const char* setting;
        const char* value;
    };
    // A click turns a check box over, so the stored value is the opposite of the default: tips and
    // the update warning start ticked and give "False", the other two start clear and give "True".
    const Case cases[] = {
        {"OpDate_1", "DateSetup", "dd/mm/yyyy"},  {"OpDate_2", "DateSetup", "mm/dd/yyyy"},
        {"OpDate_3", "DateSetup", "yyyy/dd/mm"},  {"OpDate_4", "DateSetup", "yyyy/mm/dd"},
        {"OpSetup_1", "DrawSequence", "1"},       {"OpSetup_2", "DrawSequence", "2"},
        {"OpSetup_3", "DrawSequence", "3"},       {"OpDecimal_0", "DecimalPlaces", "0"},
        {"OpDecimal_1", "DecimalPlaces", "1"},    {"OpDecimal_3", "DecimalPlaces", "3"},
        {"ChkMisc_1", "ShowTips", "False"},       {"ChkMisc_2", "UpdateWarning", "False"},
        {"ChkMisc_3", "MaximizeWindow", "True"},  {"ChkMisc_4", "RunQuarvelline", "True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        TestApp fresh;
        // The new app has default settings but shares the fixture's folder, where the currency
        // lists are.
        fresh.app.folders.ProgramFolder = t.app.folders.ProgramFolder;
        FrmSetup window(fresh.app);
        window.show();
        click(&window, c.control);
        click(&window, "CmdOK");
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_EQ(stored(c.setting), c.value);
        // The currency is saved too, although no case touches it.
        EXPECT_EQ(stored("Currency"), "(Dollars)United States");
        // Only the last case ticks running at start-up, so only there may the entry exist. The
        // next check ties that answer to the value under the Run key.
        EXPECT_EQ(AutostartEntryExists(), QLatin1String(c.control) == QLatin1String("ChkMisc_4"));
        EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, RunKeyPath(), RunValueName()) != NotCreated(),
                  AutostartEntryExists());
    }
}

TEST_F(FrmSetupTest, AChoiceByMouseSendsTheFocusToSave) {
    FrmSetup window(t.app);
    window.show();
    // A widget has the focus only in an active window, so checking earlier could fail for no fault
    // of the code.
    WaitUntilActive(&window);
    auto* ok = control<QPushButton>(&window, "CmdOK");
    EXPECT_TRUE(ok->hasFocus());
    for (const char* name : {"OpDate_3", "ChkMisc_2"}) {
        auto* choice = control<QAbstractButton>(&window, name);
        // Moves the focus away from Save first, so that finding it there afterwards is the work of
        // the click.
        choice->setFocus();
        QTest::mouseClick(choice, Qt::LeftButton);
        EXPECT_TRUE(ok->hasFocus()) << name;
    }
    // With the keys the focus stays where the user is.
    auto* box = control<QCheckBox>(&window, "ChkMisc_1");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(FrmSetupTest, DefaultValuesInBothLanguagesWithoutAQuestion) {
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        TestApp fresh;
        fresh.app.folders.ProgramFolder = t.app.folders.ProgramFolder;
        fresh.app.settings.LanguageIndex = language;
        fresh.app.settings.FirstRun = true;
        // These three values differ from the defaults, so the checks below show that the button
        // really rewrites them and removes the start-up entry.
        SetSetting(fresh.app, Setting::RunQuarvelline, "True");
        SetRegValue(RegistryRoot::LocalMachine, RunKeyPath(), RunValueName(), "x");
        SetSetting(fresh.app, Setting::DecimalPlaces, "0");
        FrmSetup window(fresh.app);
        click(&window, "CmdDefault");
        EXPECT_TRUE(fresh.messages.shown.isEmpty());
        // The default currency depends on the language, unlike the other defaults checked here.
        EXPECT_EQ(stored("Currency"), DefaultCurrencyEntry(language));
        EXPECT_EQ(stored("DecimalPlaces"), "2");
        EXPECT_EQ(stored("RunQuarvelline"), "False");
        EXPECT_FALSE(AutostartEntryExists());
        EXPECT_FALSE(fresh.app.settings.FirstRun);
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
}

TEST_F(FrmSetupTest, TheCloseBoxWritesNothingButEndsTheFirstRun) {
    t.app.settings.FirstRun = true;
    FrmSetup window(t.app);
    window.show();
    // Changes two controls without saving. Closing must drop both, in the registry and in memory,
    // where the decimals stay at 2.
    click(&window, "OpDecimal_0");
    click(&window, "ChkMisc_4");
    window.close();
    for (const char* name : {"DecimalPlaces", "RunQuarvelline", "Currency", "DateSetup"})
        EXPECT_EQ(stored(name), NotCreated()) << name;
    EXPECT_FALSE(AutostartEntryExists());
    EXPECT_FALSE(t.app.settings.FirstRun);
    EXPECT_EQ(t.app.settings.DecimalPlaces, 2);
}

TEST_F(FrmSetupTest, FirstRunShowsTheWelcomeAndLaterOpeningsAreCompact) {
    t.app.settings.FirstRun = true;
    FrmSetup first(t.app);
    first.show();
    // Changed between the two windows, which then stay open side by side so that their layouts can
    // be compared.
    t.app.settings.FirstRun = false;
    FrmSetup later(t.app);
    later.show();
    for (const char* name : {"Label1", "Line1", "Label2"}) {
        EXPECT_TRUE(control<QWidget>(&first, name)->isVisible()) << name;
        EXPECT_FALSE(control<QWidget>(&later, name)->isVisible()) << name;
    }
    EXPECT_EQ(control<QLabel>(&first, "Label1")->text(), "Welcome to Quarvelline !");
    // A twip is 1/1440 inch, so at 96 dots per inch 5625 twips make 375 pixels. This is a lower
    // bound, as the window may be taller.
    EXPECT_GE(first.height(), TwipsToPixels(5625));
    EXPECT_LT(later.height(), first.height());
    EXPECT_GE(later.height(), TwipsToPixels(4750));
    const int moved = control<QWidget>(&first, "Frame1")->y() - control<QWidget>(&later, "Frame1")->y();
    EXPECT_GT(moved, 0);
    // The Save button moves by exactly the difference in height, so its distance from the bottom
    // edge is the same in both layouts.
    EXPECT_EQ(control<QWidget>(&first, "CmdOK")->y() - control<QWidget>(&later, "CmdOK")->y(),
              first.height() - later.height());
    // Every text fits in both languages.
    for (const int language : {0, 1}) {
        t.app.settings.LanguageIndex = language;
        FrmSetup window(t.app);
        window.show();
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            EXPECT_LE(button->sizeHint().width(), button->width()) << button->objectName().toStdString();
    }
}

TEST_F(FrmSetupTest, AMissingListDisablesTheCurrencyAndStoresTheDefault) {
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        TestApp fresh;
        // A folder without any currency list, unlike the one the fixture prepared.
        fresh.app.folders.ProgramFolder = t.path("Empty/");
        QDir().mkpath(fresh.app.folders.ProgramFolder);
        fresh.app.settings.LanguageIndex = language;
        fresh.app.settings.CurrencyName = "Euros(France)";
        FrmSetup window(fresh.app);
        // The message appears while the window is being built, before any click.
        ASSERT_EQ(fresh.messages.numbers(), QList<int>({10011}));
        EXPECT_TRUE(fresh.messages.last().text.contains(CurrencyListFileName(language)));
        auto* list = control<QComboBox>(&window, "CboCurrency");
        EXPECT_EQ(items(list), QStringList({DefaultCurrencyEntry(language)}));
        for (const char* name : {"Frame2", "CboCurrency", "Label3", "Label4", "CmdNewCurrency", "OpDecimal_2"})
            EXPECT_FALSE(control<QWidget>(&window, name)->isEnabled()) << name;
        // The registry gets the default at once, but memory keeps "Euros(France)" until the window
        // is saved with OK.
        EXPECT_EQ(stored("Currency"), DefaultCurrencyEntry(language));
        EXPECT_EQ(fresh.app.settings.CurrencyName, "Euros(France)");
        click(&window, "CmdOK");
        EXPECT_EQ(fresh.app.settings.CurrencyName, DefaultCurrencyEntry(language));
    }
}

TEST_F(FrmSetupTest, SelectsTheCurrentCurrencyOfTheLanguagesList) {
    struct Case {
        int language;
        const char* name;
        const char* selected;
    };
    // The first and last rows name a currency that does not end up selected; the box falls back to
    // the default entry of the language. The middle rows are found as they stand.
    const Case cases[] = {
        {1, "Dollards(Canada)", "Dollars(Canada)"},
        {1, "Euros(France)", "Euros(France)"},
        {0, "Pounds(United Kingdom)", "Pounds(United Kingdom)"},
        {0, "Unknown(Nowhere)", "(Dollars)United States"},
    };
    for (const Case& c : cases) {
        t.app.settings.LanguageIndex = c.language;
        t.app.settings.CurrencyName = c.name;
        FrmSetup window(t.app);
        auto* list = control<QComboBox>(&window, "CboCurrency");
        EXPECT_EQ(list->currentText(), c.selected) << c.name;
        // Falling back selects an existing entry and adds none.
        EXPECT_EQ(list->count(), 40);
    }
}

TEST_F(FrmSetupTest, NewCurrencyIsAddedInOrderAndSelected) {
    const QString path = t.app.folders.ProgramFolder + "Currency.txt";
    FrmSetup window(t.app);
    // Answers to the two questions, the country first and then the currency. They are joined as
    // "Ducats(Freedonia)", with capitals put in.
    t.messages.inputAnswers << "freedonia" << "ducats";
    click(&window, "CmdNewCurrency");
    ASSERT_EQ(t.messages.numbers(), QList<int>({617, 619}));
    EXPECT_EQ(t.messages.shown[0].title, LoadText(t.app, 618));
    auto* list = control<QComboBox>(&window, "CboCurrency");
    EXPECT_EQ(list->currentText(), "Ducats(Freedonia)");
    EXPECT_EQ(t.app.settings.CurrencyName, "Ducats(Freedonia)");
    // Adding changes the setting in memory, but the registry waits for OK at the end of this test.
    EXPECT_EQ(stored("Currency"), NotCreated());
    QStringList lines = ReadCurrencyList(t.fileSystem, path).value();
    EXPECT_EQ(lines.size(), 41);
    // Sorting leaves the lines as they are, so the file was already written in order: 40 installed
    // entries plus the new one.
    EXPECT_EQ(SortCurrencyEntries(lines), lines);
    EXPECT_EQ(items(list), lines);
    EXPECT_LT(lines.indexOf("Dollars(Singapore)"), lines.indexOf("Ducats(Freedonia)"));
    EXPECT_LT(lines.indexOf("Ducats(Freedonia)"), lines.indexOf("Euros(Austria)"));
    click(&window, "CmdOK");
    EXPECT_EQ(stored("Currency"), "Ducats(Freedonia)");
}

TEST_F(FrmSetupTest, CancellingEitherQuestionChangesNothing) {
    const QString path = t.app.folders.ProgramFolder + "Currency.txt";
    const QByteArray before = readBytes(path);
    // An empty country, a good country with an empty currency, and a country of blanks only.
    for (const QStringList& answers : {QStringList{""}, QStringList{"Freedonia", ""}, QStringList{"  "}}) {
        FrmSetup window(t.app);
        // The app is shared by the three rounds, so the earlier questions are cleared before
        // counting.
        t.messages.shown.clear();
        t.messages.inputAnswers.append(answers);
        click(&window, "CmdNewCurrency");
        // One question for each queued answer: an empty or blank country ends the dialogue before
        // the currency is asked for.
        EXPECT_EQ(t.messages.shown.size(), answers.size());
        EXPECT_EQ(readBytes(path), before);
        EXPECT_EQ(control<QComboBox>(&window, "CboCurrency")->count(), 40);
        EXPECT_EQ(t.app.settings.CurrencyName, "(Dollars)United States");
    }
}

TEST_F(FrmSetupTest, AFailedRewriteShowsTheErrorAndKeepsTheList) {
    const QString path = t.app.folders.ProgramFolder + "Currency.txt";
    const QByteArray before = readBytes(path);
    FrmSetup window(t.app);
    // Set after the window has loaded its list, so that it is the rewrite that runs out of budget.
    // The old file must survive byte for byte, and neither the box nor the setting may take the
    // new currency.
    t.fileSystem.writeBudget = 10;
    t.messages.inputAnswers << "Freedonia" << "Ducats";
    click(&window, "CmdNewCurrency");
    EXPECT_EQ(t.messages.numbers().last(), 10096);
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(t.app.settings.CurrencyName, "(Dollars)United States");
    EXPECT_EQ(control<QComboBox>(&window, "CboCurrency")->count(), 40);
}

TEST_F(FrmSetupTest, ClosingWithoutSaveTakesBackTheAddedCurrencyButKeepsItListed) {
    // Stored and in use alike before the window opens, so there is a clear value to go back to.
    WriteSetting(Setting::Currency, "Euros(Spain)");
    t.app.settings.CurrencyName = "Euros(Spain)";
    {
        FrmSetup window(t.app);
        window.show();
        t.messages.inputAnswers << "Freedonia" << "Ducats";
        click(&window, "CmdNewCurrency");
        EXPECT_EQ(t.app.settings.CurrencyName, "Ducats(Freedonia)");
        // Closing restores the currency in memory, but the list file keeps the new entry for later
        // use.
        window.close();
    }
    EXPECT_EQ(t.app.settings.CurrencyName, "Euros(Spain)");
    EXPECT_TRUE(ReadCurrencyList(t.fileSystem, t.app.folders.ProgramFolder + "Currency.txt")
                    ->contains("Ducats(Freedonia)"));
}

TEST_F(FrmSetupTest, AnEmptyListOffersTheDefaultAndKeepsAnAddedCurrency) {
    const QString path = t.app.folders.ProgramFolder + "Monnaie.txt";
    // The file exists but is empty, which is not treated like a missing one: no message appears
    // and the box stays enabled.
    writeBytes(path, "");
    t.app.settings.LanguageIndex = 1;
    FrmSetup window(t.app);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    auto* list = control<QComboBox>(&window, "CboCurrency");
    EXPECT_EQ(items(list), QStringList({"Dollars(Canada)"}));
    EXPECT_TRUE(list->isEnabled());
    t.messages.inputAnswers << "belgique" << "euros";
    click(&window, "CmdNewCurrency");
    // The default that was only offered is written along with the new entry, in sorted order and
    // with a carriage return and line feed after each line.
    EXPECT_EQ(readBytes(path), QByteArray("Dollars(Canada)\r\nEuros(Belgique)\r\n"));
}

TEST_F(FrmSetupTest, EveryControlHasAnAccessibleName) {
    for (const int language : {0, 1}) {
        t.app.settings.LanguageIndex = language;
        FrmSetup window(t.app);
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            // Disabled controls are not skipped here, so they need a name as well.
            if (widget->objectName().isEmpty() || widget->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(face, nullptr);
            EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty()) << widget->objectName().toStdString();
        }
    }
}
