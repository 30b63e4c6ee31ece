/*
 * Runs a print window from the choice of copies to the finished job. PrintCopies checks the
 * number, has the report prepared and then either makes one print job per copy or, with no
 * printer, writes all copies into one PDF file. The work stays on the window's own thread:
 * printCopy reports its progress to keepPrinting, which lets waiting events run, and Stop, Escape
 * and the close box only set stopRequested_ for it to return. While printing_ is set the window
 * must stay open, because PrintCopies is still running below those events.
 */
#include "core/ui/print_dialog.h"

#include "core/file_services.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/program_printer.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"
#include "platform/print_surface.h"
#include "platform/runtime_error.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>

namespace {

// The time in milliseconds that printing may run before keepPrinting lets events in again.
constexpr int kBudgetMs = 50;
const QString kIcon = QStringLiteral(":/pictures/command_print.svg");

bool AllDigits(const QString& text) {
    // Empty text passes, so the user can clear the box before typing another number; only the
    // digits 0 to 9 are taken.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void SetBaseColour(QWidget* control, quint32 colour) {
    QPalette palette = control->palette();
    // Set for the disabled state too, so that the box keeps its colour while setPrinting has it
    // disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, ColorFromBgr(colour));
    control->setPalette(palette);
}

}  // namespace

PrintDialog::PrintDialog(AppState& app, const QString& name, QWidget* parent)
    : FixedWindow(parent, name, 4470, 1725),
      app_(app),
      makeSurface_(OpenPrintJob) {
    Label1 = TwipsLabel(this, "Label1", 120, 180, 1140, 285);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    PlaceTwips(Text1, 1395, 180, 2940, 285);
    Text1->setReadOnly(true);
    SetBaseColour(Text1, LookColor::Background);
    Text1->installEventFilter(this);
    Label2 = TwipsLabel(this, "Label2", 120, 630, 1140, 285);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    PlaceTwips(Text2, 1395, 630, 480, 285);
    // Two characters limit a run to 99 copies.
    Text2->setMaxLength(2);
    Text2->setText(QStringLiteral("1"));
    Text2->installEventFilter(this);
    // textEdited comes only from the user's typing, so the setText calls in this class do not run
    // Text2_Change.
    connect(Text2, &QLineEdit::textEdited, this, &PrintDialog::Text2_Change);
    LbProgress = TwipsLabel(this, "LbProgress", 2040, 630, 2295, 285);
    LbProgress->setWordWrap(true);

    CmdPrint = new QPushButton(this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    CmdPrint->setDefault(true);
    CmdCancel = new QPushButton(this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdStop = new QPushButton(this);
    CmdStop->setObjectName(QStringLiteral("CmdStop"));
    // Stop shares its place with Cancel; setPrinting shows one and hides the other.
    CmdStop->hide();
    for (QPushButton* button : {CmdPrint, CmdCancel, CmdStop})
        button->setCursor(Qt::PointingHandCursor);
    placeCommandRow(1170);
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, &PrintDialog::reject);
    // The click only leaves a mark; the printing ends when keepPrinting next returns it.
    connect(CmdStop, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
    setTabOrder(Text2, CmdPrint);
    setTabOrder(CmdPrint, CmdCancel);

    // The printer is asked now; none installed is a state of its own: the PDF file stands in.
    printerName_ = InstalledPrinterName(app_);

    setWindowTitle(LoadText(app_, 772));
    setWindowIcon(QIcon(kIcon));
    Label1->setText(LoadText(app_, 802));
    Label2->setText(LoadText(app_, 803));
    CmdPrint->setText(LoadText(app_, 801));
    CmdCancel->setText(LoadText(app_, 56));
    CmdStop->setText(LoadText(app_, 30560));
    Text1->setText(printerName_.isEmpty() ? LoadText(app_, Txt(30684)) : printerName_);
    Text1->setAccessibleName(Label1->text());
    Text1->setAccessibleDescription(LoadText(app_, 20802));
    Text2->setAccessibleName(Label2->text());
}

PrintDialog::~PrintDialog() = default;

void PrintDialog::placeCommandRow(int top) {
    PlaceTwips(CmdPrint, 135, top, 2040, 405);
    PlaceTwips(CmdCancel, 2295, top, 2040, 405);
    PlaceTwips(CmdStop, 2295, top, 2040, 405);
    // The window ends 150 twips below the buttons, which are 405 high: a row at 1170 gives the
    // 1725 passed to FixedWindow.
    setFixedSize(width(), TwipsToPixels(top + 555));
}

void PrintDialog::updatePrintButton() { CmdPrint->setEnabled(!printing_ && reportReady()); }

QString PrintDialog::reportFileName() const {
    // The bet pool's file goes before the wheel pool's, and the database names the report only
    // when neither is set. Only the last extension is dropped, so "week.12.txt" gives "week.12".
    const QString pool =
        !app_.files.BetPoolFilePath.isEmpty() ? app_.files.BetPoolFilePath : app_.files.WheelPoolFilePath;
    if (!pool.isEmpty())
        return QFileInfo(pool).completeBaseName();
    if (!app_.lottery.DatabasePath.isEmpty())
        return CapitalizeFirst(QFileInfo(app_.lottery.DatabasePath).completeBaseName());
    return LoadText(app_, 51);
}

QString PrintDialog::askPdfFile() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist; the home folder is offered then.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString name = reportFileName();
    // A file name such as ".pool" has nothing before its last dot and so gives an empty name.
    if (name.isEmpty())
        name = LoadText(app_, 51);
    QString chosen = app_.services.messages->askSaveFile(LoadText(app_, Txt(30685)),
                                                         QDir(folder).filePath(name + QStringLiteral(".pdf")),
                                                         LoadText(app_, Txt(30686)));
    if (chosen.isEmpty())
        return chosen;
    // The printer writes PDF only into a file so named.
    if (!chosen.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        chosen += QStringLiteral(".pdf");
    return QFileInfo(chosen).absoluteFilePath();
}

bool PrintDialog::printPdf(const QString& target, int copies) {
    // The work file, reserved in the Temp folder and removed at the end whatever happens.
    const QString folder = QDir(app_.folders.TempFolder).exists() ? app_.folders.TempFolder : QDir::tempPath();
    QTemporaryFile work(QDir(folder).filePath(QStringLiteral("report-XXXXXX.pdf")));
    if (!work.open())
        throw RuntimeError(RuntimeError::PathFileAccessError);
    // Closing keeps the file and its name until the object is destroyed, so the surface can open
    // it by that name.
    work.close();
    std::unique_ptr<PrintSurface> surface = makeSurface_(work.fileName());
    if (!surface)
        throw RuntimeError(RuntimeError::DeviceIoError);
    try {
        for (int copy = 1; copy <= copies; ++copy) {
            // All copies share one document, so each copy after the first starts on a new page.
            if (copy > 1)
                surface->newPage();
            const bool whole = printCopy(*surface, [this, copy, copies](qint64 done, qint64 total) {
                return keepPrinting(copy, copies, done, total);
            });
            if (!whole) {
                surface->abortDocument();
                return false;
            }
        }
        surface->endDocument();
    } catch (const RuntimeError&) {
        // The document is dropped here because PrintCopies has no hold on this surface; it only
        // reports the error.
        surface->abortDocument();
        throw;
    }
    // The surface is destroyed before the work file is read back.
    surface.reset();
    WriteFileSafely(*app_.services.fileSystem, target, ReadWholeFile(*app_.services.fileSystem, work.fileName()));
    return true;
}

void PrintDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The pointer the opener set goes back to the default once the window shows.
    SetDefaultPointer();
}

void PrintDialog::Text2_Change(const QString& text) {
    if (!AllDigits(text)) {
        ShowMessage(app_, 10021);
        // Goes back to the last text accepted: "1a" becomes "1" again.
        Text2->setText(lastCopies_);
        return;
    }
    lastCopies_ = text;
}

void PrintDialog::CmdPrint_Click() { PrintCopies(); }

void PrintDialog::closeDialog(bool accepted) {
    // Calls the base class directly, past this class's own reject, and marks the window closed
    // first so that a later PrintCopies returns at once.
    closed_ = true;
    if (accepted)
        QDialog::accept();
    else
        QDialog::reject();
}

void PrintDialog::PrintCopies() {
    // Events run during printing, so a second call can arrive while the first is still at work.
    if (printing_ || closed_)
        return;
    // An empty box counts as no copy, as "0" does.
    const int copies = Text2->text().isEmpty() ? 0 : Text2->text().toInt();
    if (copies < 1) {
        ShowMessage(app_, 10022);
        Text2->setText(QStringLiteral("1"));
        // setText does not run Text2_Change, so the remembered text is brought into line by hand.
        lastCopies_ = Text2->text();
        Text2->setFocus();
        return;
    }
    // The report is prepared before a file is asked for, so the user is not asked when there is
    // nothing to print.
    if (!prepareReport())
        return;
    // No printer: the PDF file, once the user has said where.
    QString pdf;
    if (printerName_.isEmpty()) {
        pdf = askPdfFile();
        if (pdf.isEmpty())
            return;
    }

    SetHourglass();
    QCoreApplication::processEvents();
    setPrinting(true);
    const auto stopped = [this] {
        // The copy under way is dropped, the window stays for another choice.
        setPrinting(false);
        SetDefaultPointer();
        LbProgress->setText(LoadText(app_, 30562));
        LbProgress->setAccessibleName(LbProgress->text());
    };
    std::unique_ptr<PrintSurface> surface;
    try {
        // After a PDF file is written the loop below is skipped, as it runs only with no file
        // chosen.
        if (!pdf.isEmpty() && !printPdf(pdf, copies)) {
            stopped();
            return;
        }
        for (int copy = 1; pdf.isEmpty() && copy <= copies; ++copy) {
            // Each copy is a print job of its own.
            surface = makeSurface_(printerName_);
            if (!surface) {
                // The controls and the pointer are restored before the message, so it does not
                // appear under an hourglass.
                setPrinting(false);
                SetDefaultPointer();
                ShowMessage(app_, 10176);
                closeDialog(false);
                return;
            }
            const bool whole = printCopy(*surface, [this, copy, copies](qint64 done, qint64 total) {
                return keepPrinting(copy, copies, done, total);
            });
            if (!whole) {
                // Only this copy is dropped: a stop during copy 2 of 3 leaves the first, whose job
                // has already ended.
                surface->abortDocument();
                surface.reset();
                stopped();
                return;
            }
            surface->endDocument();
            // Released once ended, so that an error in a later copy does not abort a finished job.
            // Should endDocument itself throw, the surface is still set and the handler aborts it.
            surface.reset();
        }
    } catch (const RuntimeError& error) {
        // Null when the error came from printPdf, which has aborted its own surface, or from
        // opening a job.
        if (surface)
            surface->abortDocument();
        surface.reset();
        setPrinting(false);
        SetDefaultPointer();
        ShowErrorMessage(app_, 10025, error);
        closeDialog(false);
        return;
    }
    setPrinting(false);
    SetDefaultPointer();
    closeDialog(true);
}

bool PrintDialog::keepPrinting(int copy, int copies, qint64 done, qint64 total) {
    // The start of a copy is shown at once; after that the label and the events wait until the
    // budget is used up, as refreshing at each step would slow the printing.
    if (done <= 1 || !sinceEvents_.isValid() || sinceEvents_.elapsed() >= kBudgetMs) {
        // 3 of 8 gives 37 %, and "(2/3)  37 %" in the second of three copies. A total of 0 is
        // divided as 1.
        QString progress = QString::number(done * 100 / qMax<qint64>(1, total)) + QStringLiteral(" %");
        if (copies > 1)
            progress = QStringLiteral("(%1/%2)  ").arg(copy).arg(copies) + progress;
        LbProgress->setText(LoadText(app_, 30561).replace(QLatin1Char('|'), progress));
        LbProgress->setAccessibleName(LbProgress->text());
        // A click on Stop is handled here, before the flag is read below.
        QCoreApplication::processEvents();
        // Restarted after the events, so the time they took is not charged to the printing.
        sinceEvents_.restart();
    }
    return !stopRequested_;
}

void PrintDialog::setPrinting(bool printing) {
    printing_ = printing;
    // Cleared at both ends, so that a stop of one run does not end the next.
    stopRequested_ = false;
    if (printing) {
        // Only Stop takes input while the report prints.
        disabledForPrinting_.clear();
        for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Controls already disabled are passed over and not listed, so that the end of
            // printing does not enable them.
            if (control == CmdStop || control == LbProgress || control == CmdCancel || !control->isEnabled())
                continue;
            control->setEnabled(false);
            disabledForPrinting_ << control;
        }
        LbProgress->clear();
    } else {
        for (QWidget* control : std::as_const(disabledForPrinting_))
            control->setEnabled(true);
        disabledForPrinting_.clear();
    }
    CmdCancel->setVisible(!printing);
    CmdStop->setVisible(printing);
    CmdStop->setEnabled(printing);
    // The control that had the focus may now be disabled or hidden. Stop can take the focus only
    // once it is shown and enabled, so this comes last.
    if (printing)
        CmdStop->setFocus();
}

void PrintDialog::reject() {
    // Escape while printing is Stop.
    if (printing_) {
        stopRequested_ = true;
        return;
    }
    // Reached by the Cancel button as well as by Escape.
    closed_ = true;
    QDialog::reject();
}

void PrintDialog::closeEvent(QCloseEvent* event) {
    if (printing_) {
        stopRequested_ = true;
        // The window stays open until PrintCopies has seen the stop; the user can then close it.
        event->ignore();
        return;
    }
    closed_ = true;
    QDialog::closeEvent(event);
}

bool PrintDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::Enter)
        app_.services.statusBar->setTips(LoadText(app_, 20802));
    else if (watched == Text1 && event->type() == QEvent::Leave)
        app_.services.statusBar->setTips(LoadText(app_, 51));
    else if (watched == Text2 && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Text2, [this] { Text2->selectAll(); });
    // The events are only watched, never held back, so the boxes still get them.
    return QDialog::eventFilter(watched, event);
}
