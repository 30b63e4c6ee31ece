#pragma once

#include "core/app_state.h"

#include <QList>
#include <QString>
#include <QStringList>

class RandomSource;

// The rules of the one-time tickets: what a ticket's boxes must hold, the packed ticket, and the
// random tickets.

// A box's text as two digits ("7" gives "07"); an empty text stays empty.
QString TwoDigitText(const QString& text);
// Whether a typed text is empty or digits only.
bool DigitsOnly(const QString& text);

// The outcome of checking one ticket: the message (0 when the ticket is sound), its arguments, and
// the box (0-based among the ticket's number boxes; -1 the Powerball box) that gets the focus.
struct TicketProblem {
    int message = 0;
    QString low, high;
    int box = 0;
};

struct ValidatedTicket {
    TicketProblem problem;    // message 0: sound
    QList<int> numbers;       // ascending, once the numbers are sound
    PackedText packed;        // `PackedTickets(p)`
    PackedText powerball;     // `PackedTicketPowerballs(p)` (Powerball lotteries)
    bool ok() const { return problem.message == 0; }
};

// `ValidateTicket`: every box filled (10056), each number from 1 to HighestNumber (10023), no
// number twice (10057, the focus on the last box holding it); then, for a Powerball lottery, the
// Powerball box filled (10056) and within PowerballLowest..PowerballHighest, never 0 (10023).
// A ticket whose numbers are sound keeps them (sorted) even when its Powerball is not.
ValidatedTicket ValidateTicket(const LotteryHeader& lottery, const QStringList& boxes, const QString& powerballBox);

// `RandomTicket`: count distinct numbers from 1 to highest, ascending.
QList<int> RandomTicket(RandomSource& random, int highest, int count);
// A random Powerball from PowerballLowest (at least 1) to PowerballHighest.
int RandomPowerball(RandomSource& random, int lowest, int highest);
