/*
 * Builds the cover as a child of the window, which therefore owns it; the caller finds the label
 * by its name to set the text.
 */
#include "statistics/ui/cover_panel.h"

#include "core/ui/window_look.h"

#include <QFrame>
#include <QLabel>

QFrame* MakeCoverPanel(QWidget* parent, const char* name, const char* labelName, const QRect& twips) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    PlaceTwips(panel, twips.x(), twips.y(), twips.width(), twips.height());
    panel->setFrameShape(QFrame::Box);
    // Without its own background the panel would let what lies under it show through.
    panel->setAutoFillBackground(true);
    auto* label = new QLabel(panel);
    label->setObjectName(QLatin1String(labelName));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setGeometry(panel->rect());
    panel->hide();
    return panel;
}
