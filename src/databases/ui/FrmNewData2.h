#pragma once

#include "databases/ui/parameter_window.h"

// The Keno page of the new-database wizard: balls drawn, highest number and the fewest and most
// numbers played, then the prize structure on the Keno triangle.
class FrmNewData2 : public ParameterWindow {
    Q_OBJECT
public:
    FrmNewData2(AppState& app, const LotteryDraft& draft, QWidget* parent = nullptr);

    QLineEdit* TxtNum = nullptr;
    QLineEdit* TxtMax = nullptr;
    QLineEdit* TxtPMin = nullptr;
    QLineEdit* TxtPMax = nullptr;

protected:
    std::optional<ParameterRefusal> checkParameters(const QStringList& texts) override;
    void enableCells() override;
    std::optional<int> collectFlags() override;
};
