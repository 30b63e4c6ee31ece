/*
 * Walks the widget tree below a window, gathers its visible controls and returns one line of text
 * for each fault found. A first pass measures the text controls singly against their own size,
 * their parent's area and, for labels, what accessibility reports. A second pass compares the
 * controls in pairs for overlap. Both passes get their room from the same measuring helper, which
 * is turned into a rectangle in whichever ancestor's coordinates the check needs. Sizes are read
 * live from the widgets, so the window has to be shown and laid out before the call.
 */
#include "support/ui/text_faults.h"

#include "core/ui/text_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// A label showing a pixmap yields an empty string, as does a widget that is neither label nor
// button. Callers read the empty string as "no text to check".
QString TextOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->pixmap().isNull() ? ShownCaption(label->text()) : QString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return ShownCaption(button->text());
    return QString();
}

bool IsTextControl(const QWidget* w) {
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
        qobject_cast<const QPushButton*>(w))
        return true;
    // Matched by class name through the meta-object, so the type itself need not be known here;
    // classes derived from it match too.
    return w->inherits("LinkButton");
}

// The room the text of a control needs: its size hint, for a push button its text, the frame its
// style draws around it and the style's margin inside that frame, for a word-wrapped label the height of its text at
// its width.
QSize Needed(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        // The width is given as 0 because a wrapped label adapts to any width: the check across
        // can then never fail, and the height alone decides.
        if (label->wordWrap())
            return QSize(0, label->heightForWidth(label->width()));
        return label->sizeHint();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // The 100 x 100 rectangle is just a probe: what the style takes away from it is the frame.
        // If 90 x 92 remain inside, the frame costs 10 across and 8 down, so a text of 60 x 15
        // with a margin of 4 needs 74 x 23.
        option.rect = QRect(0, 0, 100, 100);
        // A style may reserve extra room around a button that can become the default one, so the
        // option must carry this feature or the frame is measured too small.
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        // The margin counts across but not down, so a low button passes as long as its text and
        // frame fit.
        return QSize(text.width() + 100 - inside.width() + margin, text.height() + 100 - inside.height());
    }
    // The height is one line of the font rather than the size hint, so a box squeezed below its
    // hint is accepted while its text still fits.
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return QSize(w->sizeHint().width(), w->fontMetrics().height());
    return w->sizeHint();
}

// The part of a control its text and look take up, in the window's coordinates: a label's text
// where its alignment puts it, a check box's box and text from its left.
QRect UsedRect(const QWidget* w, const QWidget* window) {
    // Push buttons and controls without a text of their own keep their whole rectangle, since they
    // are drawn over all of it.
    QRect used = w->rect();
    if (IsTextControl(w) && !qobject_cast<const QPushButton*>(w)) {
        const QSize need = Needed(w);
        // Capped at the control's own width, so a text that is too long does not reach past the
        // control here; that case is reported by the width check instead.
        const int width = std::min(used.width(), need.width());
        Qt::Alignment align = Qt::AlignLeft;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            align = label->wordWrap() ? Qt::AlignLeft : label->alignment();
        // With 40 px of text in a label 100 px wide, x is 60 when right-aligned, 30 when centred
        // and 0 otherwise.
        const int x = align & Qt::AlignRight     ? used.width() - width
                      : align & Qt::AlignHCenter ? (used.width() - width) / 2
                                                 : 0;
        // A wrapped label has a needed width of 0, which would leave an empty rectangle, so it
        // takes its full width.
        used = QRect(x, 0,
                     qobject_cast<const QLabel*>(w) && static_cast<const QLabel*>(w)->wordWrap() ? used.width() : width,
                     used.height());
    }
    // mapTo requires the second argument to be an ancestor of the control; the callers pass its
    // parent or the window.
    return used.translated(w->mapTo(window, QPoint(0, 0)));
}

// A widget that stands on its own on the window (a text box, a list, a button...), not a container
// of such widgets nor a part of one.
bool IsControl(const QWidget* w) {
    return IsTextControl(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// Descends through containers but stops at a control, so inner parts such as the line edit of a
// spin box are not compared with the control they belong to.
void Collect(QWidget* parent, QList<QWidget*>& controls) {
    for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisible())
            continue;
        if (IsControl(child)) {
            // A label with neither text nor pixmap shows nothing and is left out, so it cannot
            // overlap anything.
            if (!qobject_cast<QLabel*>(child) || !TextOf(child).isEmpty() ||
                !static_cast<QLabel*>(child)->pixmap().isNull())
                controls << child;
        } else {
            Collect(child, controls);
        }
    }
}

QString Name(const QWidget* w) {
    return w->objectName().isEmpty() ? QStringLiteral("<%1 \"%2\">").arg(w->metaObject()->className(), TextOf(w))
                                     : w->objectName();
}

QString Where(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

QStringList TextFaults(QWidget* window) {
    QStringList faults;
    QList<QWidget*> controls;
    Collect(window, controls);
    for (QWidget* w : controls) {
        const QString text = TextOf(w);
        if (!IsTextControl(w) || text.isEmpty())
            continue;
        const QSize need = Needed(w);
        if (need.width() > w->width())
            faults << QStringLiteral("%1 \"%2\" needs %3 px across, has %4")
                          .arg(Name(w), text)
                          .arg(need.width())
                          .arg(w->width());
        if (need.height() > w->height())
            faults << QStringLiteral("%1 \"%2\" needs %3 px down, has %4")
                          .arg(Name(w), text)
                          .arg(need.height())
                          .arg(w->height());
        // Measured in the parent's coordinates, so this finds a control placed partly outside the
        // parent even when the control itself is large enough.
        const QRect used = UsedRect(w, w->parentWidget());
        if (!w->parentWidget()->rect().contains(used))
            faults
                << QStringLiteral("%1 \"%2\" runs out of its container %3").arg(Name(w), text, Name(w->parentWidget()));
        if (qobject_cast<QLabel*>(w)) {
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(w);
            // The line feed keeps the end of the name and the start of the description from
            // joining into a match that neither holds. Without an accessible interface the string
            // stays empty and the label is reported.
            const QString said =
                heard ? heard->text(QAccessible::Name) + QLatin1Char('\n') + heard->text(QAccessible::Description)
                      : QString();
            if (!said.contains(text.trimmed()))
                faults << QStringLiteral("%1 shows \"%2\" but is heard as \"%3\"").arg(Name(w), text, said);
        }
    }
    for (int i = 0; i < controls.size(); ++i) {
        // Starting after i compares each pair once and never a control with itself.
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (!IsTextControl(a) && !IsTextControl(b))
                continue;
            // A control without text, such as a picture label, may lie over a control that is no
            // text control. Against another text control it is still checked.
            if ((IsTextControl(a) && TextOf(a).isEmpty() && !IsTextControl(b)) ||
                (IsTextControl(b) && TextOf(b).isEmpty() && !IsTextControl(a)))
                continue;
            const QRect common = UsedRect(a, window) & UsedRect(b, window);
            // An overlap one pixel wide or high is tolerated: 1 x 20 passes, 2 x 2 is reported.
            if (common.width() > 1 && common.height() > 1)
                faults << QStringLiteral("%1 \"%2\" overlaps %3 \"%4\" at %5")
                              .arg(Name(a), TextOf(a), Name(b), TextOf(b), Where(common));
        }
    }
    return faults;
}
