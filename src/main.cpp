#include "core/app_state.h"
#include "program/ui/FrmMDI.h"
#include "program/ui/FrmStartUp.h"
#include "core/ui/ui_window_factory.h"
#include "program/program_commands.h"
#include "program/ui/program_windows.h"
#include "platform/single_instance.h"
#include "platform/ui/desktop_printer_query.h"
#include "platform/ui/desktop_shell.h"
#include "platform/ui/qt_message_boxes.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

namespace {
// The program's run: the start-up with its splash, then the main window; the settings reset of
// the main window closes it and runs the start-up again in this process.
class ProgramRun {
public:
    explicit ProgramRun(AppState& app, UiWindowFactory& windows) : app_(app), windows_(windows) {}

    // Runs the start-up; false when the program must end.
    bool start() {
        return StartProgram(app_, [this] { openMainWindow(); });
    }

    // The restart after the settings reset: once the main window has gone, the start-up again.
    void restart() {
        restarting_ = true;
        QTimer::singleShot(0, [this] {
            restarting_ = false;
            if (!start())
                QApplication::quit();
        });
    }

private:
    void openMainWindow() {
        auto* window = new FrmMDI(app_, commands_);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->onRestart = [this] { restart(); };
        windows_.setMainWindow(window);
        // The program ends with its main window, unless the window closed to restart.
        QObject::connect(window, &QObject::destroyed, [this] {
            if (!restarting_)
                QApplication::quit();
        });
        window->MDIForm_Load();
    }

    AppState& app_;
    UiWindowFactory& windows_;
    const CommandRegistry commands_ = ProgramCommands();
    bool restarting_ = false;
};
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarvelline"));
    // The desktop finds our launcher entry (name, icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.ostrafeld.Quarvelline"));
    // The main window decides when the program ends (see ProgramRun).
    QApplication::setQuitOnLastWindowClosed(false);
    // The buttons of the message and input boxes speak the system's language, as the system's
    // own boxes did; every other text follows the program's language setting.
    QTranslator systemTexts;
    if (systemTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&systemTexts);

    AppState app;
    QtMessageBoxes messages;
    app.services.messages = &messages;
    DesktopShell shell;
    app.services.shell = &shell;
    DesktopPrinterQuery printers;
    app.services.printers = &printers;
    UiWindowFactory windows;
    RegisterProgramWindows(windows);
    app.services.windows = &windows;

    ProgramRun run(app, windows);
    if (!run.start())
        return 0;
    const int code = QApplication::exec();
    ReleaseInstanceLock();
    return code;
}
