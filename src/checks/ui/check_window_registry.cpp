#include "checks/ui/check_window_registry.h"

#include "checks/check_windows.h"
#include "checks/ui/FrmPDetailed.h"
#include "checks/ui/FrmPStats.h"
#include "checks/ui/FrmPoints.h"
#include "checks/ui/FrmPoolCheck.h"
#include "checks/ui/FrmPrintResults.h"
#include "checks/ui/FrmPrintPStats.h"
#include "checks/ui/FrmResults.h"
#include "checks/ui/FrmSngCheck.h"
#include "core/ui/ui_window_factory.h"

void RegisterCheckWindows(UiWindowFactory& factory) {
    factory.addDialog<FrmSngCheck>(Windows::FrmSngCheck);
    factory.add(Windows::FrmResults, [](AppState& app, QWidget* parent, const NoArgument&) {
        FrmResults dialog(app, parent);
        dialog.exec();
        return dialog.request();
    });
    factory.add(Windows::FrmPoolCheck, [](AppState& app, QWidget* parent, const NoArgument&) {
        FrmPoolCheck dialog(app, parent);
        dialog.exec();
        return dialog.request();
    });
    factory.addDialog<FrmPDetailed>(Windows::FrmPDetailed);
    factory.addDialog<FrmPStats>(Windows::FrmPStats);
    factory.add(Windows::FrmPoints, [](AppState& app, QWidget* parent, const LevelPoints& points) {
        FrmPoints dialog(app, points, parent);
        dialog.exec();
        return NoResult();
    });
    factory.addDialog<FrmPrintResults>(Windows::FrmPrintResults);
    factory.add(Windows::FrmPrintPStats, [](AppState& app, QWidget* parent, const PoolStatistics& statistics) {
        FrmPrintPStats dialog(app, statistics, parent);
        dialog.exec();
        return NoResult();
    });
}
