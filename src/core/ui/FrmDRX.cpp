/*
 * Shows one picture with a centred, wrapping text below it. The constructor does all the work and
 * needs the AppState only for the two texts, so no reference is kept.
 */
#include "core/ui/FrmDRX.h"

#include "core/app_state.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"

#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

FrmDRX::FrmDRX(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmDRX"), 4005, 5820) {
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFixedSize(TwipsToPixels(3600), TwipsToPixels(3900));
    picture->setPixmap(LoadPicture(QStringLiteral(":/pictures/drx_picture.svg"), picture->size()));
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    auto* label1 = new QLabel(this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(label1);

    setWindowTitle(LoadText(app, 30640));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/quarvelline.svg")));
    label1->setText(LoadText(app, 30641));
    // Taken from the label, so its text must be set first.
    picture->setAccessibleName(label1->text());
    // The width is settled before the height because label1 wraps: a wider window may need fewer
    // lines. The design size is the lower limit for both.
    const int width = qMax(TwipsToPixels(4005), layout->minimumSize().width());
    setFixedSize(width, qMax(TwipsToPixels(5820), layout->totalHeightForWidth(width)));
    FitWindowTexts(this);
    CentreForm(this);
}
