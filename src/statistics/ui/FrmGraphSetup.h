#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "statistics/chart_setup.h"
#include "statistics/statistics_windows.h"

#include <QList>

class ColourBox;
class QPushButton;
class QRadioButton;

// The chart settings window: the colours of the five statistics charts, one bar style for all of
// them and the extra-numbers option of the analyses. "Use new settings" stores what is shown, "Use
// default values" the defaults; closed any other way it changes nothing. It opens with the
// extra-numbers option of the analysis that opened it and gives back the option chosen.
class FrmGraphSetup : public FixedWindow {
    Q_OBJECT
public:
    FrmGraphSetup(AppState& app, int option, QWidget* parent = nullptr);

    const GraphSetupResult& windowResult() const { return result_; }

    void CmdProceed_Click();
    void CmdDefault_Click();
    // A click on a colour box: the colour chooser, and the box takes the colour chosen there.
    void ColourBox_Click(ColourBox* box);

    // The boxes: FreqBack, FreqTop10, FreqLow10, FreqOthers, then back and bars of the skipping
    // habit, odd and even, size and sum charts.
    ColourBox* box(const char* name) const;
    QList<QRadioButton*> SCompile;   // SCompile[i - 1] is SCompile(i)
    QList<QRadioButton*> GraphStyle; // GraphStyle[i - 1] is GraphStyle(i)
    QPushButton* CmdDefault = nullptr;
    QPushButton* CmdProceed = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showChartColours();
    ChartSetup shownSetup() const;
    int chosenOption() const;
    void finish(int option);

    AppState& app_;
    EventGuard events_;
    QList<QList<ColourBox*>> boxes_;  // per chart: background, then its bars
    GraphSetupResult result_;
};
