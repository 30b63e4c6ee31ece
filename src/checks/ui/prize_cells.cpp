/*
 * Makes the boxed cells of the prize grids and colours them through their palette.
 */
#include "checks/ui/prize_cells.h"

#include "core/ui/window_look.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

QLabel* PrizeCellLabel(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    QLabel* cell = TwipsLabel(parent, name, left, top, width, height, LabelLook{.alignment = Qt::AlignCenter});
    cell->setFrameShape(QFrame::Box);
    return cell;
}

void SetCellColours(QLabel* label, quint32 back, quint32 text, bool filled) {
    QPalette palette = label->palette();
    // A group left out would keep its former colours, and the cell would change its look when
    // disabled or in an inactive window.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, ColorFromBgr(back));
        palette.setColor(group, QPalette::WindowText, ColorFromBgr(text));
    }
    label->setPalette(palette);
    // Without the fill the Window colour is not painted, and the parent shows through.
    label->setAutoFillBackground(filled);
}
