#pragma once

#include "core/ui/print_dialog.h"
#include "statistics/statistics_windows.h"

// The print dialog of the statistics windows: prints the report of the request the window handed
// over (its number and its data), each copy a print job of its own.
class FrmPrintStats : public PrintDialog {
    Q_OBJECT
public:
    FrmPrintStats(AppState& app, const StatsPrintRequest& request, QWidget* parent = nullptr);

protected:
    bool printCopy(PrintSurface& surface, const Progress& progress) override;
    bool reportReady() const override;
    // The loaded lottery database's name: the statistics are of its draws.
    QString reportFileName() const override;

private:
    StatsPrintRequest request_;
};
