/*
 * Builds a grid of points with columns 0 to 10 and fills it from the window's own copy of the
 * LevelPoints it is given. The constructor creates every label first, then SetPointsCaptions
 * writes the texts, then ShowPointsTable puts in the values and marks the prize levels. Columns 0
 * to 9 have an upper and a lower cell, column 10 an upper one only. A keno lottery shows column 10
 * and hides the lower cells; any other lottery does the reverse.
 */
#include "checks/ui/FrmPoints.h"

#include "checks/ui/prize_cells.h"
#include "core/prize_grid.h"
#include "core/texts.h"
#include "core/ui/window_look.h"

#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>

namespace {

// Positions and sizes are in twips. A pitch of 765 with a width of 735 leaves a gap of 30 between
// neighbouring cells.
constexpr int kFirstCell = 15;     // LbR(0) in its row
constexpr int kSecondCell = 780;   // LbR(1), then every 765 twips
constexpr int kCellPitch = 765;
constexpr int kCellWidth = 735;
constexpr int kCellHeight = 285;
constexpr int kRowLeft = 240;
constexpr int kHeadingTop = 300;
constexpr int kRowTop = 600;

// Left edge of column k inside its row: 15 for column 0, 780 for column 1, 780 + 8 * 765 = 6900
// for column 9 and 7665 for column 10.
int CellLeft(int k) { return k == 0 ? kFirstCell : kSecondCell + (k - 1) * kCellPitch; }

// The zeros and the plain colours are only a starting state: ShowValue replaces the text, and Mark
// the colours of a level that wins a prize.
QLabel* Cell(QWidget* parent, const QString& name, int left, int top) {
    QLabel* cell = PrizeCellLabel(parent, name, left, top, kCellWidth, kCellHeight);
    cell->setText(QStringLiteral("00000000"));
    SetCellColours(cell, PrizeGridColour::OtherBack, PrizeGridColour::OtherText, true);
    return cell;
}

// A value longer than its cell is written in a smaller type, so that every digit stays seen.
void ShowValue(QLabel* cell, const QString& text) {
    cell->setText(text);
    cell->setAccessibleDescription(text);
    QFont font = cell->font();
    // Four pixels of the width are kept free. The type shrinks by half a point at a time from the
    // cell's present font and stops at 5 points or just below, so a call never makes it larger
    // again. A font set in pixels reports a point size of -1 and is left as it is.
    const int room = cell->width() - 4;
    while (font.pointSizeF() > 5 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    cell->setFont(font);
}

// The heading is shared by both rows of a column, so a prize in either row marks it. Nothing here
// takes a mark away again.
void Mark(QLabel* cell, QLabel* heading) {
    SetCellColours(cell, PrizeGridColour::PrizeBack, PrizeGridColour::PrizeText, true);
    SetCellColours(heading, LookColor::Background, LookColor::Black, false);
}

}  // namespace

FrmPoints::FrmPoints(AppState& app, const LevelPoints& points, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmPoints"), 9360, 4200), app_(app), points_(points) {

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    PlaceTwips(Picture1, kRowLeft, kRowTop, CellLeft(9) + kCellWidth + 15, 2 * kCellHeight + 90);
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // Column 10 has a container of its own, so that it can be hidden whole: 240 + 7665 = 7905
    // twips from the left.
    const int picture2Left = kRowLeft + CellLeft(10);
    PlaceTwips(Picture2, picture2Left, kRowTop, kCellWidth + 30, kCellHeight + 15);
    QFont bold = font();
    bold.setBold(true);
    // Column 10 gets no lower cell. LbE therefore has ten entries, and loops over it must stop at
    // 9.
    for (int k = 0; k <= 10; ++k) {
        LbN[k] = TwipsLabel(this, "", kRowLeft + CellLeft(k), kHeadingTop, kCellWidth, 240);
        LbN[k]->setObjectName(QStringLiteral("LbN_%1").arg(k));
        LbN[k]->setAlignment(Qt::AlignCenter);
        LbN[k]->setFont(bold);
        LbN[k]->setText(QString::number(k));
        SetCellColours(LbN[k], LookColor::Background, LookColor::DarkGrey, false);
        // A cell is placed relative to its container, a heading relative to the window. Column 3
        // lies at 780 + 2 * 765 = 2310 in Picture1, which is 2550 in the window, exactly under its
        // heading.
        LbR[k] = k < 10 ? Cell(Picture1, QStringLiteral("LbR_%1").arg(k), CellLeft(k), 0)
                        : Cell(Picture2, QStringLiteral("LbR_10"), 15, 0);
        LbR[k]->setAccessibleName(LbN[k]->text());
        if (k < 10) {
            LbE[k] = Cell(Picture1, QStringLiteral("LbE_%1").arg(k), CellLeft(k), kCellHeight + 75);
        }
    }
    Label7 = TwipsLabel(this, "Label7", picture2Left - 120, kRowTop + kCellHeight + 75, kCellWidth + 360, 240);
    // This label takes the place of the lower cells (top 600 + 285 + 75 = 960), so the two must
    // not be visible together; ShowPointsTable shows one or the other.
    Label8 = TwipsLabel(this, "Label8", kRowLeft, kRowTop + kCellHeight + 75, CellLeft(9) + kCellWidth, kCellHeight);
    Label8->setAlignment(Qt::AlignCenter);
    // The second row's name, joined to it by a bracket.
    const int bracketTop = kRowTop + 2 * kCellHeight + 120;
    const int bracketLeft = kRowLeft + CellLeft(0), bracketRight = kRowLeft + CellLeft(9) + kCellWidth;
    // These rectangles hold twips, not pixels; PlaceTwips converts them. They are the left stroke,
    // the long bottom line and the right stroke of the bracket.
    for (const QRect line : {QRect(bracketLeft, bracketTop, 15, 120), QRect(bracketLeft, bracketTop + 120, bracketRight - bracketLeft, 15),
                             QRect(bracketRight - 15, bracketTop, 15, 120)}) {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        PlaceTwips(frame, line.x(), line.y(), line.width(), line.height());
    }
    Label5 = TwipsLabel(this, "Label5", bracketLeft, bracketTop + 180, bracketRight - bracketLeft, 240);
    Label5->setAlignment(Qt::AlignCenter);

    Label4 = TwipsLabel(this, "Label4", kRowLeft, 2160, 270, 240);
    Label1 = TwipsLabel(this, "Label1", kRowLeft + 360, 2160, 4000, 240);
    Label9 = TwipsLabel(this, "Label9", kRowLeft + 4560, 2160, 270, 240);
    Label3 = TwipsLabel(this, "Label3", kRowLeft + 4920, 2160, 4000, 240);
    for (QLabel* sample : {Label4, Label9}) {
        sample->setText(QStringLiteral("X"));
        sample->setAlignment(Qt::AlignCenter);
    }
    // The two samples take the same colours as the unmarked and the marked cells, so the legend
    // has to change along with Cell and Mark.
    SetCellColours(Label4, PrizeGridColour::OtherBack, PrizeGridColour::OtherText, true);
    SetCellColours(Label9, PrizeGridColour::PrizeBack, PrizeGridColour::PrizeText, true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    PlaceTwips(Image1, kRowLeft, 2640, 480, 480);
    Label2 = TwipsLabel(this, "Label2", kRowLeft + 720, 2640, 8000, 240, LookColor::DarkBlue);
    QFont underlined = Label2->font();
    underlined.setUnderline(true);
    Label2->setFont(underlined);
    Label6 = TwipsLabel(this, "Label6", kRowLeft + 720, 2940, 8160, 1080);
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    SetPointsCaptions();
    ShowPointsTable();
    CentreForm(this);
}

void FrmPoints::SetPointsCaptions() {
    setWindowTitle(LoadText(app_, Txt(2251)));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/check_stats.svg")));
    Image1->setPixmap(LoadPicture(QStringLiteral(":/pictures/tip_bulb.svg"), QSize(TwipsToPixels(480), TwipsToPixels(480))));
    Label1->setText(LoadText(app_, Txt(2252)));
    Label2->setText(LoadText(app_, Txt(2253)));
    Label3->setText(LoadText(app_, Txt(2254)));
    Label5->setText(LoadText(app_, Txt(2255)));
    Label6->setText(LoadText(app_, Txt(2256)));
    Label7->setText(LoadText(app_, Txt(2257)));
    Label8->setText(LoadText(app_, Txt(2258)));
    // The accessible names below reuse the texts of Label5 and Label7, which must be set before
    // this point.
    Picture1->setAccessibleName(LoadText(app_, Txt(30422)));
    for (int k = 0; k < 10; ++k)
        LbE[k]->setAccessibleName(QString::number(k) + QStringLiteral(" + ") + Label5->text());
    // Replaces the bare number that the constructor gave this cell.
    LbR[10]->setAccessibleName(QStringLiteral("10 ") + Label7->text());
}

// Meant to run once, after all labels exist: it only adds marks and only shrinks type, so a second
// run with other points would keep the earlier marks and sizes.
void FrmPoints::ShowPointsTable() {
    const bool keno = points_.isKeno();
    LbN[10]->setVisible(keno);
    Picture2->setVisible(keno);
    Label7->setVisible(keno);
    Label8->setVisible(keno);
    for (int k = 0; k < 10; ++k)
        LbE[k]->setVisible(!keno);
    for (int k = 0; k <= 10; ++k) {
        if (points_.RegularPrize[std::size_t(k)])
            Mark(LbR[k], LbN[k]);
        // Keno points go through PointsCellText, the others are written as plain numbers.
        ShowValue(LbR[k], keno ? PointsCellText(points_.RegularPoints[std::size_t(k)], true)
                               : QString::number(points_.RegularPoints[std::size_t(k)]));
    }
    if (keno)
        return;
    for (int k = 0; k < 10; ++k) {
        if (points_.ExtraPrize[std::size_t(k)])
            Mark(LbE[k], LbN[k]);
        ShowValue(LbE[k], QString::number(points_.ExtraPoints[std::size_t(k)]));
    }
}

void FrmPoints::changeEvent(QEvent* event) {
    // The activation event comes on losing the focus as well as on gaining it, hence the second
    // test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SetDefaultPointer();
    FixedWindow::changeEvent(event);
}
