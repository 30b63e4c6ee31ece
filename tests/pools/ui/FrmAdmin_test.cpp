// The administrator and fee window on bet pools and wheel pools made in a temporary program folder:
// the bytes each save leaves, the refusals, and a write that fails.
#include "pools/ui/FrmAdmin.h"

#include "core/folders.h"
#include "core/number_codes.h"
#include "platform/message_boxes.h"
#include "pools/bet_pool_file.h"
#include "pools/wheel_pool_file.h"
#include "support/bet_pool_fixture.h"
#include "support/test_app.h"
#include "support/wheel_pool_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct AdminTest : TestApp {
    AdminTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
    }
    QString pool(const QString& name) const { return app.folders.PoolFolder + name; }
    static QByteArray bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // A bet pool made current as its chooser leaves it.
    QString betPool(const BetPoolFixture& fixture) {
        const QString path = fixture.write(pool("Club.bpl"));
        app.files.BetPoolFilePath = path;
        LoadBetPool(app);
        return path;
    }
    QString wheelPool(const WheelPoolFixture& fixture) {
        const QString path = fixture.write(pool("wheel club.wpl"));
        app.files.WheelPoolFilePath = path;
        LoadWheelPool(app);
        return path;
    }
    static QStringList lines(const FrmAdmin& window) {
        QStringList result;
        for (int i = 0; i < window.LstPlayers->count(); ++i)
            result << window.LstPlayers->item(i)->text();
        return result;
    }
};

BetPoolFixture BetWithPlayers() {
    BetPoolFixture fixture;
    fixture.type = 3;
    fixture.powerballLowest = 1;
    fixture.powerballHighest = 26;
    fixture.fee = "05.00";
    fixture.administrator = QStringLiteral("Paul");
    fixture.player(QStringLiteral("Anne"), {{{1, 2, 3, 4, 5, 6}, 7}});
    fixture.player(QStringLiteral("Bruno"), {{{7, 8, 9, 10, 11, 12}, 3}}, 0);
    return fixture;
}

WheelPoolFixture WheelWithPlayers() {
    WheelPoolFixture fixture;
    fixture.administrator = QStringLiteral("Paul");
    fixture.fee = "05.00";
    fixture.player(QStringLiteral("Anne"), "2").player(QStringLiteral("Bruno"), "3", '0');
    return fixture;
}

QByteArray Padded(const QByteArray& text, int width) { return text.leftJustified(width, ' '); }

struct SaveCase {
    const char* name;   // the name box
    const char* fee;    // the fee box
    QByteArray storedName;
    QByteArray storedFee;
};

}  // namespace

TEST(FrmAdmin, ShowsThePlayersTheAdministratorAndTheFee) {
    AdminTest t;
    t.betPool(BetWithPlayers());
    FrmAdmin window(t.app);
    EXPECT_EQ(window.kind(), AdministeredPool::Bet);
    EXPECT_EQ(window.windowTitle(), "Administrator of  Club.bpl");
    EXPECT_EQ(AdminTest::lines(window), QStringList({"No Administrator", "(+)  Anne", "(-)  Bruno"}));
    EXPECT_EQ(window.LbTotal->text(), "2");
    EXPECT_EQ(window.LbAdmin->text(), "Paul");
    EXPECT_EQ(window.PAdminName->text(), "Paul");
    EXPECT_EQ(window.PAdminName->maxLength(), 21);
    EXPECT_EQ(window.Fee->text(), "05.00");

    window.LstPlayers_Click(2);
    EXPECT_EQ(window.PAdminName->text(), "Bruno");
    EXPECT_EQ(window.Fee->text(), "05.00");
    window.LstPlayers_Click(0);
    EXPECT_EQ(window.PAdminName->text(), "No Administrator");
    EXPECT_EQ(window.Fee->text(), "00.00");
}

TEST(FrmAdmin, BetPoolSavesWriteTheFeeAndRecordTwoOnly) {
    const SaveCase cases[] = {
        {"Anne", "7.5", "Anne", "07.50"},
        {"  nO aDMINISTRATOR ", "12", "", "00.00"},
        {"", "5", "", "05.00"},  // no administrator, the fee typed stays
        {"Abcdefghijklmnopqrstu", "99.99", "Abcdefghijklmnopqrstu", "99.99"},
        {"Zoé", "", "Zo\xe9", "00.00"},
    };
    for (const SaveCase& c : cases) {
        AdminTest t;
        const BetPoolFixture fixture = BetWithPlayers();
        const QString path = t.betPool(fixture);
        FrmAdmin window(t.app);
        window.PAdminName->setText(QString::fromUtf8(c.name));
        window.Fee->setText(QString::fromLatin1(c.fee));
        window.CmdAdmin_Click();

        QByteArray expected = fixture.bytes();
        expected.replace(9, 5, c.storedFee);
        expected.replace(22, 22, Padded(c.storedName, 22));
        EXPECT_EQ(AdminTest::bytes(path), expected) << c.name;
        EXPECT_EQ(window.result(), QDialog::Accepted) << c.name;
        EXPECT_TRUE(t.messages.shown.isEmpty()) << c.name;
        EXPECT_DOUBLE_EQ(t.app.pool.AdministratorFee, QByteArray(c.storedFee).toDouble()) << c.name;
        EXPECT_EQ(t.app.pool.PoolAdministrator,
                  c.storedName.isEmpty() ? QString("No Administrator") : QString::fromLatin1(c.storedName));
        EXPECT_TRUE(QDir(t.app.folders.StandbyFolder).isEmpty()) << c.name;
    }
}

TEST(FrmAdmin, WheelPoolSavesRebuildTheHeaderAndKeepItsDate) {
    const SaveCase cases[] = {
        {"Anne", "7.5", "Anne", "07.50"},
        {"no administrator", "12", "", "00.00"},
        {"   ", "5", "", "00.00"},  // a wheel pool without administrator has no fee
        {"Abcdefghijklmnopqrstuvwxyz123456", "0", "Abcdefghijklmnopqrstuvwxyz123456", "00.00"},
    };
    for (const SaveCase& c : cases) {
        AdminTest t;
        const WheelPoolFixture fixture = WheelWithPlayers();
        const QString path = t.wheelPool(fixture);
        FrmAdmin window(t.app);
        EXPECT_EQ(window.kind(), AdministeredPool::Wheel);
        EXPECT_EQ(window.PAdminName->maxLength(), 32);
        window.PAdminName->setText(QString::fromLatin1(c.name));
        window.Fee->setText(QString::fromLatin1(c.fee));
        window.CmdAdmin_Click();

        QByteArray expected = fixture.bytes();
        expected.replace(0, 41, Padded(c.storedName, 32) + DateCode(fixture.created) + c.storedFee);
        EXPECT_EQ(AdminTest::bytes(path), expected) << c.name;
        EXPECT_EQ(window.result(), QDialog::Accepted) << c.name;
        EXPECT_TRUE(t.messages.shown.isEmpty()) << c.name;
        EXPECT_EQ(t.app.files.PlayerCount, 2);
    }
}

TEST(FrmAdmin, AFeeTypedWithTheSystemsCommaIsStoredWithAPoint) {
    AdminTest t;
    t.app.settings.DecimalSeparator = ",";
    const QString path = t.wheelPool(WheelWithPlayers());
    FrmAdmin window(t.app);
    EXPECT_EQ(window.Fee->text(), "05,00");
    window.Fee->setText("7,5");
    window.CmdAdmin_Click();
    EXPECT_EQ(AdminTest::bytes(path).mid(36, 5), "07.50");
}

TEST(FrmAdmin, RefusalsWriteNothingAndKeepTheWindowOpen) {
    struct Refusal {
        const char* name;
        const char* fee;
        int message;
        const char* feeAfter;
    };
    const Refusal refusals[] = {
        {"Anne", "100", 10088, "05.00"},
        {"Anne", "999.9", 10088, "05.00"},
        {"Anne", ".", 10025, "."},  // no number: nothing copied
    };
    for (const Refusal& r : refusals) {
        AdminTest t;
        const QString path = t.wheelPool(WheelWithPlayers());
        const QByteArray before = AdminTest::bytes(path);
        FrmAdmin window(t.app);
        window.PAdminName->setText(QString::fromUtf8(r.name));
        window.Fee->setText(QString::fromLatin1(r.fee));
        window.CmdAdmin_Click();
        EXPECT_EQ(t.messages.numbers(), QList<int>({r.message})) << r.fee;
        EXPECT_EQ(window.Fee->text(), QString::fromLatin1(r.feeAfter)) << r.fee;
        EXPECT_EQ(AdminTest::bytes(path), before) << r.fee;
        EXPECT_NE(window.result(), QDialog::Accepted) << r.fee;
        EXPECT_TRUE(QDir(t.app.folders.StandbyFolder).isEmpty()) << r.fee;
    }
}

TEST(FrmAdmin, AFailedWriteRestoresThePoolAndStaysOpen) {
    AdminTest t;
    const QString path = t.betPool(BetWithPlayers());
    const QByteArray before = AdminTest::bytes(path);
    FrmAdmin window(t.app);
    window.PAdminName->setText("Anne");
    window.Fee->setText("9");
    t.fileSystem.renameError = 28;  // ENOSPC: the rewrite cannot be put in place
    window.CmdAdmin_Click();
    t.fileSystem.renameError = 0;
    EXPECT_EQ(t.messages.numbers(), QList<int>({10025}));  // the pool never changed
    EXPECT_EQ(AdminTest::bytes(path), before);
    EXPECT_NE(window.result(), QDialog::Accepted);
    EXPECT_EQ(t.app.pool.PoolAdministrator, "Paul");
    EXPECT_EQ(window.LbAdmin->text(), "Paul");
    EXPECT_EQ(t.app.files.PlayerCount, 2);

    // Once the disk is back, the same window saves.
    window.PAdminName->setText("Anne");
    window.CmdAdmin_Click();
    EXPECT_EQ(AdminTest::bytes(path).mid(22, 22), Padded("Anne", 22));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(FrmAdmin, WithoutOnePoolKindNothingIsWritten) {
    AdminTest t;
    const QString bet = t.betPool(BetWithPlayers());
    const QString wheel = WheelWithPlayers().write(t.pool("Other.wpl"));
    t.app.files.WheelPoolFilePath = wheel;  // both set: the kind cannot be told
    const QByteArray betBefore = AdminTest::bytes(bet);
    const QByteArray wheelBefore = AdminTest::bytes(wheel);
    FrmAdmin window(t.app);
    EXPECT_EQ(window.kind(), AdministeredPool::None);
    EXPECT_TRUE(window.windowTitle().isEmpty() || !window.windowTitle().contains("Administrator"));
    window.PAdminName->setText("Anne");
    window.CmdAdmin_Click();
    EXPECT_EQ(AdminTest::bytes(bet), betBefore);
    EXPECT_EQ(AdminTest::bytes(wheel), wheelBefore);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(FrmAdmin, TheFeeBoxTakesDigitsAndTheSystemsMarkOnly) {
    AdminTest t;
    t.wheelPool(WheelWithPlayers());
    FrmAdmin window(t.app);
    window.show();
    window.Fee->setFocus();
    window.Fee->clear();
    QTest::keyClicks(window.Fee, "7.5");
    EXPECT_EQ(window.Fee->text(), "7.5");
    EXPECT_TRUE(t.messages.shown.isEmpty());
    window.Fee->clear();
    QTest::keyClick(window.Fee, ',');
    QTest::keyClick(window.Fee, 'x');
    EXPECT_EQ(t.messages.numbers(), QList<int>({10064, 10065}));
    EXPECT_EQ(window.Fee->text(), "05.00");  // an empty box gets the pool's fee back

    // The name box keeps only what a pool file can hold, typed, pasted or put in.
    window.PAdminName->setText("Anne\tB");
    EXPECT_EQ(window.PAdminName->text(), "AnneB");
    window.PAdminName->clear();
    window.PAdminName->setFocus();
    QTest::keyClicks(window.PAdminName, "Zo");
    window.PAdminName->insert(QString::fromUtf8("\xc3\xa9\xe2\x98\x83!"));  // as a paste
    EXPECT_EQ(window.PAdminName->text(), QString::fromUtf8("Zo\xc3\xa9!"));
}
