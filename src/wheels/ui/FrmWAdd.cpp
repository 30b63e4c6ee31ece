/*
 * Adds typed games to the current wheel, on top of the list, entry boxes and wheel reading of its
 * base class. The constructor wires the buttons and ends in reset(), which reads the wheel and
 * arms the events. An Add takes the typed game, has a repeat accepted, then appends it inside
 * change(); busy_ turns away further clicks meanwhile.
 */
#include "wheels/ui/FrmWAdd.h"

#include "core/texts.h"
#include "core/ui/window_look.h"
#include "wheels/ui/game_entry.h"
#include "wheels/wheel_file.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int left, int width) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    PlaceTwips(button, left, 1800, width, 420);
    return button;
}

}  // namespace

FrmWAdd::FrmWAdd(AppState& app, QWidget* parent)
    : WheelGameWindow(app, QStringLiteral("FrmWAdd"), {Txt(3701), Txt(3704), Txt(3103), Txt(3705)}, parent) {
    CmdAdd = makeButton(this, "CmdAdd", LoadText(app_, 3702), 180, 2280);
    CmdClear = makeButton(this, "CmdClear", LoadText(app_, 1264), 2580, 1500);
    connect(CmdAdd, &QPushButton::clicked, this, &FrmWAdd::CmdAdd_Click);
    connect(CmdClear, &QPushButton::clicked, this, &FrmWAdd::CmdClear_Click);
    entry()->setAfterLastBox(CmdAdd);
    connect(LstContent, &QAbstractItemView::pressed, this, [this] {
        if (events_.armed())
            entry()->focusFirstBox();
    });

    QList<QWidget*> order;
    for (QLineEdit* box : std::as_const(entry()->N))
        order << box;
    order << ChkExist << CmdAdd << CmdClear << LstContent;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    reset();
}

// When the wheel cannot be read, the early return leaves the events disarmed, so a press in the
// list no longer moves the focus to the boxes.
void FrmWAdd::reset() {
    events_.disarm();
    ChkExist->setChecked(true);
    entry()->clear();
    if (!readWheel())
        return;
    // The last game becomes the current line: with 5 rows that is row 4. An empty wheel has no
    // line to choose.
    if (const int rows = listModel()->rowCount(); rows > 0)
        LstContent->setCurrentIndex(listModel()->index(rows - 1, 0));
    events_.arm();
}

void FrmWAdd::listFilled() {
    if (const int rows = listModel()->rowCount(); rows > 0) {
        const QModelIndex last = listModel()->index(rows - 1, 0);
        LstContent->setCurrentIndex(last);
        LstContent->scrollTo(last);
    }
    entry()->focusFirstBox();
}

void FrmWAdd::CmdAdd_Click() {
    if (busy_ || unreadable())
        return;
    busy_ = true;
    // The order matters: repeatAccepted needs a complete game, and nothing is appended unless both
    // steps let it through.
    if (const std::optional<QList<int>> game = typedGame(); game && repeatAccepted(*game)) {
        const QString path = app_.files.WheelFilePath;
        change([&] { AddWheelGame(app_, path, *game); });
    }
    busy_ = false;
}

void FrmWAdd::CmdClear_Click() {
    if (busy_ || unreadable())
        return;
    reset();
    entry()->focusFirstBox();
}
