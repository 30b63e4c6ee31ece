#pragma once

#include "platform/message_boxes.h"

// Message and input boxes over Qt. Texts are always shown as plain text.
class QtMessageBoxes : public MessageBoxLayer {
public:
    int showMessage(int textNumber, const QString& text, const QString& title, int buttons, bool beep) override;
    QString askText(int textNumber, const QString& prompt, const QString& title,
                    const QString& defaultAnswer, bool beep) override;
};
