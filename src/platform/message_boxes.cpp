/*
 * Answers message boxes unseen; the mask keeps only the button set: 292 gives 4, Yes/No.
 */
#include "platform/message_boxes.h"

int SilentMessageBoxes::showMessage(int, const QString&, const QString&, int buttons, bool) {
    switch (buttons & 7) {
    case MsgBox::YesNo:
    case MsgBox::YesNoCancel: return MsgBox::NoPressed;
    default: return MsgBox::OkPressed;
    }
}
