#include "databases/ui/FrmPrintData.h"

#include "core/database_file.h"
#include "core/file_services.h"
#include "core/loaded_lottery.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/status_bar.h"
#include "core/texts.h"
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

constexpr int kBudgetMs = 50;
constexpr int kManyDraws = 1000;
const QString kIcon = QStringLiteral(":/pictures/command_print.svg");

void SetTextColour(QWidget* control, quint32 colour) {
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, ColorFromBgr(colour));
        palette.setColor(group, QPalette::Text, ColorFromBgr(colour));
    }
    control->setPalette(palette);
}

void SetBackColour(QWidget* control, quint32 colour) {
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, ColorFromBgr(colour));
        palette.setColor(group, QPalette::Button, ColorFromBgr(colour));
    }
    control->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    PlaceTwips(label, left, top, width, height);
    return label;
}

bool AllDigits(const QString& text) {
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

std::unique_ptr<PrintSurface> OpenPrinter(const QString& printerName) {
    auto surface = std::make_unique<PrinterSurface>(printerName);
    if (!surface->isValid())
        return nullptr;
    return surface;
}

}  // namespace

FrmPrintData::FrmPrintData(AppState& app, const QString& databasePath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      app_(app),
      databasePath_(databasePath.isEmpty() ? app.chain.HandOverText : databasePath),
      makeSurface_(OpenPrinter) {
    setObjectName(QStringLiteral("FrmPrintData"));
    SetWindowColours(this);
    setFixedSize(TwipsToPixels(4470), TwipsToPixels(2745));
    app_.chain.HandOverText = databasePath_;

    Label1 = MakeLabel(this, "Label1", 120, 150, 1020, 240);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    PlaceTwips(Text1, 1200, 120, 3120, 285);
    Text1->setReadOnly(true);
    SetBackColour(Text1, LookColor::Background);
    Text1->installEventFilter(this);
    Label2 = MakeLabel(this, "Label2", 120, 510, 1020, 240);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    PlaceTwips(Text2, 1200, 480, 480, 285);
    Text2->setMaxLength(2);
    Text2->setText(QStringLiteral("1"));
    Text2->installEventFilter(this);
    connect(Text2, &QLineEdit::textEdited, this, &FrmPrintData::Text2_Change);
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
    Label3 = MakeLabel(Frame1, "Label3", 120, 150, 1260, 240);
    Label3->setWordWrap(true);
    CboFrom = new QComboBox(Frame1);
    CboFrom->setObjectName(QStringLiteral("CboFrom"));
    PlaceTwips(CboFrom, 1440, 120, 2640, 315);
    Label4 = MakeLabel(Frame1, "Label4", 120, 510, 1260, 240);
    CboTo = new QComboBox(Frame1);
    CboTo->setObjectName(QStringLiteral("CboTo"));
    PlaceTwips(CboTo, 1440, 480, 2640, 315);
    items_ = new QStringListModel(this);
    for (QComboBox* box : {CboFrom, CboTo}) {
        box->setModel(items_);
        box->setEnabled(false);
        box->setMaxVisibleItems(20);
    }
    connect(CboFrom, &QComboBox::activated, this, [this] { CboFrom_Click(); });
    connect(CboTo, &QComboBox::activated, this, [this] { CboTo_Click(); });
    Label4->hide();

    LbProgress = MakeLabel(this, "LbProgress", 120, 2220, 1500, 360);
    LbProgress->setWordWrap(true);
    CmdPrint = new QPushButton(this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    PlaceTwips(CmdPrint, 1680, 2190, 1260, 405);
    CmdPrint->setDefault(true);
    CmdCancel = new QPushButton(this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    PlaceTwips(CmdCancel, 3060, 2190, 1260, 405);
    CmdStop = new QPushButton(this);
    CmdStop->setObjectName(QStringLiteral("CmdStop"));
    PlaceTwips(CmdStop, 3060, 2190, 1260, 405);
    CmdStop->hide();
    for (QPushButton* button : {CmdPrint, CmdCancel, CmdStop}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setEnabled(false);
    }
    connect(CmdPrint, &QPushButton::clicked, this, &FrmPrintData::CmdPrint_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmPrintData::reject);
    connect(CmdStop, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
    setTabOrder(Text2, ChkFile);
    setTabOrder(ChkFile, CboFrom);
    setTabOrder(CboFrom, CboTo);
    setTabOrder(CboTo, CmdPrint);
    setTabOrder(CmdPrint, CmdCancel);

    // The printer asked now; none is a state of its own.
    printerName_ = app_.services.printers ? app_.services.printers->defaultPrinterName() : QString();
    ExportPath = app_.folders.TempFolder + ExportFileName(databasePath_);

    setWindowTitle(LoadText(app_, 772));
    setWindowIcon(QIcon(kIcon));
    Label1->setText(LoadText(app_, 802));
    Label2->setText(LoadText(app_, 803));
    ChkFile->setText(LoadText(app_, 1453) + QFileInfo(ExportPath).fileName());
    Label3->setText(LoadText(app_, 808));
    Label4->setText(LoadText(app_, 805));
    CmdPrint->setText(LoadText(app_, 801));
    CmdCancel->setText(LoadText(app_, 56));
    CmdStop->setText(LoadText(app_, 30560));
    Text1->setText(printerName_.isEmpty() ? LoadText(app_, 16) : printerName_);
    Text1->setAccessibleName(Label1->text());
    Text1->setAccessibleDescription(LoadText(app_, 20802));
    Text2->setAccessibleName(Label2->text());
    Frame1->setAccessibleName(LoadText(app_, 30567));
    Frame1->setAccessibleDescription(LoadText(app_, 20801));
    CboFrom->setAccessibleName(LoadText(app_, 804));
    CboTo->setAccessibleName(LoadText(app_, 805));
    CentreForm(this);

    try {
        header_ = ReadDatabaseHeader(databasePath_, app_.services.clock->today());
        headerRead_ = true;
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app_, 10025, error);
        closed_ = true;
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

FrmPrintData::~FrmPrintData() = default;

void FrmPrintData::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!fillStarted_)
        QTimer::singleShot(0, this, [this] {
            if (!fillStarted_)
                fillNow();
        });
}

void FrmPrintData::fillNow() {
    fillStarted_ = true;
    if (!headerRead_ || closed_)
        return;
    FillDrawLists();
}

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
        if (!closed_) {
            ShowErrorMessage(app_, 10025, error);
            closed_ = true;
            QDialog::reject();
        }
        return;
    }
    if (closed_)
        return;
    QStringList items;
    items.reserve(dates_.size());
    for (int i = 0; i < dates_.size(); ++i)
        items << DrawListItem(FirstDrawRecord + i, dates_.at(i));
    items_->setStringList(items);
    CboFrom->setCurrentIndex(0);
    CboTo->setCurrentIndex(int(items.size()) - 1);
    filled_ = !items.isEmpty();
    CmdCancel->setEnabled(true);
    CmdPrint->setEnabled(filled_ && (!printerName_.isEmpty() || ChkFile->isChecked()));
    Label3->setText(LoadText(app_, 804));
    Label4->show();
    CboFrom->setEnabled(filled_ && !ChkFile->isChecked());
    CboTo->setEnabled(filled_ && !ChkFile->isChecked());
    SetDefaultPointer();
}

void FrmPrintData::CboFrom_Click() {
    CboTo->setCurrentIndex(CboFrom->currentIndex());
    CmdPrint->setFocus();
}

void FrmPrintData::CboTo_Click() {
    if (CboTo->currentIndex() < CboFrom->currentIndex()) {
        QApplication::beep();
        CboTo->setCurrentIndex(CboFrom->currentIndex());
    }
    CmdPrint->setFocus();
}

void FrmPrintData::Text2_Change(const QString& text) {
    if (!AllDigits(text)) {
        ShowMessage(app_, 10021, 0, QString(), 0, QString(), true, MsgBox::IconExclamation);
        Text2->setText(lastCopies_);
        return;
    }
    lastCopies_ = text;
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
    CmdPrint->setEnabled(filled_ && (toFile || !printerName_.isEmpty()));
    if (toFile)
        CmdPrint->setFocus();
}

void FrmPrintData::CmdPrint_Click() {
    if (!filled_ || printing_)
        return;
    if (ChkFile->isChecked())
        exportDraws();
    else
        printDraws();
}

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
    closed_ = true;
    accept();
}

void FrmPrintData::printDraws() {
    if (printerName_.isEmpty()) {
        ShowMessage(app_, 10176, 0, QString(), 0, QString(), true, MsgBox::IconExclamation);
        closed_ = true;
        QDialog::reject();
        return;
    }
    const int copies = Text2->text().isEmpty() ? 0 : Text2->text().toInt();
    if (copies < 1) {
        ShowMessage(app_, 10022, 0, QString(), 0, QString(), true, MsgBox::IconExclamation);
        Text2->setText(QStringLiteral("1"));
        lastCopies_ = Text2->text();
        Text2->setFocus();
        return;
    }
    DrawReport report;
    report.header = header_;
    report.PrintFirstRecord = CboFrom->currentIndex() + FirstDrawRecord;
    report.PrintLastRecord = CboTo->currentIndex() + FirstDrawRecord;
    report.fromDate = dates_.value(CboFrom->currentIndex());
    report.toDate = dates_.value(CboTo->currentIndex());
    if (report.PrintLastRecord - report.PrintFirstRecord + 1 >= kManyDraws &&
        ShowMessage(app_, 10027, 0, QString(), 0, QString(), true,
                    MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2) != MsgBox::YesPressed)
        return;

    SetHourglass();
    QCoreApplication::processEvents();
    setPrinting(true);
    std::unique_ptr<PrintSurface> surface;
    try {
        report.fileBytes = ReadWholeFile(*app_.services.fileSystem, databasePath_);
        for (int copy = 1; copy <= copies; ++copy) {
            // Each copy is a print job of its own.
            surface = makeSurface_(printerName_);
            if (!surface) {
                setPrinting(false);
                SetDefaultPointer();
                ShowMessage(app_, 10176, 0, QString(), 0, QString(), true, MsgBox::IconExclamation);
                closed_ = true;
                QDialog::reject();
                return;
            }
            const bool whole = PrintDrawReport(app_, *surface, report, [&](int done, int total) {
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
        closed_ = true;
        QDialog::reject();
        return;
    }
    setPrinting(false);
    SetDefaultPointer();
    closed_ = true;
    accept();
}

bool FrmPrintData::keepPrinting(int copy, int copies, int done, int total) {
    if (done == 1 || !sinceEvents_.isValid() || sinceEvents_.elapsed() >= kBudgetMs) {
        QString progress = QString::number(qint64(done) * 100 / qMax(1, total)) + QStringLiteral(" %");
        if (copies > 1)
            progress = QStringLiteral("(%1/%2)  ").arg(copy).arg(copies) + progress;
        LbProgress->setText(LoadText(app_, 30561).replace(QLatin1Char('|'), progress));
        LbProgress->setAccessibleName(LbProgress->text());
        QCoreApplication::processEvents();
        sinceEvents_.restart();
    }
    return !stopRequested_;
}

void FrmPrintData::setPrinting(bool printing) {
    printing_ = printing;
    stopRequested_ = false;
    for (QWidget* control : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(ChkFile),
                             static_cast<QWidget*>(CboFrom), static_cast<QWidget*>(CboTo),
                             static_cast<QWidget*>(CmdPrint)})
        control->setEnabled(!printing);
    CmdCancel->setVisible(!printing);
    CmdStop->setVisible(printing);
    CmdStop->setEnabled(printing);
    if (printing) {
        // Only Stop takes input while the printout runs.
        LbProgress->clear();
        CmdStop->setFocus();
    } else {
        CmdCancel->setEnabled(true);
    }
}

void FrmPrintData::reject() {
    // Escape while printing is Stop.
    if (printing_) {
        stopRequested_ = true;
        return;
    }
    closed_ = true;
    QDialog::reject();
}

void FrmPrintData::closeEvent(QCloseEvent* event) {
    if (printing_) {
        stopRequested_ = true;
        event->ignore();
        return;
    }
    closed_ = true;
    QDialog::closeEvent(event);
}

bool FrmPrintData::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter && (watched == Text1 || watched == Frame1))
        app_.services.statusBar->setTips(LoadText(app_, watched == Text1 ? 20802 : 20801));
    else if (event->type() == QEvent::Leave && (watched == Text1 || watched == Frame1))
        app_.services.statusBar->setTips(LoadText(app_, 51));
    else if (event->type() == QEvent::FocusIn && watched == Text2)
        QTimer::singleShot(0, Text2, [this] { Text2->selectAll(); });
    return QDialog::eventFilter(watched, event);
}
