/*
 * Converts between twips and screen pixels, and from packed colour values to QColor.
 */
#include "platform/ui/screen_units.h"

#include <QWidget>
#include <cmath>

int TwipsToPixels(int twips) {
    // Rounds to the nearest pixel: 22 twips give 1, 23 give 2.
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

int PixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(TwipsRect(left, top, width, height));
}

QColor ColorFromBgr(quint32 bgr) {
    // 0xFF8000 gives red 0, green 128, blue 255; the top eight bits are ignored.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
