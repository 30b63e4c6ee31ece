#pragma once

#include "core/chain_request.h"

#include "checks/results_view.h"
#include "core/app_state.h"
#include "core/prize_grid.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"

#include <QList>

class InfoPaneView;
class PictureButtonRow;
class QLabel;
class QListView;
class QPushButton;
class QWidget;
class ResultListModel;

// The results of the last tickets check (app.checks): the summary pane, the grid of wins by
// prize level, and the list of one of five display types; a line chosen in the list (clicked, or
// reached with the arrow keys) shows that draw's or that player's wins in the grid. The grid is
// painted from one PrizeGrid, the value the Money button hands to the money windows with the
// chosen draw. Stats, Details, Print and Money open the windows that go on from the results.
class FrmResults : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmResults(AppState& app, QWidget* parent = nullptr);

    const PrizeGrid& grid() const { return grid_; }
    DisplayType displayType() const { return displayType_; }
    bool poolCheck() const { return pool_; }
    // The first display (Timer1 runs it once the window has painted).
    void firstDisplay();
    // A click on SType(i).
    void ShowDisplayType(int i);
    // A click on a line of the list (also a line reached with the keyboard).
    void LstResults_Click(int line);
    void Img_Click(int index);
    // What the window asks of its chain once closed: a request of the money windows, passed on.
    ChainRequest windowResult() const { return request_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void CreateResultControls();
    void SetResultCaptions();
    void showSummary();
    void paintGrid();
    void enterSelection(int row);

    AppState& app_;
    EventGuard events_;
    bool pool_ = false;
    ChainRequest request_ = ChainRequest::None;
    bool firstDone_ = false;
    PrizeGrid grid_;
    DisplayType displayType_ = DisplayType::I;
    ResultList list_;
    int clickedRow_ = -1;   // the row a selection change just handled (a click follows it)

    InfoPaneView* Backgrnd;
    QLabel* ImgResult;
    QLabel* Label6;
    QWidget* Back1;
    QLabel* LbK[11] = {};
    QLabel* K[11] = {};
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QWidget* Picture1;
    QLabel* LbN[10] = {};
    QLabel* LbR[10] = {};
    QLabel* LbE[10] = {};
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label11;
    QPushButton* SType[6] = {};
    QListView* LstResults;
    ResultListModel* model_;
    QWidget* Back;
    QLabel* Label12;
    PictureButtonRow* commands_;
};
