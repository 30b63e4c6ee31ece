#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"

#include <QString>

class PictureButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

// The new bet pool wizard: three pages that only go forward (the lottery type; the pool's name
// and creation date; the setup of the lottery played), then the new, empty pool file (its header
// and a blank administrator record) made in the Pool folder, never over an existing pool.
class FrmBPNew : public FixedWindow {
    Q_OBJECT
public:
    FrmBPNew(AppState& app, QWidget* parent = nullptr);

    // The page shown: 1 type, 2 name and date, 3 setup.
    int page() const { return ScratchByte; }
    // The full path of the pool to create (from page 2 on).
    QString poolPath() const { return PoolPath; }

    void ImgNext_Click();
    void ImgCancel_Click();

    QRadioButton* OpKeno = nullptr;
    QRadioButton* OpLotto = nullptr;
    QRadioButton* OpPBall = nullptr;
    QLineEdit* TxtName = nullptr;
    QListWidget* LstPool = nullptr;
    QLineEdit* TxtYear = nullptr;
    QLineEdit* TxtMonth = nullptr;
    QLineEdit* TxtDay = nullptr;
    QLineEdit* TxtNum = nullptr;
    QLineEdit* TxtMax = nullptr;
    QLineEdit* TxtNum1 = nullptr;
    QLineEdit* TxtMax1 = nullptr;
    QLineEdit* TxtMinP = nullptr;
    QLineEdit* TxtMaxP = nullptr;
    PictureButton* ImgNext = nullptr;
    PictureButton* ImgCancel = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QWidget* Back1 = nullptr;
    QWidget* Back2 = nullptr;
    QWidget* Back3 = nullptr;
    QWidget* Back4 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ShowNamePage();
    bool CheckNamePage();
    bool CheckSetupPage();
    void WriteNewBetPool(const QByteArray& bytes);
    void putToday(bool day, bool month, bool year);
    // The check of one setup box: empty (10029, default back) or out of range (10023).
    bool checkBox(QLineEdit* box, QLabel* name, const QString& fallback, int low, int high, const QString& lowShown);
    int lotteryType() const;

    AppState& app_;
    int ScratchByte = 1;
    EventGuard events_;
    QString PoolPath;
    QList<QLineEdit*> digitBoxes_;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label29 = nullptr;
};
