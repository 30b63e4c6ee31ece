#pragma once

#include "checks/ui/tickets_check_window.h"
#include "core/chain_request.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

// The bet pool check: the bet pools that fit the loaded lottery, the one clicked loaded as the
// current bet pool, a range of draws chosen as in the one-time tickets check, and Start, which
// checks the active sets of the active players (one result column per player) and opens the
// results window. A check of two draws or more can be stopped. Delete sends a pool to the
// Recycle Bin; Edit closes the window keeping the pool and asks the chain for the member editor.
// Any other closing erases the results and empties the current pool.
//
// The command mnu1a3 opens it. Its list holds the pools that fit (checks/pool_check:
// FittingBetPoolFiles, a pool whose header cannot be read left out), and a click reads the pool
// through ReadChosenFile (core/chosen_file). Stop or Escape during RunPoolCheck is put to the user
// (10094) before the next record; the close box during a check asks the same and closes the window
// once the loop has ended. The member editor is asked for by the typed result ChainRequest::EditPool
// (core/chain_request.h): FrmWager, then FrmResults, then this window close and pass it down, and the
// mnu1a3 command reads the pool again when it was emptied and opens FrmBPEdit.
class FrmPoolCheck : public TicketsCheckWindow {
    Q_OBJECT
public:
    explicit FrmPoolCheck(AppState& app, QWidget* parent = nullptr);

    enum Command { Reset = 0, Setup = 1, Delete = 2, Edit = 3, Start = 4 };
    void Img_Click(int index) override;
    // Chooses the pool on that line of the list, as a click does.
    void chooseRow(int row);
    // `FillPoolList`: the fitting pools, none chosen.
    void FillPoolList();

    // What the window asks of its chain once it is closed.
    ChainRequest windowResult() const { return request_; }
    bool checkRunning() const override { return CheckRunning; }

    QListWidget* poolList() const { return LstPool; }

public slots:
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(QListWidgetItem* item);
    void setupRange();
    void deletePool();
    void editPool();
    void startCheck();
    bool stopAsked();
    void AbortPoolCheck();
    void showRunning(bool running, bool stoppable);

    bool CheckRunning = false;
    bool StopRequested = false;
    bool stopConfirmed_ = false;  // the close box's stop question was answered Yes
    bool closeAfterCheck_ = false;
    bool ClearPoolOnUnload = true;
    bool filling_ = false;
    ChainRequest request_ = ChainRequest::None;

    QListWidget* LstPool;
    QLabel* LbPool;
};
