#pragma once

#include "checks/check_windows.h"
#include "checks/ui/tickets_check_window.h"

#include <QList>

class QLabel;
class QLineEdit;
class QRadioButton;

// The one-time tickets check: up to five tickets of the loaded lottery (as many numbers each as
// the command asked for, and a Powerball for a Powerball lottery), checked against the last draw,
// a saved scenario or a range chosen in the draw-range dialog; Start opens the results window over
// the results, which are erased when this window closes. Its argument is the TicketNumbers the
// command asked for; the rules of the tickets are logic in checks/ticket_entry.
class FrmSngCheck : public TicketsCheckWindow {
    Q_OBJECT
public:
    FrmSngCheck(AppState& app, const TicketNumbers& numbers, QWidget* parent = nullptr);

    int ticketCount() const { return TicketCount; }
    // The commands of the picture buttons.
    enum Command { Help = 0, Reset = 1, Setup = 2, Random = 3, Start = 4 };
    void Img_Click(int index) override;
    void OpBoard_Click(int i);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTicketRows();
    void numberEdited(int row, int box);
    void powerballEdited(int row);
    void focusRowStart(int row);
    void ResetTickets();
    void setupRange();
    void FillRandomTickets();
    void startCheck();
    bool ValidateTicket(int row);
    QLineEdit* box(int row, int j) const { return N[row][j]; }

    int TicketCount = 1;
    int NumbersToPlay = 0;  // checked with every ticket
    int played_ = 0;        // the boxes of a ticket: NumbersToPlay, 1 to 10
    bool powerball_ = false;
    QList<QByteArray> PackedTickets;
    QList<QByteArray> PackedTicketPowerballs;

    QLineEdit* N[6][11] = {};
    QLineEdit* Pb[6] = {};
    QLabel* PbL[6] = {};
    QRadioButton* OpBoard[6] = {};
};
