/*
 * Lets the user replace or remove the games of a wheel, on top of the list, boxes and change
 * handling of WheelGameWindow. Each route to a game, by mouse, keys or code, ends in chooseGame,
 * which records it in chosen_ and loads the boxes. Img_Click runs the commands, and editing and
 * deleting act on chosen_. Selection signals count only while events_ is armed, so code that moves
 * the selection itself first quiets or disarms it.
 */
#include "wheels/ui/FrmWEdit.h"

#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"
#include "wheels/ui/game_entry.h"
#include "wheels/wheel_file.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace {

struct CommandLook {
    int caption;
    int hint;
    const char* picture;
};
// In the order of FrmWEdit::Command, because Img_Click takes the button's index as the command:
// the second row, index 1, runs Delete. Moving a row here means moving its enum value too.
constexpr CommandLook kCommands[] = {
    {Txt(1952), Txt(22951), ":/pictures/command_undo.svg"},
    {Txt(771), Txt(22952), ":/pictures/command_delete.svg"},
    {Txt(770), Txt(22953), ":/pictures/status_edit.svg"},
};

}  // namespace

FrmWEdit::FrmWEdit(AppState& app, QWidget* parent)
    : WheelGameWindow(app, QStringLiteral("FrmWEdit"), {Txt(3703), Txt(2954), Txt(2952), Txt(2953)}, parent) {
    auto* warning = new QLabel(this);
    warning->setObjectName(QStringLiteral("Picture1"));
    PlaceTwips(warning, 180, 780, 480, 480);
    warning->setPixmap(LoadPicture(QStringLiteral(":/pictures/date_warning.svg"), warning->size()));
    PlaceTwips(noteLabel_, 780, 780, 3300, 480);

    ButtonRowLayout row;
    row.left = 600;
    row.top = 1740;
    row.pitch = 1060;
    commands_ = new PictureButtonRow(app_, this, row);
    for (const CommandLook& command : kCommands)
        commands_->addButton(QLatin1String(command.picture), LoadText(app_, command.caption),
                             LoadText(app_, command.hint));
    commands_->setDefaultHint(windowTitle());
    connect(commands_, &PictureButtonRow::clicked, this, &FrmWEdit::Img_Click);

    entry()->setAfterLastBox(LstContent);
    LstContent->setCursor(Qt::PointingHandCursor);
    LstContent->installEventFilter(this);
    // A click chooses the line and sends the focus to the boxes; the arrow keys moving the
    // selection choose the line too, the focus staying in the list.
    connect(LstContent, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
        if (events_.armed() && index.isValid())
            chooseGame(index.row(), true);
    });
    // A mouse press moves the current line before pressed is emitted, so this slot may run first
    // and leave the focus alone; the pressed slot then moves it to the boxes. A line already
    // chosen is not loaded again.
    connect(LstContent->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (events_.armed() && current.isValid() && current.row() + 1 != chosen_)
                    chooseGame(current.row(), false);
            });

    QList<QWidget*> order;
    for (QLineEdit* box : std::as_const(entry()->N))
        order << box;
    order << LstContent << ChkExist;
    for (int i = 0; i < commands_->count(); ++i)
        order << commands_->button(i);
    // Qt links tab stops in pairs, so the chain is built from front to back.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    ClearScreen();
}

// Events are disarmed first, so that clearing the selection chooses nothing. They are armed again
// only after the wheel has been read; on a failed read this returns with chosen_ at 0 and the
// boxes empty.
void FrmWEdit::ClearScreen() {
    events_.disarm();
    ChkExist->setChecked(true);
    chosen_ = 0;
    LstContent->clearSelection();
    LstContent->setCurrentIndex(QModelIndex());
    entry()->clear();
    if (!readWheel())
        return;
    events_.arm();
}

void FrmWEdit::listFilled() { chooseLastGame(); }

void FrmWEdit::chooseLastGame() {
    const int rows = listModel()->rowCount();
    if (rows == 0)
        return;
    const QModelIndex last = listModel()->index(rows - 1, 0);
    {
        // Without the quiet, setCurrentIndex would load the game through currentChanged and the
        // call below would load it again.
        const auto quiet = events_.quiet();
        LstContent->setCurrentIndex(last);
        LstContent->scrollTo(last);
    }
    chooseGame(rows - 1, true);
}

void FrmWEdit::chooseGame(int row, bool focusBoxes) {
    const QByteArray line = listModel()->gameLine(row);
    if (row < 0 || row >= listModel()->rowCount())
        return;
    // Rows count from 0 and games from 1, which leaves 0 free to mean none: row 4 is game 5.
    chosen_ = row + 1;
    QStringList numbers;
    // Each number takes two characters and a separator: in "01 02 03" the third (i = 2) starts at
    // 6 and gives "03".
    for (int i = 0; i < entry()->numbersPerGame(); ++i)
        numbers << QString::fromLatin1(line.mid(3 * i, 2));
    {
        const auto quiet = events_.quiet();
        entry()->showNumbers(numbers);
    }
    if (focusBoxes)
        entry()->focusFirstBox();
}

void FrmWEdit::Img_Click(int index) {
    // A command that arrives while another is still running is dropped.
    if (busy_ || unreadable())
        return;
    busy_ = true;
    switch (index) {
    case Reset:
        ClearScreen();
        chooseLastGame();
        break;
    case Delete: deleteGame(); break;
    case Edit: editGame(); break;
    default: break;
    }
    busy_ = false;
}

void FrmWEdit::editGame() {
    if (chosen_ == 0) {
        ShowMessage(app_, 10131);
        return;
    }
    const std::optional<QList<int>> game = typedGame();
    if (!game || !repeatAccepted(*game))
        return;
    const QString path = app_.files.WheelFilePath;
    // A copy, so the replacement keeps its target even if chosen_ changes during change().
    const int chosen = chosen_;
    change([&] { ReplaceWheelGame(app_, path, chosen, *game); });
}

void FrmWEdit::deleteGame() {
    if (chosen_ == 0) {
        ShowMessage(app_, 10115);
        return;
    }
    // No is the default button, and any answer but Yes keeps the game.
    const int answer = ShowMessage(app_, 10098,
                                   {.inBar = listModel()->itemText(chosen_ - 1),
                                    .buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2});
    if (answer != MsgBox::YesPressed)
        return;
    const int chosen = chosen_;
    change([&] { RemoveWheelGame(app_, chosen); });
}

bool FrmWEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LstContent && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
        commands_->resetLook();
    return WheelGameWindow::eventFilter(watched, event);
}
