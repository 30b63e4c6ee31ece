#include "core/ui/print_dialog.h"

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
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kBudgetMs = 50;
const QString kIcon = QStringLiteral(":/pictures/command_print.svg");

bool AllDigits(const QString& text) {
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void SetBaseColour(QWidget* control, quint32 colour) {
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, ColorFromBgr(colour));
    control->setPalette(palette);
}

}  // namespace

PrintDialog::PrintDialog(AppState& app, const QString& name, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      app_(app),
      makeSurface_(OpenPrintJob) {
    setObjectName(name);
    SetWindowColours(this);
    SetFixedTwipsSize(this, 4470, 1725);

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
    Text2->setMaxLength(2);
    Text2->setText(QStringLiteral("1"));
    Text2->installEventFilter(this);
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
    CmdStop->hide();
    for (QPushButton* button : {CmdPrint, CmdCancel, CmdStop})
        button->setCursor(Qt::PointingHandCursor);
    placeCommandRow(1170);
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, &PrintDialog::reject);
    connect(CmdStop, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
    setTabOrder(Text2, CmdPrint);
    setTabOrder(CmdPrint, CmdCancel);

    // The printer is asked now; none installed is a state of its own.
    printerName_ = InstalledPrinterName(app_);

    setWindowTitle(LoadText(app_, 772));
    setWindowIcon(QIcon(kIcon));
    Label1->setText(LoadText(app_, 802));
    Label2->setText(LoadText(app_, 803));
    CmdPrint->setText(LoadText(app_, 801));
    CmdCancel->setText(LoadText(app_, 56));
    CmdStop->setText(LoadText(app_, 30560));
    Text1->setText(printerName_.isEmpty() ? LoadText(app_, 16) : printerName_);
    Text1->setAccessibleName(Label1->text());
    Text1->setAccessibleDescription(LoadText(app_, 20802));
    Text2->setAccessibleName(Label2->text());
    CmdPrint->setEnabled(!printerName_.isEmpty());
}

PrintDialog::~PrintDialog() = default;

void PrintDialog::placeCommandRow(int top) {
    PlaceTwips(CmdPrint, 135, top, 2040, 405);
    PlaceTwips(CmdCancel, 2295, top, 2040, 405);
    PlaceTwips(CmdStop, 2295, top, 2040, 405);
    setFixedSize(width(), TwipsToPixels(top + 555));
}

void PrintDialog::updatePrintButton() {
    CmdPrint->setEnabled(!printing_ && !printerName_.isEmpty() && reportReady());
}

void PrintDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The pointer the opener set goes back to the default once the window shows.
    SetDefaultPointer();
}

void PrintDialog::Text2_Change(const QString& text) {
    if (!AllDigits(text)) {
        ShowMessage(app_, 10021, 0, QString(), 0, QString(), true, MsgBox::IconExclamation);
        Text2->setText(lastCopies_);
        return;
    }
    lastCopies_ = text;
}

void PrintDialog::CmdPrint_Click() { PrintCopies(); }

void PrintDialog::closeDialog(bool accepted) {
    closed_ = true;
    if (accepted)
        QDialog::accept();
    else
        QDialog::reject();
}

void PrintDialog::PrintCopies() {
    if (printing_ || closed_)
        return;
    if (printerName_.isEmpty()) {
        ShowMessage(app_, 10176, 0, QString(), 0, QString(), true, MsgBox::IconExclamation);
        closeDialog(false);
        return;
    }
    // An empty box counts as no copy, as "0" does.
    const int copies = Text2->text().isEmpty() ? 0 : Text2->text().toInt();
    if (copies < 1) {
        ShowMessage(app_, 10022, 0, QString(), 0, QString(), true, MsgBox::IconExclamation);
        Text2->setText(QStringLiteral("1"));
        lastCopies_ = Text2->text();
        Text2->setFocus();
        return;
    }
    if (!prepareReport())
        return;

    SetHourglass();
    QCoreApplication::processEvents();
    setPrinting(true);
    std::unique_ptr<PrintSurface> surface;
    try {
        for (int copy = 1; copy <= copies; ++copy) {
            // Each copy is a print job of its own.
            surface = makeSurface_(printerName_);
            if (!surface) {
                setPrinting(false);
                SetDefaultPointer();
                ShowMessage(app_, 10176, 0, QString(), 0, QString(), true, MsgBox::IconExclamation);
                closeDialog(false);
                return;
            }
            const bool whole = printCopy(*surface, [this, copy, copies](qint64 done, qint64 total) {
                return keepPrinting(copy, copies, done, total);
            });
            if (!whole) {
                // Stopped: the copy under way is dropped, the window stays for another choice.
                surface->abortDocument();
                surface.reset();
                setPrinting(false);
                SetDefaultPointer();
                LbProgress->setText(LoadText(app_, 30562));
                LbProgress->setAccessibleName(LbProgress->text());
                return;
            }
            surface->endDocument();
            surface.reset();
        }
    } catch (const RuntimeError& error) {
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
    if (done <= 1 || !sinceEvents_.isValid() || sinceEvents_.elapsed() >= kBudgetMs) {
        QString progress = QString::number(done * 100 / qMax<qint64>(1, total)) + QStringLiteral(" %");
        if (copies > 1)
            progress = QStringLiteral("(%1/%2)  ").arg(copy).arg(copies) + progress;
        LbProgress->setText(LoadText(app_, 30561).replace(QLatin1Char('|'), progress));
        LbProgress->setAccessibleName(LbProgress->text());
        QCoreApplication::processEvents();
        sinceEvents_.restart();
    }
    return !stopRequested_;
}

void PrintDialog::setPrinting(bool printing) {
    printing_ = printing;
    stopRequested_ = false;
    if (printing) {
        // Only Stop takes input while the report prints.
        disabledForPrinting_.clear();
        for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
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
    if (printing)
        CmdStop->setFocus();
}

void PrintDialog::reject() {
    // Escape while printing is Stop.
    if (printing_) {
        stopRequested_ = true;
        return;
    }
    closed_ = true;
    QDialog::reject();
}

void PrintDialog::closeEvent(QCloseEvent* event) {
    if (printing_) {
        stopRequested_ = true;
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
    return QDialog::eventFilter(watched, event);
}
