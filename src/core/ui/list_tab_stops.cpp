/*
 * Lets a list show tab-separated columns and sizes lists to their contents. SetListTabStops
 * installs a delegate that turns dialog units into pixels with the font in use, and both its
 * painting and its size hint lay the text out at those stops, so the measured width agrees with
 * the drawn one. FitColumnsToTexts asks each item's delegate for its width, widens the columns of
 * a tree list and then asks for room for the whole list.
 */
#include "core/ui/list_tab_stops.h"

#include "core/ui/text_fit.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace {

// Draws an item's background as the style does and its text with the tab stops.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(const QList<int>& dialogUnits, QObject* parent)
        : QStyledItemDelegate(parent), dialogUnits_(dialogUnits) {}

    QList<qreal> stops(const QFont& font) const {
        // The average width of the letters, as the dialog units of a list box are counted.
        const QFontMetricsF metrics(font);
        // The 52 letters are measured as one string and averaged. With an average of 6 pixels, a
        // stop at 40 units falls at 40 * 6 / 4 = 60 pixels.
        const qreal average =
            metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
        QList<qreal> pixels;
        for (const int units : dialogUnits_)
            pixels << units * average / 4.0;
        return pixels;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        // The text is kept aside and taken out of the option, so that the style draws the rest of
        // the item and the text is not drawn twice.
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        const bool selected = item.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
        layout.setWrapMode(QTextOption::NoWrap);
        layout.setTabArray(stops(item.font));
        // The font, pen and clip set below must not reach the next item, which is drawn with the
        // same painter.
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setClipRect(textRect);
        painter->drawText(QRectF(textRect).adjusted(2, 0, 0, 0), text, layout);
        painter->restore();
    }

    // Wide enough for the whole line laid out at the stops, so a list can scroll to its end.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The height comes from the base class; only the width is replaced, as it depends on the
        // stops.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        QTextOption layout;
        layout.setWrapMode(QTextOption::NoWrap);
        layout.setTabArray(stops(item.font));
        QTextLayout line(item.text, item.font);
        line.setTextOption(layout);
        line.beginLayout();
        QTextLine only = line.createLine();
        if (only.isValid())
            only.setLineWidth(1e6);
        line.endLayout();
        // Text that ends at 90 pixels gives 94, and 110 with an icon 16 pixels wide. The 4 pixels
        // cover the 2 that paint leaves before the text.
        size.setWidth(int(std::ceil(only.isValid() ? only.naturalTextWidth() : 0)) + 4 +
                      ((item.features & QStyleOptionViewItem::HasDecoration) ? item.decorationSize.width() : 0));
        return size;
    }

private:
    QList<int> dialogUnits_;
};

}  // namespace

void SetListTabStops(QListWidget* list, const QList<int>& dialogUnits) {
    // A view does not own its delegate, so the list is made its parent and deletes it.
    list->setItemDelegate(new TabStopDelegate(dialogUnits, list));
}

QList<qreal> ListTabStops(const QListWidget* list) {
    // The delegate class has no Q_OBJECT, so qobject_cast cannot be used. A list with any other
    // delegate gives no stops.
    const auto* delegate = dynamic_cast<const TabStopDelegate*>(list->itemDelegate());
    return delegate ? delegate->stops(list->font()) : QList<qreal>();
}

namespace {

// The room of a list's frame and its vertical scroll bar.
int ListChrome(const QAbstractItemView* list) {
    // The scroll bar is counted whether or not it shows, so that its appearing later covers no
    // text.
    return 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 2;
}

}  // namespace

void FitColumnsToTexts(QTreeView* list) {
    QAbstractItemModel* model = list->model();
    if (!model)
        return;
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    option.fontMetrics = list->fontMetrics();
    // The last visible column, as a hidden one at the end takes no room; -1 when all are hidden.
    int last = model->columnCount() - 1;
    while (last >= 0 && list->isColumnHidden(last))
        --last;
    int total = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (list->isColumnHidden(column))
            continue;
        int widest = 0;
        // Only the top-level rows are measured, not the rows under them.
        for (int row = 0; row < model->rowCount(); ++row)
            widest = std::max(widest, list->itemDelegateForIndex(model->index(row, column))
                                          ->sizeHint(option, model->index(row, column))
                                          .width());
        // The first column's items are drawn after the indentation, which the delegate's width
        // leaves out.
        if (column == 0 && list->rootIsDecorated())
            widest += list->indentation();
        // A last column stretched over the rest of the list takes what is left.
        if (column == last && list->header()->stretchLastSection()) {
            // Its width is left to the header, but its text still counts in the room asked for.
            total += widest;
            continue;
        }
        const int width = std::max(list->columnWidth(column), widest);
        list->setColumnWidth(column, width);
        total += width;
    }
    // The list never gets narrower here, and its height is kept.
    SetTextRoom(list, QSize(std::max(list->width(), total + ListChrome(list)), list->height()));
}
