#pragma once

#include <functional>

struct AppState;

// How the draw entry and the draw editor write a draw into the loaded database: the standby copy
// of the file is made here, write() changes the file, and the header is read again. With resort
// (the draw's date asks for it), the resort window `FrmRebuild` then resorts the file with that
// copy. On an error the copy is put back, the message of
// ShowChangeFailure (core/safe_rewrite.h) shows the error with the file named, and the header is
// read again (quietly). The copy is removed afterwards, unless
// putting it back failed: it then stays in the Standby folder as the one whole version of the
// file. Returns true when the draw was written (the resort asked for is then done with).
bool WriteDrawUnderStandby(AppState& app, bool resort, const std::function<void()>& write);
