/*
 * Wraps a QSystemTrayIcon, passing on its double clicks and using present_ to ignore repeated adds
 * and removes.
 */
#include "platform/ui/tray_icon.h"

namespace {
std::optional<bool>& availabilityOverride() {
    // Empty means that the desktop is asked.
    static std::optional<bool> value;
    return value;
}
}

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            emit doubleClicked();
    });
}

bool TrayIcon::available() {
    if (availabilityOverride().has_value())
        return *availabilityOverride();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::overrideAvailability(std::optional<bool> value) { availabilityOverride() = value; }

void TrayIcon::add(const QIcon& icon, const QString& tip) {
    if (present_)
        return;
    icon_.setIcon(icon);
    icon_.setToolTip(tip);
    // Asks the desktop itself, so a forced answer does not show an icon. present_ is set either
    // way and records the add, not visibility.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        icon_.show();
    present_ = true;
}

void TrayIcon::remove() {
    if (!present_)
        return;
    icon_.hide();
    present_ = false;
}
