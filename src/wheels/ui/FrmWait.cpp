/*
 * Builds a small fixed window from twips positions and numbered texts, and tells a close made by
 * the program from one asked for by the window system.
 */
#include "wheels/ui/FrmWait.h"

#include "core/texts.h"
#include "core/ui/window_look.h"

#include <QCloseEvent>
#include <QLabel>

FrmWait::FrmWait(AppState& app, QWidget* parent) : WaitWindow(parent, QStringLiteral("FrmWait"), 3600, 1080) {
    setWindowTitle(LoadText(app, 51));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    PlaceTwips(Image1, 240, 180, 480, 480);
    // The label must be placed first: the picture is drawn at the size PlaceTwips gave it.
    Image1->setPixmap(LoadPicture(QStringLiteral(":/pictures/toolbar_wheel.svg"), Image1->size()));
    Label1 = TwipsLabel(this, QStringLiteral("Label1"), 960, 210, 2400, 240, {.text = LoadText(app, 4401)});
    Label2 = TwipsLabel(this, QStringLiteral("Label2"), 960, 480, 2400, 240, {.text = LoadText(app, 1402)});
    CentreForm(this);
}

void FrmWait::closeEvent(QCloseEvent* event) {
    // (Not QDialog's close, which would reject: WaitWindow refuses that to the user.)
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}
