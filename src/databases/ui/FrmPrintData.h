#pragma once

#include "core/app_state.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>
#include <functional>
#include <memory>

class PrintSurface;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStringListModel;

// The print dialog of a database's draws (the path it is given, also `HandOverText`): prints a
// range of draws in a number of copies on the default printer, one print job per copy, or exports
// every draw to "<base>.wri" in the Temp folder and opens it with the desktop. It reads the
// database's header itself. A long printout shows its progress and stops with Stop or Escape;
// the copy under way is then dropped, so nothing half-printed comes out.
class FrmPrintData : public QDialog {
    Q_OBJECT
public:
    FrmPrintData(AppState& app, const QString& databasePath, QWidget* parent = nullptr);
    ~FrmPrintData() override;

    // How a print job is opened: by the printer's name; nothing when it cannot be opened. The
    // program's own opens the printer (a name ending in ".pdf" prints into that file).
    using SurfaceMaker = std::function<std::unique_ptr<PrintSurface>(const QString& printerName)>;
    void setSurfaceMaker(SurfaceMaker maker) { makeSurface_ = std::move(maker); }

    QString exportPath() const { return ExportPath; }
    bool filled() const { return filled_; }
    bool printing() const { return printing_; }
    // Reads the draw dates into the lists (done by itself once the window shows).
    void fillNow();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillDrawLists();
    void CboFrom_Click();
    void CboTo_Click();
    void Text2_Change(const QString& text);
    void ChkFile_Click();
    void CmdPrint_Click();
    void exportDraws();
    void printDraws();
    void setPrinting(bool printing);
    bool keepPrinting(int copy, int copies, int done, int total);
    void greyControls(bool grey);

    AppState& app_;
    QString databasePath_;
    LotteryHeader header_;
    bool headerRead_ = false;
    QString printerName_;  // empty: no printer
    QString ExportPath;
    QStringList dates_;
    SurfaceMaker makeSurface_;
    bool filled_ = false;
    bool fillStarted_ = false;
    bool closed_ = false;
    bool printing_ = false;
    bool stopRequested_ = false;
    QString lastCopies_ = QStringLiteral("1");
    QElapsedTimer sinceEvents_;

    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QCheckBox* ChkFile;
    QFrame* Frame1;
    QLabel* Label3;
    QComboBox* CboFrom;
    QLabel* Label4;
    QComboBox* CboTo;
    QLabel* LbProgress;
    QPushButton* CmdPrint;
    QPushButton* CmdCancel;
    QPushButton* CmdStop;
    QStringListModel* items_;
};
