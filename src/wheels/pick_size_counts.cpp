/*
 * Builds a pick size's caption and counts the wheel files per size, one folder listing each; entry
 * i of the counts belongs to size i + 3.
 */
#include "wheels/pick_size_counts.h"

#include "core/texts.h"
#include "wheels/wheel_file.h"

QString PickSizeCaption(const AppState& app, int perGame, int count) {
    return LoadText(app, Txt(2855)) + QString::number(perGame) + QStringLiteral("  (") + QString::number(count) +
           LoadText(app, count > 1 ? Txt(2801) : Txt(2802));
}

QList<int> WheelCountsByPickSize(const QString& wheelFolder) {
    QList<int> counts;
    for (int k = LowestPickSize; k <= HighestPickSize; ++k)
        counts << int(WheelFileNames(wheelFolder, k).size());
    return counts;
}
