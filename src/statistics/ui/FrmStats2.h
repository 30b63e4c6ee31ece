#pragma once

#include "core/app_state.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"
#include "statistics/selection_frequency.h"

#include <QList>

class PictureButtonRow;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// The frequency of a selection of numbers in the sample of the sample dialog: the user marks up
// to BallsDrawn numbers on the board, and Process lists every record in which a taken draw held
// them all, with its date and the draws skipped since the match before. Nothing is read until
// Process; a click on a result line shows that record's numbers in the main window's status box.
// The extra-numbers option is the window's own, as FrmStats1's is.
class FrmStats2 : public FixedWindow {
    Q_OBJECT
public:
    FrmStats2(AppState& app, QWidget* parent = nullptr);

    // The commands: 0 Reset, 1 Setup, 2 Print, 3 Process.
    void Img_Click(int command);
    // A click on the board cell of number n.
    void N_Click(int n);
    void ClearSelection();
    void ProcessSelection();
    void ListSelectionMatches();
    // A click on a result line: the record's numbers into the status box.
    void LstResults_Click(int row);

    int SelectedCount() const;
    QList<int> marked() const;
    const SelectionResult& result() const { return result_; }
    // How often the sample was read.
    int processings() const { return processings_; }
    // The extra-numbers option in force (1 counted, 2 not counted, 3 Keno).
    int extraOption() const { return extraOption_; }
    PictureButtonRow* commands() const { return commands_; }

    QList<QPushButton*> N;  // N(1)..N(99) at [0..98]
    QListWidget* LstResults = nullptr;
    QLabel* LbMatch = nullptr;
    QLabel* LbStatus = nullptr;
    QFrame* HideLst1 = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void captionWindow();
    void setCell(int n, bool marked);
    void setup();
    void print();

    AppState& app_;
    EventGuard events_;
    int extraOption_ = 0;
    PictureButtonRow* commands_ = nullptr;
    SelectionResult result_;
    int processings_ = 0;
    bool busy_ = false;
};
