/*
 * Shows the current currency as a link that opens the preferences, reading the name from
 * app_.settings each time it is needed instead of keeping a copy.
 */
#include "pools/ui/currency_link.h"

#include "core/texts.h"
#include "core/ui/ui_window_factory.h"
#include "core/ui/window_look.h"
#include "core/window_names.h"
#include "core/status_bar.h"

#include <QCoreApplication>

CurrencyLink::CurrencyLink(AppState& app, QWidget* parent, const char* name, int left, int top)
    : LinkButton(parent), app_(app) {
    setObjectName(QLatin1String(name));
    move(TwipsToPixels(left), TwipsToPixels(top));
    showCurrency();
    connect(this, &QAbstractButton::clicked, this, &CurrencyLink::openPreferences);
    connect(this, &LinkButton::hovered, this, [this] {
        if (app_.services.statusBar)
            app_.services.statusBar->setTips(LoadText(app_, 22402) + app_.settings.CurrencyName + QLatin1Char(')'));
    });
}

void CurrencyLink::openPreferences() {
    SetHourglass();
    QCoreApplication::processEvents();
    OpenWindow(app_, Windows::FrmSetup);
    SetDefaultPointer();
    // The name is read again once OpenWindow returns, so a changed currency appears in the link.
    showCurrency();
}

void CurrencyLink::showCurrency() {
    setText(LoadText(app_, 1612) + app_.settings.CurrencyName);
    // The link is placed by hand, not by a layout, so it must be resized itself when the name's
    // length changes.
    resize(sizeHint());
}
