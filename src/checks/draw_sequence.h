#pragma once

#include "core/app_state.h"

// The draws of a record that a check matches: 1 only the first, 2 only the second, 3 both (the
// DrawSequence setting's values). The setting chooses them on a lottery with two draws a day; on
// any other (Keno, a Lotto or Powerball of one draw a day) it does not apply and the one draw of
// every record is matched. The check engine matches by DrawSequenceInForce; the check windows show
// the setting only where DrawSequenceApplies.

// Whether the DrawSequence setting applies to the lottery: two draws a day, never Keno.
bool DrawSequenceApplies(const LotteryHeader& lottery);

// The sequence a check of the lottery takes: the setting where it applies, else 3 (every draw).
int DrawSequenceInForce(const LotteryHeader& lottery, int setting);
