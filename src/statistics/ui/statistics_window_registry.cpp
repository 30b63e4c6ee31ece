#include "statistics/ui/statistics_window_registry.h"

#include "core/ui/ui_window_factory.h"
#include "statistics/statistics_windows.h"
#include "statistics/ui/FrmColor.h"
#include "statistics/ui/FrmGraphSetup.h"
#include "statistics/ui/FrmPrintStats.h"
#include "statistics/ui/FrmSelStats.h"
#include "statistics/ui/FrmStats1.h"
#include "statistics/ui/FrmStats2.h"
#include "statistics/ui/FrmStats3.h"
#include "statistics/ui/FrmStats4.h"
#include "statistics/ui/FrmStats5.h"
#include "statistics/ui/FrmStats6.h"

void RegisterStatisticsWindows(UiWindowFactory& factory) {
    factory.addDialog<FrmSelStats>(Windows::FrmSelStats);
    factory.addDialog<FrmStats1>(Windows::FrmStats1);
    factory.addDialog<FrmStats4>(Windows::FrmStats4);
    factory.addDialog<FrmStats5>(Windows::FrmStats5);
    factory.addDialog<FrmStats6>(Windows::FrmStats6);
    factory.addDialog<FrmStats2>(Windows::FrmStats2);
    factory.addDialog<FrmStats3>(Windows::FrmStats3);
    factory.add(Windows::FrmGraphSetup, [](AppState& app, QWidget* parent, const NoArgument&) {
        FrmGraphSetup window(app, parent);
        window.exec();
        return window.result();
    });
    factory.add(Windows::FrmColor, [](AppState& app, QWidget* parent, const quint32& colour) {
        FrmColor window(app, colour, parent);
        window.exec();
        return window.choice();
    });
    factory.add(Windows::FrmPrintStats, [](AppState& app, QWidget* parent, const StatsPrintRequest& request) {
        FrmPrintStats window(app, request, parent);
        window.exec();
        return NoResult();
    });
}
