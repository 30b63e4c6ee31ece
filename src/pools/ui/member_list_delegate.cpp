/*
 * Draws list rows whose text holds tabs, lining the columns up at fixed stops. Painting and
 * measuring both take their stops from textOption, so the width reported for a row matches what is
 * drawn.
 */
#include "pools/ui/member_list_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

MemberListDelegate::MemberListDelegate(QList<int> tabStopsInDialogUnits, QObject* parent)
    : QStyledItemDelegate(parent), tabStops_(std::move(tabStopsInDialogUnits)) {}

QTextOption MemberListDelegate::textOption(const QFontMetrics& metrics) const {
    QTextOption text;
    text.setWrapMode(QTextOption::NoWrap);
    QList<QTextOption::Tab> tabs;
    // Four horizontal dialog units make one average character width. With an average of 6 pixels,
    // a stop at 40 units lies at 6 * 40 / 4 = 60 pixels.
    for (const int units : tabStops_)
        tabs << QTextOption::Tab(qreal(metrics.averageCharWidth()) * units / 4, QTextOption::LeftTab);
    text.setTabs(tabs);
    return text;
}

void MemberListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // The text is taken out so that the style draws only the background, selection and icon; the
    // text follows below with its tab stops.
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(2, 0, -2, 0);
    const QPalette::ColorGroup group = (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
    // Lines do not wrap, so a long one is cut at the item's edge here.
    painter->setClipRect(area);
    QTextOption layout = textOption(QFontMetrics(item.font));
    layout.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    painter->drawText(QRectF(area), text, layout);
    painter->restore();
}

QSize MemberListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QTextLayout line(item.text, item.font);
    line.setTextOption(textOption(QFontMetrics(item.font)));
    line.beginLayout();
    QTextLine only = line.createLine();
    // The very large width keeps the line from being limited, so naturalTextWidth gives its full
    // length, tabs included.
    if (only.isValid())
        only.setLineWidth(1e6);
    line.endLayout();
    // The 4 pixels match the 2 that paint takes off each side. The height stays as the base
    // computed it.
    size.setWidth(int(std::ceil(only.isValid() ? only.naturalTextWidth() : 0)) + 4 +
                  ((item.features & QStyleOptionViewItem::HasDecoration) ? item.decorationSize.width() : 0));
    return size;
}
