#pragma once

#include "databases/ui/wizard_window.h"

class InfoPaneView;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

// The last window of the new-database wizard (FrmNewData5) and of the lottery-information editor
// (FrmEditData3), one window in two modes: the draw days, the draws per draw day (one for Keno)
// and a comment, then the summary of the lottery, then Save. The wizard's Save creates the new
// database under the first free name of its stem; the editor's rewrites the header of the loaded
// database. Cancel or Escape, at either step, writes nothing.
class FrmNewData5 : public WizardWindow {
    Q_OBJECT
public:
    enum class Mode { NewDatabase, EditDatabase };
    FrmNewData5(AppState& app, const LotteryDraft& draft, Mode mode, QWidget* parent = nullptr);
    // The wizard's window.
    FrmNewData5(AppState& app, const LotteryDraft& draft, QWidget* parent = nullptr)
        : FrmNewData5(app, draft, Mode::NewDatabase, parent) {}

    QWidget* Back1 = nullptr;
    InfoPaneView* Backgrnd = nullptr;
    QCheckBox* Weekday[8] = {};  // 1 Sunday ... 7 Saturday
    QRadioButton* OpDraw[3] = {};  // 1 and 2 draws a day
    QPlainTextEdit* TxtComments = nullptr;

protected:
    void runStep(int step) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setCaptions();
    void fillDrawDays();
    void ShowLotterySummary();
    void save();
    void fitComment();

    Mode mode_;
    QLabel* captions_[3] = {};  // 1115, 1114, 875
    int changeAt_ = 0;
    int changeAdded_ = 0;
    bool fitting_ = false;
};

// The editor's last window: FrmNewData5 in its editing mode.
class FrmEditData3 : public FrmNewData5 {
public:
    FrmEditData3(AppState& app, const LotteryDraft& draft, QWidget* parent = nullptr)
        : FrmNewData5(app, draft, Mode::EditDatabase, parent) {}
};
