#pragma once

#include "checks/check_windows.h"
#include "core/app_state.h"
#include "core/ui/event_guard.h"

#include <QDialog>
#include <QList>

class CheckRangePane;
class LinkButton;
class PictureButtonRow;
class QLabel;
class QLineEdit;
class QRadioButton;

// The one-time tickets check: up to five tickets of the loaded lottery (as many numbers each as
// the command asked for, and a Powerball for a Powerball lottery), checked against the last draw, a saved scenario
// or a range chosen in the draw-range dialog; Start opens the results window over the results,
// which are erased when this window closes.
class FrmSngCheck : public QDialog {
    Q_OBJECT
public:
    FrmSngCheck(AppState& app, const TicketNumbers& numbers, QWidget* parent = nullptr);

    int ticketCount() const { return TicketCount; }
    CheckRangePane* rangePane() const { return range_; }
    // The commands of the picture buttons.
    enum Command { Help = 0, Reset = 1, Setup = 2, Random = 3, Start = 4 };
    void Img_Click(int index);
    void OpBoard_Click(int i);

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BuildTicketRows();
    void captionSequence();
    void numberEdited(int row, int box);
    void powerballEdited(int row);
    void focusRowStart(int row);
    void ResetTickets();
    void setupRange();
    void FillRandomTickets();
    void startCheck();
    bool ValidateTicket(int row);
    void LbSequence_Click();
    void pressStart();
    QLineEdit* box(int row, int j) const { return N[row][j]; }

    AppState& app_;
    EventGuard events_;
    int TicketCount = 1;
    int NumbersToPlay = 0;  // checked with every ticket
    int played_ = 0;        // the boxes of a ticket: NumbersToPlay, 1 to 10
    bool powerball_ = false;
    QList<QByteArray> PackedTickets;
    QList<QByteArray> PackedTicketPowerballs;

    CheckRangePane* range_;
    QLineEdit* N[6][11] = {};
    QLineEdit* Pb[6] = {};
    QLabel* PbL[6] = {};
    QRadioButton* OpBoard[6] = {};
    QLabel* LbCheck;
    LinkButton* LbSequence;
    QLabel* LbStatus;
    PictureButtonRow* commands_;
};
