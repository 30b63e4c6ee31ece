#pragma once

#include <QString>

struct AppState;

// The computer's registered owner and organization, kept in the program's own store (the
// installation records them at start); shown by the About window and changed by the
// user-information window.

// The store's key of the two values.
QString OwnerKeyPath(const AppState& app);

// A value as a text box shows it: a value never created reads as an empty text.
QString ShownMemberText(const QString& value);

// Which field a change refuses.
enum class MemberInfoRefusal { None, Owner, Organization };

// Takes the typed owner and organization, each trimmed: a field that showed a name may not be
// left empty (or blank) and is refused, the owner first. Otherwise WindowsOwner and
// WindowsOrganization take the trimmed texts and are stored; a value never created that is
// still empty stays not created.
MemberInfoRefusal ModifyMemberInfo(AppState& app, const QString& owner, const QString& organization);

// WindowsOwner and WindowsOrganization read again from the store.
void ReadMemberInfo(AppState& app);
