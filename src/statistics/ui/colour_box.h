#pragma once

#include <QAbstractButton>

// A box showing one colour, clicked to choose another: a real button, so that it takes the focus
// with Tab and runs with Space; its accessible name is its caption and its description the colour.
class ColourBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColourBox(QWidget* parent = nullptr);
    void setColour(quint32 bgr);
    quint32 colour() const { return colour_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    quint32 colour_ = 0xFFFFFF;
};
