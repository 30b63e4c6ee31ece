#pragma once

#include <QList>
#include <QStyledItemDelegate>

// The lines of the member lists hold tabs; this delegate draws them with tab stops at the given
// dialog units (a quarter of the list font's average character width each).
class MemberListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    MemberListDelegate(QList<int> tabStopsInDialogUnits, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QTextOption textOption(const QFontMetrics& metrics) const;

    QList<int> tabStops_;
};
