#pragma once

#include "checks/pool_analysis.h"
#include "core/app_state.h"
#include "core/ui/fixed_window.h"

class InfoPaneView;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// The statistics of a checked bet pool: the summary of the pool and the range, the gaps between
// winning draws, and on demand (Compute data, or a choice of order) the pool's points, its best
// month and year and every active player's share, by name or by rank. Table of points opens the
// points of every prize level; Print hands the computed statistics to their printing.
// Table of points hands Windows::FrmPoints the LevelPoints; Print, enabled only once Compute data
// has run, hands Windows::FrmPrintPStats the PoolStatistics computed here (checks/pool_analysis),
// which that dialog prints as they are.
class FrmPStats : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmPStats(AppState& app, QWidget* parent = nullptr);

    const PoolStatistics& statistics() const { return statistics_; }
    // A click on Compute data.
    void CmdData_Click();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetStatsCaptions();
    void ShowPoolStatsSummary();
    void showSkippedDraws();
    void showPoints();
    void optionClicked();
    QString windowHint() const;

    AppState& app_;
    PoolStatistics statistics_;

    QLabel* Label1;
    InfoPaneView* Backgrnd;
    QLabel* Label21;
    QLabel* LbH[10] = {};
    QLabel* gapLabels_[10] = {};
    QLabel* LbWFrom;
    QLabel* LbWTo;
    QLabel* LbGap;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label22;
    QFrame* Frame1;
    QPushButton* CmdData;
    QPushButton* CmdLoad;
    QPushButton* CmdPrint;
    QRadioButton* OpName;
    QRadioButton* OpRank;
    QLabel* Label12;
    QLabel* Label18;
    QTreeWidget* LstPlayers;
    QLabel* LbPTPoints;
    QLabel* LbBestM;
    QLabel* LbBestY;
    QLabel* LbFP;
    QLabel* LbLP;
    QLabel* Label13;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label20;
    QLabel* Label19;
};
