#pragma once

#include "core/app_state.h"
#include "core/ui/link_button.h"

// The currency under a pool window's wager box: "Currency  : <name>" as a clickable text that opens
// the preferences and shows the currency chosen there; its hover hint names the currency too.
class CurrencyLink : public LinkButton {
    Q_OBJECT
public:
    CurrencyLink(AppState& app, QWidget* parent, const char* name, int left, int top);

    void openPreferences();

private:
    void showCurrency();

    AppState& app_;
};
