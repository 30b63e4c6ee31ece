// The program's window factory: windows by their typed keys.
#include "core/ui/ui_window_factory.h"
#include "support/test_app.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct Chosen {
    QString file;
};
constexpr WindowKey<QString, Chosen> FrmChooser{"FrmChooser"};
constexpr WindowKey<> FrmPlain{"FrmPlain"};

// A dialog that closes itself as soon as it shows, counting the dialogs made.
int plainDialogsMade = 0;
class PlainDialog : public QDialog {
public:
    PlainDialog(AppState&, QWidget* parent) : QDialog(parent) {
        ++plainDialogsMade;
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

// A dialog that lets events run while it is being built, before it is on the screen; shown, it
// closes itself once events run.
class BusyDialog : public QDialog {
public:
    BusyDialog(AppState&, QWidget* parent) : QDialog(parent) {
        setObjectName(QStringLiteral("BusyDialog"));
        QCoreApplication::processEvents();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        QTimer::singleShot(0, this, &QDialog::reject);
    }
};

}  // namespace

TEST(UiWindowFactory, RunsTheShownActionOnceTheWindowIsOnTheScreen) {
    TestApp t;
    UiWindowFactory factory;
    factory.addWindow<BusyDialog>(FrmPlain);
    t.app.services.windows = &factory;
    QString seen = QStringLiteral("<nothing>");
    OpenWindow(t.app, FrmPlain, NoArgument(), [&seen] {
        QWidget* shown = QApplication::activeModalWidget();
        seen = shown ? shown->objectName() : QString();
        if (auto* dialog = qobject_cast<QDialog*>(shown))
            dialog->reject();
    });
    EXPECT_EQ(seen, "BusyDialog");
}

TEST(UiWindowFactory, OpensARegisteredWindowWithItsArgumentAndGivesItsResult) {
    TestApp t;
    UiWindowFactory factory;
    factory.add(FrmChooser, [](AppState&, QWidget*, const QString& folder) { return Chosen{folder + "Friends.bpl"}; });
    factory.addWindow<PlainDialog>(FrmPlain);
    t.app.services.windows = &factory;
    plainDialogsMade = 0;

    const std::optional<Chosen> chosen = OpenWindow(t.app, FrmChooser, QString("/data/Pool/"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->file, "/data/Pool/Friends.bpl");

    EXPECT_TRUE(OpenWindow(t.app, FrmPlain).has_value());
    EXPECT_EQ(plainDialogsMade, 1);
    EXPECT_EQ(factory.names(), QStringList({"FrmChooser", "FrmPlain"}));
}

TEST(UiWindowFactory, AWindowNotRegisteredOpensNothingAndANameTwiceIsRefused) {
    TestApp t;
    UiWindowFactory factory;
    t.app.services.windows = &factory;
    EXPECT_FALSE(OpenWindow(t.app, FrmPlain).has_value());
    factory.addWindow<PlainDialog>(FrmPlain);
    EXPECT_THROW(factory.addWindow<PlainDialog>(FrmPlain), std::logic_error);
}

// A wait box shown without waiting stays up until the next window is on the screen; its opener
// then closes it through its handle.
TEST(UiWindowFactory, AModelessWaitBoxClosesOnceTheNextWindowIsShown) {
    TestApp t;
    UiWindowFactory factory;
    constexpr WindowKey<> FrmWaitBox{"FrmWaitBox"};
    QPointer<QWidget> waitBox;
    factory.addModeless(FrmWaitBox, [&waitBox](AppState&, QWidget*, const NoArgument&) {
        waitBox = new QWidget;
        return waitBox.data();
    });
    bool waitBoxUpWhileShown = false;
    bool waitBoxGoneWhenClosing = false;
    factory.add(FrmPlain, [&](AppState&, QWidget*, const NoArgument&) {
        QDialog dialog;
        QTimer::singleShot(0, &dialog, [&] {
            waitBoxUpWhileShown = dialog.isVisible();
            // The factory's action was queued as the dialog showed, so it runs before this.
            QTimer::singleShot(0, &dialog, [&] {
                waitBoxGoneWhenClosing = !waitBox || !waitBox->isVisible();
                dialog.accept();
            });
        });
        dialog.exec();
        return NoResult();
    });
    t.app.services.windows = &factory;
    EXPECT_TRUE(factory.has("FrmWaitBox"));

    std::shared_ptr<ModelessWindow> handle = OpenModeless(t.app, FrmWaitBox);
    ASSERT_TRUE(handle);
    EXPECT_TRUE(waitBox && waitBox->isVisible());
    OpenWindow(t.app, FrmPlain, NoArgument(), [handle] { handle->close(); });
    EXPECT_TRUE(waitBoxUpWhileShown);
    EXPECT_TRUE(waitBoxGoneWhenClosing);
    // A window that does not exist gives no handle; the action still runs.
    bool ran = false;
    EXPECT_FALSE(OpenModeless(t.app, WindowKey<>{"FrmNone"}));
    OpenWindow(t.app, WindowKey<>{"FrmNone"}, NoArgument(), [&ran] { ran = true; });
    EXPECT_TRUE(ran);
}
