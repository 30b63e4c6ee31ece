/*
 * Loads a wheel file into a numbered list and an information pane, and carries out the checks and
 * rewrites that the adding and editing windows build on. The constructor works from the header
 * values already in app_.files; the first show starts a timer that runs fillList, which passes the
 * file's bytes to the model. change() rewrites the file, lets the derived window reset itself,
 * then fills the list again. Read failures end in closeUnreadable, whose flag makes readWheel and
 * fillList return at once from then on.
 */
#include "wheels/ui/wheel_game_window.h"

#include "core/formats/wheel_game_format.h"
#include "core/formatting.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/info_pane.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "core/windows1252.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "wheels/ui/game_entry.h"
#include "wheels/wheel_file.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

namespace {

constexpr int HeaderLineCount = WheelGameFormat::FirstGameLine - 1;
constexpr int ListDelayMs = 750;
const QString kProgramPicture = QStringLiteral(":/pictures/quarvelline.svg");

// Pads to five digits, 7 giving "00007"; a longer number is not cut.
QString GameNumberText(int game) { return QStringLiteral("%1").arg(game, 5, 10, QLatin1Char('0')); }

}  // namespace

// ---- The list's model --------------------------------------------------------------------------

void WheelGamesModel::setContent(const QByteArray& content) {
    // The offsets are gathered in local lists, so a file that is too short throws before the model
    // has changed.
    QList<int> starts, ends;
    int line = 0;
    qsizetype at = 0;
    while (at < content.size()) {
        qsizetype end = content.indexOf('\n', at);
        // A last line without a line feed ends with the content. A file that does end in one gives
        // no extra empty row, because the loop stops there.
        const qsizetype next = end < 0 ? content.size() : end + 1;
        if (end < 0)
            end = content.size();
        // The test end > at keeps an empty line from looking at the byte before its own start.
        if (end > at && content.at(end - 1) == '\r')
            --end;
        // An empty line after the header still counts as a row, with equal start and end, so row
        // numbers stay in step with file lines.
        if (++line > HeaderLineCount) {
            starts << int(at);
            ends << int(end);
        }
        at = next;
    }
    // Exactly the header's lines and no more is accepted and gives an empty list.
    if (line < HeaderLineCount)
        throw RuntimeError(RuntimeError::InputPastEnd);
    // Bytes and offsets change together inside the reset: offsets used on other bytes would cut
    // lines in the wrong places.
    beginResetModel();
    content_ = content;
    starts_ = std::move(starts);
    ends_ = std::move(ends);
    endResetModel();
}

void WheelGamesModel::clear() {
    beginResetModel();
    content_.clear();
    starts_.clear();
    ends_.clear();
    endResetModel();
}

QByteArray WheelGamesModel::gameLine(int row) const {
    if (row < 0 || row >= starts_.size())
        return QByteArray();
    return content_.mid(starts_[row], ends_[row] - starts_[row]);
}

QString WheelGamesModel::itemText(int row) const {
    if (row < 0 || row >= starts_.size())
        return QString();
    // Row 0 holding "01 02 03" reads "00001     01 02 03".
    return GameNumberText(row + 1) + QString(5, QLatin1Char(' ')) + FromWindows1252(gameLine(row));
}

// A flat list: a valid parent is a row, and rows have no children.
int WheelGamesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(starts_.size()); }

QVariant WheelGamesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QVariant();
    return itemText(index.row());
}

// ---- The window --------------------------------------------------------------------------------

WheelGameWindow::WheelGameWindow(AppState& app, const QString& name, const Captions& captions, QWidget* parent)
    : FixedWindow(parent, name, 8460, 5100),
      app_(app) {
    // Without tracking, Qt sends mouse moves only while a button is held, and mouseMoveEvent could
    // not set the tips on a plain hover.
    setMouseTracking(true);
    setWindowIcon(QIcon(kProgramPicture));
    setWindowTitle(LoadText(app_, captions.title) + QFileInfo(app_.files.WheelFilePath).fileName());

    auto* boxesHeading = TwipsLabel(this, "Label1", 180, 150, 3900, 240, LookColor::DarkRed);
    boxesHeading->setText(LoadText(app_, captions.boxesHeading));
    entry_ = new GameEntry(app_, boxesHeading->text(), this);
    entry_->move(TwipsToPixels(180), TwipsToPixels(420));
    noteLabel_ = TwipsLabel(this, QStringLiteral("Label2"), 180, 780, 3900, 480,
                            {.text = LoadText(app_, captions.note), .wordWrap = true});

    ChkExist = new QCheckBox(LoadText(app_, 2956), this);
    ChkExist->setObjectName(QStringLiteral("ChkExist"));
    ChkExist->move(TwipsToPixels(180), TwipsToPixels(1320));
    ChkExist->adjustSize();
    connect(ChkExist, &QAbstractButton::clicked, this, [this] {
        // While fillList has the guard disarmed, a click on the box leaves the focus alone.
        if (events_.armed())
            entry_->focusFirstBox();
    });

    auto* infoHeading = TwipsLabel(this, "Label3", 180, 2580, 3900, 240, LookColor::DarkRed);
    infoHeading->setText(LoadText(app_, 1108));
    Backgrnd = new InfoPaneView(this);
    Backgrnd->setObjectName(QStringLiteral("Backgrnd"));
    Backgrnd->setAccessibleName(infoHeading->text());
    Backgrnd->setColumns(80, 1900, 40, 210);
    PlaceTwips(Backgrnd, 180, 2835, 3900, 1860);

    auto* listHeading = TwipsLabel(this, "Label4", 4320, 150, 3900, 240, LookColor::DarkRed);
    listHeading->setText(LoadText(app_, captions.listHeading));
    LstContent = new QListView(this);
    LstContent->setObjectName(QStringLiteral("LstContent"));
    LstContent->setAccessibleName(listHeading->text());
    PlaceTwips(LstContent, 4320, 420, 3900, 4275);
    model_ = new WheelGamesModel(this);
    LstContent->setModel(model_);
    // Lets the view measure one row for all, so a long list need not have each text made just for
    // layout.
    LstContent->setUniformItemSizes(true);
    LstContent->setSelectionMode(QAbstractItemView::SingleSelection);
    LstContent->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listHeading->setBuddy(LstContent);
    // Every line is as long as a game of nine numbers at most: the list is as wide as that line.
    const QString widest = GameNumberText(0) + QString(5, QLatin1Char(' ')) +
                           QStringLiteral("00 ").repeated(GameEntry::MaxBoxes).trimmed();
    // The sample line is 5 + 5 + 26 = 36 characters; both frame edges, the scroll bar and 12
    // pixels of slack are added.
    const int needed = QFontMetrics(LstContent->font()).horizontalAdvance(widest) + 2 * LstContent->frameWidth() +
                       LstContent->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
    if (LstContent->width() < needed)
        LstContent->resize(needed, LstContent->height());

    HideLst = new QFrame(this);
    HideLst->setObjectName(QStringLiteral("HideLst"));
    // Copied after the widening above, so that the cover hides the whole list.
    HideLst->setGeometry(LstContent->geometry());
    HideLst->setFrameShape(QFrame::Box);
    HideLst->setAutoFillBackground(true);
    auto* loading = new QLabel(HideLst);
    loading->setObjectName(QStringLiteral("Label5"));
    loading->setAlignment(Qt::AlignCenter);
    loading->setWordWrap(true);
    loading->setGeometry(HideLst->rect().adjusted(4, 4, -4, -4));
    loading->setText(LoadText(app_, 1452));
    HideLst->setAccessibleName(loading->text());
    HideLst->hide();

    entry_->setGame(app_.files.NumbersPerGame, NumberBoxRule{.highest = app_.files.NumbersWheeled});
    CentreForm(this);
}

bool WheelGameWindow::readWheel() {
    if (unreadable_)
        return false;
    try {
        ReadWheelHeader(app_);
    } catch (const RuntimeError& error) {
        closeUnreadable(error);
        return false;
    }
    // The new header may bring another k or highest number, so the entry is set again, which also
    // empties its boxes.
    entry_->setGame(app_.files.NumbersPerGame, NumberBoxRule{.highest = app_.files.NumbersWheeled});
    showInformation();
    return true;
}

void WheelGameWindow::showInformation() {
    const CurrentFiles& files = app_.files;
    const QString path = files.WheelFilePath;
    const QDate modified = QFileInfo(path).lastModified().date();
    // A count of 0 bypasses the pattern and is written as "0".
    const QString games = files.GameCount ? FormatNumber(double(files.GameCount), QStringLiteral("###,###"))
                                          : QStringLiteral("0");
    const quint32 blue = LookColor::DarkBlue;
    Backgrnd->setLines({
        {LoadText(app_, 2858), LoadText(app_, IsFullWheel(app_) ? 2854 : 2853), blue},
        {LoadText(app_, 2859), LoadText(app_, 2855) + QString::number(files.NumbersPerGame), blue},
        {LoadText(app_, 2861), games, blue},
        {LoadText(app_, 2860), QString::number(files.GuaranteeLevel), blue},
        {LoadText(app_, 2862), QString::number(files.MatchRequirement), blue},
        {LoadText(app_, 2857), QString::number(files.NumbersWheeled), blue},
        {LoadText(app_, 1802), FormatDate(modified, app_.settings.DatePattern, app_.settings.LanguageIndex), blue},
        {LoadText(app_, 766),
         FormatNumber(double(files.SelectedFileSize), QStringLiteral("###,###")) + LoadText(app_, 30052), blue},
    });
}

void WheelGameWindow::fillList() {
    if (unreadable_)
        return;
    SetHourglass();
    // Disarmed before the model is emptied, so handlers that test the guard do not take the
    // changes for the user's.
    events_.disarm();
    LstContent->hide();
    HideLst->show();
    HideLst->raise();
    model_->clear();
    try {
        model_->setContent(ReadWholeFile(*app_.services.fileSystem, app_.files.WheelFilePath));
    } catch (const RuntimeError& error) {
        SetDefaultPointer();
        closeUnreadable(error);
        // The cover stays up and the guard disarmed, since the window is about to close.
        return;
    }
    // Called while the list is still hidden and the guard disarmed, so a selection made there does
    // not pass for a click.
    listFilled();
    LstContent->show();
    HideLst->hide();
    events_.arm();
    SetDefaultPointer();
}

std::optional<QList<int>> WheelGameWindow::typedGame() {
    const std::optional<QString> line = entry_->validateGame();
    if (!line)
        return std::nullopt;
    QList<int> positions;
    // toInt reads base 10, so "07" gives 7.
    for (const QString& number : line->split(QLatin1Char(' '), Qt::SkipEmptyParts))
        positions << number.toInt();
    return positions;
}

bool WheelGameWindow::repeatAccepted(const QList<int>& positions) {
    if (!ChkExist->isChecked())
        return true;
    QByteArray content;
    try {
        // The file itself is read here, not the model's copy, so the test sees the wheel as it is
        // on disk now.
        content = ReadWholeFile(*app_.services.fileSystem, app_.files.WheelFilePath);
    } catch (const RuntimeError& error) {
        closeUnreadable(error);
        return false;
    }
    // Lines are compared byte for byte, so the positions must come in the order the file uses;
    // typedGame gives them ascending.
    const QByteArray game = WheelGameLine(positions);
    bool found = false;
    for (QByteArray line : content.split('\n')) {
        // Splitting at the line feed leaves the carriage return on the line, and no game would
        // match with it.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line == game) {
            found = true;
            break;
        }
    }
    if (!found)
        return true;
    // The normal pointer shows while the question is up. After Yes the hourglass returns for the
    // work that follows; after No it stays off.
    SetDefaultPointer();
    const int answer =
        ShowMessage(app_, 10120, {.buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2});
    if (answer != MsgBox::YesPressed)
        return false;
    SetHourglass();
    return true;
}

void WheelGameWindow::change(const std::function<void()>& write) {
    SetHourglass();
    RewriteWithStandby(app_, app_.files.WheelFilePath, write);
    // Runs whether or not the write succeeded. If reset finds the wheel unreadable, fillList
    // returns at once and the focus is left alone.
    reset();
    fillList();
    SetDefaultPointer();
    if (!unreadable_)
        entry_->focusFirstBox();
}

void WheelGameWindow::closeUnreadable(const RuntimeError& error) {
    if (unreadable_)
        return;
    // Set before the message is shown: a delayed fillList that fires while the message is open
    // then returns without a second report.
    unreadable_ = true;
    events_.disarm();
    SetDefaultPointer();
    ShowFileErrorMessage(app_, 10025, error, app_.files.WheelFilePath);
    setEnabled(false);
    // Put off until control is back in the event loop, so the calling methods finish before the
    // dialog closes; the timer is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, &QDialog::reject);
}

void WheelGameWindow::showEvent(QShowEvent* event) {
    FixedWindow::showEvent(event);
    // A window can be shown more than once, for example after being minimised; the delayed fill is
    // started on the first show alone.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    SetDefaultPointer();
    // The list is read once the window has been painted.
    QTimer::singleShot(app_.services.clock->delay(ListDelayMs), this, &WheelGameWindow::fillList);
}

void WheelGameWindow::mouseMoveEvent(QMouseEvent* event) {
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    FixedWindow::mouseMoveEvent(event);
}
