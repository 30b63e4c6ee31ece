// The custom wheel writer, driven offscreen in a temporary program folder.
#include "wheels/ui/FrmWWrite.h"

#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/folders.h"
#include "core/ui/ui_window_factory.h"
#include "core/ui/window_look.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"
#include "support/wheel_file_fixture.h"
#include "wheels/wheel_commands.h"
#include "wheels/wheel_file.h"
#include "wheels/ui/wheel_window_registry.h"
#include "wheels/wheel_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

struct WriterTest : TestApp {
    WriterTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
    }
    QString wheelFolder() const { return app.folders.WheelFolder; }
    // Every file of the Wheel folder (hidden ones too) with its bytes.
    QMap<QString, QByteArray> folderBytes() const { return FolderBytes(wheelFolder()); }
};

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

QStringList Range(int low, int high) {
    QStringList values;
    for (int value = low; value <= high; ++value)
        values << QString::number(value);
    return values;
}

// Chooses an item as the user does (the list's own signal runs its Click).
void Choose(QComboBox* list, const QString& item) {
    const int index = list->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    list->setCurrentIndex(index);
}

// The lists and the name as the window shows them.
void ExpectLists(const FrmWWrite& w, const QString& pick, int lowestNumber, const QString& numbers, int highestMatch,
                 const QString& match, int highestGuarantee, const QString& guarantee, const QString& name) {
    EXPECT_EQ(w.CboPick->currentText(), pick);
    EXPECT_EQ(Items(w.CboNumbers), Range(lowestNumber, 99));
    EXPECT_EQ(w.CboNumbers->currentText(), numbers);
    EXPECT_EQ(Items(w.CboMatch), Range(2, highestMatch));
    EXPECT_EQ(w.CboMatch->currentText(), match);
    EXPECT_EQ(Items(w.CboGuarantee), Range(2, highestGuarantee));
    EXPECT_EQ(w.CboGuarantee->currentText(), guarantee);
    EXPECT_EQ(w.LbName->text(), name);
    EXPECT_EQ(w.wheelName(), name);
}

void ExpectLoadState(const FrmWWrite& w, const QString& name = QStringLiteral("03_03_10a.wl6")) {
    EXPECT_EQ(Items(w.CboPick), QStringList({"Pick 3", "Pick 4", "Pick 5", "Pick 6", "Pick 7", "Pick 8", "Pick 9"}));
    ExpectLists(w, "Pick 6", 6, "10", 6, "3", 3, "3", name);
}

const QByteArray DefaultHeader = "[*Custom*]\r\nGuarantee=3\r\nMatch=3\r\nNumbers=10\r\nGames=0\r\nKey=0\r\n\r\n[Wheel]\r\n";

}  // namespace

TEST(FrmWWrite, OpensOnPickSixAndChainsEachListFromTheOneAbove) {
    WriterTest t;
    FrmWWrite w(t.app);
    EXPECT_EQ(w.windowTitle(), "Wheeling system (Write a wheel)");
    ExpectLoadState(w);

    // Pick 3: numbers 3 to 99 with 10, match 2 and 3 with 3, guarantee 2 and 3 with 3.
    Choose(w.CboPick, "Pick 3");
    ExpectLists(w, "Pick 3", 3, "10", 3, "3", 3, "3", "03_03_10a.wl3");
    // Match 2 leaves the guarantee 2 alone.
    Choose(w.CboMatch, "2");
    ExpectLists(w, "Pick 3", 3, "10", 3, "2", 2, "2", "02_02_10a.wl3");
    // Pick 7, then match 5: guarantee 2 to 5 with 3; the guarantee and the numbers make the name.
    Choose(w.CboNumbers, "99");
    Choose(w.CboPick, "Pick 7");
    ExpectLists(w, "Pick 7", 7, "10", 7, "3", 3, "3", "03_03_10a.wl7");
    Choose(w.CboMatch, "5");
    ExpectLists(w, "Pick 7", 7, "10", 7, "5", 5, "3", "03_05_10a.wl7");
    Choose(w.CboGuarantee, "5");
    Choose(w.CboNumbers, "99");
    ExpectLists(w, "Pick 7", 7, "99", 7, "5", 5, "5", "05_05_99a.wl7");

    // By the keyboard alone: the arrow key on the pick list chains as a click does.
    w.CboPick->setFocus();
    QTest::keyClick(w.CboPick, Qt::Key_Up);
    ExpectLists(w, "Pick 6", 6, "10", 6, "3", 3, "3", "03_03_10a.wl6");
    Choose(w.CboNumbers, "99");
    EXPECT_EQ(w.LbName->text(), "03_03_99a.wl6");
    EXPECT_TRUE(t.folderBytes().isEmpty());
}

// Next writes the header alone, by itself ("Games=0"), under the first free letter, and the new
// wheel is current; the window says it wrote one.
TEST(FrmWWrite, NextWritesTheHeaderAndMakesTheWheelCurrent) {
    const struct {
        const char* numbers;
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"10", "03_03_10a.wl6", DefaultHeader},
        {"9", "03_03_09a.wl6", "[*Custom*]\r\nGuarantee=3\r\nMatch=3\r\nNumbers=9\r\nGames=0\r\nKey=0\r\n\r\n[Wheel]\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriterTest t;
        t.app.files.WheelFilePath = t.wheelFolder() + "06_06_10a.wl6";
        t.app.files.WheelPoolFilePath = t.path("Quarvelline/Pool/Club.wpl");
        FrmWWrite w(t.app);
        Choose(w.CboNumbers, c.numbers);
        w.ImgNext_Click();
        EXPECT_TRUE(t.messages.shown.isEmpty());
        const QMap<QString, QByteArray> files = t.folderBytes();
        ASSERT_EQ(files.keys(), QStringList{c.name});
        EXPECT_EQ(files.first(), c.bytes);
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_FALSE(w.windowResult().DialogCancelled);
        const CurrentFiles& f = t.app.files;
        EXPECT_EQ(f.WheelFilePath, t.wheelFolder() + c.name);
        EXPECT_TRUE(f.WheelPoolFilePath.isEmpty());
        EXPECT_EQ(f.HeaderStatusLine, "[*Custom*]");
        EXPECT_EQ(f.NumbersPerGame, 6);
        EXPECT_EQ(f.GuaranteeLevel, 3);
        EXPECT_EQ(f.MatchRequirement, 3);
        EXPECT_EQ(f.NumbersWheeled, QByteArray(c.numbers).toInt());
        EXPECT_EQ(f.GameCount, 0);
        EXPECT_EQ(f.SelectedFileSize, c.bytes.size());
        EXPECT_EQ(ExpectedWheelSize(t.app), c.bytes.size());
        EXPECT_FALSE(IsFullWheel(t.app));
        EXPECT_FALSE(IsOriginalWheel(t.app));
    }
    // A second wheel of the same values takes the next letter; the first stays as it was.
    WriterTest t;
    FrmWWrite(t.app).ImgNext_Click();
    FrmWWrite second(t.app);
    EXPECT_EQ(second.LbName->text(), "03_03_10b.wl6");
    second.ImgNext_Click();
    const QMap<QString, QByteArray> files = t.folderBytes();
    EXPECT_EQ(files.keys(), QStringList({"03_03_10a.wl6", "03_03_10b.wl6"}));
    EXPECT_EQ(files.value("03_03_10a.wl6"), DefaultHeader);
    EXPECT_EQ(t.app.files.WheelFilePath, t.wheelFolder() + "03_03_10b.wl6");
}

// With all 26 names of the values taken (whatever their case), Next refuses with 30700 naming
// them and touches nothing; the window stays open.
TEST(FrmWWrite, AllTwentySixNamesTakenRefusesAndWritesNothing) {
    WriterTest t;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const QString name = WheelFileName(3, 3, 10, 6, letter);
        WheelFileFixture().game({1, 2, 3, 4, 5, 6}).write(t.wheelFolder() + (letter == 'q' ? name.toUpper() : name));
    }
    const QMap<QString, QByteArray> before = t.folderBytes();
    t.app.files.WheelFilePath = t.wheelFolder() + "03_03_10a.wl6";
    FrmWWrite w(t.app);
    EXPECT_EQ(w.LbName->text(), "(none free)");
    EXPECT_TRUE(w.wheelName().isEmpty());
    w.ImgNext_Click();
    ASSERT_EQ(t.messages.numbers(), QList<int>{30700});
    const QString text = t.messages.last().text;
    EXPECT_TRUE(text.contains("03_03_10a.wl6")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("03_03_10z.wl6")) << text.toStdString();
    EXPECT_EQ(t.folderBytes(), before);
    EXPECT_EQ(t.app.files.WheelFilePath, t.wheelFolder() + "03_03_10a.wl6");
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_TRUE(w.windowResult().DialogCancelled);
    // Other values are free again.
    Choose(w.CboGuarantee, "2");
    EXPECT_EQ(w.LbName->text(), "02_03_10a.wl6");
}

// 75 bytes must be free on the program folder's disk: 74 gets 10119 with the name and the need.
TEST(FrmWWrite, ShortDiskSpaceRefusesWith10119) {
    for (const qint64 free : {qint64(74), qint64(75)}) {
        WriterTest t;
        t.disk.free = free;
        FrmWWrite w(t.app);
        w.ImgNext_Click();
        if (free == 75) {
            EXPECT_TRUE(t.messages.shown.isEmpty());
            EXPECT_EQ(t.folderBytes().keys(), QStringList{"03_03_10a.wl6"});
            continue;
        }
        ASSERT_EQ(t.messages.numbers(), QList<int>{10119});
        EXPECT_EQ(t.messages.last().text,
                  "Warning ! there is not enough space onto your hard drive to create 03_03_10a.wl6. Free some space "
                  "then try again.\n\nDisk space needed : 75 bytes");
        EXPECT_TRUE(t.folderBytes().isEmpty());
        EXPECT_TRUE(t.app.files.WheelFilePath.isEmpty());
        EXPECT_TRUE(w.windowResult().DialogCancelled);
    }
}

// A full disk, a folder that takes no file, a file that takes the name while the header is being
// written, and a header that cannot be read back: 10025 naming the file, the Wheel folder as it
// was, the current wheel unchanged, and the lists back as they were at load.
TEST(FrmWWrite, AFailedWriteLeavesNoFileAndPutsTheListsBack) {
    enum Fault { DiskFull, ReadOnlyFolder, NameTakenMeanwhile, UnreadableHeader };
    const struct {
        Fault fault;
        const char* ending;
    } cases[] = {
        {DiskFull, "{61} Disk full ("},
        {ReadOnlyFolder, "{70} Permission denied ("},
        {NameTakenMeanwhile, "{58} File already exists ("},
        {UnreadableHeader, "("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.fault));
        WriterTest t;
        const QString target = t.wheelFolder() + "03_04_10a.wl7";
        const QByteArray other = WheelFileFixture().game({1, 2, 3, 4, 5, 6, 7}).bytes();
        switch (c.fault) {
        case DiskFull: t.fileSystem.writeBudget = 10; break;
        case ReadOnlyFolder: t.fileSystem.refuseWritesIn(t.wheelFolder()); break;
        case NameTakenMeanwhile:
            t.fileSystem.beforeRename = [&](const QString&, const QString& to) {
                if (to == target)
                    WheelFileFixture().game({1, 2, 3, 4, 5, 6, 7}).write(target);
            };
            break;
        case UnreadableHeader: t.fileSystem.readBudget = 0; break;
        }
        t.app.files.WheelFilePath = t.wheelFolder() + "06_06_10a.wl6";
        t.app.files.WheelPoolFilePath = t.path("Quarvelline/Pool/Club.wpl");
        t.app.files.GameCount = 210;
        FrmWWrite w(t.app);
        Choose(w.CboPick, "Pick 7");
        Choose(w.CboMatch, "4");
        ASSERT_EQ(w.LbName->text(), "03_04_10a.wl7");
        w.ImgNext_Click();
        ASSERT_EQ(t.messages.numbers(), QList<int>{10025});
        const QString text = t.messages.last().text;
        EXPECT_TRUE(text.contains(QString(c.ending) + target + ")")) << text.toStdString();
        const QMap<QString, QByteArray> files = t.folderBytes();
        if (c.fault == NameTakenMeanwhile) {
            // The wheel that took the name is never replaced.
            EXPECT_EQ(files.keys(), QStringList{"03_04_10a.wl7"});
            EXPECT_EQ(files.value("03_04_10a.wl7"), other);
        } else {
            EXPECT_TRUE(files.isEmpty()) << files.keys().join(' ').toStdString();
        }
        EXPECT_EQ(t.app.files.WheelFilePath, t.wheelFolder() + "06_06_10a.wl6");
        EXPECT_EQ(t.app.files.WheelPoolFilePath, t.path("Quarvelline/Pool/Club.wpl"));
        EXPECT_EQ(t.app.files.GameCount, 210);
        EXPECT_TRUE(w.windowResult().DialogCancelled);
        EXPECT_EQ(w.result(), QDialog::Rejected);
        ExpectLoadState(w);
    }
}

// Cancel, its caption, the close box and Escape write nothing and say so.
TEST(FrmWWrite, CancelWritesNothing) {
    for (const int way : {0, 1, 2}) {
        WriterTest t;
        FrmWWrite w(t.app);
        w.show();
        switch (way) {
        case 0: QTest::mouseClick(w.ImgCancel, Qt::LeftButton); break;
        case 1: QTest::mouseClick(w.LbCancel, Qt::LeftButton); break;
        case 2: QTest::keyClick(&w, Qt::Key_Escape); break;
        }
        EXPECT_FALSE(w.isVisible()) << way;
        EXPECT_EQ(w.result(), QDialog::Rejected) << way;
        EXPECT_TRUE(w.windowResult().DialogCancelled) << way;
        EXPECT_TRUE(t.folderBytes().isEmpty()) << way;
    }
    // The caption of Next acts as Next.
    WriterTest t;
    FrmWWrite w(t.app);
    w.show();
    QTest::mouseClick(w.LbNext, Qt::LeftButton);
    EXPECT_FALSE(w.windowResult().DialogCancelled);
    EXPECT_EQ(t.folderBytes().keys(), QStringList{"03_03_10a.wl6"});
}

// Write a wheel: the game adder follows only a wheel that was written.
TEST(FrmWWrite, TheMenuCommandOpensTheAdderOnlyAfterAWheelWasWritten) {
    for (const bool written : {true, false}) {
        WriterTest t;
        CommandRegistry registry;
        RegisterWheelCommands(registry);
        CommandContext context(t.app);
        t.windows.answer(Windows::FrmWWrite, [written](AppState&, NoArgument) { return WindowChoice{!written}; });
        ASSERT_TRUE(registry.run("mnu1f1c", context));
        EXPECT_EQ(t.windows.opened, written ? QStringList({"FrmWWrite", "FrmWAdd"}) : QStringList{"FrmWWrite"});
    }
    // A writer that does not exist opens nothing after it.
    WriterTest t;
    CommandRegistry registry;
    RegisterWheelCommands(registry);
    CommandContext context(t.app);
    registry.run("mnu1f1c", context);
    EXPECT_EQ(t.windows.opened, QStringList{"FrmWWrite"});
}

// From the Wheel menu by the keyboard alone, through the program's own factory: Pick 7 by the arrow
// key, Tab to Next, Space; the wheel is written and current, and the chain asks for the adder.
TEST(FrmWWrite, AWheelIsWrittenFromTheMenuByTheKeyboardAlone) {
    struct Recording : UiWindowFactory {
        std::optional<std::any> show(const QString& name, AppState& app, const std::any& argument) override {
            asked << name;
            return UiWindowFactory::show(name, app, argument);
        }
        QStringList asked;
    } factory;
    RegisterWheelWindows(factory);
    WriterTest t;
    t.app.services.windows = &factory;
    ModalWindows modal;
    QString focusedAtNext;
    modal.on("FrmWWrite", [&](QWidget*) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        focusedAtNext = QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    // The new wheel goes on to the game adder, which shows the wheel just written.
    QString adderTitle;
    modal.on("FrmWAdd", [&](QWidget* window) {
        adderTitle = window->windowTitle();
        window->close();
    });
    CommandRegistry registry;
    RegisterWheelCommands(registry);
    CommandContext context(t.app);
    ASSERT_TRUE(registry.run("mnu1f1c", context));
    EXPECT_EQ(modal.shown, QStringList({"FrmWWrite", "FrmWAdd"}));
    EXPECT_EQ(focusedAtNext, "ImgNext");
    EXPECT_TRUE(adderTitle.endsWith("03_03_10a.wl7")) << adderTitle.toStdString();
    EXPECT_EQ(factory.asked, QStringList({"FrmWWrite", "FrmWAdd"}));
    EXPECT_EQ(t.folderBytes().keys(), QStringList{"03_03_10a.wl7"});
    EXPECT_EQ(t.app.files.WheelFilePath, t.wheelFolder() + "03_03_10a.wl7");
    EXPECT_EQ(t.app.files.NumbersPerGame, 7);
}
