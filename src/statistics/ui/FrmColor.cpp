/*
 * Shows the palette as a grid of clickable cells, marks one with a frame and turns the choice into
 * a result for the caller. A click passes through Color_Click, which moves the frame and keeps the
 * cell's colour in chosen_. The OK button alone copies chosen_ into choice_, so after Cancel the
 * result still says that nothing was chosen.
 */
#include "statistics/ui/FrmColor.h"

#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "statistics/chart_setup.h"
#include "statistics/ui/colour_box.h"

#include <QFrame>
#include <QPushButton>

FrmColor::FrmColor(AppState& app, quint32 colour, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmColor"), 3270, 2760), app_(app), chosen_(colour) {
    setWindowIcon(QIcon(QStringLiteral(":/pictures/quarvelline.svg")));
    setWindowTitle(LoadText(app_, 3352));

    Border = new QFrame(this);
    Border->setObjectName(QStringLiteral("Border"));
    Border->setFrameShape(QFrame::Box);
    Border->setLineWidth(2);
    Border->hide();
    // Cells count from 1 but the list from 0, so cell 5 is Color[4]; k is captured by value, since
    // each cell must keep its own number after the loop.
    for (int k = 1; k <= ColourPalette::Cells; ++k) {
        auto* cell = new ColourBox(this);
        cell->setObjectName(QStringLiteral("Color_%1").arg(k));
        const QRect twips = ColourPalette::CellTwips(k);
        PlaceTwips(cell, twips.x(), twips.y(), twips.width(), twips.height());
        cell->setColour(ColourPalette::ColourOf(k));
        cell->setAccessibleName(LoadText(app_, 30341).arg(k));
        connect(cell, &ColourBox::clicked, this, [this, k] { Color_Click(k); });
        Color << cell;
    }
    CmdOK = new QPushButton(LoadText(app_, 3351), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    PlaceTwips(CmdOK, 150, 2175, 1440, 375);
    CmdCancel = new QPushButton(LoadText(app_, 56), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    PlaceTwips(CmdCancel, 1680, 2175, 1440, 375);
    for (QPushButton* button : {CmdOK, CmdCancel})
        button->setCursor(Qt::PointingHandCursor);
    CmdOK->setDefault(true);
    // The result must be filled before accept closes the window. Without a click on a cell,
    // chosen_ is still the colour handed in, even one that the palette lacks.
    connect(CmdOK, &QPushButton::clicked, this, [this] {
        choice_ = {true, chosen_};
        accept();
    });
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    CentreForm(this);
    // A colour outside the palette (a setting changed by hand) frames no cell.
    frame(ColourPalette::CellOf(colour));
    if (framed_ > 0)
        Color[framed_ - 1]->setFocus();
    else
        CmdOK->setFocus();
}

void FrmColor::frame(int cell) {
    framed_ = cell;
    if (cell < 1 || cell > ColourPalette::Cells) {
        Border->hide();
        return;
    }
    const QRect twips = ColourPalette::BorderTwips(cell);
    PlaceTwips(Border, twips.x(), twips.y(), twips.width(), twips.height());
    Border->show();
    // Border is a sibling of the cells: at the bottom of the stack it shows around its cell
    // without covering it or taking its clicks.
    Border->lower();
}

void FrmColor::Color_Click(int cell) {
    if (cell < 1 || cell > ColourPalette::Cells)
        return;
    frame(cell);
    chosen_ = ColourPalette::ColourOf(cell);
}
