#include "core/ui/text_fit.h"

#include "core/ui/link_button.h"
#include "platform/ui/screen_units.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace {

// The most room kept between a grown control and the one it moves along (pixels): a design's
// wider gap closes down to this before anything moves.
constexpr int kGap = 6;
// The least room kept between what a container holds and its edge once it had to grow.
constexpr int kEdge = 8;
// Two controls are on one row (or in one column) when they overlap by more than this.
constexpr int kOverlap = 2;
// The least room between a text and the control it pushed clear of it.
constexpr int kMinGap = 4;
// Room on each side of a push button's text, inside its frame.
constexpr int kButtonPadding = 2;

bool isFitted(const QWidget* widget) {
    return widget->property(FitsOwnTexts).toBool() || qobject_cast<const QLabel*>(widget) || qobject_cast<const QPushButton*>(widget) ||
           qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget) ||
           qobject_cast<const LinkButton*>(widget);
}

// A widget of its own kind (a text box, a list, a picture button, a widget that fits its own
// texts...): what it holds is its own.
bool isControl(const QWidget* widget) {
    return isFitted(widget) || widget->property(FitsOwnTexts).toBool() || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QProgressBar*>(widget);
}

// A widget whose children stand at places of their own (no layout places them).
bool isContainer(const QWidget* widget) {
    return !isControl(widget) && !widget->layout();
}

QString plainText(QString text) {
    // A single ampersand marks the mnemonic and is not shown; a double one shows one.
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

QSize pushButtonRoom(const QPushButton* button) {
    if (button->text().isEmpty())
        return QSize();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    option.rect = QRect(QPoint(0, 0), button->size().expandedTo(QSize(40, 40)));
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull()) {
        text.rwidth() += button->iconSize().width() + 4;
        text.setHeight(std::max(text.height(), button->iconSize().height()));
    }
    return QSize(text.width() + option.rect.width() - contents.width() + 2 * kButtonPadding,
                 text.height() + option.rect.height() - contents.height());
}

// Every child placed in a container, shown or not (a hidden pane moves with what it covers).
QList<QWidget*> placedChildren(const QWidget* container) {
    QList<QWidget*> children;
    for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->size().isEmpty())
            children << child;
    return children;
}

int overlap(int start1, int length1, int start2, int length2) {
    return std::min(start1 + length1, start2 + length2) - std::max(start1, start2);
}

bool sameRow(const QRect& a, const QRect& b) { return overlap(a.y(), a.height(), b.y(), b.height()) > kOverlap; }
bool sameColumn(const QRect& a, const QRect& b) { return overlap(a.x(), a.width(), b.x(), b.width()) > kOverlap; }

// Where a fitted control's text ends on its right and at its bottom: a text from the left edge
// ends where its room does; any other sits within the control.
QPoint textEnd(const QWidget* control, const QSize& room) {
    const QRect at = control->geometry();
    int right = at.x() + at.width();
    int bottom = at.y() + at.height();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (!(align & (Qt::AlignRight | Qt::AlignHCenter)) || label->wordWrap())
            right = at.x() + room.width();
        if (label->wordWrap() || align & Qt::AlignTop)
            bottom = at.y() + room.height();
    } else if (!qobject_cast<const QPushButton*>(control)) {
        right = at.x() + room.width();  // a check box, an option button or a link: text from the left
    }
    return QPoint(right, bottom);
}

// One container's children as they are placed now, moved and grown as the fitting needs.
class ContainerFit {
public:
    explicit ContainerFit(const QList<QWidget*>& children) : children_(children) {
        for (QWidget* child : children)
            placed_.insert(child, child->geometry());
    }

    // Widens `control` by `extra`, into free room on its left as far as its alignment asks (a
    // right-aligned label, a centred label or button), and moves what stands to its right along.
    void widen(QWidget* control, int extra) {
        const QRect before = control->geometry();
        int wanted = 0;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            wanted = align & Qt::AlignRight ? extra : align & Qt::AlignHCenter ? extra / 2 : 0;
        } else if (qobject_cast<const QPushButton*>(control)) {
            wanted = extra / 2;
        }
        const int leftward = std::clamp(wanted, 0, freeRoomLeft(control));
        control->setGeometry(before.x() - leftward, before.y(), before.width() + extra, before.height());
        pushRight(control, {control});
    }

    // Makes `control` taller by `extra`, downwards, and moves what stands under it down.
    void heighten(QWidget* control, int extra) {
        const QRect before = control->geometry();
        control->resize(before.width(), before.height() + extra);
        pushDown(control, {control});
    }

    // What stands on a control's row, starting right of the control's own start, moves clear of the
    // control's text where the text reaches it (a design that let a short text's room run under
    // the next control); the same below a text that runs down.
    void clearText(QWidget* control, const QPoint& end) {
        const QRect was = placed_.value(control);
        for (QWidget* other : children_) {
            const QRect placed = placed_.value(other);
            const QRect o = other->geometry();
            if (other == control || !sameRow(placed, was) || placed.x() <= was.x() + kOverlap || o.x() >= end.x())
                continue;
            other->move(end.x() + kMinGap, o.y());
            pushRight(other, {control, other});
        }
        for (QWidget* other : children_) {
            const QRect placed = placed_.value(other);
            const QRect o = other->geometry();
            if (other == control || !sameColumn(placed, was) || placed.y() <= was.y() + kOverlap || o.y() >= end.y() ||
                sameRow(placed, was))
                continue;
            other->move(o.x(), end.y() + kMinGap);
            pushDown(other, {control, other});
        }
    }

private:
    int freeRoomLeft(const QWidget* control) const {
        const QRect at = control->geometry();
        int limit = 0;
        for (const QWidget* other : children_) {
            const QRect o = other->geometry();
            if (other != control && sameRow(o, at) && o.x() + o.width() <= at.x() + kOverlap)
                limit = std::max(limit, o.x() + o.width() + kGap);
        }
        return std::max(0, at.x() - limit);
    }

    // What stood right of `moved` on its row as placed, moves right as far as `moved`'s right
    // edge now (and the gap as placed, up to kGap) asks; each thing moved moves what stood right of
    // it in turn. Things placed one over the other (a pane over a list) never push each other.
    void pushRight(QWidget* moved, QSet<QWidget*> chain) {
        const QRect now = moved->geometry();
        const QRect was = placed_.value(moved);
        const int newRight = now.x() + now.width(), oldRight = was.x() + was.width();
        for (QWidget* other : children_) {
            const QRect placed = placed_.value(other);
            if (chain.contains(other) || placed.x() < oldRight - kOverlap || !sameRow(placed, was))
                continue;
            const QRect o = other->geometry();
            const int gap = std::clamp(placed.x() - oldRight, 0, kGap);
            const int shift = newRight + gap - o.x();
            if (shift <= 0)
                continue;
            other->move(o.x() + shift, o.y());
            QSet<QWidget*> next = chain;
            next.insert(other);
            pushRight(other, next);
        }
    }

    void pushDown(QWidget* moved, QSet<QWidget*> chain) {
        const QRect now = moved->geometry();
        const QRect was = placed_.value(moved);
        const int newBottom = now.y() + now.height(), oldBottom = was.y() + was.height();
        for (QWidget* other : children_) {
            const QRect placed = placed_.value(other);
            if (chain.contains(other) || placed.y() < oldBottom - kOverlap || !sameColumn(placed, was))
                continue;
            const QRect o = other->geometry();
            const int gap = std::clamp(placed.y() - oldBottom, 0, kGap);
            const int shift = newBottom + gap - o.y();
            if (shift <= 0)
                continue;
            other->move(o.x(), o.y() + shift);
            QSet<QWidget*> next = chain;
            next.insert(other);
            pushDown(other, next);
        }
    }

    QList<QWidget*> children_;
    QHash<const QWidget*, QRect> placed_;  // where each child stood when the fitting began
};

QRect bounds(const QList<QWidget*>& children) {
    QRect all;
    for (const QWidget* child : children)
        all |= child->geometry();
    return all;
}

// Gives a label that shows a text named otherwise (a value named by its caption) that text as
// its description.
void makeHeard(QLabel* label) {
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return;
    const QString shown = plainText(label->text()).trimmed();
    const QString name = label->accessibleName();
    if (name.isEmpty() || name.contains(shown))
        return;
    if (label->accessibleDescription() != shown)
        label->setAccessibleDescription(shown);
}

class TextFitter : public QObject {
public:
    explicit TextFitter(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QStringLiteral("TextFitter"));
        window->installEventFilter(this);
    }

    void fit() {
        if (busy_)
            return;
        busy_ = true;
        fitWindow();
        busy_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Show && watched == window_) || event->type() == QEvent::LayoutRequest)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fitWindow() {
        for (QLabel* label : window_->findChildren<QLabel*>())
            makeHeard(label);
        if (QLayout* layout = window_->layout()) {
            // A layout places the window's children itself; the window holds at least what the
            // layout needs with the texts it has now.
            layout->invalidate();
            layout->activate();
            QSize least = layout->minimumSize().expandedTo(window_->size());
            if (layout->hasHeightForWidth())
                least.setHeight(std::max(least.height(), layout->totalHeightForWidth(least.width())));
            growWindow(least);
            return;
        }
        growWindow(fitInside(window_));
    }

    void growWindow(const QSize& needed) {
        const QSize before = window_->size();
        if (needed == before)
            return;
        if (window_->minimumSize() == window_->maximumSize())
            window_->setFixedSize(needed);
        else
            window_->resize(needed);
        if (window_->isWindow()) {
            // The window grows about its centre, as it was placed.
            window_->move(window_->pos() - QPoint((needed.width() - before.width()) / 2,
                                                  (needed.height() - before.height()) / 2));
        }
    }

    // Fits what a container holds and gives the size the container then needs.
    QSize fitInside(QWidget* container) {
        if (container != window_)
            container->installEventFilter(this);
        const QList<QWidget*> children = placedChildren(container);
        QList<QWidget*> shown;
        for (QWidget* child : children)
            if (child->isVisibleTo(window_))
                shown << child;
        const QRect before = bounds(children);
        QHash<QWidget*, QSize> room;
        for (QWidget* child : shown) {
            if (isFitted(child))
                room.insert(child, TextRoom(child));
            else if (isContainer(child))
                room.insert(child, fitInside(child));
        }
        ContainerFit fit(children);
        QList<QWidget*> order = shown;
        std::stable_sort(order.begin(), order.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        for (QWidget* child : order) {
            const QSize need = room.value(child);
            if (need.isValid() && need.width() > child->width())
                fit.widen(child, need.width() - child->width());
        }
        std::stable_sort(order.begin(), order.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        for (QWidget* child : order) {
            const QSize need = room.value(child);
            if (need.isValid() && need.height() > child->height())
                fit.heighten(child, need.height() - child->height());
        }
        // Texts whose room ran under the next control push it clear, left to right.
        QPoint textsEnd;
        std::stable_sort(order.begin(), order.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        for (QWidget* child : order) {
            const QSize need = room.value(child);
            if (!need.isValid() || !isFitted(child) || child->property(FitsOwnTexts).toBool())
                continue;
            const QPoint end = textEnd(child, need);
            fit.clearText(child, end);
            textsEnd = QPoint(std::max(textsEnd.x(), end.x()), std::max(textsEnd.y(), end.y()));
        }
        QSize size = container->size();
        const QRect after = bounds(children);
        const int beforeRight = before.x() + before.width(), beforeBottom = before.y() + before.height();
        const int right = after.x() + after.width(), bottom = after.y() + after.height();
        if (right > beforeRight)
            size.setWidth(std::max(size.width(), right + std::clamp(size.width() - beforeRight, 0, kEdge)));
        if (bottom > beforeBottom)
            size.setHeight(std::max(size.height(), bottom + std::clamp(size.height() - beforeBottom, 0, kEdge)));
        if (textsEnd.x() > size.width())
            size.setWidth(textsEnd.x() + kEdge);
        if (textsEnd.y() > size.height())
            size.setHeight(textsEnd.y() + kEdge);
        if (const auto* group = qobject_cast<const QGroupBox*>(container)) {
            const int title = group->fontMetrics().horizontalAdvance(plainText(group->title())) + 2 * kEdge;
            size.setWidth(std::max(size.width(), title));
        }
        // The container's own parent grows it, moving what stands beside it.
        return size;
    }

    QWidget* window_;
    bool busy_ = false;
};

}  // namespace

QSize TextRoom(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return QSize();
        if (label->wordWrap())
            return QSize(label->width(), label->heightForWidth(label->width()));
        return label->sizeHint();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return pushButtonRoom(button);
    if (control->property(FitsOwnTexts).toBool())
        return control->sizeHint();
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button || !isFitted(control) || button->text().isEmpty())
        return QSize();
    // A check box or an option button holds its line of text; the rest of its size hint is the
    // room of the focus frame around it.
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
        return QSize(button->sizeHint().width(), button->fontMetrics().height());
    return button->sizeHint();
}

void SetFixedTwipsSize(QWidget* window, int widthTwips, int heightTwips) {
    window->setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    FitWindowTexts(window);
}

void FitWindowTexts(QWidget* window) {
    if (!window)
        return;
    auto* fitter = static_cast<TextFitter*>(
        window->findChild<QObject*>(QStringLiteral("TextFitter"), Qt::FindDirectChildrenOnly));
    if (!fitter)
        fitter = new TextFitter(window);
    fitter->fit();
}
