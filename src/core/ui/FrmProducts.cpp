/*
 * Shows three products from one table and opens the page of the one clicked. The constructor puts
 * pictures, names and links into lists that share the table's index, so describe and openLink need
 * only that number. Hovering a link reaches describe through its signal, while pictures, names and
 * the top frame change the box through eventFilter. The window is sized only after its texts are
 * set.
 */
#include "core/ui/FrmProducts.h"

#include "core/app_state.h"
#include "core/file_services.h"
#include "core/texts.h"
#include "core/ui/link_button.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"

#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kProgramPicture = QStringLiteral(":/pictures/quarvelline.svg");
// Texts are held as ids and looked up when needed; the link id gives both the label on show and
// the address opened.
struct Product {
    const char* picture;
    int name;
    int link;
    int description;
};
const Product kProducts[FrmProducts::ProductCount] = {
    {":/pictures/product_bingo.svg", Txt(257), Txt(259), Txt(251)},
    {":/pictures/product_pool.svg", Txt(260), Txt(258), Txt(252)},
    {":/pictures/product_raffle.svg", Txt(263), Txt(261), Txt(253)},
};
}  // namespace

FrmProducts::FrmProducts(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmProducts"), 5760, 3990),
      app_(app) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->installEventFilter(this);
    frame_ = frame;
    auto* framed = new QVBoxLayout(frame);
    auto* heading = new QLabel(frame);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setTextFormat(Qt::PlainText);
    framed->addWidget(heading);
    display_ = new QLabel(frame);
    display_->setObjectName(QStringLiteral("Display"));
    display_->setTextFormat(Qt::PlainText);
    display_->setWordWrap(true);
    display_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without the fill the label would not paint the white of its palette.
    display_->setAutoFillBackground(true);
    display_->setMinimumHeight(TwipsToPixels(900));
    QPalette white = display_->palette();
    white.setColor(QPalette::Window, ColorFromBgr(LookColor::White));
    display_->setPalette(white);
    framed->addWidget(display_);
    layout->addWidget(frame);

    auto* grid = new QGridLayout;
    for (int i = 0; i < ProductCount; ++i) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image_%1").arg(i + 1));
        image->setFixedSize(TwipsToPixels(480), TwipsToPixels(480));
        image->setPixmap(LoadPicture(QLatin1String(kProducts[i].picture), image->size()));
        image->installEventFilter(this);
        auto* name = new QLabel(this);
        name->setObjectName(QStringLiteral("LbName_%1").arg(i + 1));
        name->setTextFormat(Qt::PlainText);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        name->installEventFilter(this);
        auto* link = new LinkButton(this);
        link->setObjectName(QStringLiteral("LbLink_%1").arg(i + 1));
        link->setColour(LookColor::DarkBlue);
        link->setUnderlined(true);
        // The index is captured by value, so each link keeps its own product after the loop has
        // ended.
        connect(link, &LinkButton::hovered, this, [this, i] { describe(i); });
        connect(link, &LinkButton::clicked, this, [this, i] { openLink(i); });
        // Each product takes two grid rows: index 2 has its name in row 4 and its link in row 5,
        // with the picture across both.
        grid->addWidget(image, 2 * i, 0, 2, 1, Qt::AlignTop);
        grid->addWidget(name, 2 * i, 1);
        grid->addWidget(link, 2 * i + 1, 1);
        images_ << image;
        names_ << name;
        links_ << link;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    setWindowTitle(LoadText(app_, 255));
    setWindowIcon(QIcon(kProgramPicture));
    heading->setText(LoadText(app_, 256));
    for (int i = 0; i < ProductCount; ++i) {
        names_[i]->setText(LoadText(app_, kProducts[i].name));
        links_[i]->setText(LoadText(app_, kProducts[i].link));
        links_[i]->setAccessibleDescription(LoadText(app_, kProducts[i].description));
    }

    // The width is settled first, because the height that wrapped text needs depends on it.
    // Neither falls below the design size.
    const int width = qMax(TwipsToPixels(5760), layout->minimumSize().width());
    setFixedSize(width, qMax(TwipsToPixels(3990), layout->totalHeightForWidth(width)));
    FitWindowTexts(this);
    CentreForm(this);
}

// The accessible description follows the text, so a screen reader can get what is on show.
void FrmProducts::describe(int product) {
    display_->setText(LoadText(app_, kProducts[product].description));
    display_->setAccessibleDescription(display_->text());
}

void FrmProducts::openLink(int product) {
    // The hourglass covers both the pause and the opening; the pointer goes back once OpenDocument
    // has returned.
    SetHourglass();
    Pause(app_, 0.5);
    const QString address = LoadText(app_, kProducts[product].link);
    OpenDocument(app_, 0, address, QString(), 10002, links_[product]->text());
    SetDefaultPointer();
}

// Events are only observed here; whether they go further is left to the base class.
bool FrmProducts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        for (int i = 0; i < ProductCount; ++i)
            if (watched == images_[i] || watched == names_[i])
                describe(i);
        // Entering the frame replaces a product's description with text 255, which is also the
        // window title.
        if (watched == frame_) {
            display_->setText(LoadText(app_, 255));
            display_->setAccessibleDescription(display_->text());
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmProducts::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetDefaultPointer();
    // The pointer starts on the first product's picture, once.
    if (!pointerPlaced_) {
        // Set before the move, so a later showing of the same window leaves the mouse where it is.
        pointerPlaced_ = true;
        QCursor::setPos(images_[0]->mapToGlobal(images_[0]->rect().center()));
    }
}
