#pragma once

#include "checks/pool_analysis.h"
#include "core/app_state.h"
#include "core/ui/fixed_window.h"

#include <QList>

class DetailedModel;
class QFrame;
class QLabel;
class QTreeView;
class QWidget;

// The detailed winnings of a bet pool check: one line per winning draw and player who won on it,
// with his wins at every prize level of the lottery in a column of its own. The list is filled
// once, after the window has painted; its lines are made when shown. A line chosen (clicked or
// reached with the keyboard) writes its beginning into the status box.
class FrmPDetailed : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmPDetailed(AppState& app, QWidget* parent = nullptr);
    ~FrmPDetailed() override;

    // Timer1: fills the list once and chooses its last line.
    void fillList();
    bool filled() const { return filled_; }
    const DetailedList& list() const { return list_; }
    // A click on a line.
    void LstResults_Click(int line);

private:
    void SetDetailedCaptions();
    void SetLevelHeadings();

    AppState& app_;
    DetailedList list_;
    bool filled_ = false;
    bool filling_ = false;
    int width_ = 0;  // twips
    int levelsLeft_ = 0;  // the first level column, in the window (twips)
    int levelPitch_ = 0;  // from one level column to the next (twips)

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QFrame* Line2;
    QList<QLabel*> Structure;
    QTreeView* LstResults;
    DetailedModel* model_;
    QWidget* Back;
    QLabel* Label4;
};
