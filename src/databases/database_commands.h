#pragma once

#include <QString>

class CommandRegistry;
struct AppState;

// The chains of the Database menu: add and edit draws, the lottery-information editor, the
// new-database wizard and the update page.
void RegisterDatabaseCommands(CommandRegistry& registry);

// The address of the web page of database updates.
QString DatabasesUpdateAddress(const AppState& app);
