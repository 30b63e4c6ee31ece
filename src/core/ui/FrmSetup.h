#pragma once

#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"

#include <QList>

struct AppState;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The preferences: date format, currency and decimals, start options and the draws of a
// two-draws-a-day lottery that are checked. On the first run it is also the welcome screen.
// Save settings and Default values store the settings and close; the close box stores nothing
// (the currency in memory goes back to the stored one). However it closes, FirstRun ends.
// Nothing is set before it opens: it shows the settings in memory, and its callers read them
// again when it has closed.
class FrmSetup : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmSetup(AppState& app, QWidget* parent = nullptr);

    void done(int result) override;

    // The window's layout when this is not the first run: no welcome header, everything moved up.
    void CompactSetupLayout();
    // Fills the currency list of the current language and selects the current entry.
    void LoadCurrencyList();
    // Puts the settings in memory into the controls.
    void ShowCurrentSettings();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCaptions();
    void CmdOK_Click();
    void CmdDefault_Click();
    void CmdNewCurrency_Click();
    void fillCurrencies(const QStringList& lines);
    void choiceClicked();
    void fitSize();

    AppState& app_;
    EventGuard events_;
    bool byMouse_ = false;
    bool saved_ = false;
    QLabel* label1_;
    QFrame* line1_;
    QLabel* label2_;
    QGroupBox* frames_[4];
    QLabel* images_[3];
    QList<QRadioButton*> opDate_;     // 1 to 4 at 0 to 3
    QList<QRadioButton*> opDecimal_;  // 0 to 3
    QList<QRadioButton*> opSetup_;    // 1 to 3 at 0 to 2
    QList<QCheckBox*> chkMisc_;       // 1 to 4 at 0 to 3
    QLabel* label3_;
    QLabel* label4_;
    QComboBox* cboCurrency_;
    QPushButton* cmdNewCurrency_;
    QPushButton* cmdDefault_;
    QPushButton* cmdOK_;
};
