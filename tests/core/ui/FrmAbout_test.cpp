/*
 * Drives the website, about, member, products and picture windows as a user would, finding
 * controls by object name and sending them mouse and key events. Effects are read back from the
 * TestApp: addresses passed to the shell, recorded messages, names of opened windows, and the
 * settings. The member tests also look in the registry, since names are kept there as well as in
 * memory. A final test walks through these windows in both languages and asks for accessible
 * names.
 */
#include "core/member_info.h"
#include "core/texts.h"
#include "core/ui/FrmAbout.h"
#include "core/ui/FrmDRX.h"
#include "core/ui/FrmMemberInfo.h"
#include "core/ui/FrmProducts.h"
#include "core/ui/FrmWebsite.h"
#include "core/ui/link_button.h"
#include "core/window_names.h"
#include "platform/registry_store.h"
#include "support/test_app.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

namespace {
// Finds a child by type and object name. A missing one is reported by name before the null pointer
// goes back to the caller, so the log tells which control was renamed.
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

// Puts both names straight into the registry, without going through the settings in memory.
void storeOwner(const AppState& app, const QString& owner, const QString& organization) {
    SetRegValue(RegistryRoot::LocalMachine, OwnerKeyPath(app), "RegisteredOwner", owner);
    SetRegValue(RegistryRoot::LocalMachine, OwnerKeyPath(app), "RegisteredOrganization", organization);
}
}  // namespace

TEST(FrmWebsite, ListsEveryRegionWithItsTitleFirst) {
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        TestApp t;
        t.app.settings.LanguageIndex = language;
        FrmWebsite window(t.app);
        const char* names[5] = {"CboAS", "CboCD", "CboEU", "CboUS", "CboWD"};
        // Lotteries in each region, in the order of the names above. Each box holds one entry
        // more, its title, so CboUS has 70.
        const int counts[5] = {8, 12, 44, 69, 16};
        int total = 0;
        for (int region = 0; region < 5; ++region) {
            auto* list = control<QComboBox>(&window, names[region]);
            const QStringList texts = items(list);
            // Stops the test on a wrong count, because the lines below take the first entry and a
            // fixed index.
            ASSERT_EQ(texts.size(), counts[region] + 1) << names[region];
            // Region titles are texts 774 to 778 in region order, shown in capitals.
            EXPECT_EQ(texts.first(), LoadText(t.app, 774 + region).toUpper());
            EXPECT_EQ(list->currentIndex(), 0);
            EXPECT_EQ(texts.mid(1), FrmWebsite::RegionLotteries(region));
            total += counts[region];
        }
        EXPECT_EQ(total, 149);
        // The title takes index 0, so index 44 is the 44th lottery of the list.
        EXPECT_EQ(items(control<QComboBox>(&window, "CboUS"))[44], "vMT-Cash");
        EXPECT_EQ(items(control<QComboBox>(&window, "CboEU")).last(), "Yugoslavia Loto 5/36");
        EXPECT_EQ(window.windowTitle(), LoadText(t.app, 4551));
    }
    TestApp t;
    t.app.settings.LanguageIndex = 1;
    FrmWebsite window(t.app);
    EXPECT_EQ(items(control<QComboBox>(&window, "CboUS")).first(), QString::fromUtf8("É.-U."));
}

TEST(FrmWebsite, DownloadOpensTheUpdatePageAndClosesWhateverHappens) {
    // Runs once with the shell opening the address and once with it refusing. The window must
    // close in both cases; the refusal adds message 10002 with the address in it.
    for (const bool opens : {true, false}) {
        TestApp t;
        t.shell.urlResult = opens;
        FrmWebsite window(t.app);
        window.show();
        QTest::mouseClick(control<QPushButton>(&window, "CmdWebsite"), Qt::LeftButton);
        const QString address = LoadText(t.app, 30150);
        EXPECT_EQ(t.shell.openedUrls, QStringList({address}));
        EXPECT_FALSE(window.isVisible());
        if (opens) {
            EXPECT_TRUE(t.messages.shown.isEmpty());
        } else {
            ASSERT_EQ(t.messages.numbers(), QList<int>({10002}));
            EXPECT_TRUE(t.messages.last().text.startsWith("Unable to access " + address));
        }
    }
    TestApp t;
    FrmWebsite window(t.app);
    window.show();
    QTest::mouseClick(control<QPushButton>(&window, "CmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(t.shell.openedUrls.isEmpty());
}

TEST(FrmAbout, ShowsTheNamesAndOpensTheLinks) {
    TestApp t;
    t.app.settings.WindowsOwner = "Ann Smith";
    // The value that stands for a registry entry that does not exist. The window must show it as
    // an empty label and not as the marker itself.
    t.app.settings.WindowsOrganization = NotCreated();
    FrmAbout window(t.app);
    EXPECT_EQ(control<QLabel>(&window, "UserName")->text(), "Ann Smith");
    EXPECT_EQ(control<QLabel>(&window, "CompName")->text(), "");
    EXPECT_EQ(control<QLabel>(&window, "LbVersion")->text(), LoadText(t.app, 64));

    QTest::mouseClick(control<LinkButton>(&window, "Label4"), Qt::LeftButton);
    // The second link is worked with the space bar, so both the mouse and the keyboard are
    // covered.
    QTest::keyClick(control<LinkButton>(&window, "Label5"), Qt::Key_Space);
    // The mail link gets its "mailto:" prefix when it is opened; the text itself holds the bare
    // address, and the failure message below shows it without the prefix.
    EXPECT_EQ(t.shell.openedUrls,
              QStringList({LoadText(t.app, 65), "mailto:" + LoadText(t.app, 66)}));
    EXPECT_TRUE(t.messages.shown.isEmpty());

    // The same window now meets a shell that refuses. Each link has its own message number, 10002
    // for the page and 10003 for mail.
    t.shell.urlResult = false;
    QTest::mouseClick(control<LinkButton>(&window, "Label4"), Qt::LeftButton);
    QTest::mouseClick(control<LinkButton>(&window, "Label5"), Qt::LeftButton);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10002, 10003}));
    EXPECT_TRUE(t.messages.shown[1].text.startsWith("Unable to access " + LoadText(t.app, 66)));
}

TEST(FrmAbout, MemberInfoChangesShowAtOnce) {
    TestApp t;
    t.app.settings.WindowsOwner = "Ann";
    t.app.settings.WindowsOrganization = "Club";
    // Runs in place of the member window when the about window asks for it, and changes the names
    // as a user would there. The labels must then follow without the about window being built
    // again.
    t.windows.scripts.insert("FrmMemberInfo", [](AppState& app) {
        ModifyMemberInfo(app, "Bea", "Pool");
    });
    FrmAbout window(t.app);
    QTest::mouseClick(control<LinkButton>(&window, "Label2"), Qt::LeftButton);
    EXPECT_EQ(t.windows.opened, QStringList({"FrmMemberInfo"}));
    EXPECT_EQ(control<QLabel>(&window, "UserName")->text(), "Bea");
    EXPECT_EQ(control<QLabel>(&window, "CompName")->text(), "Pool");
}

TEST(FrmAbout, ShiftAloneOnTheBannerShowsThePicture) {
    struct Case {
        Qt::KeyboardModifiers keys;
        bool opens;
    };
    // Shift must be the only modifier held: adding Ctrl or Alt, or leaving Shift out, opens
    // nothing.
    const Case cases[] = {
        {Qt::ShiftModifier, true},
        {Qt::ShiftModifier | Qt::ControlModifier, false},
        {Qt::ShiftModifier | Qt::AltModifier, false},
        {Qt::NoModifier, false},
        {Qt::ControlModifier, false},
    };
    for (const Case& c : cases) {
        // A new app for each case, so a window opened in an earlier case is not still in the list.
        TestApp t;
        FrmAbout window(t.app);
        QTest::mouseClick(control<QLabel>(&window, "Image2"), Qt::LeftButton, c.keys);
        EXPECT_EQ(t.windows.opened.contains("FrmDRX"), c.opens) << int(c.keys);
    }
}

TEST(FrmMemberInfo, RefusesToEmptyANameAndStoresTrimmedNames) {
    TestApp t;
    storeOwner(t.app, "Ann", "Club");
    // The registry is filled and read before the window is built, because its fields must show
    // these names from the start.
    ReadMemberInfo(t.app);
    FrmMemberInfo window(t.app);
    window.show();
    auto* owner = control<QLineEdit>(&window, "TxtOwner");
    auto* organization = control<QLineEdit>(&window, "TxtOrganization");
    EXPECT_EQ(owner->text(), "Ann");
    // Blanks alone count as empty. The refusal names the field, puts the old name back and selects
    // it, and leaves the window open for another try.
    owner->setText("   ");
    QTest::mouseClick(control<QPushButton>(&window, "CmdModify"), Qt::LeftButton);
    ASSERT_EQ(t.messages.numbers(), QList<int>({10029}));
    EXPECT_EQ(t.messages.last().text, "The field {Registered User} can not be left empty !");
    EXPECT_EQ(owner->text(), "Ann");
    EXPECT_EQ(owner->selectedText(), "Ann");
    EXPECT_TRUE(window.isVisible());

    // The owner field holds "Ann" again after the refusal, so this press gets past it and fails on
    // the organization.
    organization->setText("");
    QTest::mouseClick(control<QPushButton>(&window, "CmdModify"), Qt::LeftButton);
    EXPECT_EQ(t.messages.last().text, "The field {Registered Organization} can not be left empty !");
    EXPECT_EQ(organization->text(), "Club");

    // Both fields are filled now, so the window closes. The outer blanks are dropped before the
    // name reaches the settings and the registry.
    owner->setText(" Bea Jones ");
    QTest::mouseClick(control<QPushButton>(&window, "CmdModify"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(t.app.settings.WindowsOwner, "Bea Jones");
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, OwnerKeyPath(t.app), "RegisteredOwner"), "Bea Jones");
}

TEST(FrmMemberInfo, NotCreatedShowsEmptyAndCloseWritesNothing) {
    TestApp t;
    t.app.settings.WindowsOwner = NotCreated();
    t.app.settings.WindowsOrganization = NotCreated();
    {
        FrmMemberInfo window(t.app);
        EXPECT_EQ(control<QLineEdit>(&window, "TxtOwner")->text(), "");
        // Typed but then cancelled, so the registry must still have no owner.
        control<QLineEdit>(&window, "TxtOwner")->setText("Someone");
        QTest::mouseClick(control<QPushButton>(&window, "CmdCancel"), Qt::LeftButton);
    }
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, OwnerKeyPath(t.app), "RegisteredOwner"), NotCreated());
    // Here Modify is pressed with both fields still empty, and it is accepted without a message: a
    // name that never existed may stay empty, while the test above shows that an existing one may
    // not be erased. Nothing is created in the registry either.
    FrmMemberInfo window(t.app);
    QTest::mouseClick(control<QPushButton>(&window, "CmdModify"), Qt::LeftButton);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, OwnerKeyPath(t.app), "RegisteredOwner"), NotCreated());
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, OwnerKeyPath(t.app), "RegisteredOrganization"), NotCreated());
}

TEST(FrmProducts, DescribesTheProductUnderTheMouseAndOpensItsPage) {
    TestApp t;
    FrmProducts window(t.app);
    auto* display = control<QLabel>(&window, "Display");
    EXPECT_EQ(display->text(), "");
    const int descriptions[3] = {251, 252, 253};
    // Text numbers for products 1 to 3. The link numbers do not follow the product order, so they
    // are listed; product 2 uses description 252 and link 258.
    const int links[3] = {259, 258, 261};
    for (int i = 0; i < FrmProducts::ProductCount; ++i) {
        QEvent enter(QEvent::Enter);
        // Delivers the event at once and without moving a real pointer, so the description can be
        // checked on the next line.
        QCoreApplication::sendEvent(control<QLabel>(&window, QString("Image_%1").arg(i + 1)), &enter);
        EXPECT_EQ(display->text(), LoadText(t.app, descriptions[i]));
        auto* link = control<LinkButton>(&window, QString("LbLink_%1").arg(i + 1));
        EXPECT_EQ(link->text(), LoadText(t.app, links[i]));
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(t.shell.openedUrls.last(), LoadText(t.app, links[i]));
    }
    EXPECT_EQ(window.windowTitle(), LoadText(t.app, 255));
}

TEST(FrmDRX, CaptionAndLabel) {
    TestApp t;
    FrmDRX window(t.app);
    EXPECT_EQ(window.windowTitle(), LoadText(t.app, 30640));
    EXPECT_EQ(control<QLabel>(&window, "Label1")->text(), LoadText(t.app, 30641));
}

// Every control a user reaches has a name a screen reader can say, in both languages.
TEST(AboutAndPreferenceWindows, EveryControlHasAnAccessibleName) {
    for (const int language : {0, 1}) {
        TestApp t;
        t.app.settings.LanguageIndex = language;
        t.app.settings.WindowsOwner = "Ann";
        t.app.settings.WindowsOrganization = "Club";
        // Declared after the app, so the windows are destroyed while the app they refer to still
        // exists.
        std::vector<std::unique_ptr<QDialog>> windows;
        windows.emplace_back(new FrmWebsite(t.app));
        windows.emplace_back(new FrmAbout(t.app));
        windows.emplace_back(new FrmMemberInfo(t.app));
        windows.emplace_back(new FrmProducts(t.app));
        windows.emplace_back(new FrmDRX(t.app));
        for (const auto& window : windows) {
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                // Skips unnamed widgets, such as the inner parts Qt gives a combo box, and those
                // that cannot take the focus or are disabled, as a user cannot reach them with the
                // keys.
                if (widget->objectName().isEmpty() || widget->focusPolicy() == Qt::NoFocus || !widget->isEnabled())
                    continue;
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
                ASSERT_NE(face, nullptr);
                EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
                    << window->objectName().toStdString() << " " << widget->objectName().toStdString();
            }
        }
    }
}
