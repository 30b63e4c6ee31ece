/*
 * Turns the pools held in one old pool file into separate bet pool files. Opening a folder looks
 * for the old file, makes a work copy and lists its pools; the chosen pool is read from that copy
 * to fill the players and the summary. Converting reads the pool once more, builds the new bytes,
 * asks for a name, creates the file and takes the pool off the list. The events_ switch keeps the
 * list handlers quiet while code fills the lists, and ResetConverter brings the window back to its
 * empty state after errors.
 */
#include "pools/ui/FrmBPConvert.h"

#include "core/file_services.h"
#include "core/safe_save.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/info_pane.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_entry.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>

namespace {

// Each entry of CboPool carries its section under this role; that number, not the row, tells
// ReadOldPool what to read, so rows can be removed freely.
constexpr int kSectionRole = Qt::UserRole;
constexpr int kNumberRole = Qt::UserRole + 1;

// Gives folders one form, so that Dir1_Change can compare them as text: "/data/pools/" becomes
// "/data/pools", while the root "/" keeps its slash. An empty path comes back empty.
QString withoutTrailingSlash(const QString& folder) {
    const QString clean = QDir::cleanPath(folder);
    return clean.isEmpty() ? folder : clean;
}

}  // namespace

FrmBPConvert::FrmBPConvert(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmBPConvert"), 7800, 4980),
      app_(app) {
    setWindowTitle(LoadText(app_, 1851));
    setMouseTracking(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    PlaceTwips(Image1, 240, 120, 480, 480);
    Image1->setPixmap(LoadPicture(QStringLiteral(":/pictures/toolbar_pool.svg"), Image1->size()));
    Label3 = TwipsLabel(this, "Label3", 840, 120, 6000, 480, LookColor::DarkBlue);
    Label3->setWordWrap(true);
    Label3->setText(LoadText(app_, 1856));
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    PlaceTwips(Image2, 7080, 120, 480, 480);
    Image2->setPixmap(LoadPicture(QStringLiteral(":/pictures/product_pool.svg"), Image2->size()));

    // One folder picker stands for the old drive and folder lists.
    Label2 = TwipsLabel(this, "Label2", 240, 780, 3600, 240);
    Label2->setText(LoadText(app_, 1855));
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::Drives);
    // Keeps the tree a mere picker: folders cannot be renamed or moved through it.
    folders_->setReadOnly(true);
    folders_->setRootPath(QDir::rootPath());
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    PlaceTwips(Dir1, 240, 1050, 3600, 3600);
    Dir1->setModel(folders_);
    for (int column = 1; column < folders_->columnCount(); ++column)
        Dir1->hideColumn(column);
    Dir1->header()->hide();
    // Deep folders scroll sideways instead of being cut.
    Dir1->header()->setStretchLastSection(false);
    Dir1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Dir1->setAccessibleName(Label2->text());
    Dir1->setAccessibleDescription(LoadText(app_, 21851));
    Label2->setBuddy(Dir1);
    // Two filters are needed, because a tree view gets mouse events on its viewport and key events
    // on itself.
    Dir1->viewport()->installEventFilter(this);
    Dir1->installEventFilter(this);
    connect(Dir1, &QTreeView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Dir1_Change(folders_->filePath(index));
    });

    Label4 = TwipsLabel(this, "Label4", 4080, 780, 3480, 240);
    Label4->setText(LoadText(app_, 1857));
    CboPool = new QComboBox(this);
    CboPool->setObjectName(QStringLiteral("CboPool"));
    PlaceTwips(CboPool, 4080, 1050, 3480, 315);
    CboPool->setAccessibleName(Label4->text());
    Label4->setBuddy(CboPool);
    // Qt sends activated only for a choice by the user, also when the same entry is picked again,
    // and not for setCurrentIndex in the code.
    connect(CboPool, &QComboBox::activated, this, [this] {
        if (events_.armed())
            CboPool_Click();
    });
    Label5 = TwipsLabel(this, "Label5", 4080, 1500, 3480, 240);
    Label5->setText(LoadText(app_, 1858));
    CboPlayers = new QComboBox(this);
    CboPlayers->setObjectName(QStringLiteral("CboPlayers"));
    PlaceTwips(CboPlayers, 4080, 1770, 3480, 315);
    CboPlayers->setAccessibleName(Label5->text());
    Label5->setBuddy(CboPlayers);
    connect(CboPlayers, &QComboBox::activated, this, [this] {
        if (events_.armed())
            CboPlayers_Click();
    });
    for (QComboBox* box : {CboPool, CboPlayers}) {
        box->setMaxVisibleItems(20);
        box->setCursor(Qt::PointingHandCursor);
    }

    Backgrnd = new InfoPaneView(this);
    Backgrnd->setObjectName(QStringLiteral("Backgrnd"));
    PlaceTwips(Backgrnd, 4080, 2280, 3480, 1300);
    Backgrnd->setColumns(80, 2000, 100, 210);
    Backgrnd->setAccessibleName(LoadText(app_, 1851));

    CmdOK = new QPushButton(LoadText(app_, 1853), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    PlaceTwips(CmdOK, 4080, 3840, 3480, 480);
    // Not the dialog's default button: Enter that opens a folder or closes a list never converts.
    CmdOK->setAutoDefault(false);
    CmdOK->installEventFilter(this);
    connect(CmdOK, &QPushButton::clicked, this, &FrmBPConvert::CmdOK_Click);

    ResetConverter();
    // This only marks the starting folder; the search for an old file waits until the user opens a
    // folder.
    pointPickerAt(app_.folders.ProgramFolder);
    CentreForm(this);
    Dir1->setFocus();
}

void FrmBPConvert::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetDefaultPointer();
}

// Closing, accepting and rejecting a QDialog all end here, so the work copy is removed whichever
// way the window is left.
void FrmBPConvert::done(int result) {
    RemoveOldPoolWorkCopy(app_);
    QDialog::done(result);
}

void FrmBPConvert::writeHint(int textNumber) {
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(LoadText(app_, textNumber));
}

void FrmBPConvert::mouseMoveEvent(QMouseEvent* event) {
    writeHint(1851);
    QDialog::mouseMoveEvent(event);
}

// Handles Enter for the tree and the button itself and returns true, so the key goes no further:
// the tree does not open the folder a second time through activated. On the button Enter acts as a
// click, which autoDefault being off would not give.
bool FrmBPConvert::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Dir1) {
                if (Dir1->currentIndex().isValid())
                    Dir1_Change(folders_->filePath(Dir1->currentIndex()));
                return true;
            }
            if (watched == CmdOK) {
                if (CmdOK->isEnabled())
                    CmdOK->click();
                return true;
            }
        }
    }
    if (watched == Dir1->viewport() && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
        writeHint(21851);
    return QDialog::eventFilter(watched, event);
}

// Remembers the folder even if the model has no entry for it; in that case the tree keeps its
// present selection.
void FrmBPConvert::pointPickerAt(const QString& folder) {
    folder_ = withoutTrailingSlash(folder);
    const QModelIndex index = folders_->index(folder_);
    if (!index.isValid())
        return;
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index);
}

// An unreadable folder leads back to the program folder, once. The call to itself is made only
// when the folder differs from home and home can be read; if home fails on the second pass, the
// two are equal and the converter is reset instead of looping.
void FrmBPConvert::Dir1_Change(const QString& folder) {
    const QString chosen = withoutTrailingSlash(folder);
    if (!IsReadableFolder(chosen)) {
        ShowMessage(app_, 10075);
        const QString home = withoutTrailingSlash(app_.folders.ProgramFolder);
        if (chosen != home && IsReadableFolder(home)) {
            pointPickerAt(home);
            Dir1_Change(home);
        } else {
            ResetConverter();
        }
        return;
    }
    pointPickerAt(chosen);
    SetHourglass();
    try {
        const QString name = FindOldPoolFile(chosen);
        if (name.isEmpty())
            ResetConverter();
        else
            ListOldPools(QDir(chosen).filePath(name));
    } catch (const RuntimeError& error) {
        // The normal pointer returns before the message opens, so that the box is not shown under
        // an hourglass.
        SetDefaultPointer();
        ShowErrorMessage(app_, 10025, error);
        ResetConverter();
    }
    SetDefaultPointer();
}

void FrmBPConvert::setListsLook(bool armed) {
    for (QLabel* label : {Label4, Label5})
        SetLabelColour(label, armed ? LookColor::DarkRed : LookColor::DarkGrey);
    CboPool->setEnabled(armed);
    CboPlayers->setEnabled(armed);
    CmdOK->setEnabled(armed);
}

// Leaves events_ disarmed on purpose: with both lists empty there is nothing to choose until
// ListOldPools has filled them again.
void FrmBPConvert::ResetConverter() {
    events_.disarm();
    CboPool->clear();
    CboPlayers->clear();
    shownPool_.reset();
    setListsLook(false);
    ClearOldPoolSummary();
}

void FrmBPConvert::ListOldPools(const QString& oldPath) {
    if (!MakeOldPoolWorkCopy(app_, oldPath))
        return;
    events_.disarm();
    CboPool->clear();
    CboPlayers->clear();
    // The :: is needed here, as the method of the same name hides the free function that parses
    // the bytes.
    const QList<OldPoolEntry> pools = ::ListOldPools(ReadWholeFile(*app_.services.fileSystem, OldPoolWorkPath(app_)));
    if (pools.isEmpty()) {
        // A file without a pool leaves nothing to convert.
        ResetConverter();
        return;
    }
    for (const OldPoolEntry& pool : pools) {
        CboPool->addItem(pool.name);
        CboPool->setItemData(CboPool->count() - 1, pool.section, kSectionRole);
        CboPool->setItemData(CboPool->count() - 1, pool.number, kNumberRole);
    }
    CboPool->setCurrentIndex(0);
    // If this throws, the lines after it are skipped and Dir1_Change catches the error and resets,
    // so the lists are not enabled around a half-read pool.
    ReadOldPool();
    events_.arm();
    setListsLook(true);
}

// Reads the section of the current entry afresh from the work copy. shownPool_ is emptied first,
// so a failed read leaves no earlier pool behind. On an exception events_ stays disarmed, and the
// callers answer with ResetConverter.
void FrmBPConvert::ReadOldPool() {
    events_.disarm();
    shownPool_.reset();
    CboPlayers->clear();
    const int section = CboPool->currentData(kSectionRole).toInt();
    const OldPool pool = ::ReadOldPool(ReadWholeFile(*app_.services.fileSystem, OldPoolWorkPath(app_)), section);
    for (const OldPoolMember& member : pool.members)
        CboPlayers->addItem(member.name);
    if (CboPlayers->count() > 0)
        CboPlayers->setCurrentIndex(0);
    shownPool_ = pool;
    // Comes after the player box is filled and shownPool_ is set, because the summary takes the
    // number of players from the box and the rest from shownPool_.
    ShowOldPoolSummary();
    events_.arm();
}

void FrmBPConvert::ShowOldPoolSummary() {
    if (!shownPool_) {
        ClearOldPoolSummary();
        return;
    }
    const OldPool& pool = *shownPool_;
    const QString unknown = QStringLiteral("?");
    // The lines have the same order as in ClearOldPoolSummary, so values and question marks fall
    // in the same rows. A pool without lottery data still shows its name, players and date, with
    // "?" for the two number rows.
    Backgrnd->setLines({
        {LoadText(app_, 1852), pool.lotteryName},
        {LoadText(app_, 1753), QString::number(CboPlayers->count())},
        {LoadText(app_, 1559), OldPoolDateText(pool, app_.settings.DatePattern)},
        {LoadText(app_, 1553), pool.lottery ? QString::number(pool.lottery->numbersPerSet) : unknown},
        {LoadText(app_, 1554), pool.lottery ? QString::number(pool.lottery->highestNumber) : unknown},
    });
}

void FrmBPConvert::ClearOldPoolSummary() {
    const QString unknown = QStringLiteral("?");
    Backgrnd->setLines({
        {LoadText(app_, 1852), unknown},
        {LoadText(app_, 1753), unknown},
        {LoadText(app_, 1559), unknown},
        {LoadText(app_, 1553), unknown},
        {LoadText(app_, 1554), unknown},
    });
}

// Has its own catch because it is called from a signal and from the end of CmdOK_Click, outside
// any other try block.
void FrmBPConvert::CboPool_Click() {
    try {
        ReadOldPool();
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app_, 10025, error);
        ResetConverter();
    }
}

void FrmBPConvert::CboPlayers_Click() { CmdOK->setFocus(); }

// Everything that can refuse or fail comes before the file is created, so giving up at any of
// those steps leaves the pool folder as it was and the pool still in the list.
void FrmBPConvert::CmdOK_Click() {
    const int chosen = CboPool->currentIndex();
    QString fileName;
    try {
        // With no entry selected the method takes the same error path as a failed read: message,
        // reset, return.
        if (chosen < 0)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        // The pool as the work copy holds it now, built whole before anything is written.
        const OldPool pool = ::ReadOldPool(ReadWholeFile(*app_.services.fileSystem, OldPoolWorkPath(app_)),
                                           CboPool->itemData(chosen, kSectionRole).toInt());
        const OldPoolRefusal refusal = CheckOldPool(pool);
        if (refusal.message != 0) {
            ShowMessage(app_, refusal.message, {.inBar = refusal.argument});
            return;
        }
        // Built before the name is asked for, so a pool that cannot be converted is reported
        // without troubling the user with that question.
        const QByteArray bytes = ConvertedPoolBytes(app_, pool);
        const std::optional<QString> name = ChooseConvertedPoolName(app_, CboPool->itemText(chosen));
        // No name means the user withdrew; the lists stay as they are and he can try again.
        if (!name)
            return;
        fileName = *name + QStringLiteral(".bpl");
        // Never over a file: one that appeared since the question is an error, not a loss.
        CreateBetPoolFile(app_, app_.folders.PoolFolder + fileName, bytes);
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app_, 10025, error);
        ResetConverter();
        return;
    }
    ShowMessage(app_, 10078, {.before = CapitalizeFirst(fileName), .buttons = MsgBox::IconInformation, .beep = false});

    // Disarmed while the entry goes, since removing the current item changes the selection;
    // ReadOldPool arms the events again at the end of CboPool_Click.
    events_.disarm();
    // Only the list entry goes. The remaining entries keep their own section numbers, so after row
    // 0 of three is removed, the new row 0 still reads its own pool.
    CboPool->removeItem(chosen);
    if (CboPool->count() == 0) {
        ResetConverter();
        return;
    }
    CboPool->setCurrentIndex(0);
    CboPlayers->clear();
    // Shows the first remaining pool, so several pools can be converted one after the other
    // without opening the folder again.
    CboPool_Click();
}
