#pragma once

#include <functional>

struct AppState;

// How the draw entry and the draw editor write a draw into the loaded database: the standby copy
// of the file is made here, write() changes the file, and the header is read again. When the
// date asks for it (ResortRequested), the resort window `FrmRebuild` resorts the file with that
// copy and ResortRequested goes back to false. On an error the copy is put back, the message of
// ShowChangeFailure (core/safe_rewrite.h) shows the error with the file named, and the header is
// read again (quietly). The copy is removed afterwards, unless
// putting it back failed: it then stays in the Standby folder as the one whole version of the
// file. Returns true when the draw was written.
bool WriteDrawUnderStandby(AppState& app, const std::function<void()>& write);
