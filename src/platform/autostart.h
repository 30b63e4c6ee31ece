#pragma once

#include <QString>

// Start with the system: an XDG autostart desktop entry that runs this program. The entry lives in
// $XDG_CONFIG_HOME/autostart (else ~/.config/autostart) and always names the running program's own
// file, whatever text was stored in the registry's Run value.

// The autostart entry's path ("<config>/autostart/quarvelline.desktop").
QString AutostartEntryPath();
// Writes the entry for the running program; false when it could not be written.
bool WriteAutostartEntry();
// Removes the entry; true when none is left.
bool RemoveAutostartEntry();
// Whether the entry exists.
bool AutostartEntryExists();
