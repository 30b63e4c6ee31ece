/*
 * Turns chart bars and labels into lines, boxes and texts appended to a BarDrawing, without
 * painting anything itself. The style chooses the shapes of a bar, and an unlisted style gives a
 * plain box. LabelPlacer remembers the space of each label it accepts and refuses a later one that
 * overlaps, so the order of the add calls decides which labels appear.
 */
#include "statistics/bar_chart.h"

#include "core/formatting.h"

#include <algorithm>
#include <utility>

namespace {
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kWhite = 0xFFFFFF;
}  // namespace

quint32 ChartLabelColour(quint32 background) { return background == kBlack ? kWhite : kBlack; }

void AddVerticalBar(BarDrawing& drawing, int style, int x, int width, int top, int bottom, quint32 colour) {
    switch (style) {
    case BarStyle::Emboss:
        // The bottom edge is left open.
        drawing.lines << ChartLine{{x, top}, {x + width, top}, kBlack} << ChartLine{{x, top}, {x, bottom}, kBlack}
                      << ChartLine{{x + width, top}, {x + width, bottom}, kWhite};
        break;
    case BarStyle::TShape:
        drawing.lines << ChartLine{{x, top}, {x + width, top}, colour}
                      << ChartLine{{x + width / 2, top}, {x + width / 2, bottom}, colour};
        break;
    default:
        // A QRect built from two points includes both corners: x 10 and width 4 cover columns 10
        // to 14.
        drawing.boxes << ChartBox{QRect(QPoint(x, top), QPoint(x + width, bottom)), colour};
        break;
    }
}

void AddHorizontalBar(BarDrawing& drawing, int style, int left, int end, int top, int height, quint32 colour) {
    const int bottom = top + height;
    switch (style) {
    case BarStyle::Emboss:
        drawing.lines << ChartLine{{left, top}, {end, top}, kBlack} << ChartLine{{end, top}, {end, bottom}, kBlack}
                      << ChartLine{{left, bottom}, {end, bottom}, kWhite};
        break;
    case BarStyle::TShape: {
        // A half goes to the even neighbour: height 5 gives 2.5 and so 2, height 7 gives 3.5 and
        // so 4.
        const int middle = top + int(RoundHalfEven(height / 2.0));
        drawing.lines << ChartLine{{left, middle}, {end, middle}, colour} << ChartLine{{end, top}, {end, bottom}, colour};
        break;
    }
    default:
        drawing.boxes << ChartBox{QRect(QPoint(left, top), QPoint(end, bottom)), colour};
        break;
    }
}

LabelPlacer::LabelPlacer(BarDrawing& drawing, TextMeasure measure) : drawing_(drawing), measure_(std::move(measure)) {}

bool LabelPlacer::add(const ChartLabel& label) {
    // The height is at least 1, since boxes of no height would never intersect.
    const int width = measure_.width ? measure_.width(label.text) : 0;
    // The box of the text, widened by the gap on its right.
    const QRect box(label.at, QSize(width + LabelGap, std::max(1, measure_.height)));
    for (const QRect& taken : std::as_const(taken_))
        if (taken.intersects(box))
            return false;
    taken_ << box;
    drawing_.labels << label;
    return true;
}

QStringList DistinctAxisLabels(const QStringList& labels) {
    QStringList shown;
    QString last;
    bool any = false;
    for (const QString& label : labels) {
        const bool repeated = any && label == last;
        // A repeat becomes an empty string so that positions still match the input: A, A, B, A
        // gives A, empty, B, A.
        shown << (repeated ? QString() : label);
        if (!repeated) {
            last = label;
            any = true;
        }
    }
    return shown;
}
