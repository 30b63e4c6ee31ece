#pragma once

#include "core/ui/print_dialog.h"

// The print dialog of the current pool (the Print of the pool choosers): the bet pool or the wheel
// pool that the chooser read, with its facts and its players.
class FrmPrintPool : public PrintDialog {
    Q_OBJECT
public:
    explicit FrmPrintPool(AppState& app, QWidget* parent = nullptr);

    // The text of the current pool's lottery type ("Keno ", "Lotto ", "Powerball "; empty for
    // another type).
    QString GetStyle() const;

protected:
    bool printCopy(PrintSurface& surface, const Progress& progress) override;
};
