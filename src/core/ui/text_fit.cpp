#include "core/ui/text_fit.h"

#include "core/ui/link_button.h"
#include "platform/ui/screen_units.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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
#include <algorithm>

namespace {

// The most room kept between a grown control and the one it moves along (pixels): a design's
// wider gap closes down to this before anything moves.
constexpr int kGap = 6;
// The least room kept between what a container holds and its edge once it had to grow.
constexpr int kEdge = 8;
// Controls placed at one left (top) stand in one column (row) when no more than this apart.
constexpr int kStack = 10;
// Two controls are on one row (or in one column) when they overlap by more than this.
constexpr int kOverlap = 2;
// The least room between a text and the control it pushed clear of it.
constexpr int kMinGap = 4;

// The property that holds the room SetTextRoom asked for, and the one of a list fitted to its lines.
constexpr const char* kAskedRoom = "textFitRoom";
constexpr const char* kFitsLines = "textFitLines";

// A control the fitting gives the room of its texts.
bool isFitted(const QWidget* widget) {
    return widget->property(FitsOwnTexts).toBool() || widget->property(kAskedRoom).isValid() ||
           widget->property(kFitsLines).toBool() || qobject_cast<const QLabel*>(widget) ||
           qobject_cast<const QPushButton*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
           qobject_cast<const QRadioButton*>(widget) || qobject_cast<const LinkButton*>(widget);
}

// A widget of its own kind (a text box, a list, a picture button, a widget that fits its own
// texts...): what it holds is its own.
bool isControl(const QWidget* widget) {
    return isFitted(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QProgressBar*>(widget);
}

// A widget whose children stand at places of their own (no layout places them).
bool isContainer(const QWidget* widget) { return !isControl(widget) && !widget->layout(); }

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
    // The style's margin around the text inside the frame, as its own size hints count it.
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    return QSize(text.width() + option.rect.width() - contents.width() + margin,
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
        // A text grown to the edge of its room keeps a few pixels from what follows it.
        pushRight(control, {control}, kMinGap);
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
            moveRight(other, end.x() + kMinGap, {control});
        }
        for (QWidget* other : children_) {
            const QRect placed = placed_.value(other);
            const QRect o = other->geometry();
            if (other == control || !sameColumn(placed, was) || placed.y() <= was.y() + kOverlap || o.y() >= end.y() ||
                sameRow(placed, was))
                continue;
            moveDown(other, end.y() + kMinGap, {control});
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

    // What stood right of `moved` on its row as placed moves right as far as `moved`'s right edge
    // now and the gap as placed (at least leastGap, at most kGap) ask; each thing moved moves what
    // stood right of it in turn. Things placed one over the other (a pane over a list) never push
    // each other.
    void pushRight(QWidget* moved, QSet<QWidget*> chain, int leastGap = 0) {
        const QRect now = moved->geometry();
        const QRect was = placed_.value(moved);
        const int newRight = now.x() + now.width(), oldRight = was.x() + was.width();
        for (QWidget* other : children_) {
            const QRect placed = placed_.value(other);
            if (chain.contains(other) || placed.x() < oldRight - kOverlap || !sameRow(placed, was))
                continue;
            const QRect o = other->geometry();
            const int gap = std::clamp(placed.x() - oldRight, leastGap, std::max(leastGap, kGap));
            const int shift = newRight + gap - o.x();
            if (shift <= 0)
                continue;
            moveRight(other, o.x() + shift, chain);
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
            moveDown(other, o.y() + shift, chain);
        }
    }

    // The controls that belong with `first` when it moves across: those placed in one column with
    // it, one under the other no more than kStack apart, each starting at the same left or lying
    // within the breadth of the one it stands by (a heading over a list); when it moves down, those
    // placed in one row with it alike (a caption beside its box). `first` included.
    QList<QWidget*> alignedWith(QWidget* first, bool column) const {
        QList<QWidget*> group{first};
        for (int i = 0; i < group.size(); ++i) {
            const QRect g = placed_.value(group[i]);
            for (QWidget* other : children_) {
                if (group.contains(other))
                    continue;
                const QRect o = placed_.value(other);
                const bool stacked = column ? o.y() <= g.y() + g.height() + kStack &&
                                                  o.y() + o.height() >= g.y() - kStack && !sameRow(o, g)
                                            : o.x() <= g.x() + g.width() + kStack &&
                                                  o.x() + o.width() >= g.x() - kStack && !sameColumn(o, g);
                const bool aligned =
                    column
                        ? std::abs(o.x() - g.x()) <= 1 || (o.x() >= g.x() && o.x() + o.width() <= g.x() + g.width())
                        : std::abs(o.y() - g.y()) <= 1 || (o.y() >= g.y() && o.y() + o.height() <= g.y() + g.height());
                if (stacked && aligned)
                    group << other;
            }
        }
        return group;
    }

    // Moves `first` right to `x`, with what belongs with it (a column of values stays one, a
    // heading stays over its list), and pushes along what stands right of each control moved.
    void moveRight(QWidget* first, int x, QSet<QWidget*> chain) {
        const int shift = x - placed_.value(first).x();
        QList<QWidget*> moved;
        for (QWidget* member : alignedWith(first, true)) {
            const int to = placed_.value(member).x() + shift;
            if ((member != first && chain.contains(member)) || member->x() >= to)
                continue;
            member->move(to, member->y());
            moved << member;
            chain.insert(member);
        }
        for (QWidget* member : std::as_const(moved))
            pushRight(member, chain);
    }

    // Moves `first` down to `y`, with what belongs with it, and pushes down what stands under.
    void moveDown(QWidget* first, int y, QSet<QWidget*> chain) {
        const int shift = y - placed_.value(first).y();
        QList<QWidget*> moved;
        for (QWidget* member : alignedWith(first, false)) {
            const int to = placed_.value(member).y() + shift;
            if ((member != first && chain.contains(member)) || member->y() >= to)
                continue;
            member->move(member->x(), to);
            moved << member;
            chain.insert(member);
        }
        for (QWidget* member : std::as_const(moved))
            pushDown(member, chain);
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
    const QString shown = ShownCaption(label->text()).trimmed();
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
            window_->move(window_->pos() -
                          QPoint((needed.width() - before.width()) / 2, (needed.height() - before.height()) / 2));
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
        // A hidden child moves with what it stands by, but the container grows for it only once
        // it is shown (and fits again).
        const QRect before = bounds(shown);
        QHash<QWidget*, QSize> room;
        for (QWidget* child : shown) {
            if (isFitted(child))
                room.insert(child, TextRoom(child));
            else if (isContainer(child))
                room.insert(child, fitInside(child));
        }
        ContainerFit fit(children);
        QList<QWidget*> order = shown;
        std::stable_sort(order.begin(), order.end(),
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        for (QWidget* child : order) {
            const QSize need = room.value(child);
            if (need.isValid() && need.width() > child->width())
                fit.widen(child, need.width() - child->width());
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        for (QWidget* child : order) {
            const QSize need = room.value(child);
            if (need.isValid() && need.height() > child->height())
                fit.heighten(child, need.height() - child->height());
        }
        // Texts whose room ran under the next control push it clear, left to right.
        QPoint textsEnd;
        std::stable_sort(order.begin(), order.end(),
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        for (QWidget* child : order) {
            const QSize need = room.value(child);
            if (!need.isValid() || !isFitted(child) || child->property(FitsOwnTexts).toBool() ||
                child->property(kAskedRoom).isValid() || child->property(kFitsLines).toBool())
                continue;
            const QPoint end = textEnd(child, need);
            fit.clearText(child, end);
            textsEnd = QPoint(std::max(textsEnd.x(), end.x()), std::max(textsEnd.y(), end.y()));
        }
        QSize size = container->size();
        const QRect after = bounds(shown);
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
            const int title = group->fontMetrics().horizontalAdvance(ShownCaption(group->title())) + 2 * kEdge;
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
    if (const QVariant asked = control->property(kAskedRoom); asked.isValid())
        return asked.toSize();
    if (const auto* list = qobject_cast<const QAbstractItemView*>(control);
        list && control->property(kFitsLines).toBool()) {
        const int lines = list->model() && list->model()->rowCount() > 0 ? list->sizeHintForColumn(0) : 0;
        const int chrome =
            2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 2;
        return QSize(lines + chrome, list->height());
    }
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

void SetTextRoom(QWidget* control, const QSize& room) {
    if (control->property(kAskedRoom).toSize() == room)
        return;
    control->setProperty(kAskedRoom, room);
    for (QWidget* window = control->parentWidget(); window; window = window->parentWidget())
        if (QObject* fitter = window->findChild<QObject*>(QStringLiteral("TextFitter"), Qt::FindDirectChildrenOnly)) {
            static_cast<TextFitter*>(fitter)->fit();
            break;
        }
}

void FitListToLines(QAbstractItemView* list) {
    if (list->property(kFitsLines).toBool() || !list->model())
        return;
    list->setProperty(kFitsLines, true);
    // A change of lines asks the list's container to fit again (one request, however many lines).
    const auto changed = [list] {
        if (QWidget* parent = list->parentWidget())
            QCoreApplication::postEvent(parent, new QEvent(QEvent::LayoutRequest));
    };
    QAbstractItemModel* model = list->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, list, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, changed);
    QObject::connect(model, &QAbstractItemModel::modelReset, list, changed);
    QObject::connect(model, &QAbstractItemModel::dataChanged, list, changed);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, list, changed);
    changed();
}

void SetFixedTwipsSize(QWidget* window, int widthTwips, int heightTwips) {
    window->setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    FitWindowTexts(window);
}

void FitWindowTexts(QWidget* window) {
    if (!window)
        return;
    auto* fitter =
        static_cast<TextFitter*>(window->findChild<QObject*>(QStringLiteral("TextFitter"), Qt::FindDirectChildrenOnly));
    if (!fitter)
        fitter = new TextFitter(window);
    fitter->fit();
}

QString ShownCaption(const QString& text) {
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}
