#pragma once

#include "databases/ui/parameter_window.h"

// The Powerball page of the new-database wizard: balls drawn, highest number and the range of the
// Powerball, then the prize structure on the rows of regular numbers matched without and with the
// Powerball.
class FrmNewData4 : public ParameterWindow {
    Q_OBJECT
public:
    FrmNewData4(AppState& app, const LotteryDraft& draft, QWidget* parent = nullptr);

    QLineEdit* TxtNum = nullptr;
    QLineEdit* TxtMax = nullptr;
    QLineEdit* TxtPMin = nullptr;
    QLineEdit* TxtPMax = nullptr;

protected:
    std::optional<ParameterRefusal> checkParameters(const QStringList& texts) override;
    void enableCells() override;
    std::optional<int> collectFlags() override;
};
