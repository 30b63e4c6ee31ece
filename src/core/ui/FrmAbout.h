#pragma once

#include "core/ui/fixed_window.h"

struct AppState;
class LinkButton;
class QLabel;

// The About window: the program's name and version, the registered owner and organization (a
// click opens the user information and shows the changed names at once), the web site and the
// support mail; Shift alone on the banner shows the picture window.
class FrmAbout : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmAbout(AppState& app, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetTexts();
    void Label2_Click();
    void Label4_Click();
    void Label5_Click();

    AppState& app_;
    QLabel* image2_;
    QLabel* lbVersion_;
    LinkButton* label2_;
    QLabel* userName_;
    QLabel* compName_;
    QLabel* label3_;
    LinkButton* label4_;
    QLabel* label6_;
    LinkButton* label5_;
};
