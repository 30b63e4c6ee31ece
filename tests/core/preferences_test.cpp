/*
 * Checks that preferences stay the same in three places: the settings in memory, the registry, and
 * the entries that start the program with the system. A PreferenceChoice goes in through
 * SavePreferences and comes back through CurrentPreferences, and LoadSettings rebuilds the memory
 * side from the registry. DefaultPreferences and RestoreStoredCurrency put values back, and the
 * last test covers the rules for changing the owner and organization names. The tests read the
 * registry directly, so a value changed only in memory shows up as a mismatch.
 */
#include "core/member_info.h"
#include "core/preferences.h"
#include "core/settings.h"
#include "platform/autostart.h"
#include "platform/registry_store.h"
#include "support/test_app.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// Reads the registry and not the settings in memory. A value that does not exist comes back as
// NotCreated(), which differs from an empty text.
QString stored(const QString& name) { return GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), name); }
QString runValue() { return GetRegValue(RegistryRoot::LocalMachine, RunKeyPath(), RunValueName()); }
}  // namespace

// Saving has to reach the registry, the memory and the start-up entries in one call. The second
// save, with only runAtStartup changed, checks that the start-up entries are removed again.
TEST(Preferences, SaveStoresEveryChoiceAndKeepsItInMemory) {
    TestApp t;
    // The folder keeps its closing slash, because the program's file name is appended to it
    // directly to form the start-up command.
    t.app.folders.ProgramFolder = t.path("Quarvelline/");
    PreferenceChoice choice;
    // Every value chosen here differs from the one DefaultPreferences sets, so a choice that was
    // dropped could not pass as a default. Zero decimal places also has to survive as a real value
    // and not count as unset.
    choice.datePattern = "yyyy/dd/mm";
    choice.drawSequence = 2;
    choice.decimalPlaces = 0;
    choice.showTips = false;
    choice.updateWarning = false;
    choice.maximizeWindow = true;
    choice.runAtStartup = true;
    choice.currency = "Euros(France)";
    SavePreferences(t.app, choice);

    EXPECT_EQ(stored("DateSetup"), "yyyy/dd/mm");
    EXPECT_EQ(stored("DrawSequence"), "2");
    EXPECT_EQ(stored("DecimalPlaces"), "0");
    EXPECT_EQ(stored("ShowTips"), "False");
    EXPECT_EQ(stored("UpdateWarning"), "False");
    EXPECT_EQ(stored("MaximizeWindow"), "True");
    EXPECT_EQ(stored("RunQuarvelline"), "True");
    EXPECT_EQ(stored("Currency"), "Euros(France)");
    EXPECT_EQ(runValue(), t.app.folders.ProgramFolder + "Quarvelline.exe");
    // The start-up entry is checked apart from the run value: switching the choice on creates
    // both, and switching it off removes both.
    EXPECT_TRUE(AutostartEntryExists());
    // Memory and store agree: a fresh load reads back what the window shows.
    const PreferenceChoice back = CurrentPreferences(t.app);
    EXPECT_EQ(back.datePattern, choice.datePattern);
    EXPECT_EQ(back.drawSequence, 2);
    EXPECT_EQ(back.decimalPlaces, 0);
    EXPECT_FALSE(back.showTips);
    EXPECT_FALSE(back.updateWarning);
    EXPECT_TRUE(back.maximizeWindow);
    EXPECT_TRUE(back.runAtStartup);
    EXPECT_EQ(back.currency, "Euros(France)");
    // A new state that shares only the services. What it shows after LoadSettings must therefore
    // come from the registry and not from the memory of the first application.
    AppState reloaded;
    reloaded.services = t.app.services;
    LoadSettings(reloaded);
    const PreferenceChoice read = CurrentPreferences(reloaded);
    EXPECT_EQ(read.datePattern, "yyyy/dd/mm");
    EXPECT_EQ(read.drawSequence, 2);
    EXPECT_EQ(read.decimalPlaces, 0);
    EXPECT_FALSE(read.showTips);
    EXPECT_FALSE(read.updateWarning);
    EXPECT_TRUE(read.maximizeWindow);
    EXPECT_TRUE(read.runAtStartup);
    EXPECT_EQ(read.currency, "Euros(France)");

    // Saving again with start-with-the-system off removes the value and the entry.
    choice.runAtStartup = false;
    SavePreferences(t.app, choice);
    EXPECT_EQ(runValue(), NotCreated());
    EXPECT_FALSE(AutostartEntryExists());
    EXPECT_EQ(stored("RunQuarvelline"), "False");
}

// Switching off what was never on must not create the run key as a side effect, so the test looks
// for the key itself as well as the value.
TEST(Preferences, StartWithSystemOffWithoutAValueTouchesNothing) {
    TestApp t;
    SetStartWithSystem(t.app, false);
    EXPECT_EQ(runValue(), NotCreated());
    EXPECT_FALSE(RegKeyExists(RegistryRoot::LocalMachine, RunKeyPath()));
    EXPECT_FALSE(AutostartEntryExists());
}

// The default currency depends on the language, and the other defaults are the same in both.
// Settings outside the preferences, such as the automatic load path, have to survive.
TEST(Preferences, DefaultValuesInBothLanguages) {
    struct Case {
        int language;
        const char* currency;
    };
    for (const Case c : {Case{0, "(Dollars)United States"}, Case{1, "Dollars(Canada)"}}) {
        TestApp t;
        t.app.settings.LanguageIndex = c.language;
        // Moves settings away from their defaults first. SetStartWithSystem puts a real run value
        // and entry in place, so that their removal can be seen.
        SetSetting(t.app, Setting::RunQuarvelline, "True");
        SetStartWithSystem(t.app, true);
        SetSetting(t.app, Setting::SystemTray, "True");
        SetSetting(t.app, Setting::Autoload, "/x/Usny649a.db");
        SetSetting(t.app, Setting::Stats2Setup, "21677721508421376");
        SetSetting(t.app, Setting::DateSetup, "dd/mm/yyyy");
        DefaultPreferences(t.app);

        EXPECT_EQ(stored("Currency"), c.currency);
        EXPECT_EQ(t.app.settings.CurrencyName, c.currency);
        EXPECT_EQ(stored("DateSetup"), "mm/dd/yyyy");
        EXPECT_EQ(stored("ShowTips"), "True");
        EXPECT_EQ(stored("UpdateWarning"), "True");
        EXPECT_EQ(stored("DrawSequence"), "3");
        EXPECT_EQ(stored("DecimalPlaces"), "2");
        EXPECT_EQ(stored("MaximizeWindow"), "False");
        EXPECT_EQ(stored("RunQuarvelline"), "False");
        EXPECT_EQ(runValue(), NotCreated());
        EXPECT_FALSE(AutostartEntryExists());
        EXPECT_EQ(t.app.settings.DatePattern, "mm/dd/yyyy");
        // What the defaults leave alone.
        EXPECT_EQ(stored("SystemTray"), "True");
        EXPECT_EQ(stored("Autoload"), "/x/Usny649a.db");
        EXPECT_EQ(stored("Stats2Setup"), "21677721508421376");
        // The language was set only in memory above, and restoring the defaults must not write it
        // to the registry.
        EXPECT_EQ(stored("Language"), NotCreated());
    }
}

// Drops a currency held only in memory. With nothing stored, the default for the language takes
// its place; otherwise the stored name returns.
TEST(Preferences, RestoreStoredCurrency) {
    TestApp t;
    t.app.settings.CurrencyName = "New(Land)";
    RestoreStoredCurrency(t.app);
    EXPECT_EQ(t.app.settings.CurrencyName, "(Dollars)United States");
    // WriteSetting is not given the application, so memory is set apart from it on the next line,
    // again to a name that differs from the stored one.
    WriteSetting(Setting::Currency, "Euros(France)");
    t.app.settings.CurrencyName = "New(Land)";
    RestoreStoredCurrency(t.app);
    EXPECT_EQ(t.app.settings.CurrencyName, "Euros(France)");
}

// A name that holds text may be changed but not emptied, while one that is blank or was never
// created may stay empty. Typed text is trimmed before it is judged, so blanks count as empty. The
// owner is checked first: if both are emptied, the refusal names the owner.
TEST(MemberInfo, ChangesAndRefusals) {
    struct Case {
        const char* name;
        const char* storedOwner;         // nullptr: never created
        const char* storedOrganization;  // nullptr: never created
        const char* typedOwner;
        const char* typedOrganization;
        MemberInfoRefusal refusal;
        const char* owner;         // stored afterwards; nullptr: not created
        const char* organization;  // stored afterwards; nullptr: not created
    };
    const Case cases[] = {
        {"both changed, trimmed", "Ann", "Club", "  Bea ", " Pool ", MemberInfoRefusal::None, "Bea", "Pool"},
        {"owner emptied", "Ann", "Club", "", "Club", MemberInfoRefusal::Owner, "Ann", "Club"},
        {"owner of blanks", "Ann", "Club", "   ", "Club", MemberInfoRefusal::Owner, "Ann", "Club"},
        {"organization emptied", "Ann", "Club", "Ann", " ", MemberInfoRefusal::Organization, "Ann", "Club"},
        {"owner first", "Ann", "Club", "", "", MemberInfoRefusal::Owner, "Ann", "Club"},
        {"an empty field may stay empty", "Ann", "", "Ann", "  ", MemberInfoRefusal::None, "Ann", ""},
        {"a blank stored name may be emptied", "  ", "Club", "", "Club", MemberInfoRefusal::None, "", "Club"},
        {"never created stays so", nullptr, nullptr, "", "", MemberInfoRefusal::None, nullptr, nullptr},
        {"never created, then typed", nullptr, nullptr, "Ann", "", MemberInfoRefusal::None, "Ann", nullptr},
    };
    for (const Case& c : cases) {
        TestApp t;
        const QString key = OwnerKeyPath(t.app);
        // Tests the pointer, not the text: nullptr leaves the value uncreated, while an empty
        // string still creates an empty value. The two cases have different expected results.
        if (c.storedOwner)
            SetRegValue(RegistryRoot::LocalMachine, key, "RegisteredOwner", c.storedOwner);
        if (c.storedOrganization)
            SetRegValue(RegistryRoot::LocalMachine, key, "RegisteredOrganization", c.storedOrganization);
        // Brings the stored names into the settings before the change, so that memory and registry
        // start out equal. The checks below require them to be equal afterwards too, even when the
        // change is refused.
        ReadMemberInfo(t.app);
        EXPECT_EQ(ModifyMemberInfo(t.app, c.typedOwner, c.typedOrganization), c.refusal) << c.name;
        // A name that was never created and is left empty must remain uncreated, not become an
        // empty value.
        const QString owner = c.owner ? QString(c.owner) : NotCreated();
        const QString organization = c.organization ? QString(c.organization) : NotCreated();
        EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, key, "RegisteredOwner"), owner) << c.name;
        EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, key, "RegisteredOrganization"), organization) << c.name;
        EXPECT_EQ(t.app.settings.WindowsOwner, owner) << c.name;
        EXPECT_EQ(t.app.settings.WindowsOrganization, organization) << c.name;
    }
    // The marker for a missing value is for internal use; a window shows an empty field in its
    // place.
    EXPECT_EQ(ShownMemberText(NotCreated()), "");
}
