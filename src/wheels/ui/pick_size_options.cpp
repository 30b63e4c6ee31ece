/*
 * Lays out one exclusive group of radio buttons whose group ids are the pick sizes themselves, so
 * a click, chosen() and picked() all carry the same number. The list options_ is indexed from 0
 * instead, by pick size less LowestPickSize. The bold type is kept apart from the checked state
 * and is set by showChosen.
 */
#include "wheels/ui/pick_size_options.h"

#include "core/ui/window_look.h"
#include "wheels/pick_size_counts.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

constexpr int kOptionWidth = 1740;
constexpr int kOptionHeight = 240;
constexpr int kRowStep = 270;
constexpr int kPerRow = 4;

}  // namespace

PickSizeOptions::PickSizeOptions(AppState& app, QWidget* window, int leftTwips, int topTwips)
    : QObject(window), app_(app), group_(new QButtonGroup(this)) {
    for (int k = LowestPickSize; k <= HighestPickSize; ++k) {
        const int index = k - LowestPickSize;
        auto* option = new QRadioButton(PickSizeCaption(app_, k, 0), window);
        option->setObjectName(QStringLiteral("OpPick_%1").arg(k));
        option->setCursor(Qt::PointingHandCursor);
        // Four to a row: size 6 has index 3 and sits 3 * 1800 = 5400 twips right in the first row;
        // size 7 has index 4 and starts the second row, 270 twips down.
        PlaceTwips(option, leftTwips + (index % kPerRow) * (kOptionWidth + 60), topTwips + (index / kPerRow) * kRowStep,
                   kOptionWidth, kOptionHeight);
        group_->addButton(option, k);
        options_ << option;
    }
    // idClicked reports clicks, not setChecked, so clearChoice emits no picked().
    connect(group_, &QButtonGroup::idClicked, this, [this](int k) {
        showChosen(k);
        emit picked(k);
    });
}

void PickSizeOptions::setCounts(const QList<int>& counts) {
    // A size with no entry in counts is captioned with 0.
    for (int k = LowestPickSize; k <= HighestPickSize; ++k)
        option(k)->setText(PickSizeCaption(app_, k, counts.value(k - LowestPickSize)));
}

QRadioButton* PickSizeOptions::option(int perGame) const { return options_.value(perGame - LowestPickSize); }

// checkedId is -1 when nothing is checked, which becomes 0.
int PickSizeOptions::chosen() const { return qMax(0, group_->checkedId()); }

void PickSizeOptions::showChosen(int perGame) {
    for (QRadioButton* option : std::as_const(options_)) {
        QFont font = option->font();
        // Size 0 matches no id, so showRegular uses it to unbold the whole row.
        font.setBold(group_->id(option) == perGame);
        option->setFont(font);
    }
}

void PickSizeOptions::showRegular() { showChosen(0); }

void PickSizeOptions::clearChoice() {
    // An exclusive group always keeps one option checked once one is: let go of it for the moment.
    group_->setExclusive(false);
    for (QRadioButton* option : std::as_const(options_))
        option->setChecked(false);
    group_->setExclusive(true);
    showRegular();
}
