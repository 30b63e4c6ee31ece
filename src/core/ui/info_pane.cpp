/*
 * Paints label and value lines on a white, framed pane and works out the size that holds them.
 * setColumns and setLines store what to show, then ask for a new layout and a repaint. sizeHint
 * and paintEvent walk the lines with the same vertical steps and both take their columns from
 * placeOf, so a change to one walk must be made in the other. Pictures placed on the pane are tied
 * to its right edge by an offset that sizeHint records and resizeEvent applies.
 */
#include "core/ui/info_pane.h"

#include "core/ui/text_fit.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStringList>
#include <algorithm>

namespace {

// A text from a file as a pane may show it: plain text, every control character a blank.
QString shown(const QString& text) {
    // Each such character is replaced, not removed, so a value made only of them turns into blanks
    // and does not count as empty.
    QString result = text;
    for (QChar& c : result)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char(' ');
    return result;
}

// The room between a label and its value, and around the lines (twips).
constexpr int kValueGap = 120;
constexpr int kMargin = 80;

// How far a picture placed on a pane stands from the pane's right edge (pixels), as it was first
// seen there.
int fromRightEdge(QWidget* picture) {
    // The offset is taken once and kept as a property of the picture; measured again after a
    // resize it would follow the new width. The picture must therefore stand in its place before
    // the first sizeHint that finds a line beside it.
    QVariant kept = picture->property("paneRightOffset");
    if (!kept.isValid()) {
        kept = picture->parentWidget()->width() - picture->x();
        picture->setProperty("paneRightOffset", kept);
    }
    return kept.toInt();
}

}  // namespace

InfoPaneView::InfoPaneView(QWidget* parent) : QWidget(parent) {
    setProperty(FitsOwnTexts, true);
    // paintEvent draws only the frame and the lines, so the white ground comes from this automatic
    // fill.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(LookColor::White));
    setPalette(palette);
    setMouseTracking(true);
    // Lines of 210 twips hold a small type, as the old panes did.
    QFont small = font();
    small.setPointSizeF(std::min(small.pointSizeF(), 8.0));
    setFont(small);
}

void InfoPaneView::setColumns(int labelX, int valueX, int firstLineY, int lineStep) {
    columns_.InfoLabelX = labelX;
    columns_.InfoValueX = valueX;
    columns_.InfoLineY = firstLineY;
    columns_.InfoLineStep = lineStep;
    updateGeometry();
    update();
}

void InfoPaneView::setLines(const QList<Line>& lines) {
    lines_ = lines;
    // The description is built from lines_, which must already hold the new lines.
    setAccessibleDescription(text());
    updateGeometry();
    update();
}

int InfoPaneView::labelEnd(const Line& line, const InfoPane& pane) const {
    // Measured in the weight the label is painted in, since a bold label is wider.
    QFont labelFont = font();
    labelFont.setBold(line.boldLabel);
    const int labelX = line.labelX >= 0 ? line.labelX : pane.InfoLabelX;
    return labelX + PixelsToTwips(QFontMetrics(labelFont).horizontalAdvance(line.label));
}

int InfoPaneView::valueColumn() const {
    int column = columns_.InfoValueX;
    // Only lines that have a value and no column of their own can push the shared column: with the
    // column at 1000 and a label ending at 1100, it moves to 1220.
    for (const Line& line : lines_)
        if (line.valueX < 0 && !shown(line.value).isEmpty())
            column = std::max(column, labelEnd(line, columns_) + kValueGap);
    return column;
}

InfoPane InfoPaneView::placeOf(const Line& line, const InfoPane& pane) const {
    InfoPane place = pane;
    if (line.labelX >= 0)
        place.InfoLabelX = line.labelX;
    // A line's own value column gives way to its own label only: 900 with a label ending at 850
    // becomes 970.
    place.InfoValueX = line.valueX >= 0 ? std::max(line.valueX, labelEnd(line, pane) + kValueGap) : valueColumn();
    return place;
}

QSize InfoPaneView::sizeHint() const {
    const QFontMetrics metrics(font());
    int right = 0;
    InfoPane pane = columns_;
    const QList<QWidget*> pictures = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const Line& line : lines_) {
        pane.InfoLineY += line.extraTop;
        const InfoPane place = placeOf(line, pane);
        const QString value = shown(line.value);
        const int end = value.isEmpty() ? labelEnd(line, pane)
                                        : place.InfoValueX + PixelsToTwips(metrics.horizontalAdvance(value));
        right = std::max(right, end);
        // A line beside a picture ends before it: the picture stands as far from the right edge.
        const QRect band(0, TwipsToPixels(pane.InfoLineY), 1, metrics.height());
        for (QWidget* picture : pictures)
            if (picture->geometry().top() < band.bottom() && picture->geometry().bottom() > band.top())
                right = std::max(right, end + kValueGap + PixelsToTwips(fromRightEdge(picture)) - kMargin);
        pane.InfoLineY += pane.InfoLineStep;
    }
    // The loop has stepped once past the last line, so that step is taken back and the height of
    // the text added.
    const int bottom = lines_.isEmpty() ? 0 : pane.InfoLineY - pane.InfoLineStep + PixelsToTwips(metrics.height());
    return QSize(TwipsToPixels(right + kMargin), TwipsToPixels(bottom + kMargin / 2));
}

QString InfoPaneView::text() const {
    QStringList text;
    for (const Line& line : lines_) {
        const QString value = shown(line.value);
        text << (value.isEmpty() ? line.label : line.label + QLatin1Char(' ') + value);
    }
    return text.join(QLatin1Char('\n'));
}

void InfoPaneView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only pictures whose offset was recorded move; the others stay where they were put.
    for (QWidget* picture : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (const QVariant kept = picture->property("paneRightOffset"); kept.isValid())
            picture->move(width() - kept.toInt(), picture->y());
}

void InfoPaneView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(ColorFromBgr(LookColor::DarkGrey));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    InfoPane pane = columns_;
    for (const Line& line : lines_) {
        pane.InfoLineY += line.extraTop;
        QFont font = painter.font();
        // Set for every line, because the painter keeps the weight of the line before.
        font.setBold(line.boldLabel);
        painter.setFont(font);
        InfoPane place = placeOf(line, pane);
        PrintInfoLine(painter, place, line.label, line.labelColour, shown(line.value), line.valueColour);
        // Only the vertical position is carried on, so that a line's own columns do not reach the
        // next line.
        pane.InfoLineY = place.InfoLineY;
    }
}
