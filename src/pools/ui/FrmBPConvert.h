#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "pools/old_pool_file.h"

#include <QString>
#include <optional>

class InfoPaneView;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

// The conversion of old pools: the user points the folder picker at the folder that holds the
// previous version's Pool.drx; the window lists its pools and the members of the one chosen, and
// Convert writes a new bet pool file for it in the Pool folder, one pool at a time. The old file
// is only read: the window works on a copy of it in the Standby folder, removed when it closes.
class FrmBPConvert : public FixedWindow {
    Q_OBJECT
public:
    FrmBPConvert(AppState& app, QWidget* parent = nullptr);

    // The folder the picker stands in.
    QString folder() const { return folder_; }

    // The picker opened a folder (a double click or Enter on it).
    void Dir1_Change(const QString& folder);
    // A pool chosen in CboPool.
    void CboPool_Click();
    void CboPlayers_Click();
    void CmdOK_Click();

    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QTreeView* Dir1 = nullptr;
    QComboBox* CboPool = nullptr;
    QComboBox* CboPlayers = nullptr;
    InfoPaneView* Backgrnd = nullptr;
    QPushButton* CmdOK = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ResetConverter();
    void ListOldPools(const QString& oldPath);
    void ReadOldPool();
    void ShowOldPoolSummary();
    void ClearOldPoolSummary();
    void setListsLook(bool armed);
    // Puts the picker on the folder without opening it.
    void pointPickerAt(const QString& folder);
    void writeHint(int textNumber);

    AppState& app_;
    QFileSystemModel* folders_ = nullptr;
    QString folder_;
    EventGuard events_;
    std::optional<OldPool> shownPool_;
};
