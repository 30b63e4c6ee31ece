/*
 * Adapts PoolChooser to wheel pools: which path holds the choice, how a pool is loaded,
 * summarised, printed and created. The choice lives in app().files and the loaded pool in
 * app().pool, not in this window, so other windows see them. The summary is drawn from both, so
 * readChosen has to run before ShowWheelPoolSummary. Creating a pool asks for a name until one can
 * be used or the user gives up, then fills the list again with nothing chosen.
 */
#include "pools/ui/FrmWPSelect.h"

#include "core/file_names.h"
#include "core/file_services.h"
#include "core/formatting.h"
#include "core/texts.h"
#include "core/ui/window_look.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_entry.h"
#include "pools/pool_admin.h"
#include "pools/pool_windows.h"
#include "pools/wheel_pool_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

FrmWPSelect::FrmWPSelect(AppState& app, QWidget* parent)
    : PoolChooser(app, QStringLiteral("FrmWPSelect"), parent, true) {
    // LstWheel and Label2 are second names for widgets the base already made, not new ones;
    // renaming or changing them changes the base's own.
    LstWheel = LstPool;
    LstWheel->setObjectName(QStringLiteral("LstWheel"));
    Label2 = Label3;
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setText(LoadText(app, 2652));
    LstWheel->setAccessibleName(Label2->text());
    Backgrnd->setColumns(80, 2200, 50, 210);
    // Opening the chooser forgets the wheel file or wheel pool chosen before.
    app.files.WheelFilePath.clear();
    // Comes last, when the headings and columns are set. From this constructor virtual calls reach
    // the overrides below, which they would not from the base's constructor.
    start();
}

// Drops the current choice before listing; RefreshWheelPoolList lists again and leaves these paths
// to the base.
void FrmWPSelect::FillWheelPoolList() {
    forgetChoice();
    app().files.WheelFilePath.clear();
    refreshList();
}

void FrmWPSelect::RefreshWheelPoolList() { refreshList(); }

int FrmWPSelect::recordLength() const { return WheelPoolRecord::Length; }

// Returned by reference, so the base can set the path as well as read it.
QString& FrmWPSelect::chosenPath() { return app().files.WheelPoolFilePath; }

void FrmWPSelect::beforeChoice() {
    // The wheel pool clicked becomes the current pool: no bet pool, no wheel file beside it.
    app().files.BetPoolFilePath.clear();
    app().files.WheelFilePath.clear();
}

void FrmWPSelect::readChosen() { LoadWheelPool(app()); }

void FrmWPSelect::ShowWheelPoolSummary() {
    AppState& a = app();
    const CurrentPool& pool = a.pool;
    const quint32 blue = LookColor::DarkBlue;
    const QString name = QFileInfo(a.files.WheelPoolFilePath).completeBaseName();
    QList<InfoPaneView::Line> lines;
    lines.append({LoadText(a, 1552), CapitalizeFirst(name), blue});
    lines.append({LoadText(a, 1556), QString::number(pool.ActivePlayerCount), blue});
    lines.append({LoadText(a, 1561), QString::number(pool.InactivePlayerCount), blue});
    lines.append({LoadText(a, 1558), pool.PoolAdministrator, blue});
    lines.append({LoadText(a, 2353), FeeBoxText(a, pool.AdministratorFee) + QStringLiteral(" %"), blue});
    lines.append({LoadText(a, 1559), pool.PoolCreationDate, blue});
    lines.append({LoadText(a, 1560),
                  FormatNumber(double(a.files.PoolFileSize), QStringLiteral("###,###,###")) + LoadText(a, 30052), blue});
    Backgrnd->setLines(lines);
    Backgrnd->setAccessibleDescription(Backgrnd->text());
}

// Keeps the same seven captions in the same order as ShowWheelPoolSummary, so the rows stay in
// place when a pool is chosen. A line added to one belongs in the other too.
void FrmWPSelect::ClearWheelPoolSummary() {
    const AppState& a = app();
    const quint32 blue = LookColor::DarkBlue;
    QList<InfoPaneView::Line> lines;
    lines.append({LoadText(a, 1552), LoadText(a, 911), blue});
    for (const int label : {1556, 1561, 1558, 2353, 1559, 1560})
        lines.append({LoadText(a, label), QString(), blue});
    Backgrnd->setLines(lines);
    Backgrnd->setAccessibleDescription(Backgrnd->text());
}

// Prints the pool now loaded; without players it shows message 10042 and opens no window.
void FrmWPSelect::printChosen() {
    if (app().files.PlayerCount <= 0) {
        ShowMessage(app(), 10042);
        return;
    }
    app().files.BetPoolFilePath.clear();  // the printout then prints the wheel pool
    try {
        SetHourglass();
        // Lets pending repaints through before the print window is opened.
        QCoreApplication::processEvents();
        OpenWindow(app(), Windows::FrmPrintPool);
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app(), 10025, error);
    }
    // Stands after the catch, so the pointer is restored after an error as well.
    SetDefaultPointer();
}

// Each continue asks for the name again. A blank answer leaves at once, without refilling the
// list, so the pool chosen before stays chosen.
void FrmWPSelect::CreateWheelPool() {
    AppState& a = app();
    QString path;
    for (;;) {
        const QString answer = AskText(a, 10072, {.answer = LoadText(a, 2510)});
        if (answer.trimmed().isEmpty())
            return;
        // The whole name, pasted text included: nothing that reaches another folder or hides.
        if (!IsAcceptablePoolName(answer)) {
            ShowMessage(a, 10059);
            continue;
        }
        // The answer is trimmed before the extension is added; otherwise a trailing space would
        // end up in front of ".wpl".
        const QString fileName = CapitalizeFirst(answer.trimmed()) + extension();
        if (!ExistingNamesake(folder(), fileName).isEmpty()) {
            ShowMessage(a, 10074);
            continue;
        }
        path = folder() + fileName;
        try {
            // Never over a file: one that appears meanwhile is a name taken.
            CreateBetPoolFile(a, path, NewWheelPoolContent(a, a.services.clock->today()));
        } catch (const RuntimeError& error) {
            // Only a name already taken leads to another question. Any other error is shown once
            // and falls through to the break, and the list is filled again just as after a
            // success.
            if (error.number == RuntimeError::FileAlreadyExists) {
                ShowMessage(a, 10074);
                continue;
            }
            ShowErrorMessage(a, 10025, error);
        }
        break;
    }
    FillWheelPoolList();
}
