#include "databases/ui/FrmRebuild.h"

#include "core/app_state.h"
#include "core/file_services.h"
#include "core/loaded_lottery.h"
#include "core/safe_rewrite.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/runtime_error.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace {

const QString kPicture = QStringLiteral(":/pictures/resort.svg");
const QString kWindowIcon = QStringLiteral(":/pictures/quarvelline.svg");

// The design size of the window and its labels' column, in twips.
constexpr int kWidth = 3165;
constexpr int kHeight = 945;
constexpr int kLabelLeft = 720;
constexpr int kLabelWidth = 2325;

void SetPointSize(QWidget* control, double points) {
    QFont font = control->font();
    font.setPointSizeF(points);
    control->setFont(font);
}

}  // namespace

FrmRebuild::FrmRebuild(AppState& app, const ResortArgument& argument, QWidget* parent)
    : WaitWindow(parent, QStringLiteral("FrmRebuild"), kWidth, kHeight),
      app_(app),
      standby_(argument.standby) {
    setModal(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    PlaceTwips(Image1, 120, 165, 480, 480);
    Label1 = TwipsLabel(this, "Label1", kLabelLeft, 135, kLabelWidth, 300);
    SetPointSize(Label1, 11.25);
    Label2 = TwipsLabel(this, "Label2", kLabelLeft, 510, kLabelWidth, 255, LookColor::DarkBlue);
    SetPointSize(Label2, 9.75);

    // Captions, icon and picture in the current language.
    setWindowTitle(LoadText(app_, 51));
    setWindowIcon(QIcon(kWindowIcon));
    Image1->setPixmap(LoadPicture(kPicture, Image1->size()));
    Image1->setAccessibleName(LoadText(app_, 30516));
    Label1->setText(LoadText(app_, 1401));
    Label2->setText(LoadText(app_, 1402));
    Label1->setAccessibleName(Label1->text());
    Label2->setAccessibleName(Label2->text());
    // The window holds nothing to act on: a screen reader reads what it says as it appears.
    setAccessibleName(windowTitle());
    setAccessibleDescription(Label1->text() + QLatin1Char('\n') + Label2->text());

    // The labels take their whole text: where the font is wider than the design allows, the
    // labels and the window grow by the difference.
    const int column = std::max({TwipsToPixels(kLabelWidth), Label1->sizeHint().width(), Label2->sizeHint().width()});
    Label1->resize(column, qMax(Label1->height(), Label1->sizeHint().height()));
    Label2->resize(column, qMax(Label2->height(), Label2->sizeHint().height()));
    setFixedSize(TwipsToPixels(kWidth) + column - TwipsToPixels(kLabelWidth),
                 qMax(TwipsToPixels(kHeight), Label2->geometry().bottom() + TwipsToPixels(120)));
    FitWindowTexts(this);

    CentreForm(this);
}

void FrmRebuild::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!started_) {
        started_ = true;
        // The work starts once the window is on the screen.
        QTimer::singleShot(0, this, &FrmRebuild::Form_Activate);
    }
}

void FrmRebuild::Form_Activate() {
    // The pointer goes onto the caption, where the hourglass tells that the program works.
    QCursor::setPos(Label1->mapToGlobal(Label1->rect().center()));
    SetHourglass();
    QCoreApplication::processEvents();
    Pause(app_, 0.5);
    ResortDatabase();
    Pause(app_, 0.5);
    finish();
    done(QDialog::Accepted);
}

void FrmRebuild::ResortDatabase() {
    try {
        ResortLoadedDatabase(app_);
        outcome_.resorted = true;
    } catch (const RuntimeError& error) {
        SetDefaultPointer();
        // The database goes back to the copy its writer made before the change, the draw just
        // written with it; a copy that cannot be put back stays in the Standby folder, and the
        // database stays whole as the failed resort left it. The message tells which it was.
        if (standby_) {
            try {
                standby_->restore();
            } catch (const RuntimeError&) {
            }
        }
        ShowChangeFailure(app_, error, app_.lottery.DatabasePath, standby_ && standby_->restored());
        try {
            ReloadLottery(app_);
        } catch (const RuntimeError&) {
        }
    }
    SetDefaultPointer();
}
