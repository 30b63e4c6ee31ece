#pragma once

#include <QAbstractButton>

// A clickable text (a web or mail link, a label that opens a window): a real button, so that it
// takes the focus with Tab, runs with Space or Enter and reads as a button to a screen reader,
// painted as plain text in its colour, underlined when it is a link, with the hand cursor.
// Every clickable text of the program is one. The addresses behind links (texts 65, 66 and 30150,
// the products' pages) are opened only through OpenDocument (core/file_services).
class LinkButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit LinkButton(QWidget* parent = nullptr);

    void setColour(quint32 bgr);
    void setUnderlined(bool underlined);
    QSize sizeHint() const override;

signals:
    // The mouse came onto the text, or the focus did.
    void hovered();
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
