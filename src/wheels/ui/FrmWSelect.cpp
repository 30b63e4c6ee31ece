#include "wheels/ui/FrmWSelect.h"

#include "core/file_services.h"
#include "core/formatting.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "pools/bet_pool_file.h"
#include "wheels/pick_size_counts.h"
#include "wheels/ui/pick_size_options.h"
#include "wheels/wheel_file.h"
#include "wheels/wheel_windows.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <utility>

namespace {

// The most games a wheel may hold to be loaded.
constexpr int kMostGames = 10000;
// The pick-size options stand under the heading; the list, the pane and the buttons under them.
constexpr int kOptionsTop = 360;
constexpr int kBelowOptions = 780;

}  // namespace

FrmWSelect::FrmWSelect(AppState& app, QWidget* parent)
    : FileChooser(app, QStringLiteral("FrmWSelect"), {.title = 2806, .listHeading = 2807, .paneHeading = 1108},
                  {Help, Delete, Print, Load}, parent) {
    LstFiles = LstPool;
    LstFiles->setObjectName(QStringLiteral("LstFiles"));
    for (QWidget* control : {static_cast<QWidget*>(LstFiles), static_cast<QWidget*>(Label1),
                             static_cast<QWidget*>(Backgrnd), static_cast<QWidget*>(commands())})
        control->move(control->pos() + QPoint(0, TwipsToPixels(kBelowOptions)));
    Backgrnd->setColumns(80, 2000, 120, 210);
    OpPick = new PickSizeOptions(app, this, 180, kOptionsTop);
    connect(OpPick, &PickSizeOptions::picked, this, &FrmWSelect::OpPick_Click);
    setTabOrder(OpPick->option(HighestPickSize), LstFiles);
    SetFixedTwipsSize(this, 7260, 4560 + kBelowOptions);
    CentreForm(this);

    // Opening the chooser forgets the wheel file or wheel pool chosen before.
    ForgetWheelOrPool(app);
    start();
    countWheels();
    OpPick->option(LowestPickSize)->setFocus();
}

void FrmWSelect::countWheels() {
    OpPick->setCounts(WheelCountsByPickSize(folder()));
}

void FrmWSelect::OpPick_Click(int perGame) {
    if (perGame < LowestPickSize || perGame > HighestPickSize)
        return;
    if (OpPick->chosen() != perGame) {
        OpPick->option(perGame)->click();  // marks it chosen and comes back here
        return;
    }
    perGame_ = perGame;
    // The wheel is forgotten before the pause lets events run, so that no command acts on it.
    LstFiles->clear();
    ForgetWheelOrPool(app());
    clearSummary();
    SetHourglass();
    Pause(app(), 0.3);
    refreshList();
    SetDefaultPointer();
    LstFiles->setFocus();
}

QString FrmWSelect::folder() const { return app().folders.WheelFolder; }

QString FrmWSelect::extension() const {
    // Before a pick size is chosen, a pattern that no file name matches: the list stays empty.
    return perGame_ == 0 ? QStringLiteral("/") : QStringLiteral(".wl") + QString::number(perGame_);
}

FileSizeRule FrmWSelect::sizeRule() const {
    // The size of a wheel follows from its header: it is tested once the header is read
    // (showSummary), and a wheel of the wrong size only gets a warning.
    return {.wrongSize = WrongSizeFate::Warning, .sizeFits = [](qint64) { return true; }};
}

QString& FrmWSelect::chosenPath() { return app().files.WheelFilePath; }

void FrmWSelect::beforeChoice() {
    // The wheel clicked becomes the current wheel: no wheel pool beside it.
    app().files.WheelPoolFilePath.clear();
    readError_.reset();
}

void FrmWSelect::readChosen() {
    // A header that cannot be read is told and forgotten in showSummary: the wheel stays in its
    // folder (a file the chooser cannot read is not set aside).
    try {
        ReadWheelHeader(app());
    } catch (const RuntimeError& error) {
        readError_ = error;
    }
}

void FrmWSelect::showSummary() {
    AppState& a = app();
    if (readError_) {
        const RuntimeError error = *readError_;
        readError_.reset();
        ShowErrorMessage(a, 10025, error);
        ForgetWheelOrPool(a);
        clearSummary();
        OpPick->showRegular();
        return;
    }
    CheckWheelSize(a);  // a warning only: the wheel stays current

    const CurrentFiles& files = a.files;
    const QFileInfo file(files.WheelFilePath);
    const quint32 navy = LookColor::DarkBlue;
    const QString games = files.GameCount == 0 ? QStringLiteral("0")
                                               : FormatNumber(double(files.GameCount), QStringLiteral("###,###"));
    QList<InfoPaneView::Line> lines;
    lines.append({LoadText(a, 2901), file.fileName(), navy});
    lines.append({LoadText(a, 2858), LoadText(a, IsFullWheel(a) ? 2854 : 2853), navy});
    lines.append({LoadText(a, 2859), LoadText(a, 2855) + QString::number(files.NumbersPerGame), navy});
    lines.append({LoadText(a, 2857), QString::number(files.NumbersWheeled), navy});
    lines.append({LoadText(a, 2860), QString::number(files.GuaranteeLevel), navy});
    lines.append({LoadText(a, 2862), QString::number(files.MatchRequirement), navy});
    lines.append({LoadText(a, 2861), games, navy});
    lines.append({LoadText(a, 1802),
                  FormatDate(file.lastModified().date(), a.settings.DatePattern, a.settings.LanguageIndex), navy});
    lines.append({LoadText(a, 2805), LoadText(a, IsOriginalWheel(a) ? 2803 : 2804), navy});
    lines.append({LoadText(a, 766), FormatNumber(double(files.SelectedFileSize), QStringLiteral("###,###")), navy});
    Backgrnd->setLines(lines);
    Backgrnd->setAccessibleDescription(Backgrnd->text());
}

void FrmWSelect::clearSummary() {
    const AppState& a = app();
    QList<InfoPaneView::Line> lines;
    lines.append({LoadText(a, 2901), LoadText(a, 911), LookColor::DarkBlue});
    for (const int label : {2858, 2859, 2857, 2860, 2862, 2861, 1802, 2805, 766})
        lines.append({LoadText(a, label), QString(), LookColor::DarkBlue});
    Backgrnd->setLines(lines);
    Backgrnd->setAccessibleDescription(Backgrnd->text());

    // The wheel chosen is gone from its folder (Delete sent it to the Recycle Bin): the chooser
    // goes back to its opening state, the counts made again and no pick size chosen.
    const QString& chosen = app().files.WheelFilePath;
    if (OpPick && !chosen.isEmpty() && !QFileInfo::exists(chosen)) {
        perGame_ = 0;
        OpPick->clearChoice();
        countWheels();
    }
}

void FrmWSelect::printChosen() {
    const CurrentFiles& files = app().files;
    WheelPrintRequest request;
    request.report = WheelReport::WheelFile;
    request.path = files.WheelFilePath;
    request.NumbersPerGame = files.NumbersPerGame;
    request.GuaranteeLevel = files.GuaranteeLevel;
    request.MatchRequirement = files.MatchRequirement;
    request.NumbersWheeled = files.NumbersWheeled;
    request.GameCount = files.GameCount;
    request.HeaderStatusLine = files.HeaderStatusLine;
    SetHourglass();
    QCoreApplication::processEvents();
    OpenWindow(app(), Windows::FrmWGPrint, request);
    SetDefaultPointer();
}

void FrmWSelect::handBack() {
    if (app().files.GameCount > kMostGames) {
        ShowMessage(app(), 10130);
        loadRefused_ = true;
        forgetChoice();
        return;
    }
    app().files.BetPoolFilePath.clear();
}

void FrmWSelect::accept() {
    // Load refused (too many games): the chooser stays open.
    if (std::exchange(loadRefused_, false))
        return;
    FileChooser::accept();
}
