#pragma once

#include <QHash>
#include <QString>
#include <optional>

struct AppState;

// The bilingual string table, read once from the resource files resources/strings/*.tsv.
// Each row: number, English text, French text (stored under number + 5000), separated by
// tabs; "\n" in a text is a line break.
class StringTable {
public:
    static const StringTable& instance();

    bool contains(int number) const { return texts_.contains(number); }
    // The text stored under the number; throws RuntimeError 326 when there is none.
    QString text(int number) const;
    QList<int> numbers() const { return texts_.keys(); }

    // Parses one table file; errors name the file and line. Used by the loader and the tests.
    static void parse(const QString& content, const QString& fileName, QHash<int, QString>& into);

private:
    StringTable();
    QHash<int, QString> texts_;
};

// Marks a text number kept in a table (menu captions, hints) so that the table test finds it.
constexpr int Txt(int number) { return number; }

// The text of a number in the current language (number + 5000 for French).
QString LoadText(const AppState& app, int number);

// The composition of a message text with its two arguments (mode pairs 0/0, 1/0, 2/0, 3/0,
// 1/2, 1/3, 3/2); any other pair gives nothing.
std::optional<QString> ComposeMessage(const QString& text, int firstMode, const QString& first,
                                      int secondMode, const QString& second);

// A modal message box of a numbered text; returns the button pressed, or 0 when the mode pair
// shows nothing.
int ShowMessage(AppState& app, int textNumber, int firstMode = 0, const QString& first = QString(),
                int secondMode = 0, const QString& second = QString(), bool beep = true,
                int buttons = 48, int titleNumber = 51);

// A modal input box of a numbered prompt; the typed text, or an empty text when cancelled or
// when the mode pair shows nothing.
QString AskText(AppState& app, int textNumber, int firstMode, const QString& first, int secondMode,
                const QString& second, bool beep, int titleNumber, const QString& defaultAnswer);

// The usual error message: text (ending in "Error found  :  ") followed by "{n} description" and,
// for an error of a file operation, the file or folder it concerns in brackets; stop icon, beep.
struct RuntimeError;
int ShowErrorMessage(AppState& app, int textNumber, const RuntimeError& error);
// The same for an error met on the file filePath: the error's own file or folder when it names
// one, else filePath.
int ShowFileErrorMessage(AppState& app, int textNumber, const RuntimeError& error, const QString& filePath);
