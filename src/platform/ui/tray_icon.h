#pragma once

#include <QObject>
#include <QSystemTrayIcon>
#include <optional>

// The program's icon in the desktop's notification area (the tray). Adding it twice or
// removing it when absent does nothing, as the desktop shell does.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject* parent = nullptr);

    // Whether the desktop has a tray; tests may force the answer.
    static bool available();
    static void overrideAvailability(std::optional<bool> value);

    void add(const QIcon& icon, const QString& tip);
    void remove();
    bool isPresent() const { return present_; }
    QString tip() const { return icon_.toolTip(); }

signals:
    // A double click with the left button on the icon.
    void doubleClicked();

private:
    QSystemTrayIcon icon_;
    bool present_ = false;
};
