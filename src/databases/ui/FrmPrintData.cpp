/*
 * Lets the user print a range of draws or export the whole database to a text file. The
 * constructor reads the header; once the window is shown, a timer starts the slower reading of the
 * draw dates, which fills both lists. Until then filled_ is false and nothing can be printed. The
 * reading handles events as it goes, so the dialog may be closed meanwhile and closed() is checked
 * afterwards. A list index plus FirstDrawRecord gives the record number, on which both the list
 * texts and the report depend.
 */
#include "databases/ui/FrmPrintData.h"

#include "core/database_file.h"
#include "core/file_services.h"
#include "core/loaded_lottery.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "databases/draw_print.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/printer_query.h"
#include "platform/runtime_error.h"
#include "platform/ui/printer_surface.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>

namespace {

// The longest time, in milliseconds, that the date reading aims to go without handling events.
constexpr int kBudgetMs = 50;
constexpr int kManyDraws = 1000;

void SetTextColour(QWidget* control, quint32 colour) {
    QPalette palette = control->palette();
    // The disabled group is set as well, because otherwise a control that is switched off would
    // keep its old colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, ColorFromBgr(colour));
        palette.setColor(group, QPalette::Text, ColorFromBgr(colour));
    }
    control->setPalette(palette);
}

void SetBackColour(QWidget* control, quint32 colour) {
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Base colours the text box and Button the closed combo box, so one helper serves both
        // kinds of control.
        palette.setColor(group, QPalette::Base, ColorFromBgr(colour));
        palette.setColor(group, QPalette::Button, ColorFromBgr(colour));
    }
    control->setPalette(palette);
}

}  // namespace

FrmPrintData::FrmPrintData(AppState& app, const QString& databasePath, QWidget* parent)
    : PrintDialog(app, QStringLiteral("FrmPrintData"), parent),
      databasePath_(databasePath) {
    SetFixedTwipsSize(this, 4470, 2745);

    // The shared controls take this window's places.
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceTwips(Label1, 120, 150, 1020, 240);
    PlaceTwips(Text1, 1200, 120, 3120, 285);
    PlaceTwips(Label2, 120, 510, 1020, 240);
    PlaceTwips(Text2, 1200, 480, 480, 285);
    ChkFile = new QCheckBox(this);
    ChkFile->setObjectName(QStringLiteral("ChkFile"));
    PlaceTwips(ChkFile, 120, 840, 4200, 270);
    ChkFile->setCursor(Qt::PointingHandCursor);
    connect(ChkFile, &QCheckBox::clicked, this, &FrmPrintData::ChkFile_Click);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    PlaceTwips(Frame1, 120, 1170, 4200, 900);
    Frame1->installEventFilter(this);
    Label3 = TwipsLabel(Frame1, "Label3", 120, 150, 1260, 240);
    Label3->setWordWrap(true);
    CboFrom = new QComboBox(Frame1);
    CboFrom->setObjectName(QStringLiteral("CboFrom"));
    PlaceTwips(CboFrom, 1440, 120, 2640, 315);
    Label4 = TwipsLabel(Frame1, "Label4", 120, 510, 1260, 240);
    CboTo = new QComboBox(Frame1);
    CboTo->setObjectName(QStringLiteral("CboTo"));
    PlaceTwips(CboTo, 1440, 480, 2640, 315);
    // Both lists share one model, so the draws are filled in once while each box keeps its own
    // current item.
    items_ = new QStringListModel(this);
    for (QComboBox* box : {CboFrom, CboTo}) {
        box->setModel(items_);
        box->setEnabled(false);
        box->setMaxVisibleItems(20);
    }
    // activated is emitted for a choice by the user and not for setCurrentIndex, so the handlers
    // can move the boxes without calling each other.
    connect(CboFrom, &QComboBox::activated, this, [this] { CboFrom_Click(); });
    connect(CboTo, &QComboBox::activated, this, [this] { CboTo_Click(); });
    // While the dates are being read Label3 carries a text of its own; FillDrawLists then gives it
    // the caption of the first list and shows this label.
    Label4->hide();

    PlaceTwips(LbProgress, 120, 2220, 1500, 360);
    PlaceTwips(CmdPrint, 1680, 2190, 1260, 405);
    PlaceTwips(CmdCancel, 3060, 2190, 1260, 405);
    // Stop lies exactly on top of Cancel, so the two are meant to be visible in turn.
    PlaceTwips(CmdStop, 3060, 2190, 1260, 405);
    for (QPushButton* button : {CmdPrint, CmdCancel})
        button->setEnabled(false);
    setTabOrder(Text2, ChkFile);
    setTabOrder(ChkFile, CboFrom);
    setTabOrder(CboFrom, CboTo);
    setTabOrder(CboTo, CmdPrint);
    setTabOrder(CmdPrint, CmdCancel);

    ExportPath = app_.folders.TempFolder + ExportFileName(databasePath_);
    ChkFile->setText(LoadText(app_, 1453) + QFileInfo(ExportPath).fileName());
    Label3->setText(LoadText(app_, 808));
    Label4->setText(LoadText(app_, 805));
    Frame1->setAccessibleName(LoadText(app_, 30567));
    Frame1->setAccessibleDescription(LoadText(app_, 20801));
    CboFrom->setAccessibleName(LoadText(app_, 804));
    CboTo->setAccessibleName(LoadText(app_, 805));
    CentreForm(this);

    try {
        header_ = ReadDatabaseHeader(*app_.services.fileSystem, databasePath_, app_.services.clock->today());
        headerRead_ = true;
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app_, 10025, error);
        // Closing is queued because the object is still under construction here; the call runs
        // when the event loop next gets control. headerRead_ stays false, so fillNow does nothing
        // in the meantime.
        QMetaObject::invokeMethod(this, [this] { closeDialog(false); }, Qt::QueuedConnection);
        markClosed();
    }
}

FrmPrintData::~FrmPrintData() = default;

void FrmPrintData::showEvent(QShowEvent* event) {
    PrintDialog::showEvent(event);
    // The zero timer lets showEvent return before the long reading begins. The flag is tested
    // again inside because fillNow may have been called directly before the timer fires.
    if (!fillStarted_)
        QTimer::singleShot(0, this, [this] {
            if (!fillStarted_)
                fillNow();
        });
}

void FrmPrintData::fillNow() {
    fillStarted_ = true;
    if (!headerRead_ || closed())
        return;
    FillDrawLists();
}

// Reads the dates of all draws, then fills and enables the lists. The callback passed to the
// reader keeps the window responsive by handling events whenever 50 ms have gone by.
void FrmPrintData::FillDrawLists() {
    QCoreApplication::processEvents();
    try {
        QElapsedTimer sinceEvents;
        sinceEvents.start();
        dates_ = DrawDateTexts(app_, header_, databasePath_, app_.settings.DatePattern, [&] {
            if (sinceEvents.elapsed() >= kBudgetMs) {
                QCoreApplication::processEvents();
                sinceEvents.restart();
            }
        });
    } catch (const RuntimeError& error) {
        SetDefaultPointer();
        // If the dialog was closed during the reading, the error is dropped without a message.
        if (!closed()) {
            ShowErrorMessage(app_, 10025, error);
            closeDialog(false);
        }
        return;
    }
    // The events handled during the reading may have closed the dialog, in which case the controls
    // are left alone.
    if (closed())
        return;
    QStringList items;
    items.reserve(dates_.size());
    for (int i = 0; i < dates_.size(); ++i)
        items << DrawListItem(FirstDrawRecord + i, dates_.at(i));
    items_->setStringList(items);
    // The range starts as the whole database. With no draws the last index is -1, which selects
    // nothing, and filled_ stays false.
    CboFrom->setCurrentIndex(0);
    CboTo->setCurrentIndex(int(items.size()) - 1);
    filled_ = !items.isEmpty();
    CmdCancel->setEnabled(true);
    // The file box can be ticked while the lists are still being filled, so its state is asked
    // here and not assumed.
    if (ChkFile->isChecked())
        CmdPrint->setEnabled(filled_);  // the export needs no printer
    else
        updatePrintButton();
    Label3->setText(LoadText(app_, 804));
    Label4->show();
    CboFrom->setEnabled(filled_ && !ChkFile->isChecked());
    CboTo->setEnabled(filled_ && !ChkFile->isChecked());
    SetDefaultPointer();
}

// A new start also becomes the end, which makes a single draw the quick choice; a longer range is
// made by choosing the end afterwards.
void FrmPrintData::CboFrom_Click() {
    CboTo->setCurrentIndex(CboFrom->currentIndex());
    CmdPrint->setFocus();
}

void FrmPrintData::CboTo_Click() {
    // An end before the start is pulled up to the start with a beep: start index 5 and end index 3
    // become 5 and 5, so the report never gets a reversed range.
    if (CboTo->currentIndex() < CboFrom->currentIndex()) {
        QApplication::beep();
        CboTo->setCurrentIndex(CboFrom->currentIndex());
    }
    CmdPrint->setFocus();
}

void FrmPrintData::greyControls(bool grey) {
    const quint32 text = grey ? LookColor::DarkGrey : LookColor::Black;
    for (QWidget* control : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Text1)})
        SetTextColour(control, text);
    SetTextColour(Text2, text);
    SetBackColour(Text2, grey ? LookColor::Background : LookColor::White);
    for (QComboBox* box : {CboFrom, CboTo})
        SetBackColour(box, grey ? LookColor::Background : LookColor::White);
}

// Switches between printer and file. The export takes all draws, so the lists are set to the full
// range and locked, and the copies box is disabled; going back to the printer unlocks them but
// keeps the full range.
void FrmPrintData::ChkFile_Click() {
    const bool toFile = ChkFile->isChecked();
    greyControls(toFile);
    Text2->setEnabled(!toFile);
    if (toFile && filled_) {
        CboFrom->setCurrentIndex(0);
        CboTo->setCurrentIndex(CboTo->count() - 1);
    }
    CboFrom->setEnabled(filled_ && !toFile);
    CboTo->setEnabled(filled_ && !toFile);
    // The export needs no printer.
    if (toFile)
        CmdPrint->setEnabled(filled_);
    else
        updatePrintButton();
    if (toFile)
        CmdPrint->setFocus();
}

bool FrmPrintData::reportReady() const { return filled_; }

QString FrmPrintData::reportFileName() const { return CapitalizeFirst(QFileInfo(databasePath_).completeBaseName()); }

void FrmPrintData::CmdPrint_Click() {
    // Guards against a call before the lists are filled and against a second start while a print
    // is running.
    if (!filled_ || printing())
        return;
    if (ChkFile->isChecked())
        exportDraws();
    else
        PrintCopies();
}

// Builds the text from the whole file, whatever the lists say, writes it to ExportPath and has it
// opened. On a runtime error the message comes first and then a file at that path is removed.
void FrmPrintData::exportDraws() {
    SetHourglass();
    QCoreApplication::processEvents();
    FileSystem& files = *app_.services.fileSystem;
    try {
        const QByteArray text = DrawExportText(header_, ReadWholeFile(files, databasePath_), app_.settings.DatePattern);
        WriteFileSafely(files, ExportPath, text);
        const QString name = QFileInfo(ExportPath).fileName();
        OpenDocument(app_, 1, ExportPath, app_.folders.TempFolder, 10004, name);
    } catch (const RuntimeError& error) {
        SetDefaultPointer();
        ShowErrorMessage(app_, 10025, error);
        if (QFileInfo(ExportPath).isFile())
            files.remove(ExportPath);
    }
    SetDefaultPointer();
    closeDialog(true);
}

// Takes the range from the lists into a new report; starting from an empty one also clears
// fileBytes, so printCopy reads the database again.
bool FrmPrintData::prepareReport() {
    report_ = DrawReport();
    report_.header = header_;
    report_.PrintFirstRecord = CboFrom->currentIndex() + FirstDrawRecord;
    report_.PrintLastRecord = CboTo->currentIndex() + FirstDrawRecord;
    report_.fromDate = dates_.value(CboFrom->currentIndex());
    report_.toDate = dates_.value(CboTo->currentIndex());
    // Both ends count, hence the + 1: indexes 0 and 999 make 1000 draws and bring up the question,
    // 0 and 998 do not. No is the default button, and any answer but Yes returns false.
    if (report_.PrintLastRecord - report_.PrintFirstRecord + 1 >= kManyDraws &&
        ShowMessage(app_, 10027,
                    {.buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2}) != MsgBox::YesPressed)
        return false;
    return true;
}

bool FrmPrintData::printCopy(PrintSurface& surface, const Progress& progress) {
    // The file is read once, by the first copy.
    if (report_.fileBytes.isEmpty())
        report_.fileBytes = ReadWholeFile(*app_.services.fileSystem, databasePath_);
    return PrintDrawReport(app_, surface, report_, [&](int done, int total) { return progress(done, total); });
}

bool FrmPrintData::eventFilter(QObject* watched, QEvent* event) {
    // Shows the frame's hint in the status bar while the mouse is over it and text 51 once it
    // leaves. The event still goes on to the base class.
    if (event->type() == QEvent::Enter && watched == Frame1)
        app_.services.statusBar->setTips(LoadText(app_, 20801));
    else if (event->type() == QEvent::Leave && watched == Frame1)
        app_.services.statusBar->setTips(LoadText(app_, 51));
    return PrintDialog::eventFilter(watched, event);
}
