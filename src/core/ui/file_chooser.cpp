/*
 * Carries out what the choosers share and leaves folder, reading and pane to the derived class
 * through virtual methods. start() fills the list; a chosen line then goes through choose(), which
 * sets chosenPath(), has the file read and shows the summary, or lists the folder again if the
 * file was set aside. The buttons, Enter and a double-click meet in Img_Click, which works on
 * chosenPath(). While filling_ is set, changes in the list choose nothing.
 */
#include "core/ui/file_chooser.h"

#include "core/file_names.h"
#include "core/file_services.h"
#include "core/help.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/window_look.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QTimer>
#include <cerrno>
#include <memory>

namespace {

// The item data under this role holds the full file name, because the visible text lacks the
// extension.
constexpr int kFileRole = Qt::UserRole;

// The table below is indexed by the value of the command, so its rows must keep the order of the
// enum: Load is 3 and takes the fourth row. A new command needs a row at its own number.
struct CommandLook {
    int caption;
    const char* picture;
};
// By command (FileChooser::Command).
constexpr CommandLook kCommands[] = {
    {Txt(771), ":/pictures/command_delete.svg"},
    {Txt(772), ":/pictures/command_print.svg"},
    {Txt(1563), ":/pictures/status_edit.svg"},
    {Txt(773), ":/pictures/status_load.svg"},
    {Txt(769), ":/pictures/command_add.svg"},
    {Txt(1614), ":/pictures/command_help.svg"},
};

}  // namespace

void ListFileNames(QListWidget* list, const QStringList& names, qsizetype extensionLength) {
    list->clear();
    for (const QString& name : names) {
        // With an extension length of 4, "Pool1.bpl" is shown as "Pool1". The names must already
        // end in the extension, since the characters are cut by count. The list owns the item from
        // here on.
        auto* item = new QListWidgetItem(name.left(name.size() - extensionLength), list);
        item->setData(kFileRole, name);
    }
    list->setCurrentItem(nullptr);
}

QString ListedFileName(const QListWidgetItem* item) { return item->data(kFileRole).toString(); }

// Both handlers and the timer outlive this call, hence the shared flag and the captured copies.
// filling is asked again at each signal, so it must stay valid as long as the list.
void ChooseOnPress(QListWidget* list, std::function<bool()> filling, std::function<void(QListWidgetItem*)> choose) {
    // A press that changed the line has chosen it already; one on the line chosen reads it again.
    auto lineChanged = std::make_shared<bool>(false);
    QObject::connect(list, &QListWidget::currentItemChanged, list,
                     [list, lineChanged, filling, choose](QListWidgetItem* current) {
                         // Clearing the list or setting no current item also emits this signal,
                         // with a null line.
                         if (filling() || !current)
                             return;
                         *lineChanged = true;
                         QTimer::singleShot(0, list, [lineChanged] { *lineChanged = false; });
                         choose(current);
                     });
    QObject::connect(list, &QListWidget::itemPressed, list, [lineChanged, filling, choose](QListWidgetItem* item) {
        if (!*lineChanged && !filling() && item)
            choose(item);
    });
}

ReadingPointer::ReadingPointer(bool paint) {
    SetHourglass();
    // Pending events run now, so the pointer and the window are painted before the read occupies
    // the thread.
    if (paint)
        QCoreApplication::processEvents();
}

ReadingPointer::~ReadingPointer() { SetDefaultPointer(); }

// Button positions differ from command values: Load is button 3 without Create and button 4 with
// it. Code that wants a command's button therefore asks buttonOf().
QList<FileChooser::Command> FileChooser::fileCommands(bool withCreate) {
    QList<Command> commands;
    if (withCreate)
        commands << Create;
    return commands << Delete << Print << Rename << Load;
}

// No virtual method of the chooser is called here, because the derived part does not exist yet;
// the hints, the pane and the files wait for start().
FileChooser::FileChooser(AppState& app, const QString& name, const Captions& captions, const QList<Command>& buttons,
                         QWidget* parent)
    : FixedWindow(parent, name, 7260, 4560), app_(app), title_(captions.title), buttons_(buttons) {
    // Without tracking, mouseMoveEvent would come only while a button is held down, and the hints
    // would not follow the pointer.
    setMouseTracking(true);
    setWindowTitle(LoadText(app_, title_));

    Label3 = TwipsLabel(this, QStringLiteral("Label3"), 180, 120, 0, 0, {.text = LoadText(app_, captions.listHeading)});
    LstPool = new QListWidget(this);
    LstPool->setObjectName(QStringLiteral("LstPool"));
    PlaceTwips(LstPool, 180, 360, 2520, 3000);
    LstPool->setCursor(Qt::PointingHandCursor);
    LstPool->setAccessibleName(Label3->text());
    LstPool->setMouseTracking(true);
    LstPool->installEventFilter(this);
    // Keys arrive at the list itself but mouse events at its viewport, so eventFilter has to watch
    // both.
    LstPool->viewport()->installEventFilter(this);
    Label3->setBuddy(LstPool);
    ChooseOnPress(LstPool, [this] { return filling_; }, [this](QListWidgetItem* item) { choose(item); });
    // The first press of the double-click has already chosen the file. In a row without Load,
    // buttonOf gives -1 and Img_Click does nothing.
    connect(LstPool, &QListWidget::itemDoubleClicked, this, [this] { Img_Click(buttonOf(Load)); });

    Label1 = TwipsLabel(this, QStringLiteral("Label1"), 2880, 120, 0, 0, {.text = LoadText(app_, captions.paneHeading)});
    Backgrnd = new InfoPaneView(this);
    Backgrnd->setObjectName(QStringLiteral("Backgrnd"));
    Backgrnd->setColumns(80, 2050, 50, 210);
    Backgrnd->setAccessibleName(Label1->text());
    PlaceTwips(Backgrnd, 2880, 360, 4200, 2700);

    const bool five = buttons_.size() >= 5;
    ButtonRowLayout row;
    // The last of five buttons starts at 2940 + 4 x 900 = 6540 twips and the last of four at 3300
    // + 3 x 980 = 6240, both within the window's 7260.
    row.left = five ? 2940 : 3300;  // five buttons 900 twips apart, or four 980 apart
    row.top = 3240;
    row.pitch = five ? 900 : 980;
    row.captionWidth = 900;
    // This gives -210: a caption of 900 centred on a width of 480 starts 210 twips to its left.
    row.captionLeft = (480 - 900) / 2;
    commands_ = new PictureButtonRow(app_, this, row);
    for (const Command command : std::as_const(buttons_))
        commands_->addButton(QLatin1String(kCommands[command].picture), LoadText(app_, kCommands[command].caption),
                             QString());
    commands_->setDefaultHint(LoadText(app_, title_));
    connect(commands_, &PictureButtonRow::clicked, this, &FileChooser::Img_Click);

    setTabOrder(LstPool, commands_->button(0));
    for (int i = 1; i < commands_->count(); ++i)
        setTabOrder(commands_->button(i - 1), commands_->button(i));
    CentreForm(this);
}

// Calls the derived class's virtual methods, so it must run after that class is constructed. The
// choice starts as cancelled, and closing the window without Load leaves it so.
void FileChooser::start() {
    for (int i = 0; i < commands_->count(); ++i)
        commands_->setHint(i, LoadText(app_, hintOf(i)));
    LstPool->setAccessibleDescription(LoadText(app_, listHint()));
    clearSummary();
    choice_.DialogCancelled = true;
    chosenPath().clear();
    fillList();
    LstPool->setFocus();
}

void FileChooser::fillList() {
    filling_ = true;
    const QString ending = extension();
    // An extension of ".bpl" gives the pattern "*.bpl" and cuts 4 characters from each shown name.
    ListFileNames(LstPool, PoolFileNames(folder(), QLatin1Char('*') + ending), ending.size());
    filling_ = false;
}

// Runs after a file has left the folder. Emptying chosenPath() makes Delete, Print, Rename and
// Load answer with noChoiceMessage() until another file is chosen.
void FileChooser::refreshList() {
    filling_ = true;
    LstPool->clear();
    filling_ = false;
    clearSummary();
    fillList();
    chosenPath().clear();
}

void FileChooser::chooseRow(int row) {
    if (QListWidgetItem* item = LstPool->item(row)) {
        // Setting the line that is already current emits no signal, so choose() is called directly
        // in that case. A row outside the list yields no item and nothing happens.
        if (LstPool->currentItem() == item)
            choose(item);
        else
            LstPool->setCurrentItem(item);
    }
}

void FileChooser::choose(QListWidgetItem* item) {
    beforeChoice();
    // The name is joined straight on, so folder() must end with a separator.
    const QString path = folder() + ListedFileName(item);
    // The path is set before the read because readChosen() takes the file from chosenPath().
    chosenPath() = path;
    const ChosenFileRead read = ReadChosenFile(app_, path, sizeRule(), [this] {
        // If readChosen() throws, unwinding ends this scope and restores the pointer before
        // ReadChosenFile can handle the error.
        const ReadingPointer reading;
        readChosen();
    });
    if (read == ChosenFileRead::SetAside) {
        refreshList();
        return;
    }
    showSummary();
}

void FileChooser::Img_Click(int index) {
    // This also catches the -1 that buttonOf() returns for a command the row lacks.
    if (index < 0 || index >= buttons_.size())
        return;
    const Command command = buttons_.at(index);
    if (command == Create) {
        createFile();
        commands_->resetLook();
        return;
    }
    if (command == Help) {
        SetHourglass();
        ShowHelp(app_);
        SetDefaultPointer();
        return;
    }
    if (chosenPath().isEmpty()) {
        ShowMessage(app_, noChoiceMessage(), {.buttons = MsgBox::IconInformation});
        return;
    }
    switch (command) {
    case Delete: removeFile(); break;
    case Print: printChosen(); break;
    case Rename: renameFile(); break;
    case Load:
        // Set before handBack(), so a chooser that calls forgetChoice() there still closes the
        // window but gives back a cancelled choice.
        choice_.DialogCancelled = false;
        handBack();
        accept();
        break;
    default: break;
    }
    commands_->resetLook();
}

void FileChooser::removeFile() {
    // If the file was not recycled, the list, the pane and the choice stay as they were.
    if (RecycleFile(app_, chosenPath()))
        refreshList();
}

// Asks in a loop: a name that is refused or taken leads to the question again, with the old name
// offered each time. A blank answer or another file error ends it with the line unchanged.
void FileChooser::renameFile() {
    QListWidgetItem* item = LstPool->currentItem();
    if (!item)
        return;
    const QString ending = extension();
    const QString oldName = ListedFileName(item);
    const QString oldBase = oldName.left(oldName.size() - ending.size());
    FileSystem& files = *app_.services.fileSystem;
    for (;;) {
        const QString answer = AskText(app_, 10071, {.inBar = oldBase, .answer = oldBase});
        if (answer.trimmed().isEmpty())
            return;
        // The whole name, pasted text included: nothing that reaches another folder or hides.
        if (!IsAcceptablePoolName(answer)) {
            ShowMessage(app_, 10059);
            continue;
        }
        const QString newName = CapitalizeFirst(answer.trimmed()) + ending;
        // Changing "pool.bpl" to "Pool.bpl" must not count as a clash, since the namesake found
        // could be the file itself.
        const bool sameButCase = newName.compare(oldName, Qt::CaseInsensitive) == 0;
        if (!sameButCase && !ExistingNamesake(folder(), newName).isEmpty()) {
            ShowMessage(app_, 10061);
            continue;
        }
        if (newName != oldName) {
            const int error = files.renameNew(folder() + oldName, folder() + newName);
            // The name can be taken between the test above and the rename, so this result is
            // treated like a clash and the question is asked again.
            if (error == EEXIST) {
                ShowMessage(app_, 10061);
                continue;
            }
            if (error != 0) {
                ShowErrorMessage(app_, 10025, FileErrorOfErrno(error, folder() + newName));
                return;
            }
        }
        filling_ = true;
        item->setText(CapitalizeFirst(newName).left(newName.size() - ending.size()));
        item->setData(kFileRole, newName);
        filling_ = false;
        // Choosing the line again moves chosenPath() to the new name; otherwise the commands would
        // go on using the old path.
        choose(item);
        return;
    }
}

void FileChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetDefaultPointer();  // the command showed the hourglass while the window was made
}

void FileChooser::mouseMoveEvent(QMouseEvent* event) {
    commands_->resetLook();
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(LoadText(app_, title_));
    QDialog::mouseMoveEvent(event);
}

bool FileChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LstPool && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (LstPool->currentItem())
                Img_Click(buttonOf(Load));
            // The key is consumed even when no line is current, so it does not travel on to the
            // dialog and press a default button.
            return true;
        }
    }
    if (watched == LstPool->viewport() && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) &&
        app_.services.statusBar) {
        commands_->resetLook();
        app_.services.statusBar->setTips(LoadText(app_, listHint()));
    }
    return QDialog::eventFilter(watched, event);
}
