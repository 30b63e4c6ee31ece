// The file chooser, through a small chooser of "*.rec" files of 5-byte records.
#include "core/ui/file_chooser.h"

#include "core/folders.h"
#include "core/ui/window_look.h"
#include "platform/runtime_error.h"
#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// Reads a file's content as its summary; a file that starts with "bad" cannot be read.
class RecordChooser : public FileChooser {
public:
    RecordChooser(AppState& app, const QString& folder, WrongSizeFate fate,
                  const QList<Command>& buttons = fileCommands(false))
        : FileChooser(app, QStringLiteral("RecordChooser"), {.title = 1551, .listHeading = 2006, .paneHeading = 1108},
                      buttons, nullptr),
          folder_(folder), fate_(fate) {
        // Called here and not in the base constructor, where virtual calls would not yet reach
        // this class's folder() and extension(). It also needs folder_ and fate_ already set, so
        // it comes last.
        start();
    }
    QString chosen;
    QByteArray content;      // what the last read found
    QByteArray contentShown; // the content the pane showed

protected:
    QString folder() const override { return folder_; }
    QString extension() const override { return QStringLiteral(".rec"); }
    FileSizeRule sizeRule() const override {
        // A size must be a multiple of 5: 5 bytes pass, 7 leave 2 over. The warning number is
        // shown only when the fate is Warning; a file set aside brings 10008 instead.
        return {.recordLength = 5, .wrongSize = fate_, .warning = 10042};
    }
    // Hands out a reference, so the base class itself fills in the path and empties it again when
    // a file is set aside.
    QString& chosenPath() override { return chosen; }
    void readChosen() override {
        QFile file(chosen);
        if (!file.open(QIODevice::ReadOnly))
            throw RuntimeError(RuntimeError::FileNotFound);
        // Kept before the check, so content holds the bytes even when the read fails. Only
        // contentShown tells whether they reached the pane.
        content = file.readAll();
        if (content.startsWith("bad"))
            throw RuntimeError(RuntimeError::TypeMismatch);
    }
    void showSummary() override { contentShown = content; }
    void clearSummary() override { contentShown.clear(); }
    void printChosen() override {}
    void handBack() override {}
    // The button hints follow on from the list's 21551: index 0 gives 21552, index 3 gives 21555.
    int hintOf(int index) const override { return 21552 + index; }
    int listHint() const override { return 21551; }
    int noChoiceMessage() const override { return 10093; }

private:
    QString folder_;
    WrongSizeFate fate_;
};

// Not a gtest fixture: each test builds it by hand, so one test can start several times with a
// fresh set of files.
struct FileChooserTest : TestApp {
    FileChooserTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        // The closing slash matters, because write() joins folder and name without adding one.
        folder = path("Records/");
        // QFile does not create missing folders, so this must come before the first write().
        QDir().mkpath(folder);
        write("Beta.rec", "12345");
        write("alpha.REC", "1234567");  // not a whole record
        // Five bytes, so the size rule passes it and only the read fails.
        write("Gamma.rec", "bad..");
        write("notes.txt", "12345");
    }
    void write(const QString& name, const QByteArray& bytes) const {
        // The file is closed and flushed when this object goes out of scope, so the chooser finds
        // it at its full size.
        QFile file(folder + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    // QDir sorts by name without regard to case, which fixes the order of the expected lists.
    QStringList files(const QString& in) const { return QDir(in).entryList(QDir::Files); }
    static QStringList lines(const RecordChooser& window) {
        QStringList result;
        for (int i = 0; i < window.LstPool->count(); ++i)
            result << window.LstPool->item(i)->text();
        return result;
    }
    QString folder;
};

}  // namespace

TEST(FileChooser, ListsTheFilesOfItsPatternAndLoadsTheOneChosen) {
    FileChooserTest t;
    RecordChooser window(t.app, t.folder, WrongSizeFate::SetAside);
    // The extension matches in either case, so alpha.REC is listed and notes.txt is not. The later
    // tests choose by these rows: 0 is alpha, 1 Beta, 2 Gamma.
    EXPECT_EQ(FileChooserTest::lines(window), QStringList({"alpha", "Beta", "Gamma"}));
    // Starts out true; a successful Load turns it false.
    EXPECT_TRUE(window.windowResult().DialogCancelled);

    window.chooseRow(1);
    EXPECT_EQ(window.chosen, t.folder + "Beta.rec");
    EXPECT_EQ(window.contentShown, "12345");
    EXPECT_TRUE(t.messages.shown.isEmpty());
    window.Img_Click(FileChooser::Load);
    EXPECT_FALSE(window.windowResult().DialogCancelled);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// A file of the wrong size: set aside before anything is read, or read and kept with a warning.
TEST(FileChooser, AFileOfTheWrongSizeIsSetAsideOrWarnedAbout) {
    {
        FileChooserTest t;
        RecordChooser window(t.app, t.folder, WrongSizeFate::SetAside);
        window.chooseRow(0);
        EXPECT_EQ(t.messages.numbers(), QList<int>({10008}));
        // The message writes the name with a capital first letter, while the file on disk keeps
        // its own spelling.
        EXPECT_TRUE(t.messages.last().text.contains("\n\nAlpha.REC\n\n"));
        // Still empty, which shows that the size was judged before readChosen() ran.
        EXPECT_TRUE(window.content.isEmpty());
        EXPECT_EQ(t.files(t.folder), QStringList({"Beta.rec", "Gamma.rec", "notes.txt"}));
        EXPECT_EQ(t.files(t.app.folders.TempFolder), QStringList({"alpha.REC"}));
        EXPECT_EQ(FileChooserTest::lines(window), QStringList({"Beta", "Gamma"}));
        EXPECT_TRUE(window.chosen.isEmpty());
    }
    {
        FileChooserTest t;
        RecordChooser window(t.app, t.folder, WrongSizeFate::Warning);
        window.chooseRow(0);
        // The rule's own warning number; after it the file is read and shown like any other.
        EXPECT_EQ(t.messages.numbers(), QList<int>({10042}));
        EXPECT_EQ(window.contentShown, "1234567");
        EXPECT_EQ(window.chosen, t.folder + "alpha.REC");
        EXPECT_TRUE(t.files(t.app.folders.TempFolder).isEmpty());
        EXPECT_EQ(FileChooserTest::lines(window), QStringList({"alpha", "Beta", "Gamma"}));
    }
}

// One that cannot be read goes into the Temp folder whatever the size rule says.
TEST(FileChooser, AnUnreadableFileIsSetAside) {
    for (const WrongSizeFate fate : {WrongSizeFate::SetAside, WrongSizeFate::Warning}) {
        FileChooserTest t;
        RecordChooser window(t.app, t.folder, fate);
        window.chooseRow(2);
        // The same message for both fates, since what readChosen() throws decides here and the
        // size is right.
        EXPECT_EQ(t.messages.numbers(), QList<int>({10173}));
        EXPECT_EQ(t.files(t.app.folders.TempFolder), QStringList({"Gamma.rec"}));
        EXPECT_EQ(FileChooserTest::lines(window), QStringList({"alpha", "Beta"}));
        EXPECT_TRUE(window.contentShown.isEmpty());
        EXPECT_TRUE(window.chosen.isEmpty());
    }
}

// A chooser of its own button set: Help asks for no chosen file, Load does.
TEST(FileChooser, TheButtonSetIsTheChoosers) {
    FileChooserTest t;
    RecordChooser window(t.app, t.folder, WrongSizeFate::Warning,
                         {FileChooser::Help, FileChooser::Delete, FileChooser::Print, FileChooser::Load});
    QStringList captions;
    for (int i = 0; i < window.commands()->count(); ++i)
        captions << window.commands()->button(i)->text();
    EXPECT_EQ(captions, QStringList({"Help", "Delete", "Print", "Load"}));
    // A command outside the window's own set has no place in the row and gives -1.
    EXPECT_EQ(window.buttonOf(FileChooser::Rename), -1);

    window.Img_Click(0);  // no help pages in the test's program folder
    EXPECT_EQ(t.messages.numbers(), QList<int>({10004}));
    // Img_Click takes a button's place in the row, and Load is the fourth here. With no row chosen
    // it brings the number from noChoiceMessage() and the window stays unaccepted.
    window.Img_Click(3);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10004, 10093}));
    window.chooseRow(1);
    window.Img_Click(window.buttonOf(FileChooser::Load));
    EXPECT_FALSE(window.windowResult().DialogCancelled);
}
