/*
 * Supplies the bet pool side of a chooser whose list and commands are run by PoolChooser. The base
 * class works through the overrides here: chosenPath gives it the shared path in app().files,
 * readChosen loads that file into app().pool, and the summary and the printing then read
 * app().pool. The pool must therefore be loaded before either of them is used.
 */
#include "pools/ui/FrmBPSelect.h"

#include "core/file_services.h"
#include "core/texts.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_file.h"
#include "pools/pool_windows.h"

#include <QCoreApplication>
#include <QFileInfo>

// start() belongs in this body: while PoolChooser's own constructor runs, virtual calls do not yet
// reach the overrides of this class.
FrmBPSelect::FrmBPSelect(AppState& app, QWidget* parent) : PoolChooser(app, QStringLiteral("FrmBPSelect"), parent) {
    start();
}

// Drops the choice and the shared path before listing again, so that no pool from the old list
// stays chosen.
void FrmBPSelect::FillBetPoolList() {
    forgetChoice();
    app().files.BetPoolFilePath.clear();
    refreshList();
}

int FrmBPSelect::recordLength() const { return BetPoolRecord::Length; }

// Returns a reference, so whatever the base class assigns through it changes the path that the
// rest of the program uses.
QString& FrmBPSelect::chosenPath() { return app().files.BetPoolFilePath; }

void FrmBPSelect::readChosen() { LoadBetPool(app()); }

void FrmBPSelect::ShowBetPoolSummary() {
    const AppState& a = app();
    const CurrentPool& pool = a.pool;
    const quint32 blue = LookColor::DarkBlue;
    QList<InfoPaneView::Line> lines;
    lines.append({LoadText(a, 1552), CapitalizeFirst(QFileInfo(a.files.BetPoolFilePath).fileName()), blue});
    // Type 1, 2 or 3 gives its text number; 0 stands for any other type, and the type line is then
    // left out, which makes the summary one line shorter.
    const int typeText = pool.PoolLotteryType == 1 ? 1504 : pool.PoolLotteryType == 2 ? 1505 : pool.PoolLotteryType == 3 ? 1522 : 0;
    if (typeText != 0)
        lines.append({LoadText(a, 761), LoadText(a, typeText), blue});
    lines.append({LoadText(a, 1553), QString::number(pool.PoolNumbersPerPlay), blue});
    lines.append({LoadText(a, 1554), QString::number(pool.PoolHighestNumber), blue});
    // Only type 3 has a Powerball range: with a lowest of 1 and a highest of 26, the line joins 1,
    // text 2152 and 26. Other types show text 1113 instead.
    lines.append({LoadText(a, 1555),
                  pool.PoolLotteryType == 3 ? QString::number(pool.PoolPowerballLowest) + LoadText(a, 2152) +
                                                  QString::number(pool.PoolPowerballHighest)
                                            : LoadText(a, 1113),
                  blue});
    lines.append({LoadText(a, 1556), QString::number(pool.ActivePlayerCount), blue, false, 100});
    lines.append({LoadText(a, 1561), QString::number(pool.InactivePlayerCount), blue});
    lines.append({LoadText(a, 1557), QString::number(pool.ActiveSetCount), blue});
    lines.append({LoadText(a, 1564), QString::number(pool.InactiveSetCount), blue});
    lines.append({LoadText(a, 1558), pool.PoolAdministrator, blue});
    lines.append({LoadText(a, 1559), pool.PoolCreationDate, blue});
    Backgrnd->setLines(lines);
    // Taken from the pane after setLines, so that a screen reader gets the same text that is
    // shown.
    Backgrnd->setAccessibleDescription(Backgrnd->text());
}

// Shows the same eleven labels in the same order as the full summary, with text 911 for the name
// and the other values empty. A line added to one method belongs in the other too, or the pane
// shifts when a pool is chosen.
void FrmBPSelect::ClearBetPoolSummary() {
    const AppState& a = app();
    const quint32 blue = LookColor::DarkBlue;
    QList<InfoPaneView::Line> lines;
    lines.append({LoadText(a, 1552), LoadText(a, 911), blue});
    for (const int label : {761, 1553, 1554, 1555})
        lines.append({LoadText(a, label), QString(), blue});
    lines.append({LoadText(a, 1556), QString(), blue, false, 100});
    for (const int label : {1561, 1557, 1564, 1558, 1559})
        lines.append({LoadText(a, label), QString(), blue});
    Backgrnd->setLines(lines);
    Backgrnd->setAccessibleDescription(Backgrnd->text());
}

void FrmBPSelect::printChosen() {
    // A pool without players is not printed: the message names the file and the choice stays as it
    // was.
    if (app().files.PlayerCount <= 0) {
        ShowMessage(app(), 10089, {.before = QFileInfo(app().files.BetPoolFilePath).fileName()});
        return;
    }
    ForgetWheelOrPool(app());
    try {
        SetHourglass();
        QCoreApplication::processEvents();
        OpenWindow(app(), Windows::FrmPrintPool);
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app(), 10025, error);
    }
    // Reached after an error as well, so the hourglass does not stay on.
    SetDefaultPointer();
}

void FrmBPSelect::handBack() { ForgetWheelOrPool(app()); }
