#pragma once

#include "databases/ui/parameter_window.h"

// The Lotto page of the new-database wizard: balls drawn, highest number and bonus balls, then
// the prize structure on the rows of regular numbers matched without and with a bonus ball.
class FrmNewData3 : public ParameterWindow {
    Q_OBJECT
public:
    FrmNewData3(AppState& app, const LotteryDraft& draft, QWidget* parent = nullptr);

    QLineEdit* TxtNum = nullptr;
    QLineEdit* TxtMax = nullptr;
    QLineEdit* TxtBonus = nullptr;

protected:
    std::optional<ParameterRefusal> checkParameters(const QStringList& texts) override;
    void enableCells() override;
    std::optional<int> collectFlags() override;
};
