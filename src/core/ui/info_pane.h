#pragma once

#include "core/ui/window_look.h"

#include <QList>
#include <QString>
#include <QWidget>

// An information pane: label and value lines painted on white as the old panes were, and the
// same lines given to a screen reader as the pane's description.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Line> lines_;
    InfoPane columns_;
};
