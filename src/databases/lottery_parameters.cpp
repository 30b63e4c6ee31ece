/*
 * Checks the lottery parameters typed into a window's boxes and works out which prize cells can be
 * chosen. A parameter check looks for empty boxes, then runs value tests that write each accepted
 * number straight into the caller's LotteryHeader. It returns the first refusal, or nullopt when
 * all is accepted. Earlier boxes may already be stored when a later one is refused, so the header
 * counts as checked only after nullopt. The prize functions turn flag strings of '0' and '1' into
 * cell states and back, and name the message to show when a needed row has no prize.
 */
#include "databases/lottery_parameters.h"

#include "core/texts.h"

namespace {

const QString kExclaim = QStringLiteral(" !");

// The box's caption goes into the message. Only some checks pass a refill: Lotto its default, the
// edited parameters the stored value.
ParameterRefusal Empty(const AppState& app, int box, int caption, std::optional<QString> refill = std::nullopt,
                       bool select = false) {
    return {10029, LoadText(app, caption), QString(), box, std::move(refill), select};
}

// Names both limits, the higher one followed by kExclaim, and asks for the box's text to be
// selected.
ParameterRefusal OutOfRange(int box, const QString& lowest, int highest, std::optional<QString> refill = std::nullopt) {
    return {10023, lowest, QString::number(highest) + kExclaim, box, std::move(refill), true};
}

ParameterRefusal NotANumber(int box, std::optional<QString> refill = std::nullopt) {
    return {10021, QString(), QString(), box, std::move(refill), true};
}

// The value test of one box: text that is not a number is refused first (it can only come from
// a paste), then the range.
struct ValueTest {
    // Index into boxes, and also the box a refusal points to.
    int box;
    int lowest;
    int highest;
    // Kept apart from the number because a bound can come from another box, whose text is then
    // shown as it was typed.
    QString lowestText;  // as the message names it
    std::optional<QString> refill;
    // Points into the caller's header and is written only when the value passes.
    int* target;
};

std::optional<ParameterRefusal> RunValueTests(const QStringList& boxes, const QList<ValueTest>& tests) {
    // The tests run in list order and stop at the first refusal, so the order decides which box
    // the user hears about first.
    for (const ValueTest& test : tests) {
        const QString& text = boxes.at(test.box);
        // A sign, a blank or a decimal point is no digit, so "-5" is refused as not a number and
        // not as out of range.
        if (!IsAllDigits(text))
            return NotANumber(test.box, test.refill);
        const int value = text.toInt();
        if (value < test.lowest || value > test.highest)
            return OutOfRange(test.box, test.lowestText, test.highest, test.refill);
        *test.target = value;
    }
    return std::nullopt;
}

// The lower bound that another box's text gives, as a number when that text is one.
int BoundOf(const QString& text) { return IsAllDigits(text) ? text.toInt() : 0; }

}  // namespace

bool IsAllDigits(const QString& text) {
    // Empty text is not a number. The callers test for empty boxes first, so that these get their
    // own message with the caption.
    if (text.isEmpty())
        return false;
    // Accepts ASCII 0 to 9 only, not the digits of other scripts.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

std::optional<ParameterRefusal> CheckKenoParameters(const AppState& app, const QStringList& boxes,
                                                     LotteryHeader& header) {
    const int captions[4] = {905, 902, 908, 907};
    // All the boxes are tested for being empty before any value is tested: an empty last box is
    // reported ahead of a wrong number in the first.
    for (int box = 0; box < 4; ++box)
        if (boxes.at(box).isEmpty())
            return Empty(app, box, captions[box]);
    // The maximum play is tested after the minimum play, whose value is its lower bound.
    if (auto refusal = RunValueTests(boxes, {{0, 10, 30, QStringLiteral("10"), std::nullopt, &header.BallsDrawn},
                                             {1, 20, 99, QStringLiteral("20"), std::nullopt, &header.HighestNumber},
                                             {2, 1, 10, QStringLiteral("1"), std::nullopt, &header.MinPlay}}))
        return refusal;
    // The minimum play has passed by now, so its text is a number from 1 to 10. With a minimum of
    // 4, a maximum of 3 is refused with "4" as the lowest value; equal values pass.
    return RunValueTests(boxes, {{3, BoundOf(boxes.at(2)), 10, boxes.at(2), std::nullopt, &header.MaxPlay}});
}

std::optional<ParameterRefusal> CheckLottoParameters(const AppState& app, const QStringList& boxes,
                                                      LotteryHeader& header) {
    const int captions[3] = {905, 902, 1001};
    const QString defaults[3] = {QStringLiteral("6"), QStringLiteral("49"), QStringLiteral("1")};
    for (int box = 0; box < 3; ++box)
        if (boxes.at(box).isEmpty())
            return Empty(app, box, captions[box], defaults[box]);
    // No bound depends on another box here, so one list holds all three tests.
    return RunValueTests(boxes, {{0, 3, 9, QStringLiteral("3"), defaults[0], &header.BallsDrawn},
                                 {1, 20, 99, QStringLiteral("20"), defaults[1], &header.HighestNumber},
                                 {2, 0, 6, QStringLiteral("0"), defaults[2], &header.ExtraBallCount}});
}

std::optional<ParameterRefusal> CheckPowerballParameters(const AppState& app, const QStringList& boxes,
                                                         LotteryHeader& header) {
    const int captions[4] = {905, 902, 1052, 1051};
    for (int box = 0; box < 4; ++box)
        if (boxes.at(box).isEmpty())
            return Empty(app, box, captions[box]);
    // The lowest Powerball number must pass first, because its text becomes the lower bound of the
    // highest one below.
    if (auto refusal = RunValueTests(boxes, {{0, 4, 9, QStringLiteral("4"), std::nullopt, &header.BallsDrawn},
                                             {1, 20, 99, QStringLiteral("20"), std::nullopt, &header.HighestNumber},
                                             {2, 1, 99, QStringLiteral("1"), std::nullopt, &header.PowerballLowest}}))
        return refusal;
    return RunValueTests(boxes, {{3, BoundOf(boxes.at(2)), 99, boxes.at(2), std::nullopt, &header.PowerballHighest}});
}

std::optional<ParameterRefusal> CheckEditedParameters(const AppState& app, const QStringList& boxes,
                                                       LotteryHeader& header) {
    using namespace EditedBox;
    // Taken before the tests run, so a refusal refills the box with the stored value and not with
    // what was typed.
    const QString highest = QString::number(header.HighestNumber);
    if (boxes.at(Highest).isEmpty())
        return Empty(app, Highest, 1124, highest, true);
    // Common to all types. The new highest number is already in the header if a box of the type's
    // own is refused afterwards.
    if (auto refusal = RunValueTests(boxes, {{Highest, 20, 99, QStringLiteral("20"), highest, &header.HighestNumber}}))
        return refusal;
    switch (header.LotteryType) {
    case 1: {
        if (boxes.at(PMin).isEmpty())
            return Empty(app, PMin, 908, QString::number(header.MinPlay));
        if (boxes.at(PMax).isEmpty())
            return Empty(app, PMax, 907, QString::number(header.MaxPlay));
        if (auto refusal = RunValueTests(boxes, {{PMin, 1, 10, QStringLiteral("1"), std::nullopt, &header.MinPlay}}))
            return refusal;
        // The bound is read from the box, not from the header; both hold the same number once the
        // test above has passed.
        return RunValueTests(boxes, {{PMax, BoundOf(boxes.at(PMin)), 10, boxes.at(PMin), std::nullopt, &header.MaxPlay}});
    }
    case 2: {
        const QString stored = QString::number(header.ExtraBallCount);
        if (boxes.at(Bonus).isEmpty())
            return Empty(app, Bonus, 1152, stored, true);
        return RunValueTests(boxes, {{Bonus, 0, 6, QStringLiteral("0"), stored, &header.ExtraBallCount}});
    }
    case 3: {
        const QString stored = QString::number(header.PowerballHighest);
        if (boxes.at(PbHighest).isEmpty())
            return Empty(app, PbHighest, 1126, stored, true);
        // Stricter than when the lottery is created: the range must reach at least five above its
        // lowest number. A lowest number of 1 allows 6 to 99.
        const int lowest = header.PowerballLowest + 5;
        return RunValueTests(boxes,
                             {{PbHighest, lowest, 99, QString::number(lowest), stored, &header.PowerballHighest}});
    }
    // Other types have no box beyond the highest number.
    default: return std::nullopt;
    }
}

QList<PrizeCellState> KenoWizardCells(int minPlay, int maxPlay) {
    QList<PrizeCellState> cells(KenoCellCount, PrizeCellState::OutOfBounds);
    // Cell 0 lies outside the rows and is open here whatever the play limits are; KenoEditorCells
    // opens it only for a maximum play of 10.
    cells[0] = PrizeCellState::NotSelected;
    // Limits outside 1 to 10 are clamped, so a minimum of 0 starts at row 1. If the minimum
    // exceeds the maximum, no row opens.
    for (int played = qMax(1, minPlay); played <= qMin(10, maxPlay); ++played)
        for (int i = KenoRowFirstCell(played); i <= KenoRowLastCell(played); ++i)
            cells[i] = PrizeCellState::NotSelected;
    return cells;
}

QList<PrizeCellState> KenoEditorCells(const QString& flags, int minPlay, int maxPlay) {
    const auto state = [&flags](int i) {
        // A flag string shorter than the cells is allowed: a missing flag counts as not chosen.
        const bool chosen = i < flags.size() && flags.at(i) == QLatin1Char('1');
        return chosen ? PrizeCellState::Selected : PrizeCellState::NotSelected;
    };
    QList<PrizeCellState> cells(KenoCellCount, PrizeCellState::OutOfBounds);
    if (maxPlay == 10)
        cells[0] = state(0);
    // Rows outside the play limits stay OutOfBounds even if their flags are '1'.
    for (int played = qMax(1, minPlay); played <= qMin(10, maxPlay); ++played)
        for (int i = KenoRowFirstCell(played); i <= KenoRowLastCell(played); ++i)
            cells[i] = state(i);
    return cells;
}

QList<PrizeCellState> PrizeRowCells(bool open, int ballsDrawn, const QString& flags) {
    QList<PrizeCellState> cells(RowCellCount, PrizeCellState::OutOfBounds);
    if (!open)
        return cells;
    // Both ends count: with 6 balls drawn, cells 0 to 6 open, which makes seven. The cap keeps a
    // larger number of balls inside the row.
    for (int k = 0; k <= qMin(ballsDrawn, RowCellCount - 1); ++k) {
        const bool chosen = k < flags.size() && flags.at(k) == QLatin1Char('1');
        cells[k] = chosen ? PrizeCellState::Selected : PrizeCellState::NotSelected;
    }
    return cells;
}

// The reverse of the cell functions, one character per cell: Selected, NotSelected, OutOfBounds
// gives "100". A closed cell becomes '0', so a prize flag outside the limits is lost on the way
// through cells and back.
QString FlagsOfCells(const QList<PrizeCellState>& cells) {
    QString flags(cells.size(), QLatin1Char('0'));
    for (int i = 0; i < cells.size(); ++i)
        if (cells.at(i) == PrizeCellState::Selected)
            flags[i] = QLatin1Char('1');
    return flags;
}

// Returns the number of the message to show, or nullopt when at least one prize is chosen.
std::optional<int> KenoPrizeRefusal(const QString& kenoFlags) {
    if (!kenoFlags.contains(QLatin1Char('1')))
        return 10024;
    return std::nullopt;
}

std::optional<int> RowPrizeRefusal(int lotteryType, const QString& regularFlags, const QString& extraFlags,
                                   bool extraRequired) {
    const bool powerball = lotteryType == 3;
    // The regular row is tested first, so its message comes up when both rows are empty.
    if (!regularFlags.contains(QLatin1Char('1')))
        return powerball ? 10035 : 10033;
    // With extraRequired false, an empty extra row is accepted.
    if (extraRequired && !extraFlags.contains(QLatin1Char('1')))
        return powerball ? 10036 : 10034;
    return std::nullopt;
}
