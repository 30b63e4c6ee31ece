#pragma once

#include "platform/message_boxes.h"

// Message and input boxes and the save dialog over Qt. Texts are always shown as plain text.
class QtMessageBoxes : public MessageBoxLayer {
public:
    int showMessage(int textNumber, const QString& text, const QString& title, int buttons, bool beep) override;
    QString askText(int textNumber, const QString& prompt, const QString& title,
                    const QString& defaultAnswer, bool beep) override;
    // A QFileDialog in save mode; a name typed without the filter's extension gets it.
    QString askSaveFile(const QString& title, const QString& proposedPath, const QString& filter) override;
};
