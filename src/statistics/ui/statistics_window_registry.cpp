/*
 * Ties each statistics window class to its key: the template argument names the class the factory
 * is to make, the argument the key it is asked for by. A window missing from the list is not
 * registered here, and swapping two keys would still compile, so class and key are kept equal in
 * name.
 */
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
    factory.addWindow<FrmSelStats>(Windows::FrmSelStats);
    factory.addWindow<FrmStats1>(Windows::FrmStats1);
    factory.addWindow<FrmStats4>(Windows::FrmStats4);
    factory.addWindow<FrmStats5>(Windows::FrmStats5);
    factory.addWindow<FrmStats6>(Windows::FrmStats6);
    factory.addWindow<FrmStats2>(Windows::FrmStats2);
    factory.addWindow<FrmStats3>(Windows::FrmStats3);
    factory.addWindow<FrmGraphSetup>(Windows::FrmGraphSetup);
    factory.addWindow<FrmColor>(Windows::FrmColor);
    factory.addWindow<FrmPrintStats>(Windows::FrmPrintStats);
}
