#pragma once

#include "checks/pool_analysis.h"
#include "core/ui/print_dialog.h"

// The print dialog of a checked pool's statistics (the statistics window's Print): prints the
// statistics the window computed, each copy a print job of its own. Nothing is handed back.
class FrmPrintPStats : public PrintDialog {
    Q_OBJECT
public:
    FrmPrintPStats(AppState& app, const PoolStatistics& statistics, QWidget* parent = nullptr);

protected:
    bool printCopy(PrintSurface& surface, const Progress& progress) override;
    // Only statistics computed by Compute data can be printed.
    bool reportReady() const override;

private:
    PoolStatistics statistics_;
};
