#pragma once

#include "core/ui/window_look.h"

#include <QList>
#include <QString>
#include <QWidget>

// An information pane: label and value lines painted on white as the old panes were, and the
// same lines given to a screen reader as the pane's description. The values stand in their column
// or, where a label is longer, clear of the longest label; the pane asks through its size hint for
// the room of its longest value and of its lines, and its window's fitting gives it that room. A
// picture placed on the pane keeps its place from the pane's right edge, and no line runs under it.
class InfoPaneView : public QWidget {
    Q_OBJECT
public:
    struct Line {
        QString label;
        QString value;
        quint32 valueColour = LookColor::DarkBlue;
        bool boldLabel = false;
        int extraTop = 0;             // twips above the line, besides the step
        quint32 labelColour = LookColor::Black;
        int labelX = -1;              // twips; -1 keeps the pane's columns
        int valueX = -1;
    };
    explicit InfoPaneView(QWidget* parent = nullptr);

    // The columns and the first line of the pane, in twips (as InfoPane's defaults otherwise).
    void setColumns(int labelX, int valueX, int firstLineY = 40, int lineStep = 210);
    void setLines(const QList<Line>& lines);
    const QList<Line>& lines() const { return lines_; }
    // The pane's lines as one text, a line each ("label value").
    QString text() const;
    // Where the values of the lines that keep the pane's columns start (twips).
    int valueColumn() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The line as painted: its columns and the fonts of its label.
    InfoPane placeOf(const Line& line, const InfoPane& pane) const;
    int labelEnd(const Line& line, const InfoPane& pane) const;

    QList<Line> lines_;
    InfoPane columns_;
};
