#pragma once

#include <QDialog>
#include <QString>

// A window of the usual kind: a dialog with a title and a close box that the user does not
// resize, named `name` (its objectName, by which the tests and the hints find it), at least
// widthTwips x heightTwips (it grows to hold its texts: SetFixedTwipsSize, core/ui/text_fit), in
// the windows' colours (SetWindowColours). Nearly every window of the program derives from it; a
// window with other colours sets them again after this constructor.
class FixedWindow : public QDialog {
    Q_OBJECT
public:
    // The flags of such a window.
    static constexpr Qt::WindowFlags Flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

    FixedWindow(QWidget* parent, const QString& name, int widthTwips, int heightTwips);
};
