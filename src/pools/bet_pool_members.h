#pragma once

#include "core/app_state.h"
#include "core/current_pool.h"

#include <QByteArray>
#include <QString>
#include <functional>

// The writers and list lines of the bet pool member windows (adding sets, editing members).
// FrmBPNum and FrmBPEdit (also the end of the pool check's Edit chain) change a pool only through
// these, every change inside RewriteWithStandby and followed by LoadBetPool; a player's whole block
// goes through DeleteFileEntry (EntryKind::BetPool). Their lists draw their columns at tab stops in
// dialog units (SetListTabStops, core/ui/list_tab_stops).

// The members list's line of player p (from 1): his set count "(03)", two blanks, "(+) " or
// "(-) " and his name.
QString PlayerListLine(const CurrentPool& pool, int p);
// The line of the chosen player heading his sets: "(+) " or "(-) " and his name.
QString ChosenPlayerLine(const CurrentPool& pool, int p);

// Reads the whole pool file at path, lets edit change its bytes and writes them back in one safe
// write (the file stays whole when the write fails). Throws RuntimeError: 62 when the file is no
// whole pool (44 + 242 P bytes) before or after the edit, or whatever the edit throws. The caller
// runs it under a standby copy.
void RewriteBetPool(AppState& app, const QString& path, const std::function<void(QByteArray& content)>& edit);
// The member editor's line of player p's set s: s as two digits, a tab, "(+) " or "(-) ", a tab,
// the numbers and, for a Powerball pool, two blanks and the Powerball in brackets.
QString MemberSetLine(const CurrentPool& pool, int p, int s);
// The two-digit text of the number packed at index i of a stored set's text (the status at 0);
// empty for a blank or a character that packs no number.
QString PackedNumberBox(const QByteArray& packed, int i);

// Puts one 22-byte record at record number n (from 1) of the pool file at path, the rest of the
// file as it was. Throws RuntimeError: 62 when the file is no whole pool or n lies past its last
// record, 5 for a record that is not 22 bytes. The caller runs it under a standby copy.
void WriteBetPoolRecord(AppState& app, const QString& path, int n, const QByteArray& record);

// `AddPlayerSet`'s record: the new set of player p written in his slot s with his status.
QByteArray PlayerSetRecord(const QByteArray& newSetRecord, int playerStatus);

// ---- The member editor's changes to a pool's bytes --------------------------------------------
// Each throws RuntimeError 62 when the bytes hold no player p (or no slot s) and 13 for a name
// that a pool file cannot hold.

// Player p's record: his status digit and his name. With statusToSets, his status digit is also
// put on each of his stored sets, slot by slot up to the first unused one.
void PutPlayerRecord(QByteArray& content, int p, int status, const QString& name, bool statusToSets);
// Player p's slot s (1 to 10) replaced by a 22-byte set record.
void PutSetRecord(QByteArray& content, int p, int s, const QByteArray& record);
// Player p's set s removed: his other sets move up into the first slots, in their order, and the
// rest of his block is blank.
void RemovePlayerSet(QByteArray& content, int p, int s);
// No fee ("00.00" at positions 10-14 of the header, its other positions kept) and no
// administrator (record 2 blank): what a pool keeps when its last player goes.
void RemoveFeeAndAdministrator(QByteArray& content);
// The number of players the bytes of a whole pool hold.
int BetPoolPlayerCount(const QByteArray& content);

// The wager of a stored set as the wager box shows it: no needless zeros, the system's decimal
// mark ("1", "2.5" or "2,5").
QString WagerBoxText(const AppState& app, double wager);
