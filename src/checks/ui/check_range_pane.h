#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"

#include <QWidget>

class QLabel;
class QListWidget;

// The range pane of the tickets checks: the first and last draw dates of the range, its number
// of draws, and the list of the saved check scenarios of the loaded lottery type (Scenario.cd),
// through the draw-range service. A scenario chosen in the list (clicked, or reached with the
// arrow keys) sets the range. The one-time tickets check and the bet pool check both use it; the
// pane answers a choice only while its window's guard is armed.
class CheckRangePane : public QWidget {
    Q_OBJECT
public:
    CheckRangePane(AppState& app, EventGuard& events, QWidget* parent = nullptr);

    // `FillScenarioList`: the saved scenarios whose records lie within the database, none chosen.
    void FillScenarioList();
    // The range set to the last draw.
    void setLastDraw();
    // `ShowCheckRange`: the dates of the range's first and last records and its number of draws.
    void ShowCheckRange();
    // Setup: the date setup window chooses the range and the scenarios are listed again, none
    // chosen. Closed without a choice, or with a range outside the database, the range is the last
    // draw.
    void SetupRange();
    // No scenario chosen.
    void clearChoice();
    // The line of Scenario.cd of the scenario last chosen, 0 = none.
    int scenarioLine() const { return ScenarioLine; }

    QListWidget* list() const { return LstSetup; }

signals:
    // A scenario was chosen: applied (the range set and shown) or refused (message shown, the
    // range as it was).
    void scenarioChosen(bool applied);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LstSetup_Click(int row);

    AppState& app_;
    EventGuard& events_;
    bool filling_ = false;
    int ScenarioLine = 0;
    QLabel* LbStart;
    QLabel* LbEnd;
    QLabel* LbTotal;
    QListWidget* LstSetup;
};
