#pragma once

#include "core/app_state.h"
#include "core/ui/print_dialog.h"
#include "databases/draw_print.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QStringListModel;

// The print dialog of a database's draws (the path it is given): prints a
// range of draws in a number of copies on the default printer, one print job per copy, or exports
// every draw to "<base>.wri" in the Temp folder and opens it with the desktop. It reads the
// database's header itself. A long printout shows its progress and stops with Stop or Escape;
// the copy under way is then dropped, so nothing half-printed comes out. The copies, the printer
// and the printing are those of the shared print dialog (core/ui/print_dialog).
class FrmPrintData : public PrintDialog {
    Q_OBJECT
public:
    FrmPrintData(AppState& app, const QString& databasePath, QWidget* parent = nullptr);
    ~FrmPrintData() override;

    QString databasePath() const { return databasePath_; }
    QString exportPath() const { return ExportPath; }
    bool filled() const { return filled_; }
    // Reads the draw dates into the lists (done by itself once the window shows).
    void fillNow();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool printCopy(PrintSurface& surface, const Progress& progress) override;
    bool prepareReport() override;
    bool reportReady() const override;
    // The name of the database the window prints.
    QString reportFileName() const override;
    void CmdPrint_Click() override;

private:
    void FillDrawLists();
    void CboFrom_Click();
    void CboTo_Click();
    void ChkFile_Click();
    void exportDraws();
    void greyControls(bool grey);

    QString databasePath_;
    LotteryHeader header_;
    bool headerRead_ = false;
    QString ExportPath;
    QStringList dates_;
    DrawReport report_;
    bool filled_ = false;
    bool fillStarted_ = false;

    QCheckBox* ChkFile;
    QFrame* Frame1;
    QLabel* Label3;
    QComboBox* CboFrom;
    QLabel* Label4;
    QComboBox* CboTo;
    QStringListModel* items_;
};
