#pragma once

#include "core/app_state.h"
#include "core/ui/fixed_window.h"
#include "pools/pool_admin.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The administrator and fee of the current pool, bet pool or wheel pool (told by which path is
// set). The players are listed under a first line "No Administrator"; a click puts a name (or no
// administrator and a fee of 0) into the boxes; Save writes the pool under a standby copy, reads
// it again and closes. On a write error the copy is put back (the message says whether it was), the
// pool read again, and the window stays open.
class FrmAdmin : public FixedWindow {
    Q_OBJECT
public:
    FrmAdmin(AppState& app, QWidget* parent = nullptr);

    void FillAdministratorWindow();
    // A click on line row of the players list.
    void LstPlayers_Click(int row);
    // Save.
    void CmdAdmin_Click();

    AdministeredPool kind() const { return kind_; }

    QListWidget* LstPlayers = nullptr;
    QLabel* LbTotal = nullptr;
    QLineEdit* PAdminName = nullptr;
    QLabel* LbAdmin = nullptr;
    QLineEdit* Fee = nullptr;
    QPushButton* CmdAdmin = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool feeKey(QKeyEvent* key);
    bool putChoice(int row);
    void setTips(const QString& text);
    QString windowHint() const;

    AppState& app_;
    AdministeredPool kind_ = AdministeredPool::None;
    QString path_;
    bool keyMove_ = false;
};
