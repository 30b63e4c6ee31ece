#pragma once

#include "core/window_factory.h"
#include "databases/new_database.h"

#include <QString>

class CommandRegistry;
struct AppState;

// The chains of the Database menu: add and edit draws, the lottery-information editor, the
// new-database wizard and the update page.
void RegisterDatabaseCommands(CommandRegistry& registry);

// The address of the web page of database updates.
QString DatabasesUpdateAddress(const AppState& app);

// The parameter window of the new-database wizard for a lottery type: FrmNewData2 (Keno),
// FrmNewData3 (Lotto) or FrmNewData4 (Powerball).
const WindowKey<LotteryDraft, WizardResult>& ParameterWindow(int lotteryType);
