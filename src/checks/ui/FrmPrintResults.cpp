/*
 * Adds a choice between two report forms to the print dialog and prints each copy in the form
 * chosen at that moment. The choice is open only when a bet pool is current.
 */
#include "checks/ui/FrmPrintResults.h"

#include "core/texts.h"
#include "core/ui/window_look.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

FrmPrintResults::FrmPrintResults(AppState& app, QWidget* parent)
    : PrintDialog(app, QStringLiteral("FrmPrintResults"), parent) {
    OpS = new QRadioButton(this);
    OpS->setObjectName(QStringLiteral("OpS"));
    PlaceTwips(OpS, 1395, 1080, 1380, 285);
    OpD = new QRadioButton(this);
    OpD->setObjectName(QStringLiteral("OpD"));
    PlaceTwips(OpD, 2895, 1080, 1440, 285);
    // The group makes the two options exclude each other.
    auto* forms = new QButtonGroup(this);
    forms->addButton(OpS);
    forms->addButton(OpD);
    for (QRadioButton* option : {OpS, OpD})
        option->setCursor(Qt::PointingHandCursor);
    OpS->setText(LoadText(app_, 2116));
    OpD->setText(LoadText(app_, 2109));
    // Set before the options may be disabled below, so that form() gives Summary for a check
    // without a pool.
    OpS->setChecked(true);
    placeCommandRow(1530);
    // Puts the two options between Text2 and the print button in the Tab order.
    setTabOrder(Text2, OpS);
    setTabOrder(OpS, OpD);
    setTabOrder(OpD, CmdPrint);

    // A one-time check prints in one form only.
    if (app_.files.BetPoolFilePath.isEmpty()) {
        OpS->setEnabled(false);
        OpD->setEnabled(false);
    }
    CentreForm(this);
}

PoolReportForm FrmPrintResults::form() const {
    return OpD->isChecked() ? PoolReportForm::Detailed : PoolReportForm::Summary;
}

bool FrmPrintResults::printCopy(PrintSurface& surface, const Progress& progress) {
    return PrintCheckResults(app_, surface, form(), progress);
}
