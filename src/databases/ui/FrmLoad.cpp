/*
 * Lets the user pick a lottery database and act on it. A flag click or the opening choice fills
 * the list from the database folder, a line becoming current has its header read into preview_,
 * and the pane is then filled from that. The selected path in the application state links the
 * steps: choosing a line sets it, a new region or a removed line clears it, and delete, print,
 * edit and load refuse to run without it. filling_ is up while code alters the list, so that such
 * changes are not taken for clicks. Load and edit make the file the loaded lottery, record the
 * outcome and close the window.
 */
#include "databases/ui/FrmLoad.h"

#include "core/database_file.h"
#include "core/file_moves.h"
#include "core/file_services.h"
#include "core/formatting.h"
#include "core/loaded_lottery.h"
#include "core/number_codes.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/list_tab_stops.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "databases/database_commands.h"
#include "databases/database_windows.h"
#include "databases/lottery_style.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTreeWidget>
#include <algorithm>

namespace {

// The five regions: the first letters of their databases' names, caption and flag.
struct Region {
    // Used in two ways: joined with "*.db" it is the pattern for the list, as "Us*.db", and it is
    // compared with the first two letters of the loaded file's name, ignoring case.
    const char* prefix;
    int caption;
    const char* picture;
};
// The position in this table is the region number everywhere: the flags are added in this order
// and ImgFlag_Click uses the number it receives as an index here.
constexpr Region kRegions[] = {
    {"As", Txt(774), ":/pictures/flag_australia.svg"}, {"Cd", Txt(775), ":/pictures/flag_canada.svg"},
    {"Eu", Txt(776), ":/pictures/flag_europe.svg"},    {"Us", Txt(777), ":/pictures/flag_usa.svg"},
    {"Wd", Txt(778), ":/pictures/flag_world.svg"},
};

// The five commands: caption, hint and picture.
struct Command {
    int caption;
    int hint;
    const char* picture;
};
// The order must agree with the enum below, because the buttons are added from this table and a
// button's position is handed to Img_Click as the command.
constexpr Command kCommands[] = {
    {Txt(767), Txt(20501), ":/pictures/status_update.svg"}, {Txt(770), Txt(20759), ":/pictures/status_edit.svg"},
    {Txt(771), Txt(20756), ":/pictures/command_delete.svg"}, {Txt(772), Txt(20757), ":/pictures/command_print.svg"},
    {Txt(773), Txt(20758), ":/pictures/status_load.svg"},
};
enum { Website, Edit, Delete, Print, Load };

// The labels of the pane's nine rows.
constexpr int kRowLabels[9] = {Txt(758), Txt(759), Txt(760), Txt(761), Txt(762), Txt(763), Txt(2102), Txt(765), Txt(2809)};

// Column 0 carries the full path under this role, since the list itself shows the bare file name.
// The list click and the search for the loaded file both read it back.
constexpr int kPathRole = Qt::UserRole;

// A header text from a file as the list may show it: plain text, every control character a blank.
QString shown(const QString& text) {
    // One blank replaces one character, so the length stays the same. Format characters are
    // replaced too, since invisible marks such as those for text direction could change how the
    // line reads. No tab survives, which the sort text in listDatabaseFiles relies on.
    QString result = text;
    for (QChar& c : result)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char(' ');
    return result;
}

QString fileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

// ---- The window -------------------------------------------------------------------------------

FrmLoad::FrmLoad(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmLoad"), 6240, 5895),
      app_(app) {
    // Without tracking, mouseMoveEvent would come only while a button is held, and the hint and
    // the look of the commands would not be reset when the mouse passes over bare window.
    setMouseTracking(true);

    // Caption offsets count from the picture's own corner, hence the subtractions: 300 - 465 =
    // -165 starts the caption to the left of its picture, and 915 - 315 = 600 puts it below the
    // picture's top.
    ButtonRowLayout flagColumn;
    flagColumn.left = 465;
    flagColumn.top = 315;
    flagColumn.pitch = 1110;
    flagColumn.captionLeft = 300 - 465;
    flagColumn.captionTop = 915 - 315;
    flagColumn.captionWidth = 810;
    flagColumn.column = true;
    flagColumn.imageName = "ImgFlag";
    flagColumn.captionName = "LbFlag";
    flags_ = new PictureButtonRow(app_, this, flagColumn);
    for (const Region& region : kRegions)
        flags_->addButton(QLatin1String(region.picture), QString(), QString());
    flags_->setDefaultHint(LoadText(app_, 51));
    connect(flags_, &PictureButtonRow::clicked, this, &FrmLoad::ImgFlag_Click);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, ColorFromBgr(LookColor::DarkRed));
    Label1->setPalette(red);
    Label1->move(TwipsToPixels(1350), TwipsToPixels(135));
    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setGeometry(TwipsToPixels(1350), TwipsToPixels(360), TwipsToPixels(6030 - 1350), 1);
    // The frame has no border of its own; filling its background with the window colour of its
    // palette is what draws the one pixel rule.
    line1->setAutoFillBackground(true);
    QPalette rule = line1->palette();
    rule.setColor(QPalette::Window, ColorFromBgr(LookColor::DarkRed));
    line1->setPalette(rule);

    Backgrnd = new InfoPaneView(this);
    Backgrnd->setColumns(80, 2080);
    Backgrnd->setObjectName(QStringLiteral("Backgrnd"));
    PlaceTwips(Backgrnd, 1350, 450, 4605, 2040);
    Backgrnd->installEventFilter(this);

    LstData = new QTreeWidget(this);
    LstData->setObjectName(QStringLiteral("LstData"));
    PlaceTwips(LstData, 1350, 2655, 4695, 1410);
    LstData->setColumnCount(3);
    LstData->setHeaderHidden(true);
    LstData->setRootIsDecorated(false);
    LstData->setAllColumnsShowFocus(true);
    LstData->setUniformRowHeights(true);
    LstData->setSelectionMode(QAbstractItemView::SingleSelection);
    LstData->setCursor(Qt::PointingHandCursor);
    LstData->setMouseTracking(true);
    // Three columns, state, lottery and file, that share the list's width whatever the font.
    LstData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The first two columns take 30 and 44 percent and the last keeps the rest: of 300 pixels, 90,
    // 132 and 78. These are starting widths, as filling the list fits the columns to their texts.
    const int width = LstData->viewport()->width() > 0 ? LstData->width() - 4 : TwipsToPixels(4695);
    LstData->setColumnWidth(0, width * 30 / 100);
    LstData->setColumnWidth(1, width * 44 / 100);
    LstData->installEventFilter(this);
    // Mouse events of a tree go to its viewport and key presses to the tree itself, so the filter
    // is needed on both.
    LstData->viewport()->installEventFilter(this);
    // Follows the current line and not the mouse click, so moving with the arrow keys reads a
    // header as well. Emptying the list reports a null line, which is skipped.
    connect(LstData, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (!filling_ && current)
            listClick(current);
    });
    // The first click of the pair has already made the line current and set the selected path, so
    // the load command finds its file.
    connect(LstData, &QTreeWidget::itemDoubleClicked, this, [this] { Img_Click(Load); });

    HideLst = new QFrame(this);
    HideLst->setObjectName(QStringLiteral("HideLst"));
    // Lies exactly over the list, to cover it with the waiting text while a region is read.
    PlaceTwips(HideLst, 1350, 2655, 4695, 1410);
    HideLst->setFrameShape(QFrame::Box);
    HideLst->setAutoFillBackground(true);
    LbStby = new QLabel(HideLst);
    LbStby->setObjectName(QStringLiteral("LbStby"));
    LbStby->setAlignment(Qt::AlignCenter);
    LbStby->setGeometry(HideLst->rect());
    HideLst->hide();

    ChkLoad = new QCheckBox(this);
    ChkLoad->setObjectName(QStringLiteral("ChkLoad"));
    ChkLoad->move(TwipsToPixels(1350), TwipsToPixels(4140));
    ChkLoad->setCursor(Qt::PointingHandCursor);
    // Stays disabled until a header has been read, because ticking it has a meaning only for a
    // chosen file.
    ChkLoad->setEnabled(false);
    ChkLoad->installEventFilter(this);

    ButtonRowLayout commandRow;
    commandRow.left = 1590;
    commandRow.top = 4770;
    commandRow.pitch = 920;
    // Captions as wide as the pitch allows, centred under their pictures, so longer words fit.
    commandRow.captionWidth = 900;
    // Works out as -210: a caption 900 wide then has its middle at -210 + 450 = 240, which is the
    // middle of a picture 480 wide.
    commandRow.captionLeft = (480 - 900) / 2;
    commandRow.captionTop = 5370 - 4770;
    commands_ = new PictureButtonRow(app_, this, commandRow);
    for (const Command& command : kCommands)
        commands_->addButton(QLatin1String(command.picture), QString(), QString());
    commands_->setDefaultHint(LoadText(app_, 51));
    connect(commands_, &PictureButtonRow::clicked, this, &FrmLoad::Img_Click);

    // The keyboard's order: the flags, the list, the check box, the commands.
    QWidget* previous = nullptr;
    // Qt sets the tab order in pairs, so each call links the widget to the one before it; the
    // first call has nothing to link and just remembers its widget.
    const auto chain = [&previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (int i = 0; i < flags_->count(); ++i)
        chain(flags_->button(i));
    chain(LstData);
    chain(ChkLoad);
    for (int i = 0; i < commands_->count(); ++i)
        chain(commands_->button(i));

    // Comes after both button rows exist, since it writes their captions, and before the opening
    // choice, which can already show messages and fill the list.
    captionWindow();
    CentreForm(this);
    LstData->setFocus();
    try {
        openingChoice();
    } catch (const RuntimeError& error) {
        // The window cannot be used: no database stays loaded or set to load at start.
        ShowErrorMessage(app_, 10025, error);
        ForgetLottery(app_);
        // Queued because the dialog is still being constructed: a direct reject would be over
        // before its event loop starts, whereas the queued one is handled once the loop runs.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

// The one loop serves flags and commands together, which holds as long as both tables have five
// entries.
void FrmLoad::captionWindow() {
    setWindowTitle(LoadText(app_, 781));
    for (int i = 0; i < 5; ++i) {
        const QString region = LoadText(app_, kRegions[i].caption);
        flags_->setCaption(i, region);
        flags_->setHint(i, LoadText(app_, 20751) + region);
        commands_->setCaption(i, LoadText(app_, kCommands[i].caption));
        commands_->setHint(i, LoadText(app_, kCommands[i].hint));
    }
    Label1->setText(LoadText(app_, 1108));
    // The label was only moved into place, never given a size, so it has to be fitted after its
    // text is set. The check box below is handled the same way.
    Label1->adjustSize();
    Backgrnd->setAccessibleName(Label1->text());
    LbStby->setText(LoadText(app_, 1452));
    ChkLoad->setText(LoadText(app_, 779));
    ChkLoad->adjustSize();
    LstData->setAccessibleName(LoadText(app_, 781));
    LstData->setAccessibleDescription(LoadText(app_, 20752));
}

// Settles OpenedWithDatabase, which changeEvent consults later before it marks the loaded region.
// A path of five characters or fewer counts as no database.
void FrmLoad::openingChoice() {
    // "x.db" at the least: a shorter path names no database.
    OpenedWithDatabase = app_.lottery.DatabasePath.size() > 5;
    if (!OpenedWithDatabase) {
        showNoDatabaseInformation();
        return;
    }
    selectLoadedDatabase();
    ChkLoad->setChecked(!app_.settings.AutoloadPath.isEmpty());
}

void FrmLoad::selectLoadedDatabase() {
    // The region of the loaded file as it stands on disk; every database when it is gone.
    const QFileInfo loaded(app_.lottery.DatabasePath);
    // The first two letters of the file name stand for the region: a loaded "UsLotto.db" gives the
    // pattern "Us*.db", so the list opens on the databases of the same region.
    const QString pattern = loaded.isFile() ? loaded.fileName().left(2) + QStringLiteral("*.db") : QStringLiteral("*.db");
    // Blanks the pane first. If the loaded file is found, its information replaces this; if not,
    // the empty pane is what remains.
    showNoDatabaseInformation();
    listDatabaseFiles(pattern);
    for (int i = 0; i < LstData->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = LstData->topLevelItem(i);
        if (item->data(0, kPathRole).toString().compare(app_.lottery.DatabasePath, Qt::CaseInsensitive) == 0) {
            LstData->setCurrentItem(item);  // which runs the list click
            return;
        }
    }
    // Reached when the loaded file is not among the lines, because it is gone or because its first
    // records could not be read. The lottery is then unloaded, so that the window does not go on
    // as if it had one.
    ShowMessage(app_, 10020);
    ChkLoad->setChecked(false);
    app_.lottery.SelectedDatabasePath.clear();
    UnloadLottery(app_);
    OpenedWithDatabase = false;
}

// Works in three passes: read the names from the matching files, sort them, then create the lines.
// Nothing is chosen afterwards, so a caller that wants a current line must set it.
void FrmLoad::listDatabaseFiles(const QString& pattern) {
    // Must stay up until the last change to the list, since clearing it and resetting the current
    // line would otherwise count as clicks.
    filling_ = true;
    LstData->clear();
    struct Line {
        QString sortText;
        QStringList columns;
        QString path;
    };
    QList<Line> lines;
    // The converted wildcard covers the whole name, so "Us*.db" accepts "usLotto.DB" but not
    // "UsLotto.db.bak".
    const QRegularExpression matches(QRegularExpression::wildcardToRegularExpression(pattern),
                                     QRegularExpression::CaseInsensitiveOption);
    const QDir folder(app_.folders.DatabaseFolder);
    // A folder that does not exist gives no entries, and the list simply stays empty.
    const QFileInfoList entries =
        folder.exists() ? folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::Name | QDir::IgnoreCase)
                        : QFileInfoList();
    for (const QFileInfo& entry : entries) {
        if (!IsPlainFile(entry) || !matches.match(entry.fileName()).hasMatch())
            continue;
        try {
            DatabaseFile file(*app_.services.fileSystem, entry.filePath());
            file.openRead();
            // Just the country, state and lottery name are read here, from records 1 to 3. The
            // full header waits until the line is chosen, which keeps filling the list light.
            const QString country = shown(file.readRecord(1).text());
            const QString state = shown(file.readRecord(2).text());
            const QString name = shown(file.readRecord(3).text());
            file.close();
            // A lottery without a state is listed by its country.
            const QString braced = QLatin1Char('{') + state + QLatin1Char('}');
            // A state stored as "n/a" gives way to the country in braces. The comparison is exact,
            // so "N/A" would be shown as it stands.
            const QString first = braced == QLatin1String("{n/a}") ? QLatin1Char('{') + country + QLatin1Char('}') : braced;
            const QStringList columns = {first, name, entry.fileName()};
            // The tab between the columns sorts before a blank or a letter, so with the same state
            // "Lotto" comes ahead of "Lotto 6" whatever the file names are.
            lines << Line{columns.join(QLatin1Char('\t')), columns, entry.filePath()};
        } catch (const RuntimeError&) {
            // A file that cannot be read is left out of the list; a click never reaches it.
        }
    }
    // Lines that are equal but for case keep the folder's name order.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return a.sortText.compare(b.sortText, Qt::CaseInsensitive) < 0;
    });
    for (const Line& line : std::as_const(lines)) {
        auto* item = new QTreeWidgetItem(LstData, line.columns);
        item->setData(0, kPathRole, line.path);
        item->setToolTip(1, line.columns.at(1));
    }
    // Every column whole, the list as wide as they need: it never scrolls sideways.
    FitColumnsToTexts(LstData);
    // With no current line, choosing any line afterwards is a change, even the first one, and so
    // runs the list click.
    LstData->setCurrentItem(nullptr);
    filling_ = false;
}

// The path is stored before the header is read, because the pane takes the file name from there.
// If reading fails, preview_ keeps the header it had, and setAsideDamaged clears the path again.
void FrmLoad::listClick(QTreeWidgetItem* item) {
    const QString path = item->data(0, kPathRole).toString();
    app_.lottery.SelectedDatabasePath = path;
    try {
        preview_ = ReadDatabaseHeader(*app_.services.fileSystem, path, app_.services.clock->today());
    } catch (const RuntimeError&) {
        setAsideDamaged(path);
        return;
    }
    ChkLoad->setEnabled(true);
    showDatabaseInformation();
}

// A database whose header cannot be read goes to the Temp folder; the message names it and the
// place it takes there. The loaded lottery stays as it was, unless it is the very file set aside.
void FrmLoad::setAsideDamaged(const QString& path) {
    const QFileInfo file(path);
    // Has to be found out before the move: afterwards the file is no longer at this path and the
    // two could not be compared. Both are compared as files, not as text.
    const bool loaded = !app_.lottery.DatabasePath.isEmpty() && file == QFileInfo(app_.lottery.DatabasePath);
    bool moved = false;
    if (IsPlainFile(file)) {
        // The free name is worked out before the message, so that the message can tell the place
        // and the move then uses the same one.
        const QString target = TempNameFor(app_, file.fileName());
        const std::optional<QString> where = ComposeMessage(LoadText(app_, 30690), 3, file.fileName(), 2,
                                                            app_.folders.TempFolder + target);
        ShowMessage(app_, 10026, {.after = where.value_or(QString()), .buttons = MsgBox::IconStop});
        moved = MoveOrReport(app_, file, app_.folders.TempFolder, target, false);
    } else {
        ShowMessage(app_, 10026, {.buttons = MsgBox::IconStop});
    }
    app_.lottery.SelectedDatabasePath.clear();
    // If the move failed, the file is still where it was and the loaded lottery is kept.
    if (loaded && moved)
        UnloadLottery(app_);
    removeChosenLine();
    showNoDatabaseInformation();
}

void FrmLoad::removeChosenLine() {
    // Deleting the current line makes Qt pick a neighbour as the current one. With filling_ up
    // that does not open the neighbour's file, and the choice is then taken away. With no current
    // line the delete does nothing.
    filling_ = true;
    delete LstData->currentItem();
    LstData->setCurrentItem(nullptr);
    LstData->clearSelection();
    filling_ = false;
}

// Builds the pane from preview_ alone, apart from the file name, which comes from the selected
// path. Both must therefore belong to the same line, as listClick sees to.
void FrmLoad::showDatabaseInformation() {
    const LotteryHeader& h = preview_;
    // Without draws the count is a plain 0 and the first and last dates give way to a fixed text.
    // With draws the count is the last record's number less 9, so a last record of 109 means 100
    // draws.
    const bool draws = h.LastRecord >= FirstDrawRecord;
    const QString none = LoadText(app_, 751);
    const auto date = [this](const PackedText& code) { return LongDrawDate(app_, code); };
    const quint32 blue = LookColor::DarkBlue;
    const QString fileName = fileNameOf(app_.lottery.SelectedDatabasePath);
    // The file size is divided by 1000, not 1024: 245000 appears as 245. The last values of rows 6
    // and 7, counted from zero, repeat those in showNoDatabaseInformation, so the pane keeps its
    // layout when it is emptied.
    QList<InfoPaneView::Line> lines = {
        {LoadText(app_, kRowLabels[0]), h.CountryName, blue},
        {LoadText(app_, kRowLabels[1]), h.StateName, blue},
        {LoadText(app_, kRowLabels[2]), h.LotteryName, blue},
        {LoadText(app_, kRowLabels[3]), GetStyle(app_, h), blue},
        {LoadText(app_, kRowLabels[4]), draws ? FormatNumber(h.LastRecord - 9, QStringLiteral("###,###")) : QStringLiteral("0"), blue},
        {LoadText(app_, kRowLabels[5]), draws ? date(h.FirstDrawDate) : none, blue},
        {LoadText(app_, kRowLabels[6]), draws ? date(h.LastDrawDate) : none, draws ? LookColor::DarkRed : blue, true, 40},
        {LoadText(app_, kRowLabels[7]), date(h.NextDrawDate), blue, false, 40},
        {LoadText(app_, kRowLabels[8]),
         CapitalizeFirst(fileName) + QStringLiteral("  (") +
             FormatNumber(double(h.DatabaseFileSize) / 1000.0, QStringLiteral("###,###")) + QStringLiteral(" Kb)"),
         blue},
    };
    Backgrnd->setLines(lines);
}

void FrmLoad::showNoDatabaseInformation() {
    // With no database at all in the folder, the pane says how to make one.
    const QDir folder(app_.folders.DatabaseFolder);
    // Looks at the whole folder, not at the region shown, because a region without files is no
    // reason to explain how a database is made.
    const bool noneAtAll =
        folder.entryList({QStringLiteral("*.db"), QStringLiteral("*.DB"), QStringLiteral("*.Db"), QStringLiteral("*.dB")},
                         QDir::Files | QDir::Hidden)
            .isEmpty();
    QList<InfoPaneView::Line> lines;
    // The message takes the value of the first row; the other eight keep their labels with nothing
    // beside them.
    for (int i = 0; i < 9; ++i)
        lines.append({LoadText(app_, kRowLabels[i]), i == 0 ? LoadText(app_, noneAtAll ? 30500 : 780) : QString(),
                      LookColor::DarkBlue, i == 6, i == 6 || i == 7 ? 40 : 0});
    Backgrnd->setLines(lines);
    ChkLoad->setEnabled(false);
}

// The region comes from the loaded path, not from the line chosen in the list. With an empty path
// the tag is empty, matches no prefix, and no flag is marked.
void FrmLoad::markLoadedRegion() {
    // Marked beside the region shown, which keeps its bold caption.
    const QString tag = fileNameOf(app_.lottery.DatabasePath).left(2);
    for (int i = 0; i < 5; ++i)
        if (tag.compare(QLatin1String(kRegions[i].prefix), Qt::CaseInsensitive) == 0)
            flags_->markChosen(i, false);
}

// ---- Regions and commands ---------------------------------------------------------------------

void FrmLoad::ImgFlag_Click(int region) {
    if (region < 0 || region >= 5)
        return;
    flags_->markChosen(region);
    // Cleared before events are processed and the list is refilled, so that no command can act on
    // a file of the region just left.
    app_.lottery.SelectedDatabasePath.clear();
    SetHourglass();
    // Lets the pointer and the marked flag be painted before reading the files holds up the event
    // loop.
    QCoreApplication::processEvents();
    // Copied anew each time, so that the cover fits the list where it is now and not where it was
    // first placed.
    HideLst->setGeometry(LstData->geometry());
    LbStby->setGeometry(HideLst->rect());
    HideLst->show();
    HideLst->raise();
    // Keeps the waiting text up long enough to be seen even when the region has few files to read.
    Pause(app_, 0.2);
    showNoDatabaseInformation();
    listDatabaseFiles(QLatin1String(kRegions[region].prefix) + QStringLiteral("*.db"));
    HideLst->hide();
    SetDefaultPointer();
}

// Asks for both a path and a current line, since either can be missing without the other. It shows
// the message itself, so callers just return on false.
bool FrmLoad::lineChosen() {
    if (!app_.lottery.SelectedDatabasePath.isEmpty() && LstData->currentItem())
        return true;
    ShowMessage(app_, 10018);
    return false;
}

void FrmLoad::Img_Click(int command) {
    switch (command) {
    case Website: website(); break;
    case Edit: edit(); break;
    case Delete: remove(); break;
    case Print: print(); break;
    case Load: load(Windows::LoadOutcome::Loaded); break;
    default: break;
    }
}

void FrmLoad::website() {
    try {
        SetHourglass();
        QCoreApplication::processEvents();
        Pause(app_, 0.5);
        const QString address = DatabasesUpdateAddress(app_);
        OpenDocument(app_, 0, address, QString(), 10002, address);
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app_, 10025, error);
    }
    // Stands after the catch, so the pointer comes back whether the address was opened or an error
    // was shown.
    SetDefaultPointer();
}

// Loads the file just as Load does; the outcome alone differs, and through windowResult the caller
// learns that editing was asked for.
void FrmLoad::edit() { load(Windows::LoadOutcome::Edit); }

void FrmLoad::remove() {
    if (!lineChosen())
        return;
    const QString path = app_.lottery.SelectedDatabasePath;
    const QString name = fileNameOf(path);
    // When the file was not recycled nothing else changes: the loaded lottery, the line and the
    // start setting all stay.
    if (!RecycleFile(app_, path))
        return;
    // No database is loaded any more, whichever file went.
    UnloadLottery(app_);
    // Compares file names without their folders and ignores case. A file that has gone must not
    // remain the one loaded at start.
    if (fileNameOf(app_.settings.AutoloadPath).compare(name, Qt::CaseInsensitive) == 0 &&
        !app_.settings.AutoloadPath.isEmpty()) {
        SetAutoloadDatabase(app_, QString());
        ChkLoad->setChecked(false);
    }
    app_.lottery.SelectedDatabasePath.clear();
    removeChosenLine();
    showNoDatabaseInformation();
}

void FrmLoad::print() {
    if (!lineChosen())
        return;
    // The last record is then the last of the header, so there are no draws to print. preview_ is
    // the header of the chosen line, read when it was chosen.
    if (preview_.LastRecord == HeaderRecordCount) {
        ShowMessage(app_, 10019);
        return;
    }
    try {
        SetHourglass();
        QCoreApplication::processEvents();
        OpenWindow(app_, Windows::FrmPrintData, app_.lottery.SelectedDatabasePath);
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app_, 10025, error);
    }
    SetDefaultPointer();
    commands_->resetLook();
}

void FrmLoad::load(Windows::LoadOutcome outcome) {
    if (!lineChosen())
        return;
    // A copy, because setAsideDamaged takes the path by reference and clears the selected path in
    // the application state.
    const QString path = app_.lottery.SelectedDatabasePath;
    try {
        LoadLottery(app_, path);
    } catch (const RuntimeError&) {
        // The file changed since its line was chosen and its header no longer reads.
        setAsideDamaged(path);
        return;
    }
    // An unticked box clears the start setting altogether, even if it named another database. It
    // is written only once loading has succeeded.
    SetAutoloadDatabase(app_, ChkLoad->isChecked() ? path : QString());
    app_.lottery.SavedExtraOption = 0;
    // Set before accept, which ends the dialog, so that the outcome is ready when the caller asks
    // for it.
    outcome_ = outcome;
    accept();
}

// ---- Events -----------------------------------------------------------------------------------

void FrmLoad::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The pointer is restored at the first showing only; a later hide and show leaves it alone.
    if (!opened_) {
        opened_ = true;
        SetDefaultPointer();
    }
}

void FrmLoad::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Loss of activation arrives as the same event type, hence the second test. The mark is set
    // again each time the window becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        SetDefaultPointer();
        if (OpenedWithDatabase)
            markLoadedRegion();
    }
}

void FrmLoad::mouseMoveEvent(QMouseEvent* event) {
    commands_->resetLook();
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(LoadText(app_, 51));
    QDialog::mouseMoveEvent(event);
}

bool FrmLoad::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool over = type == QEvent::MouseMove || type == QEvent::Enter;
    if (watched == LstData && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The key is swallowed after the command, so that neither the tree nor the dialog handles
        // it a second time. The numeric keypad has its own key code.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Img_Click(Load);
            return true;
        }
    }
    if (over && app_.services.statusBar) {
        if (watched == LstData->viewport()) {
            app_.services.statusBar->setTips(LoadText(app_, 20752));
        } else if (watched == ChkLoad) {
            commands_->resetLook();
            // Completes the hint with the name from the last header read, so it speaks of the
            // lottery the box would apply to.
            app_.services.statusBar->setTips(LoadText(app_, 20753) + preview_.LotteryName);
        } else if (watched == Backgrnd) {
            commands_->resetLook();
        }
    }
    // Mouse events are only observed here and travel on to their widgets, which still need them.
    return QDialog::eventFilter(watched, event);
}
