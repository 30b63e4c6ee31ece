#include "core/app_state.h"
#include "core/texts.h"
#include "platform/ui/qt_message_boxes.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarvelline"));

    AppState app;
    QtMessageBoxes messages;
    app.services.messages = &messages;

    QMainWindow window;
    window.setWindowTitle(LoadText(app, 51));
    window.resize(620, 393);
    window.show();
    return QApplication::exec();
}
