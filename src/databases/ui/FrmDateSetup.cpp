/*
 * Lets the user choose a range of draws through six options and two date boxes, and keeps named
 * ranges in a saved list. The constructor builds the controls disabled and starts a timer; fillNow
 * then reads the dates, arms the events, enables the controls and lists the scenarios. From there
 * clicks and picks run Op_Click, CboStart_Click and CboStop_Click, which keep the start at or
 * before the stop, and Proceed turns the boxes into record numbers in app_.range. A
 * RangeFirstRecord of 0 means no range, and closed_ tells a fill still running that the window has
 * been closed.
 */
#include "databases/ui/FrmDateSetup.h"

#include "core/database_file.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "databases/draw_print.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTimer>

namespace {

// QComboBox::addItem keeps its extra value under Qt::UserRole, so this role must stay the same for
// CmdDelete_Click to find the line that ListSavedScenarios stored.
constexpr int kLineRole = Qt::UserRole;
constexpr int kBudgetMs = 50;

const QString kIcon = QStringLiteral(":/pictures/date_calendar.svg");

// Colours all three palette groups, because a disabled box is painted from the Disabled group and
// the scenario list switches between enabled and disabled.
void SetBackColour(QWidget* control, quint32 colour) {
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, ColorFromBgr(colour));
    control->setPalette(palette);
}

}  // namespace

FrmDateSetup::FrmDateSetup(AppState& app, DateSetupMode mode, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmDateSetup"), 8430, 4440),
      app_(app),
      mode_(mode) {
    // Without tracking, mouseMoveEvent would run only while a mouse button is held down.
    setMouseTracking(true);
    // No range until Proceed accepts one: a range left by another database never comes back.
    app_.range.DateSetupMode = DateSetupModeText(mode_);
    app_.range.RangeFirstRecord = 0;

    Label6 = TwipsLabel(this, "Label6", 240, 240, 3900, 285);
    SetLabelColour(Label6, LookColor::DarkBlue);
    // Op is indexed by option number, so Op[0] stays null and the loops run from 1 to 6. Rows are
    // 270 twips apart: option 6 sits at 630 + 5 * 270 = 1980.
    for (int k = 1; k <= 6; ++k) {
        Op[k] = new QRadioButton(this);
        Op[k]->setObjectName(QStringLiteral("Op_%1").arg(k));
        PlaceTwips(Op[k], 360, 630 + (k - 1) * 270, 3900, 255);
        Op[k]->setCursor(Qt::PointingHandCursor);
        Op[k]->setEnabled(false);
        // setChecked sends no clicked signal, so FillDrawDates has to call Op_Click itself. The
        // armed() test ignores clicks until the boxes hold their dates.
        connect(Op[k], &QRadioButton::clicked, this, [this, k] {
            if (events_.armed())
                Op_Click(k);
        });
    }

    // Both date boxes share this model, so one setStringList fills the two of them and equal
    // indexes mean the same draw.
    dates_ = new QStringListModel(this);
    Label1 = TwipsLabel(this, "Label1", 360, 2370, 1860, 240);
    CboStart = new QComboBox(this);
    CboStart->setObjectName(QStringLiteral("CboStart"));
    PlaceTwips(CboStart, 360, 2640, 1860, 315);
    CboStart->setModel(dates_);
    LbStart = TwipsLabel(this, "LbStart", 360, 3000, 1860, 240);
    Label2 = TwipsLabel(this, "Label2", 2340, 2370, 1860, 240);
    CboStop = new QComboBox(this);
    CboStop->setObjectName(QStringLiteral("CboStop"));
    PlaceTwips(CboStop, 2340, 2640, 1860, 315);
    CboStop->setModel(dates_);
    LbStop = TwipsLabel(this, "LbStop", 2340, 3000, 1860, 240);
    for (QComboBox* box : {CboStart, CboStop}) {
        box->setCursor(Qt::PointingHandCursor);
        box->setEnabled(false);
        box->setMaxVisibleItems(20);
    }
    // activated follows a pick by the user, not setCurrentIndex, so the handlers can correct a box
    // without setting themselves off again.
    connect(CboStart, &QComboBox::activated, this, [this] { CboStart_Click(); });
    connect(CboStop, &QComboBox::activated, this, [this] { CboStop_Click(); });
    Label7 = TwipsLabel(this, "Label7", 240, 3480, 3960, 480);
    Label7->setWordWrap(true);

    Label3 = TwipsLabel(this, "Label3", 4440, 240, 3840, 285);
    SetLabelColour(Label3, LookColor::DarkBlue);
    Label4 = TwipsLabel(this, "Label4", 4440, 600, 3840, 1260);
    Label4->setWordWrap(true);
    TxtReference = new QLineEdit(this);
    TxtReference->setObjectName(QStringLiteral("TxtReference"));
    PlaceTwips(TxtReference, 4440, 1920, 3840, 315);
    TxtReference->setMaxLength(ScenarioFormat::MaxNameLength);
    connect(TxtReference, &QLineEdit::textChanged, this, [this] { TxtReference_Change(); });
    Label5 = TwipsLabel(this, "Label5", 4440, 2250, 3840, 240);
    CmdAdd = new QPushButton(this);
    CmdAdd->setObjectName(QStringLiteral("CmdAdd"));
    PlaceTwips(CmdAdd, 4440, 2550, 3840, 405);
    // Enter in the name box presses Add, provided Add is enabled.
    CmdAdd->setDefault(true);
    CmdAdd->setEnabled(false);
    connect(CmdAdd, &QPushButton::clicked, this, &FrmDateSetup::CmdAdd_Click);
    CboScenario = new QComboBox(this);
    CboScenario->setObjectName(QStringLiteral("CboScenario"));
    PlaceTwips(CboScenario, 4440, 3090, 2760, 315);
    CboScenario->setEnabled(false);
    CmdDelete = new QPushButton(this);
    CmdDelete->setObjectName(QStringLiteral("CmdDelete"));
    PlaceTwips(CmdDelete, 7290, 3060, 990, 375);
    CmdDelete->setEnabled(false);
    connect(CmdDelete, &QPushButton::clicked, this, &FrmDateSetup::CmdDelete_Click);
    CmdProceed = new QPushButton(this);
    CmdProceed->setObjectName(QStringLiteral("CmdProceed"));
    PlaceTwips(CmdProceed, 4440, 3570, 3840, 405);
    CmdProceed->setEnabled(false);
    connect(CmdProceed, &QPushButton::clicked, this, &FrmDateSetup::CmdProceed_Click);
    for (QWidget* control : {static_cast<QWidget*>(CboScenario), static_cast<QWidget*>(CmdAdd),
                             static_cast<QWidget*>(CmdDelete), static_cast<QWidget*>(CmdProceed)})
        control->setCursor(Qt::PointingHandCursor);
    SetBackColour(CboScenario, LookColor::Background);

    // The keyboard's order: the options, the two dates, the name, Add, the saved list, Delete, Proceed.
    QWidget* previous = nullptr;
    // The first call only remembers its control; later calls link the remembered control to the
    // next one.
    const auto chain = [&previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (int k = 1; k <= 6; ++k)
        chain(Op[k]);
    for (QWidget* control : {static_cast<QWidget*>(CboStart), static_cast<QWidget*>(CboStop),
                             static_cast<QWidget*>(TxtReference), static_cast<QWidget*>(CmdAdd),
                             static_cast<QWidget*>(CboScenario), static_cast<QWidget*>(CmdDelete),
                             static_cast<QWidget*>(CmdProceed)})
        chain(control);

    SetDateSetupCaptions();
    CentreForm(this);
    SetHourglass();
    // The hourglass stays until fillNow or reject restores the pointer. With this window as
    // context the call is dropped if the window is destroyed first, and timerDone_ skips it when
    // fillNow has already been called directly.
    QTimer::singleShot(app_.services.clock->delay(250), this, [this] {
        if (!timerDone_)
            fillNow();
    });
}

void FrmDateSetup::SetDateSetupCaptions() {
    const bool stats = mode_ == DateSetupMode::Stats;
    setWindowTitle(LoadText(app_, 1963));
    setWindowIcon(QIcon(kIcon));
    Label6->setText(LoadText(app_, 1903));
    Label1->setText(LoadText(app_, 1910));
    Label2->setText(LoadText(app_, 1911));
    Label7->setText(LoadText(app_, 1915));
    Label3->setText(LoadText(app_, 1912));
    Label4->setText(LoadText(app_, stats ? 1925 : 1913));
    Label5->setText(LoadText(app_, 1914));
    CmdAdd->setText(LoadText(app_, 1908));
    CmdProceed->setText(LoadText(app_, 1909));
    CmdDelete->setText(QLatin1Char('&') + LoadText(app_, 771));
    Op[1]->setText(LoadText(app_, stats ? 1918 : 1916));
    Op[5]->setText(LoadText(app_, stats ? 1921 : 1917));
    LbStart->setText(LoadText(app_, 1901));
    LbStop->setText(LoadText(app_, 1901));
    // These names are read back from the labels, so the label texts have to be set first.
    CboStart->setAccessibleName(Label1->text());
    CboStop->setAccessibleName(Label2->text());
    TxtReference->setAccessibleName(LoadText(app_, 30566));
    TxtReference->setAccessibleDescription(Label5->text());
    CboScenario->setAccessibleName(LoadText(app_, 30565));
    writeOptionTexts(true);
    if (stats) {
        Op[2]->setEnabled(false);
        Op[5]->setEnabled(false);
    }
}

// The texts of the options that show draw numbers: "?" until the dates are loaded. Option 3
// alone follows the stop box.
void FrmDateSetup::writeOptionTexts(bool startChanged) {
    const bool stats = mode_ == DateSetupMode::Stats;
    const auto number = [this](int n) { return filled_ ? QString::number(n) : QStringLiteral("?"); };
    // Box indexes count from 0, draw numbers from 1. With 100 draws and the start at index 90, s
    // is 91 and option 6 shows 100 - 91 + 1 = 10 draws.
    const int s = CboStart->currentIndex() + 1;
    const int e = CboStop->currentIndex() + 1;
    const QString from = LoadText(app_, stats ? 1920 : 1905);
    Op[3]->setText(from + number(s) + LoadText(app_, 1906) + number(e));
    if (!startChanged)
        return;
    Op[2]->setText(LoadText(app_, stats ? 1919 : 1904) + number(s));
    Op[4]->setText(from + number(s) + LoadText(app_, 1907));
    // The draws option 6 gives: from the start to the last draw.
    Op[6]->setText(LoadText(app_, stats ? 1923 : 1922) + number(drawCount_ - s + 1) + LoadText(app_, 1924));
}

void FrmDateSetup::fillNow() {
    // Set before the fill, because FillDrawDates handles events and the timer could otherwise fire
    // inside it and start a second fill.
    timerDone_ = true;
    FillDrawDates();
    SetDefaultPointer();
    // A database without draws still gets its scenarios listed; a failed read does not, as it has
    // closed the window through reject.
    if (!closed_)
        ListSavedScenarios();
}

void FrmDateSetup::FillDrawDates() {
    QCoreApplication::processEvents();
    app_.range.RangeFirstRecord = 0;
    // Events are handled during the read, so the option and box handlers are held off until the
    // boxes have their values.
    events_.disarm();
    QStringList dates;
    try {
        // A full database fills on a time budget: the window stays painted and can be closed.
        QElapsedTimer sinceEvents;
        sinceEvents.start();
        dates = DrawDateTexts(app_, app_.lottery, app_.lottery.DatabasePath, app_.settings.DatePattern, [&] {
            // The clock restarts after the events are handled, so the time they take does not
            // count towards the next 50 ms.
            if (sinceEvents.elapsed() >= kBudgetMs) {
                QCoreApplication::processEvents();
                sinceEvents.restart();
            }
        });
    } catch (const RuntimeError& error) {
        SetDefaultPointer();
        // A window the user has already closed shows no message and is not rejected a second time.
        if (!closed_) {
            ShowErrorMessage(app_, 10025, error);
            reject();
        }
        return;
    }
    // The user may have closed the window while the callback was handling events; the controls are
    // then left alone.
    if (closed_)
        return;
    dates_->setStringList(dates);
    drawCount_ = int(dates.size());
    if (drawCount_ == 0)
        return;  // no draw to choose: the range stays none
    CboStart->setCurrentIndex(0);
    CboStop->setCurrentIndex(drawCount_ - 1);
    LbStart->setText(LoadText(app_, 1901) + QStringLiteral(" 1"));
    LbStop->setText(LoadText(app_, 1901) + QString::number(drawCount_));
    // filled_ has to be set before writeOptionTexts, which shows question marks without it, and
    // the events armed before Op_Click, whose box handlers return at once while disarmed.
    filled_ = true;
    writeOptionTexts(true);
    events_.arm();
    Label6->setText(LoadText(app_, 1902));
    for (int k = 1; k <= 6; ++k)
        Op[k]->setEnabled(OptionAvailable(mode_, k));
    CmdProceed->setEnabled(true);
    Op[ScenarioOption::FromToLast]->setChecked(true);
    Op_Click(ScenarioOption::FromToLast);
}

void FrmDateSetup::Op_Click(int option) {
    // Stored first, because colourLabels and TxtReference_Change read it. The box handlers below
    // are called directly, since setCurrentIndex does not trigger them, and they refresh the draw
    // numbers and the option texts.
    chosenOption_ = option;
    CboStart->setCurrentIndex(option == ScenarioOption::LastDraw ? drawCount_ - 1 : 0);
    CboStart->setEnabled(StartBoxUsed(option));
    CboStart_Click();
    CboStop->setCurrentIndex(drawCount_ - 1);
    CboStop->setEnabled(StopBoxUsed(option));
    CboStop_Click();
    colourLabels();
    TxtReference_Change();
    TxtReference->setFocus();
}

// Greys the labels of a date box that the chosen option does not use, in step with the enabled
// state Op_Click gives the boxes.
void FrmDateSetup::colourLabels() {
    const bool start = StartBoxUsed(chosenOption_);
    const bool stop = StopBoxUsed(chosenOption_);
    SetLabelColour(Label1, start ? LookColor::DarkBlue : LookColor::DarkGrey);
    SetLabelColour(LbStart, start ? LookColor::Black : LookColor::DarkGrey);
    SetLabelColour(Label2, stop ? LookColor::DarkBlue : LookColor::DarkGrey);
    SetLabelColour(LbStop, stop ? LookColor::Black : LookColor::DarkGrey);
}

void FrmDateSetup::CboStart_Click() {
    if (!events_.armed())
        return;
    // A start after the stop is pulled back to the stop: with the stop at index 4, picking index 7
    // beeps, puts the start at 4 and shows draw 5. Equal indexes are allowed and mean one draw.
    if (CboStop->currentIndex() < CboStart->currentIndex()) {
        QApplication::beep();
        CboStart->setCurrentIndex(CboStop->currentIndex());
    }
    LbStart->setText(LoadText(app_, 1901) + QString::number(CboStart->currentIndex() + 1));
    writeOptionTexts(true);
    TxtReference->setFocus();
}

void FrmDateSetup::CboStop_Click() {
    if (!events_.armed())
        return;
    // Here the stop gives way instead: with the start at index 7, picking index 3 puts the stop at
    // 7 and shows draw 8.
    if (CboStop->currentIndex() < CboStart->currentIndex()) {
        QApplication::beep();
        CboStop->setCurrentIndex(CboStart->currentIndex());
    }
    LbStop->setText(LoadText(app_, 1901) + QString::number(CboStop->currentIndex() + 1));
    writeOptionTexts(false);
    TxtReference->setFocus();
}

// Add needs loaded dates, a chosen option and a name that is not empty once CleanScenarioName has
// worked on it.
void FrmDateSetup::TxtReference_Change() {
    CmdAdd->setEnabled(filled_ && chosenOption_ != 0 && !CleanScenarioName(TxtReference->text()).isEmpty());
}

std::optional<RecordRange> FrmDateSetup::ComputeDrawRange() const {
    if (!filled_)
        return std::nullopt;
    // Box indexes become record numbers by adding FirstDrawRecord, so the last of drawCount_ draws
    // is record FirstDrawRecord + drawCount_ - 1. The leading :: calls the free function; without
    // it the name would find this method, which takes no arguments.
    for (int k = 1; k <= 6; ++k)
        if (Op[k]->isChecked())
            return ::ComputeDrawRange(k, CboStart->currentIndex() + FirstDrawRecord,
                                      CboStop->currentIndex() + FirstDrawRecord, FirstDrawRecord + drawCount_ - 1);
    return std::nullopt;
}

void FrmDateSetup::CmdProceed_Click() {
    const std::optional<RecordRange> range = ComputeDrawRange();
    if (!range)
        return;
    app_.range.RangeLastRecord = range->RangeLastRecord;
    // Both ends belong to the range, so a difference of 9 is ten draws, the least that statistics
    // accept. Records 5 to 14 pass; records 5 to 13 are nine draws and are refused, with the
    // window left open.
    if (mode_ == DateSetupMode::Stats && range->RangeLastRecord - range->RangeFirstRecord < 9) {
        app_.range.RangeFirstRecord = 0;
        ShowMessage(app_, 10038);
        return;
    }
    // Written only after the check, since a nonzero value here is what marks the range as
    // accepted. accept() does not pass through reject, which would set it back to 0.
    app_.range.RangeFirstRecord = range->RangeFirstRecord;
    closed_ = true;
    accept();
}

void FrmDateSetup::CmdAdd_Click() {
    const std::optional<RecordRange> range = ComputeDrawRange();
    if (!range || !CmdAdd->isEnabled())
        return;
    switch (AddScenario(app_, mode_, chosenOption_, *range, TxtReference->text())) {
    case AddOutcome::Added:
        // Clearing the box sends textChanged, which disables Add until a new name is typed.
        TxtReference->clear();
        ListSavedScenarios();
        break;
    case AddOutcome::AlreadySaved:
    case AddOutcome::BadCharacters:
        // The refused name stays in the box, selected, so that typing replaces it.
        TxtReference->selectAll();
        TxtReference->setFocus();
        break;
    case AddOutcome::EmptyName:
    case AddOutcome::Failed: break;
    }
}

// Rebuilds the whole list after an add or a delete, so the line kept with an entry comes from a
// fresh reading. An empty list is closed and grey, and Delete is disabled with it.
void FrmDateSetup::ListSavedScenarios() {
    CboScenario->clear();
    for (const ScenarioEntry& entry : ListDialogScenarios(app_, mode_))
        CboScenario->addItem(entry.name, entry.line);
    const bool any = CboScenario->count() > 0;
    CboScenario->setEnabled(any);
    SetBackColour(CboScenario, any ? LookColor::White : LookColor::Background);
    if (any)
        CboScenario->setCurrentIndex(0);
    CmdDelete->setEnabled(any);
}

void FrmDateSetup::CmdDelete_Click() {
    // currentIndex is -1 when the list is empty.
    const int index = CboScenario->currentIndex();
    if (index >= 0) {
        const QString name = CboScenario->itemText(index);
        const int line = CboScenario->itemData(index, kLineRole).toInt();
        // The second button, No, is the default, so pressing Enter at once deletes nothing.
        if (ShowMessage(app_, 10098,
                        {.inBar = name, .buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2}) == MsgBox::YesPressed) {
            DeleteScenario(app_, mode_, line, name);
            ListSavedScenarios();
        }
    }
    TxtReference->setFocus();
}

// Escape and the close box also arrive here through QDialog. closed_ makes a FillDrawDates still
// running return without touching the controls.
void FrmDateSetup::reject() {
    // Closed without Proceed: no range.
    app_.range.RangeFirstRecord = 0;
    closed_ = true;
    SetDefaultPointer();
    QDialog::reject();
}

void FrmDateSetup::mouseMoveEvent(QMouseEvent* event) {
    app_.services.statusBar->setTips(LoadText(app_, 51));
    QDialog::mouseMoveEvent(event);
}
