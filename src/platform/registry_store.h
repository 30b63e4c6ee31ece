#pragma once

#include <QString>

// Our stand-in for the system registry: keys and text values kept in one INI file, at
// $QUARVELLINE_REGISTRY when set, else "Quarvelline/registry.ini" in the user's configuration
// folder. The file is read once and kept in memory, every change written through to it at once; a
// change of the variable takes effect at the next call.
// Key paths are written with backslashes, as the program names them
// ("Software\\Ostrafeld\\Quarvelline\\Version 3.x\\Settings"), and compared without regard to case.
//
// The Run key's value "Quarvelline" is the start-with-the-system switch: writing it writes the
// desktop's autostart entry for the running program, deleting it removes that entry.

enum class RegistryRoot { LocalMachine, CurrentUser };

// The key and value name of start with the system.
QString RunKeyPath();
QString RunValueName();

// The text a read gives for a missing value or key: "not created".
QString NotCreated();

// The INI file that holds the store.
QString RegistryFilePath();

// Keeps a copy of the store's file beside it under the first free name of "<file>.damaged",
// "<file>.damaged (2)", ... (before the settings are reset, so that a user can find a value
// again). Returns the copy's path, or an empty text when there is no file or no copy was made.
QString KeepDamagedRegistry();

// Creates the key (and its missing parents), or leaves an existing one as it is.
void CreateRegKey(RegistryRoot root, const QString& keyPath);
// Writes a text value; the key is made when missing.
void SetRegValue(RegistryRoot root, const QString& keyPath, const QString& valueName, const QString& value);
// The value's text; NotCreated() when the value or its key is missing, or when the value holds no
// data at all. An empty valueName reads the key's default (unnamed) value.
QString GetRegValue(RegistryRoot root, const QString& keyPath, const QString& valueName);
// Deletes a value; a missing value or key is no error.
void DeleteRegValue(RegistryRoot root, const QString& keyPath, const QString& valueName);
// Deletes a key with its values and sub-keys; a missing key is no error.
void DeleteRegKey(RegistryRoot root, const QString& keyPath);
// Whether the key exists.
bool RegKeyExists(RegistryRoot root, const QString& keyPath);

// The program's settings in the store, behind a seam (Services::settingsStore): values of the
// local-machine root, read and written as the functions above do it. The program uses this class
// as it is; tests install a subclass that fails where they say. A change reports whether it
// reached the store's file; one that did not stays in the store's memory and is tried again with
// the next change (and once the file has refused a change, every later change reports failure
// until the store opens another file).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The value's text, NotCreated() when it is missing (as GetRegValue).
    virtual QString value(const QString& keyPath, const QString& valueName);
    // Writes a text value (as SetRegValue); true when the file holds it.
    virtual bool setValue(const QString& keyPath, const QString& valueName, const QString& value);
    // Deletes a value (as DeleteRegValue); true when the file holds the change, or there was
    // nothing to delete.
    virtual bool deleteValue(const QString& keyPath, const QString& valueName);
    // The file that holds the store, for a message that names it.
    virtual QString filePath() const;

    // Set by the program once it has told the user, this run, that the file cannot be written.
    bool failureShown = false;
};
