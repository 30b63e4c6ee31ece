/*
 * Serves the program's numbered texts in two languages and builds message and input boxes from
 * them. The first call of StringTable::instance() reads the .tsv resources into one hash that
 * holds both languages, so choosing a language is only an addition to the key. ShowMessage and
 * AskText load a text, place its arguments through Composed and ComposeMessage, and hand the
 * result to the message service of the AppState. The two error functions are thin layers over
 * ShowMessage.
 */
#include "core/texts.h"

#include "core/app_state.h"
#include "platform/runtime_error.h"
#include "platform/message_boxes.h"

#include <QDir>
#include <QFile>

namespace {
// Distance between the two keys of one row: row 51 keeps its English text under 51 and its French
// text under 5051.
constexpr int kFrenchOffset = 5000;

// A row ends at a real line break, so a text can hold one only as a backslash followed by n, which
// is turned back here.
QString unescape(QString text) {
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return text;
}
}

StringTable::StringTable() {
    const QDir dir(QStringLiteral(":/strings"));
    const QStringList files = dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // All the files fill the same hash, so a number used in two files counts as a duplicate
        // just as it does within one file.
        parse(QString::fromUtf8(file.readAll()), name, texts_);
    }
}

const StringTable& StringTable::instance() {
    // Built on first use. If parse throws, the static stays unbuilt, the error reaches the caller,
    // and the next call tries again.
    static const StringTable table;
    return table;
}

void StringTable::parse(const QString& content, const QString& fileName, QHash<int, QString>& into) {
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool ok = false;
        const int number = fields.value(0).toInt(&ok);
        // A row needs exactly two tabs and a number from 1 to 49999; an extra tab inside a text
        // makes four fields and is refused.
        if (fields.size() != 3 || !ok || number <= 0 || number >= kFrenchOffset * 10)
            throw RuntimeError(RuntimeError::TypeMismatch,
                               QStringLiteral("%1 line %2: expected number, English, French").arg(fileName).arg(i + 1));
        // A number's French slot (number + 5000) must not hold another row's text either.
        if (into.contains(number) || into.contains(number + kFrenchOffset))
            throw RuntimeError(RuntimeError::InvalidCall,
                               QStringLiteral("%1 line %2: text %3 defined twice").arg(fileName).arg(i + 1).arg(number));
        into.insert(number, unescape(fields.at(1)));
        into.insert(number + kFrenchOffset, unescape(fields.at(2)));
    }
}

QString StringTable::text(int number) const {
    const auto it = texts_.constFind(number);
    if (it == texts_.constEnd())
        throw RuntimeError(RuntimeError::ResourceNotFound,
                           QStringLiteral("Resource with identifier '%1' not found").arg(number));
    return it.value();
}

QString LoadText(const AppState& app, int number) {
    // With LanguageIndex 0 number 51 is read as it is; with 1 the key becomes 5051. A key without
    // a text throws, so callers get no empty string for a missing number.
    return StringTable::instance().text(number + kFrenchOffset * app.settings.LanguageIndex);
}

std::optional<QString> ComposeMessage(const QString& text, int firstMode, const QString& first,
                                      int secondMode, const QString& second) {
    QString head;
    QString tail;
    const int bar = text.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        head = text.left(bar);
        tail = text.mid(bar + 1);
    }
    // Without this test the modes 0 and 12 would also sum to 12 and pass for the pair 1/2.
    if (firstMode < 0 || firstMode > 9 || secondMode < 0 || secondMode > 9)
        return std::nullopt;  // no pair of the table, whatever the sum below would give
    // The tens digit is the first mode and the units digit the second: 1 puts the argument before
    // the text, 2 after it, 3 at the bar. With 3/0, "Open | now?" and "A" give "Open A now?".
    switch (firstMode * 10 + secondMode) {
    case 0: return text;
    case 10: return first + text;
    case 20: return text + first;
    case 30: return head + first + tail;
    case 12: return first + text + second;
    case 13: return first + head + second + tail;
    case 32: return head + first + tail + second;
    default: return std::nullopt;
    }
}

namespace {

// The message text with its arguments placed, through the table of ComposeMessage.
std::optional<QString> Composed(const QString& text, const std::optional<QString>& before,
                                const std::optional<QString>& inBar, const std::optional<QString>& after) {
    struct Placed {
        int mode;
        QString value;
    };
    // The order of these three tests matters: it yields only the pairs 1/3, 1/2 and 3/2 that
    // ComposeMessage knows. Testing `after` before `inBar` would give 2/3, which has no case.
    QList<Placed> placed;
    if (before)
        placed.append({1, *before});
    if (inBar)
        placed.append({3, *inBar});
    if (after)
        placed.append({2, *after});
    switch (placed.size()) {
    case 0: return text;
    // Mode 0 marks the second argument as absent, so a single argument gives 10, 20 or 30.
    case 1: return ComposeMessage(text, placed[0].mode, placed[0].value, 0, QString());
    case 2: return ComposeMessage(text, placed[0].mode, placed[0].value, placed[1].mode, placed[1].value);
    default: return std::nullopt;
    }
}

}  // namespace

int ShowMessage(AppState& app, int textNumber, const MessageArgs& args) {
    const std::optional<QString> text = Composed(LoadText(app, textNumber), args.before, args.inBar, args.after);
    if (!text)
        return MsgBox::None;
    return app.services.messages->showMessage(textNumber, *text, LoadText(app, args.title), args.buttons, args.beep);
}

QString AskText(AppState& app, int textNumber, const AskArgs& args) {
    const std::optional<QString> text = Composed(LoadText(app, textNumber), args.before, args.inBar, args.after);
    if (!text)
        return QString();
    return app.services.messages->askText(textNumber, *text, LoadText(app, args.title), args.answer, args.beep);
}

int ShowErrorMessage(AppState& app, int textNumber, const RuntimeError& error) {
    return ShowMessage(app, textNumber, {.after = error.located(), .buttons = MsgBox::IconStop});
}

int ShowFileErrorMessage(AppState& app, int textNumber, const RuntimeError& error, const QString& filePath) {
    // about() runs first, so the path is part of the error before ShowErrorMessage turns it into
    // text with located().
    return ShowErrorMessage(app, textNumber, error.about(filePath));
}
