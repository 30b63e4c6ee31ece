#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

struct AppState;

// Reading a data file the user chose in a list (the choosers, the bet pool check): the size test
// of its kind of file, the read, and the fate of a damaged file.

// What becomes of a chosen file whose size is not that of a sound file.
enum class WrongSizeFate {
    // Message 10008 names it (first letter upper case) and it goes into the Temp folder under a
    // free name there; nothing is read.
    SetAside,
    // It is read and stays chosen; the rule's warning follows the read (so the size it expects
    // may come from what the read found).
    Warning,
};

// The size test of one kind of file.
struct FileSizeRule {
    int recordLength = 1;  // a sound file's length is a whole multiple of it
    WrongSizeFate wrongSize = WrongSizeFate::SetAside;
    int warning = 0;       // the message of WrongSizeFate::Warning
    // The test, when it is not the record length's: whether a file of this size is sound.
    std::function<bool(qint64 size)> sizeFits = {};

    bool fits(qint64 size) const;
};

enum class ChosenFileRead { Read, SetAside };

// Reads the chosen file at path through read(), which throws RuntimeError, after the size test of
// the rule. A file that is gone or cannot be read gets message 10173 with its error and goes into
// the Temp folder, as does one of the wrong size under WrongSizeFate::SetAside. The caller fills
// its list again after SetAside.
ChosenFileRead ReadChosenFile(AppState& app, const QString& path, const FileSizeRule& rule,
                              const std::function<void()>& read);

// A damaged file leaves its folder for the Temp folder under a free name there, never over a file
// (SetAsideInTemp); when it cannot be copied it stays where it is.
void SetAsideDamagedFile(AppState& app, const QString& path);
