#pragma once

#include "core/app_state.h"
#include "core/current_pool.h"

#include <QByteArray>
#include <QString>

// The writers and list lines of the bet pool member windows (adding sets, editing members).

// The members list's line of player p (from 1): his set count "(03)", two blanks, "(+) " or
// "(-) " and his name.
QString PlayerListLine(const CurrentPool& pool, int p);
// The line of the chosen player heading his sets: "(+) " or "(-) " and his name.
QString ChosenPlayerLine(const CurrentPool& pool, int p);

// Puts one 22-byte record at record number n (from 1) of the pool file at path, the rest of the
// file as it was. Throws RuntimeError: 62 when the file is no whole pool or n lies past its last
// record, 5 for a record that is not 22 bytes. The caller runs it under a standby copy.
void WriteBetPoolRecord(AppState& app, const QString& path, int n, const QByteArray& record);

// `AddPlayerSet`'s record: the new set of player p written in his slot s with his status.
QByteArray PlayerSetRecord(const QByteArray& newSetRecord, int playerStatus);
