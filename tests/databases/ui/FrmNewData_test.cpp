// The new-database wizard's first and last windows, alone and chained by the Database menu's
// command (the parameter window of the type is scripted through the window factory).
#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/database_file.h"
#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "core/texts.h"
#include "core/ui/info_pane.h"
#include "core/ui/ui_window_factory.h"
#include "core/ui/window_look.h"
#include "databases/database_windows.h"
#include "databases/ui/FrmLoad.h"
#include "databases/ui/FrmNewData1.h"
#include "databases/ui/FrmNewData5.h"
#include "databases/ui/database_window_registry.h"
#include "program/program_commands.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each test starts with an empty Database folder of its own, so the folder's content shows exactly
// what the wizard wrote.
struct WizardTest : TestApp {
    WizardTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
    }
    QString database(const QString& name) const { return app.folders.DatabaseFolder + name; }
    // Hidden entries and subfolders count too, so a half-written or temporary file would be
    // noticed. Sorting by name lets the result be compared with a fixed list.
    QStringList folderEntries() const {
        return QDir(app.folders.DatabaseFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// The program's windows with one of them answered by a stand-in: the parameter window of the type,
// whose answers these tests fix.
class FactoryWithStandIn : public UiWindowFactory {
public:
    template <typename Argument, typename Result, typename Answer>
    void standIn(const WindowKey<Argument, Result>& key, Answer answer) {
        standIns_.insert(key.text(), [answer](AppState& app, const std::any& argument) {
            // The pointer form of any_cast gives null for an empty or differently typed argument;
            // the answer then gets a default one and no exception is thrown.
            const Argument* typed = std::any_cast<Argument>(&argument);
            // The answer is converted to Result before it is wrapped, because the caller can only
            // take the exact type out of the std::any again. There is no parent window to pass,
            // hence the null pointer.
            return std::any(Result(answer(app, nullptr, typed ? *typed : Argument())));
        });
    }
    std::optional<std::any> show(const QString& name, AppState& app, const std::any& argument) override {
        if (const auto it = standIns_.constFind(name); it != standIns_.constEnd())
            return it.value()(app, argument);
        return UiWindowFactory::show(name, app, argument);
    }

private:
    QHash<QString, std::function<std::any(AppState&, const std::any&)>> standIns_;
};

// An entry starts with the state's name and two blanks. Including the blanks in the comparison
// keeps a name from matching a longer one that begins the same way. The result is -1 when no entry
// fits.
int StateIndex(QComboBox* states, const QString& name) {
    for (int i = 0; i < states->count(); ++i)
        if (states->itemText(i).startsWith(name + "  "))
            return i;
    return -1;
}

// The parameter window of a Lotto 6/49 with one bonus ball, as the next windows will answer.
WizardResult LottoParameters(const LotteryDraft& draft) {
    // The draft received is passed on with the parameters filled in, so the location and name from
    // the first window survive. LotteryType is not set here; tests that skip the first window set
    // it themselves.
    WizardResult result{false, draft};
    LotteryHeader& h = result.draft.header;
    h.BallsDrawn = 6;
    h.HighestNumber = 49;
    h.ExtraBallCount = 1;
    // The position in the flags, counted from 0, is the number of balls matched: positions 3 to 6
    // are set here, and the summary shows {3/6} {4/6} {5/6} {6/6}. In the next flags position 5 is
    // set, which shows as {5/6+}.
    h.RegularPrizeFlags = "0001111000";
    h.ExtraPrizeFlags = "0000010000";
    return result;
}

// The values alone, without their labels, so that the same comparison serves whatever language the
// labels are in.
QStringList PaneValues(const InfoPaneView* pane) {
    QStringList values;
    for (const auto& line : pane->lines())
        values << line.value;
    return values;
}

// Types the text key by key, characters outside ASCII as a keyboard of their language sends them.
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // keyClick takes a plain char and so covers only ASCII. Other characters are sent as press
        // and release events that carry the text with no known key.
        if (c.unicode() < 128) {
            QTest::keyClick(widget, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

QString AccessibleName(QWidget* widget) {
    // Asks the accessibility interface, as a screen reader does, so a name that comes from a
    // neighbouring label is found too; the widget's own accessibleName() would be empty there. A
    // widget without an interface gives an empty text.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace

// The draft follows each change of the boxes at once. Regions with states fill in and lock the
// country, while World empties the country for typing and disables the states.
TEST(FrmNewData1, OpensOnTheUnitedStatesAndFollowsTheRegion) {
    WizardTest t;
    FrmNewData1 window(t.app);
    EXPECT_EQ(window.windowTitle(), "Create a new lottery database file");
    EXPECT_EQ(window.LbDisplay->text(), "Set location for the new drawings file");
    EXPECT_EQ(window.CboRegion->currentText(), "United States");
    EXPECT_EQ(window.TxtCountry->text(), "United States");
    EXPECT_TRUE(window.TxtCountry->isReadOnly());
    // Entry 0 stands for several states together, so the first single state is entry 1.
    EXPECT_EQ(window.CboStates->currentIndex(), 1);
    EXPECT_TRUE(window.CboStates->currentText().startsWith("Alabama"));
    EXPECT_EQ(window.CboStates->count(), 52);
    EXPECT_EQ(window.draft().StateCode, "al");
    EXPECT_EQ(window.draft().header.StateName, "Alabama");
    EXPECT_EQ(window.Label11->text(), "United States");
    EXPECT_FALSE(window.ImgFlag->pixmap().isNull());
    EXPECT_EQ(window.step(), 1);
    EXPECT_EQ(window.TxtName->text(), "My Favorite Lottery");
    EXPECT_TRUE(window.OpStyle[2]->isChecked());

    window.CboRegion->setCurrentIndex(LotteryRegion::Canada);
    EXPECT_EQ(window.TxtCountry->text(), "Canada");
    EXPECT_EQ(window.CboStates->count(), 13);
    // The region prefix and the state code become the first four letters of the file name, as in
    // Cdab for Alberta.
    EXPECT_EQ(window.draft().RegionPrefix, "Cd");
    EXPECT_EQ(window.draft().StateCode, "ab");
    window.CboStates->setCurrentIndex(0);
    EXPECT_EQ(window.draft().header.StateName, "Multiple Provinces");
    EXPECT_EQ(window.draft().StateCode, "mp");

    window.CboRegion->setCurrentIndex(LotteryRegion::World);
    // With no states to choose from, the state name in the draft becomes "n/a", and the selection
    // window then shows the country in its place.
    EXPECT_FALSE(window.CboStates->isEnabled());
    EXPECT_EQ(window.CboStates->count(), 0);
    EXPECT_FALSE(window.TxtCountry->isReadOnly());
    EXPECT_TRUE(window.TxtCountry->text().isEmpty());
    EXPECT_EQ(window.draft().RegionPrefix, "Wd");
    EXPECT_EQ(window.draft().header.StateName, "n/a");
    EXPECT_EQ(window.Label11->text(), "World");

    // Every control is named for a screen reader by its caption or its label.
    EXPECT_EQ(window.CboRegion->accessibleName(), "Region");  // its value is the region
    EXPECT_EQ(AccessibleName(window.TxtCountry), "Country");
    EXPECT_EQ(window.CboStates->accessibleName(), "States");
    EXPECT_EQ(AccessibleName(window.TxtName), "Lottery's name");
    EXPECT_EQ(AccessibleName(window.LstData), "Existing games in this country");
    EXPECT_EQ(AccessibleName(window.ImgNext), "Next step");
    EXPECT_EQ(AccessibleName(window.ImgCancel), "Cancel");
    EXPECT_EQ(AccessibleName(window.ImgFlag), "World");
}

// Next moves on only if the current step is filled in; a refusal gives message 10029 with the
// field's label and stays on the step. The third Next closes the window with the answers.
TEST(FrmNewData1, StepsRefuseEmptyBoxesAndGiveTheAnswers) {
    WizardTest t;
    // An existing French lottery, so the second step has something to list for the country typed
    // below.
    LotteryFixture france;
    france.country = "France";
    france.state = "n/a";
    france.name = "Loto";
    france.write(t.database("Eufr549a.db"));

    FrmNewData1 window(t.app);
    window.show();
    window.CboRegion->setCurrentIndex(LotteryRegion::Europe);
    // Europe leaves the country empty, so this first Next has to be refused.
    window.ImgNext_Click();
    ASSERT_EQ(t.messages.numbers(), QList<int>({10029}));
    EXPECT_EQ(t.messages.last().text, "The field {Country} can not be left empty !");
    EXPECT_EQ(t.messages.last().buttons, 48);
    EXPECT_TRUE(t.messages.last().beep);
    EXPECT_EQ(window.step(), 1);
    EXPECT_TRUE(window.Back1->isVisible());

    // Typed in small letters to show that the country gets its capital before it is used. The list
    // for the second step is then looked up with it.
    window.TxtCountry->setText("france");
    window.ImgNext_Click();
    EXPECT_EQ(window.step(), 2);
    EXPECT_TRUE(window.Back2->isVisible());
    EXPECT_FALSE(window.Back1->isVisible());
    EXPECT_EQ(window.LbDisplay->text(), "Set lottery name");
    EXPECT_EQ(window.LbCountry->text(), "France");
    ASSERT_EQ(window.LstData->count(), 1);
    EXPECT_EQ(window.LstData->item(0)->text(), "{France}     Loto");
    // Europe has no states here, so the two-letter code comes from the country.
    EXPECT_EQ(window.draft().StateCode, "fr");

    window.TxtName->clear();
    window.ImgNext_Click();
    EXPECT_EQ(t.messages.last().text, "The field {Lottery's name} can not be left empty !");
    EXPECT_EQ(window.step(), 2);
    // A name taken as the box holds it, blanks and all, while the box has the focus.
    window.TxtName->setText("  Loto Plus");
    window.ImgNext_Click();
    EXPECT_EQ(window.step(), 3);
    // The title puts one blank inside the brace, and the name brings two of its own, which makes
    // three.
    EXPECT_EQ(window.windowTitle(), "Create a new lottery database file - {   Loto Plus }");
    EXPECT_EQ(window.LbDisplay->text(), "Set lottery type");

    window.OpStyle[3]->setChecked(true);
    window.ImgNext_Click();
    EXPECT_FALSE(window.isVisible());
    // The result can still be read after the window has closed, as long as the window object
    // exists.
    const WizardResult result = window.windowResult();
    EXPECT_FALSE(result.DialogCancelled);
    EXPECT_EQ(result.draft.header.LotteryType, 3);
    EXPECT_EQ(result.draft.header.CountryName, "France");
    EXPECT_EQ(result.draft.header.StateName, "n/a");
    EXPECT_EQ(result.draft.header.LotteryName, "  Loto Plus");
    EXPECT_EQ(result.draft.RegionPrefix, "Eu");
    EXPECT_TRUE(t.app.lottery.LotteryName.isEmpty()) << "the loaded lottery is no scratch";
}

TEST(FrmNewData1, TextBoxesKeepToWindows1252AndTrimWhenLeft) {
    WizardTest t;
    FrmNewData1 window(t.app);
    window.show();
    window.activateWindow();
    WaitUntilActive(&window);
    // In a region with states the country box is read-only; World opens it for typing.
    window.CboRegion->setCurrentIndex(LotteryRegion::World);
    window.TxtCountry->setFocus();
    // The omega has no place in Windows-1252 and is dropped as it is typed, while the accented o
    // and the euro sign are kept. The leading blanks stay until the box is left.
    Type(window.TxtCountry, QString::fromUtf8("  c\u03A9\u00F4te d'ivoire \u20AC"));
    EXPECT_EQ(window.TxtCountry->text(), QString::fromUtf8("  c\u00F4te d'ivoire \u20AC"));
    // Leaving the box trims the blanks and sets the capital, so "  côte" becomes "Côte".
    QTest::keyClick(window.TxtCountry, Qt::Key_Tab);
    EXPECT_EQ(window.TxtCountry->text(), QString::fromUtf8("C\u00F4te d'ivoire \u20AC"));
    // The limit of 30 is the width of a header text, and it holds for text set by code as well as
    // for typing.
    window.TxtCountry->setText(QString(40, 'x'));
    EXPECT_EQ(window.TxtCountry->text().size(), 30);
}

// Escape is Cancel; the picture buttons and their captions work from the keyboard and the mouse.
TEST(FrmNewData1, KeyboardAndCaptions) {
    // Nothing is typed in these windows: the United States, the suggested name and the Lotto type
    // are enough for each step to accept Next.
    WizardTest t;
    {
        FrmNewData1 window(t.app);
        window.show();
        window.activateWindow();
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(window.windowResult().DialogCancelled);
    }
    {
        FrmNewData1 window(t.app);
        window.show();
        window.activateWindow();
        window.ImgNext->setFocus();
        QTest::keyClick(window.ImgNext, Qt::Key_Space);
        EXPECT_EQ(window.step(), 2);
        // The button is given the focus again, because a new step may have moved it to one of its
        // own boxes.
        window.ImgNext->setFocus();
        QTest::keyClick(window.ImgNext, Qt::Key_Return);
        EXPECT_EQ(window.step(), 3);
        // The caption under the button acts as the button does, and on the third step that closes
        // the window.
        QTest::mouseClick(window.LbNext, Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(window.windowResult().DialogCancelled);
        EXPECT_EQ(window.windowResult().draft.header.LotteryType, 2);
    }
    {
        FrmNewData1 window(t.app);
        window.show();
        QTest::mouseClick(window.LbCancel, Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(window.windowResult().DialogCancelled);
    }
}

// Type 1 is Keno: it starts with all seven days checked and one draw a day that can't be changed.
// The summary clears what does not belong to the type before showing the values.
TEST(FrmNewData5, DrawDaysAtStartByTypeAndTheSummary) {
    WizardTest t;
    LotteryDraft keno;
    keno.header.LotteryType = 1;
    keno.header.LotteryName = "Banco";
    keno.header.BallsDrawn = 20;
    keno.header.HighestNumber = 70;
    keno.header.MinPlay = 1;
    keno.header.MaxPlay = 10;
    keno.header.ExtraBallCount = 2;  // a leftover: reset by the summary
    FrmNewData5 window(t.app, keno, FrmNewData5::Mode::NewDatabase);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Create a new lottery database file - { Banco }");
    for (int day = 1; day <= 7; ++day)
        EXPECT_TRUE(window.Weekday[day]->isChecked()) << day;
    EXPECT_TRUE(window.OpDraw[1]->isChecked());
    EXPECT_FALSE(window.OpDraw[1]->isEnabled());
    EXPECT_FALSE(window.OpDraw[2]->isEnabled());
    // The comment box starts with a single blank, which is trimmed away by the time the draft is
    // filled.
    EXPECT_EQ(window.TxtComments->toPlainText(), " ");
    EXPECT_FALSE(window.Backgrnd->isVisible());

    // With no day left, Next is refused with 10030 and the first page stays.
    for (int day = 1; day <= 7; ++day)
        window.Weekday[day]->setChecked(false);
    window.ImgNext_Click();
    ASSERT_EQ(t.messages.numbers(), QList<int>({10030}));
    EXPECT_TRUE(t.messages.last().beep);
    EXPECT_EQ(window.step(), 1);
    EXPECT_TRUE(window.Back1->isVisible());

    // Weekdays count from 1 for Sunday, so 2 is Monday. The draft keeps one digit for each day,
    // here "0100000".
    window.Weekday[2]->setChecked(true);
    window.ImgNext_Click();
    EXPECT_EQ(window.step(), 2);
    EXPECT_TRUE(window.Backgrnd->isVisible());
    EXPECT_FALSE(window.Back1->isVisible());
    EXPECT_EQ(window.LbDisplay->text(), "Database parameters");
    // The Next button saves from the summary on, so its caption, its picture and its name for a
    // screen reader have to change together.
    EXPECT_EQ(window.LbNext->text(), "Save");
    EXPECT_EQ(AccessibleName(window.ImgNext), "Save");
    EXPECT_EQ(window.ImgNext->picture(), ":/pictures/wizard_save.svg");
    // The first two values are empty because this draft was given no country or state. The last is
    // the comment, also empty.
    EXPECT_EQ(PaneValues(window.Backgrnd),
              QStringList({"", "", "Banco", "Keno 20", "20", "70", "1", "10", "1", "Mon", ""}));
    EXPECT_TRUE(window.Backgrnd->accessibleDescription().contains("Minimum bet  : 1"));
    EXPECT_EQ(window.draft().header.ExtraBallCount, 0);
    EXPECT_EQ(window.draft().header.DrawDays, "0100000");
    EXPECT_TRUE(window.draft().header.LotteryComments.isEmpty());

    // Lotto starts on Wednesday and Saturday with one draw, both options open.
    LotteryDraft lotto = LottoParameters(LotteryDraft()).draft;
    lotto.header.LotteryType = 2;
    FrmNewData5 second(t.app, lotto, FrmNewData5::Mode::NewDatabase);
    QString days;
    for (int day = 1; day <= 7; ++day)
        days += second.Weekday[day]->isChecked() ? '1' : '0';
    // The fourth and seventh digits are set: Wednesday and Saturday.
    EXPECT_EQ(days, "0001001");
    EXPECT_TRUE(second.OpDraw[2]->isEnabled());
    second.OpDraw[2]->setChecked(true);
    second.ImgNext_Click();
    // The chosen option reaches the draft when the summary is built, so it is checked after Next.
    EXPECT_EQ(second.draft().header.DrawsPerDay, 2);
    EXPECT_EQ(PaneValues(second.Backgrnd).mid(6, 4),
              QStringList({"{3/6} {4/6} {5/6} {6/6}", "{5/6+}", "2", "Wed -Sat"}));
}

// The comment keeps to 30 bytes in its record, a line break counting two, and to Windows-1252.
TEST(FrmNewData5, CommentBoxKeepsToItsRecord) {
    WizardTest t;
    LotteryDraft lotto = LottoParameters(LotteryDraft()).draft;
    lotto.header.LotteryType = 2;
    FrmNewData5 window(t.app, lotto, FrmNewData5::Mode::NewDatabase);
    window.show();
    window.activateWindow();
    // Typing and the selection made on focus both need the window to be active first.
    WaitUntilActive(&window);
    window.TxtComments->setFocus();
    QApplication::processEvents();  // the whole text is selected: typing replaces it
    Type(window.TxtComments, QString::fromUtf8("Two \u03A9draws"));
    QTest::keyClick(window.TxtComments, Qt::Key_Return);
    QTest::keyClicks(window.TxtComments, QString(40, 'x'));
    // "Two draws" is 9 bytes and the line break 2, which leaves 19 of the 30 for the x's; the
    // other 21 are refused. The box itself holds the break as one character, so its text is 29
    // long.
    EXPECT_EQ(window.TxtComments->toPlainText(), "Two draws\n" + QString(19, 'x'));
    window.ImgNext_Click();
    // The draft gets the break as carriage return and line feed, the form in which it counted as
    // two.
    EXPECT_EQ(window.draft().header.LotteryComments, "Two draws\r\n" + QString(19, 'x'));
    EXPECT_EQ(window.draft().header.LotteryComments.size(), 30);
}

// File names are built from the prefix, the state code, the numbers and a letter: Us, ny, 649 and
// a to k. With all eleven in the folder no name is free, so saving gives 30600 and writes nothing.
TEST(FrmNewData5, WithEveryLetterTakenTheSummaryStays) {
    WizardTest t;
    LotteryDraft lotto = LottoParameters(LotteryDraft()).draft;
    lotto.header.LotteryType = 2;
    lotto.RegionPrefix = "Us";
    lotto.StateCode = "ny";
    for (char letter = 'a'; letter <= 'k'; ++letter)
        QFile(t.database(QString("Usny649%1.db").arg(letter))).open(QIODevice::WriteOnly);
    FrmNewData5 window(t.app, lotto, FrmNewData5::Mode::NewDatabase);
    window.show();
    // The first Next builds the summary and the second tries to save.
    window.ImgNext_Click();
    window.ImgNext_Click();
    EXPECT_EQ(t.messages.numbers(), QList<int>({30600}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.step(), 2);
    EXPECT_TRUE(window.Backgrnd->isVisible());
    EXPECT_EQ(t.folderEntries().size(), 11);
    // The failed save has not ended the wizard, so Escape still cancels it.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.windowResult().DialogCancelled);
}

// The editor's mode: the lottery's own days, draws and comment; Save rewrites the header of the
// loaded database and nothing else.
TEST(FrmNewData5, EditorModeRewritesTheLoadedHeader) {
    WizardTest t;
    LotteryFixture fixture;
    fixture.comments = "Two\r\nlines";
    fixture.parameters = "2064901000000002";
    // Twenty draws follow the header, enough to show that rewriting it moves or changes none of
    // them.
    for (int i = 0; i < 20; ++i)
        fixture.draw(QDate(2026, 1, 3).addDays(7 * i), {1, 2, 3, 4, 5, 6}, {7}, {11, 12, 13, 14, 15, 16}, {8});
    const QString path = fixture.write(t.database("Cdon649a.db"));
    LoadLottery(t.app, path);
    LotteryDraft draft;
    // The draft starts from the loaded header, so apart from the name and the day added below the
    // saved header should equal the old one.
    draft.header = t.app.lottery;
    draft.header.LotteryName = "Lotto Ontario";

    FrmNewData5 window(t.app, draft, FrmNewData5::Mode::EditDatabase);
    window.show();
    // The same class serves as the editor's last window and goes by another name there, which
    // keeps the two apart for whatever looks windows up by name.
    EXPECT_EQ(window.objectName(), "FrmEditData3");
    EXPECT_EQ(window.windowTitle(), "Edit Lottery Information");
    EXPECT_TRUE(window.Weekday[4]->isChecked());
    EXPECT_TRUE(window.Weekday[7]->isChecked());
    EXPECT_FALSE(window.Weekday[1]->isChecked());
    EXPECT_TRUE(window.OpDraw[2]->isChecked());
    EXPECT_EQ(window.TxtComments->toPlainText(), "Two\nlines");
    // The captions under the buttons are plain labels here.
    QTest::mouseClick(window.LbNext, Qt::LeftButton);
    EXPECT_EQ(window.step(), 1);

    // Adds Sunday to the Wednesday and Saturday read from the file.
    window.Weekday[1]->setChecked(true);
    window.ImgNext_Click();
    window.ImgNext_Click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.windowResult().DialogCancelled);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    const QByteArray before = fixture.bytes();
    ASSERT_EQ(after.size(), before.size());
    // The header is nine records of 34 bytes, 306 in all; what follows is the draws and must be
    // identical.
    EXPECT_EQ(after.mid(306), before.mid(306));
    EXPECT_EQ(after.mid(2 * 34, 13), "Lotto Ontario");
    // The fifth record begins with one digit that is followed by the seven days. With Sunday added
    // the days are 1001001, so the record starts 01001001.
    EXPECT_EQ(after.mid(4 * 34, 8), "01001001");
    EXPECT_EQ(after.mid(8 * 34, 10), "Two\r\nlines");
}

// The whole wizard from the Database menu: a new New York Lotto is made with the exact header,
// is not loaded, and then appears in the selection window.
TEST(NewDatabaseWizard, MakesTheDatabaseThatTheSelectionWindowLists) {
    WizardTest t;
    t.app.settings.LanguageIndex = 1;  // a French run writes the country in English
    FactoryWithStandIn factory;
    RegisterDatabaseWindows(factory);
    LotteryDraft handedOn;
    factory.standIn(Windows::FrmNewData3, [&handedOn](AppState&, QWidget*, const LotteryDraft& draft) {
        // Keeps the draft exactly as the first window passed it on, before the parameters are
        // filled in.
        handedOn = draft;
        return LottoParameters(draft);
    });
    // AppState only points to the factory, so the factory has to live until the command has
    // finished.
    t.app.services.windows = &factory;

    QStringList summary;
    // Windows opened by the command are modal and block the test, so each is worked by a script.
    // The scripts are used in the order in which the windows open.
    WindowDriver driver({
        [](QWidget* w) {
            auto* window = static_cast<FrmNewData1*>(w);
            window->CboStates->setCurrentIndex(StateIndex(window->CboStates, "Caroline du Nord"));
            // The three Next clicks leave the location, the name and the type. The type is not
            // touched, so it stays Lotto.
            window->ImgNext_Click();
            window->TxtName->setText("Cash 5");
            window->ImgNext_Click();
            window->ImgNext_Click();
        },
        [&summary](QWidget* w) {
            auto* window = static_cast<FrmNewData5*>(w);
            window->TxtComments->setPlainText("Two\nlines");
            window->ImgNext_Click();
            // Read between the two clicks: the first builds the summary, the second saves and
            // closes the window.
            summary = PaneValues(window->Backgrnd);
            window->ImgNext_Click();
        },
    });
    CommandRegistry registry = ProgramCommands();
    CommandContext context(t.app);
    ASSERT_TRUE(registry.run("mnu1b3", context));

    EXPECT_EQ(driver.shown, QStringList({"FrmNewData1", "FrmNewData5"}));
    EXPECT_EQ(handedOn.StateCode, "nc");
    EXPECT_EQ(handedOn.header.LotteryType, 2);
    EXPECT_EQ(summary.mid(0, 4), QStringList({"United States", "Caroline du Nord", "Cash 5", "Loto 6 sur 49 {bonus}"}));
    ASSERT_EQ(t.messages.numbers(), QList<int>({10032}));
    EXPECT_TRUE(t.messages.last().text.startsWith("Ce nouveau fichier de loterie ( Usnc649a.db )"));
    // Making a database does not load it; the loaded lottery stays as it was, here none.
    EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
    EXPECT_EQ(t.folderEntries(), QStringList({"Usnc649a.db"}));

    QFile file(t.database("Usnc649a.db"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A record is 30 bytes padded with blanks and four more blanks, 34 in all.
    const auto record = [](const QByteArray& content) { return content.leftJustified(30, ' ') + "    "; };
    // Nine records and no draws make 306 bytes. The fifth joins one digit, the days 0001001, the
    // regular prize flags 0001111000 and the extra ones 0000010000, which gives the 28 digits
    // written here.
    const QByteArray expected = record("United States") + record("Caroline du Nord") + record("Cash 5") +
                                record("2064901000000001") + record("0000100100011110000000010000") +
                                record(QByteArray(20, '0')) + record(QByteArray(20, '0')) + record(QByteArray(16, '0')) +
                                record("Two\r\nlines");
    EXPECT_EQ(file.readAll(), expected);

    // The selection window lists it among the United States' databases.
    FrmLoad selection(t.app);
    selection.ImgFlag_Click(3);
    ASSERT_EQ(selection.LstData->topLevelItemCount(), 1);
    EXPECT_EQ(selection.LstData->topLevelItem(0)->text(1), "Cash 5");
    EXPECT_EQ(selection.LstData->topLevelItem(0)->text(2), "Usnc649a.db");
}

// Cancel or Escape in any window, at any step, ends the wizard with the Database folder untouched.
TEST(NewDatabaseWizard, ACancelAnywhereWritesNothing) {
    using Script = WindowDriver::Script;
    const Script cancelKey = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); };
    const Script cancelButton = [](QWidget* w) { static_cast<WizardWindow*>(w)->ImgCancel->click(); };
    // Makes a script that goes a given number of steps forward and then cancels. Both values are
    // captured by copy, because the script runs long after this call has returned.
    const auto after = [](int nexts, Script cancel) {
        return Script([nexts, cancel](QWidget* w) {
            for (int i = 0; i < nexts; ++i)
                static_cast<WizardWindow*>(w)->ImgNext_Click();
            cancel(w);
        });
    };
    // Presses Next until the window closes itself. It relies on each step accepting the values it
    // opens with, as a refused step would keep the loop going.
    const Script through = [](QWidget* w) {
        auto* window = static_cast<WizardWindow*>(w);
        while (window->isVisible())
            window->ImgNext_Click();
    };
    struct Case {
        const char* what;
        QList<Script> scripts;
        bool parametersCancel;
        // The real windows expected to open, in order. After a cancel the next window must not
        // appear.
        QStringList seen;
    };
    const Case cases[] = {
        {"first window, location", {after(0, cancelKey)}, false, {"FrmNewData1"}},
        {"first window, name", {after(1, cancelButton)}, false, {"FrmNewData1"}},
        {"first window, type", {after(2, cancelKey)}, false, {"FrmNewData1"}},
        {"parameter window", {through}, true, {"FrmNewData1"}},
        {"last window, draw days", {through, after(0, cancelButton)}, false, {"FrmNewData1", "FrmNewData5"}},
        {"last window, summary", {through, after(1, cancelKey)}, false, {"FrmNewData1", "FrmNewData5"}},
    };
    for (const Case& c : cases) {
        WizardTest t;
        // One database is there beforehand, so the check on the folder would also notice a file
        // removed by a cancel.
        LotteryFixture().write(t.database("Cdon649a.db"));
        FactoryWithStandIn factory;
        RegisterDatabaseWindows(factory);
        // Copied out of the loop variable so that the answer can keep it by value.
        const bool cancel = c.parametersCancel;
        factory.standIn(Windows::FrmNewData3, [cancel](AppState&, QWidget*, const LotteryDraft& draft) {
            WizardResult result = LottoParameters(draft);
            result.DialogCancelled = cancel;
            return result;
        });
        t.app.services.windows = &factory;
        WindowDriver driver(c.scripts);
        CommandRegistry registry = ProgramCommands();
        CommandContext context(t.app);
        registry.run("mnu1b3", context);
        EXPECT_EQ(driver.shown, c.seen) << c.what;
        EXPECT_EQ(t.folderEntries(), QStringList({"Cdon649a.db"})) << c.what;
        EXPECT_TRUE(t.messages.shown.isEmpty()) << c.what;
        // A modal window left open would block whatever comes after the command.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.what;
    }
}

// Long captions of either language read whole: the window grows where the user's font needs it.
TEST(NewDatabaseWizard, TextsReadWholeInBothLanguages) {
    for (int language : {0, 1}) {
        WizardTest t;
        t.app.settings.LanguageIndex = language;
        // Two conditions: the text is no wider than its control, and the control lies wholly
        // inside its window. A wide enough control pushed past the edge would otherwise pass.
        const auto fits = [](QWidget* control, const QString& text) {
            const QRect inWindow(control->mapTo(control->window(), QPoint(0, 0)), control->size());
            return control->fontMetrics().horizontalAdvance(text) <= control->width() &&
                   control->window()->rect().contains(inWindow);
        };
        FrmNewData1 first(t.app);
        for (int type = 1; type <= 3; ++type) {
            EXPECT_TRUE(fits(first.OpStyle[type], first.OpStyle[type]->text())) << language << type;
            // The size hint includes the round mark beside the text, which the width of the text
            // alone leaves out.
            EXPECT_LE(first.OpStyle[type]->sizeHint().width(), first.OpStyle[type]->width()) << language << type;
        }
        EXPECT_TRUE(fits(first.LbNext, first.LbNext->text())) << language;
        EXPECT_TRUE(fits(first.LbCancel, first.LbCancel->text())) << language;

        LotteryDraft lotto = LottoParameters(LotteryDraft()).draft;
        lotto.header.LotteryType = 2;
        // W is among the widest letters and 30 is the longest name, so this makes a very wide
        // value. The seven prize flags and seven draw days below stretch their lines in the same
        // way.
        lotto.header.LotteryName = QString(30, 'W');
        lotto.header.RegularPrizeFlags = "0011111110";
        FrmNewData5 last(t.app, lotto, FrmNewData5::Mode::NewDatabase);
        for (int day = 1; day <= 7; ++day)
            last.Weekday[day]->setChecked(true);
        // The pane's lines are filled only when the summary is built, so one Next is needed before
        // measuring.
        last.ImgNext_Click();
        const QFontMetrics metrics(last.Backgrnd->font());
        int widest = 0;
        for (const auto& line : last.Backgrnd->lines())
            widest = qMax(widest, metrics.horizontalAdvance(line.label));
        // Values start 3,000 twips from the left, or further right if a label needs it: 250 of
        // margin, the widest label and a gap of 90. A label of 2,660 twips still gives 3,000,
        // while one of 3,000 gives 3,340. A change of the pane's layout has to be repeated here.
        const int valueX = TwipsToPixels(qMax(3000, 250 + PixelsToTwips(widest) + 90));
        // The widest label must end before the values start, or the two would touch.
        EXPECT_LT(TwipsToPixels(250) + widest, valueX) << language;
        for (const auto& line : last.Backgrnd->lines())
            EXPECT_LE(valueX + metrics.horizontalAdvance(line.value), last.Backgrnd->width()) << language;
        EXPECT_TRUE(fits(last.LbNext, last.LbNext->text())) << language;
    }
}
