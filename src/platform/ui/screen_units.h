#pragma once

#include <QColor>
#include <QRect>

class QWidget;

// Window geometry is written in twips (1/1440 inch); 15 twips are one pixel on screen.
// Every conversion goes through these functions.
constexpr int TwipsPerPixel = 15;
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
// A rectangle given in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);
// Places a control at a rectangle given in twips.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);

// A colour written as the old platform's 24-bit value &HBBGGRR (blue in the high byte).
QColor ColorFromBgr(quint32 bgr);
