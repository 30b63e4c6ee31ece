#pragma once

#include "checks/pool_analysis.h"
#include "core/app_state.h"
#include "core/ui/fixed_window.h"

class QLabel;
class QWidget;

// The points one win at each prize level of the loaded lottery is worth in the pool statistics,
// with the levels that win a prize marked in black, and how the pool's points are counted.
class FrmPoints : public FixedWindow {
    Q_OBJECT
public:
    FrmPoints(AppState& app, const LevelPoints& points, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetPointsCaptions();
    void ShowPointsTable();

    AppState& app_;
    LevelPoints points_;

    QLabel* LbN[11] = {};
    QLabel* LbR[11] = {};
    QLabel* LbE[10] = {};
    QWidget* Picture1;
    QWidget* Picture2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Image1;
};
