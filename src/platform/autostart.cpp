/*
 * Keeps one desktop entry in the user's configuration folder that starts the running program at
 * login. Writing, removing and testing all work the path out anew through AutostartEntryPath(), so
 * a changed XDG_CONFIG_HOME points them at another file. The entry's text is complete before its
 * file is opened.
 */
#include "platform/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString configFolder() {
    const QString fromEnvironment = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value counts as unset; otherwise the entry's place would depend on the working
    // directory.
    if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment))
        return fromEnvironment;
    return QDir::homePath() + QStringLiteral("/.config");
}

// The Exec key's quoting: the whole path in double quotes, with '"', '`', '$' and '\' escaped by a
// backslash, and '%' doubled (field codes).
QString quotedExec(const QString& program) {
    // The loop must end before the doubling, which has to catch the added backslashes too: a$b
    // leaves the loop as a\$b and ends as a\\$b.
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    // The desktop file's own escapes: a backslash is itself written twice.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

QString AutostartEntryPath() { return configFolder() + QStringLiteral("/autostart/quarvelline.desktop"); }

bool WriteAutostartEntry() {
    const QString program = QCoreApplication::applicationFilePath();
    // The entry is read line by line, so a line break in the path would cut Exec short.
    if (program.isEmpty() || program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r')))
        return false;
    const QString path = AutostartEntryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QString content = QStringLiteral("[Desktop Entry]\n"
                                           "Type=Application\n"
                                           "Name=Quarvelline\n"
                                           "Exec=%1\n"
                                           "Terminal=false\n"
                                           "X-GNOME-Autostart-enabled=true\n")
                                .arg(quotedExec(program));
    // The bytes go to a temporary file, and only commit() puts it in the entry's place; until then
    // an older entry stays whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = content.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool RemoveAutostartEntry() {
    const QString path = AutostartEntryPath();
    if (!QFileInfo::exists(path))
        return true;
    return QFile::remove(path);
}

bool AutostartEntryExists() { return QFileInfo::exists(AutostartEntryPath()); }
