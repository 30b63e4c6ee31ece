/*
 * Runs the window in which a pool file is picked and then deleted, printed, renamed or loaded.
 * start resets the window and fills the list; a choice there goes to choose, which checks the
 * file's length, has it read and shows its summary. The commands then work on chosenPath, which a
 * refresh of the list empties. A pool that fails its check or its reading goes through setAside,
 * so it does not remain chosen. The row's buttons, a double click and Enter in the list meet in
 * Img_Click.
 */
#include "pools/ui/pool_chooser.h"

#include "core/file_moves.h"
#include "core/file_services.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_entry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <cerrno>

namespace {

// Each list line shows its pool without the extension and keeps the whole file name under this
// role, for building the path and for renaming.
constexpr int kFileRole = Qt::UserRole;

struct CommandLook {
    int caption;
    const char* picture;
};
// By command (PoolChooser::Command).
constexpr CommandLook kCommands[] = {
    {Txt(771), ":/pictures/command_delete.svg"},
    {Txt(772), ":/pictures/command_print.svg"},
    {Txt(1563), ":/pictures/status_edit.svg"},
    {Txt(773), ":/pictures/status_load.svg"},
    {Txt(769), ":/pictures/command_add.svg"},
};

}  // namespace

PoolChooser::PoolChooser(AppState& app, const QString& name, QWidget* parent, bool withCreate)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      app_(app) {
    setObjectName(name);
    SetFixedTwipsSize(this, 7260, 4560);
    SetWindowColours(this);
    setMouseTracking(true);
    setWindowTitle(LoadText(app_, 1551));

    Label3 = new QLabel(LoadText(app_, 2006), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->move(TwipsToPixels(180), TwipsToPixels(120));
    LstPool = new QListWidget(this);
    LstPool->setObjectName(QStringLiteral("LstPool"));
    PlaceTwips(LstPool, 180, 360, 2520, 3000);
    LstPool->setCursor(Qt::PointingHandCursor);
    LstPool->setAccessibleName(Label3->text());
    LstPool->setMouseTracking(true);
    LstPool->installEventFilter(this);
    LstPool->viewport()->installEventFilter(this);
    Label3->setBuddy(LstPool);
    // Clearing or refilling the list can also change its current line, at times to none; filling_
    // and the null test keep that from reading a pool.
    connect(LstPool, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        if (filling_ || !current)
            return;
        // A press that changed the line has chosen it already; one on the line chosen reads it again.
        lineChanged_ = true;
        QTimer::singleShot(0, this, [this] { lineChanged_ = false; });
        choose(current);
    });
    connect(LstPool, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        if (!lineChanged_ && !filling_ && item)
            choose(item);
    });
    connect(LstPool, &QListWidget::itemDoubleClicked, this, [this] { Img_Click(buttonOf(Load)); });

    Label1 = new QLabel(LoadText(app_, 1108), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(TwipsToPixels(2880), TwipsToPixels(120));
    Backgrnd = new InfoPaneView(this);
    Backgrnd->setObjectName(QStringLiteral("Backgrnd"));
    Backgrnd->setColumns(80, 2050, 50, 210);
    Backgrnd->setAccessibleName(Label1->text());
    PlaceTwips(Backgrnd, 2880, 360, 4200, 2700);

    if (withCreate)
        buttons_ << Create;
    // A button's index in commands_ equals its index in buttons_, and Img_Click relies on that.
    // With Create in front, Load moves from index 3 to 4, so ask buttonOf rather than write a
    // number.
    buttons_ << Delete << Print << Rename << Load;
    ButtonRowLayout row;
    row.left = withCreate ? 2940 : 3300;  // five buttons 900 twips apart, or four 980 apart
    row.top = 3240;
    row.pitch = withCreate ? 900 : 980;
    row.captionWidth = 900;
    // Comes to -210: a caption 900 wide, centred on a width of 480, stands out by 210 on each
    // side.
    row.captionLeft = (480 - 900) / 2;
    commands_ = new PictureButtonRow(app_, this, row);
    for (const Command command : std::as_const(buttons_))
        commands_->addButton(QLatin1String(kCommands[command].picture), LoadText(app_, kCommands[command].caption),
                             QString());
    commands_->setDefaultHint(LoadText(app_, 1551));
    connect(commands_, &PictureButtonRow::clicked, this, &PoolChooser::Img_Click);

    setTabOrder(LstPool, commands_->button(0));
    for (int i = 1; i < commands_->count(); ++i)
        setTabOrder(commands_->button(i - 1), commands_->button(i));
    CentreForm(this);
}

// File names are appended to this with nothing between, so the setting must end in a separator.
QString PoolChooser::folder() const { return app_.folders.PoolFolder; }

void PoolChooser::start() {
    for (int i = 0; i < commands_->count(); ++i)
        commands_->setHint(i, LoadText(app_, hintOf(i)));
    LstPool->setAccessibleDescription(LoadText(app_, listHint()));
    clearSummary();
    // Img_Click clears this for Load, so a window closed by its title bar still counts as
    // cancelled.
    app_.chain.DialogCancelled = true;
    chosenPath().clear();
    fillList();
    LstPool->setFocus();
}

// Lists the files that end in extension() and leaves no line chosen. With an extension of 4
// characters, a file name of 10 shows its first 6.
void PoolChooser::fillList() {
    filling_ = true;
    LstPool->clear();
    const QStringList names = PoolFileNames(folder(), QLatin1Char('*') + extension());
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name.left(name.size() - extension().size()), LstPool);
        item->setData(kFileRole, name);
    }
    LstPool->setCurrentItem(nullptr);
    filling_ = false;
}

// Clearing deletes the items, so a caller must not touch an item pointer afterwards; choose can
// get here through setAside.
void PoolChooser::refreshList() {
    filling_ = true;
    LstPool->clear();
    filling_ = false;
    clearSummary();
    fillList();
    chosenPath().clear();
}

// Setting another current line raises currentItemChanged, which calls choose; the line already
// current raises nothing, so it is chosen directly. A row outside the list has no item and is
// ignored.
void PoolChooser::chooseRow(int row) {
    if (QListWidgetItem* item = LstPool->item(row)) {
        if (LstPool->currentItem() == item)
            choose(item);
        else
            LstPool->setCurrentItem(item);
    }
}

// chosenPath is set before the checks, and the reading gets no path as an argument. A failure ends
// in setAside, whose refresh empties chosenPath again, so no command works on the bad pool.
void PoolChooser::choose(QListWidgetItem* item) {
    beforeChoice();
    const QString fileName = item->data(kFileRole).toString();
    const QString path = folder() + fileName;
    chosenPath() = path;
    try {
        const QFileInfo info(path);
        if (!info.exists())
            throw RuntimeError(RuntimeError::FileNotFound);
        // With records of 40 bytes a file of 120 passes, while one of 130 leaves 10 over and is
        // set aside. An empty file passes here; recordLength must not be 0.
        if (info.size() % recordLength() != 0) {
            ShowMessage(app_, 10008, {.inBar = CapitalizeFirst(fileName)});
            setAside(path);
            return;
        }
        SetHourglass();
        QCoreApplication::processEvents();
        readChosenPool();
        showSummary();
        SetDefaultPointer();
    } catch (const RuntimeError& error) {
        SetDefaultPointer();
        ShowErrorMessage(app_, 10173, error);
        setAside(path);
    }
}

// A damaged pool leaves the Pool folder for the Temp folder, under a free name there; when it
// cannot be copied it stays where it is.
void PoolChooser::setAside(const QString& path) {
    const QFileInfo file(path);
    if (IsPlainFile(file))
        SetAsideInTemp(app_, file, file.fileName(), CapitalizeFirst(file.fileName()));
    // Runs also when the file was not moved; its line then comes back unchosen.
    refreshList();
}

void PoolChooser::Img_Click(int index) {
    if (index < 0 || index >= buttons_.size())
        return;
    const Command command = buttons_.at(index);
    // Create needs no chosen pool, so it comes before the test of chosenPath.
    if (command == Create) {
        createPool();
        commands_->resetLook();
        return;
    }
    if (chosenPath().isEmpty()) {
        ShowMessage(app_, noChoiceMessage(), {.buttons = MsgBox::IconInformation});
        return;
    }
    switch (command) {
    case Delete: removePool(); break;
    case Print: printPool(); break;
    case Rename: renamePool(); break;
    case Load:
        app_.chain.DialogCancelled = false;
        handBack();
        accept();
        break;
    default: break;
    }
    commands_->resetLook();
}

void PoolChooser::removePool() {
    if (RecycleFile(app_, chosenPath()))
        refreshList();
}

void PoolChooser::renamePool() {
    QListWidgetItem* item = LstPool->currentItem();
    if (!item)
        return;
    const QString oldName = item->data(kFileRole).toString();
    const QString oldBase = oldName.left(oldName.size() - extension().size());
    FileSystem& files = *app_.services.fileSystem;
    // Asks again after a refused or taken name. A blank answer changes nothing, and any other
    // error of the renaming ends the command.
    for (;;) {
        const QString answer = AskText(app_, 10071, {.inBar = oldBase, .answer = oldBase});
        if (answer.trimmed().isEmpty())
            return;
        // The whole name, pasted text included: nothing that reaches another folder or hides.
        if (!IsAcceptablePoolName(answer)) {
            ShowMessage(app_, 10059);
            continue;
        }
        const QString newName = CapitalizeFirst(answer.trimmed()) + extension();
        // A change of case alone could find the pool itself as the namesake, so it skips that
        // test. For a file office, the answer office becomes Office and the file is renamed.
        const bool sameButCase = newName.compare(oldName, Qt::CaseInsensitive) == 0;
        if (!sameButCase && !ExistingNamesake(folder(), newName).isEmpty()) {
            ShowMessage(app_, 10061);
            continue;
        }
        if (newName != oldName) {
            const int error = files.renameNew(folder() + oldName, folder() + newName);
            // A file of that name can still appear between the test above and the renaming, so the
            // question comes back here too.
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
        item->setText(CapitalizeFirst(newName).left(newName.size() - extension().size()));
        item->setData(kFileRole, newName);
        filling_ = false;
        // chosenPath holds the old name until this reads the pool again under the new one.
        choose(item);
        return;
    }
}

void PoolChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetDefaultPointer();  // the command showed the hourglass while the window was made
}

void PoolChooser::mouseMoveEvent(QMouseEvent* event) {
    commands_->resetLook();
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(LoadText(app_, 1551));
    QDialog::mouseMoveEvent(event);
}

bool PoolChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LstPool && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (LstPool->currentItem())
                Img_Click(buttonOf(Load));
            // Taken even with no line current, so Enter in the list does not go on to the dialog's
            // default button.
            return true;
        }
    }
    // Mouse events of a list arrive at its viewport and key presses at the list itself, so the
    // filter sits on both.
    if (watched == LstPool->viewport() && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) &&
        app_.services.statusBar) {
        commands_->resetLook();
        app_.services.statusBar->setTips(LoadText(app_, listHint()));
    }
    return QDialog::eventFilter(watched, event);
}
