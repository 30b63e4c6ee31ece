#pragma once

#include "core/app_state.h"
#include "core/ui/fixed_window.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>

class PrintSurface;
class QLabel;
class QLineEdit;
class QPushButton;

// The print dialog every report shares: the printer's name (`Label1`, the locked `Text1`), the
// number of copies (`Label2`, `Text2`: "1" at start, two digits at most, a character that is no
// digit refused with 10021), `CmdPrint`, `CmdCancel`, and while a report prints its progress
// (`LbProgress`) and `CmdStop` in Cancel's place.
//
// Print: no copy (an empty box, "0", "00") gives 10022 and puts "1" back; otherwise each copy is
// a print job of its own (printCopy from the page frame on, then the end of the document). Stop,
// Escape or the window's close button while printing drops the copy under way and leaves the
// window open. Any failure while printing aborts the document under way, shows 10025 with the
// error and closes the dialog; copies already ended stay printed. A printer that cannot be opened
// gives 10176 and closes.
//
// With no system printer the printer is a PDF file (text 30684): Print first asks where to save
// it (the save dialog of the message-box layer, in the Documents folder, named after the report);
// a cancel prints nothing and leaves the window as it was. The copies go into one document, each
// from a new page, printed into a work file in the Temp folder and then saved over the chosen
// file in one safe save, so that a failure leaves a file that was there whole.
//
// Each report's window derives from it, adds its own choices and prints its copy; the print jobs
// come from a surface maker that tests replace (setSurfaceMaker; the program's is OpenPrintJob, on
// the printer InstalledPrinterName names, core/ui/program_printer). A copy is printed by logic over
// the page frame (core/print_frame: PrintPageHeader, NextPrintLine, PrintAt, NewLine, PrintRule),
// its texts placed by measure (core/print_columns: PrintColumns, FitText, PrintWrapped): FrmPrintData
// (databases/draw_print), FrmPrintResults (checks/results_print), FrmPrintPool (pools/pool_print),
// FrmPrintStats (statistics/statistics_print) and FrmPrintPStats (checks/pool_statistics_print).
// Tests read a printed PDF with PdfPages (tests/support/pdf_text).
class PrintDialog : public FixedWindow {
    Q_OBJECT
public:
    // How a print job is opened: by the printer's name; nothing when it cannot be opened. The
    // program's own opens the printer (a full path ending in ".pdf" prints into that file).
    using SurfaceMaker = std::function<std::unique_ptr<PrintSurface>(const QString& printerName)>;
    // The report's side of the progress: after each unit of work (done of total); false stops.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // A dialog of the standard form (4470 x 1725 twips); `name` is its objectName.
    PrintDialog(AppState& app, const QString& name, QWidget* parent = nullptr);
    ~PrintDialog() override;

    void setSurfaceMaker(SurfaceMaker maker) { makeSurface_ = std::move(maker); }
    // The installed printer's name; empty when none is installed (the printer is then a PDF file).
    QString printerName() const { return printerName_; }
    bool printing() const { return printing_; }

public slots:
    void reject() override;

protected:
    // One copy of the report on its own print job, from its page frame to its last line. False
    // when the progress said stop. A failure throws RuntimeError.
    virtual bool printCopy(PrintSurface& surface, const Progress& progress) = 0;
    // Runs once the copies are known, before the first job: false prints nothing and leaves the
    // window as it is.
    virtual bool prepareReport() { return true; }
    // Whether the report can be printed now.
    virtual bool reportReady() const { return true; }
    // The name the PDF file of the report is offered under, without its extension: the current
    // pool's, else the loaded lottery database's (its first letter in capital), else the
    // product's.
    virtual QString reportFileName() const;
    // The Print button: prints the copies. A window with another action overrides it.
    virtual void CmdPrint_Click();

    // Prints the copies typed (the sequence of the class comment).
    void PrintCopies();
    // Enables Print when the report is ready.
    void updatePrintButton();
    // Closes the window (accepted after printing).
    void closeDialog(bool accepted);
    bool closed() const { return closed_; }
    // Marks the window as closing (a close already queued): nothing more is printed or filled.
    void markClosed() { closed_ = true; }
    // Moves the two buttons (and Stop) to a row at top; the window's height follows.
    void placeCommandRow(int top);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    AppState& app_;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* LbProgress;
    QPushButton* CmdPrint;
    QPushButton* CmdCancel;
    QPushButton* CmdStop;

private:
    void Text2_Change(const QString& text);
    // The PDF file chosen for the report; empty when the user cancelled.
    QString askPdfFile();
    // Prints the copies into the PDF file: one document, saved over the file once whole. False
    // when stopped. A failure throws RuntimeError.
    bool printPdf(const QString& target, int copies);
    void setPrinting(bool printing);
    bool keepPrinting(int copy, int copies, qint64 done, qint64 total);

    QString printerName_;  // empty: no printer installed
    SurfaceMaker makeSurface_;
    bool closed_ = false;
    bool printing_ = false;
    bool stopRequested_ = false;
    QString lastCopies_ = QStringLiteral("1");
    QElapsedTimer sinceEvents_;
    QList<QWidget*> disabledForPrinting_;
};
