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

// What a message shows beside its numbered text, each named by the call that uses it:
//   ShowMessage(app, 10014);
//   ShowMessage(app, 10061, {.inBar = name});
//   ShowMessage(app, 10023, {.inBar = low, .after = high, .buttons = MsgBox::IconStop});
// An argument stands before the text, in place of its "|" (the text then ends at the argument
// when it has no "|"), or after it. The pairs the messages use are before + after, before + in
// the bar, in the bar + after; any other pair shows nothing.
struct MessageArgs {
    std::optional<QString> before = std::nullopt;
    std::optional<QString> inBar = std::nullopt;
    std::optional<QString> after = std::nullopt;
    int buttons = 48;   // MsgBox buttons, icon and default button: the exclamation mark and OK
    bool beep = true;
    int title = 51;     // the text number of the title: the product's name
};

// A modal message box of a numbered text; returns the button pressed (MsgBox::Result), or 0 when
// the arguments make no pair the messages use.
int ShowMessage(AppState& app, int textNumber, const MessageArgs& args = {});

// What an input box shows beside its numbered prompt (placed as for a message) and the answer it
// offers.
struct AskArgs {
    std::optional<QString> before = std::nullopt;
    std::optional<QString> inBar = std::nullopt;
    std::optional<QString> after = std::nullopt;
    QString answer = QString();  // the default answer
    bool beep = false;
    int title = 51;
};

// A modal input box of a numbered prompt; the typed text, or an empty text when cancelled or
// when the arguments make no pair the messages use.
QString AskText(AppState& app, int textNumber, const AskArgs& args = {});

// The usual error message: text (ending in "Error found  :  ") followed by "{n} description" and,
// for an error of a file operation, the file or folder it concerns in brackets; stop icon, beep.
struct RuntimeError;
int ShowErrorMessage(AppState& app, int textNumber, const RuntimeError& error);
// The same for an error met on the file filePath: the error's own file or folder when it names
// one, else filePath.
int ShowFileErrorMessage(AppState& app, int textNumber, const RuntimeError& error, const QString& filePath);
