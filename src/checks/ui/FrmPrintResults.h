#pragma once

#include "checks/results_print.h"
#include "core/ui/print_dialog.h"

class QRadioButton;

// The print dialog of the last check's results (the results window's Print). A bet pool check
// prints in the form chosen with `OpS` (Summary, chosen at start) or `OpD` (Detailed); a one-time
// check has one form, and both options are disabled.
class FrmPrintResults : public PrintDialog {
    Q_OBJECT
public:
    explicit FrmPrintResults(AppState& app, QWidget* parent = nullptr);

    PoolReportForm form() const;

protected:
    bool printCopy(PrintSurface& surface, const Progress& progress) override;

private:
    QRadioButton* OpS;
    QRadioButton* OpD;
};
