#pragma once

#include "core/app_state.h"
#include "core/chosen_file.h"
#include "core/ui/fixed_window.h"
#include "core/ui/info_pane.h"
#include "core/window_factory.h"

#include <QList>
#include <QString>
#include <functional>

class PictureButtonRow;
class QLabel;
class QListWidget;
class QListWidgetItem;

// A chooser of data files: the files of one folder that match a pattern in a list (names as on
// disk, without their extension, in alphabetical order), an information pane on the file chosen,
// and a row of commands (its button set: the pool choosers' Delete, Print, Rename and Load, after
// a Create button when the chooser makes files; Help opens the help pages). A click, or the arrow keys, chooses a file: the size test of its kind, then the
// read (ReadChosenFile, core/chosen_file: a file of the wrong size is set aside with 10008 or
// only warned about, as the kind says; one that cannot be read goes into Temp with 10173). Enter
// or a double-click loads it. Rename asks for a name until it is acceptable and free (10071,
// 10059, 10061), Delete sends the file to the Recycle Bin, a command without a chosen file says
// so (Create and Help need none). Load closes the window with a choice (windowResult: DialogCancelled false); closed any
// other way, the window gives back DialogCancelled set.
//
// A chooser derives from it and gives its folder, extension (the pattern is "*" and the
// extension: ".bpl", ".wl6"), size rule, the path it sets, the read, the pane, the printout, the
// hints; it calls start() once it is made.
class FileChooser : public FixedWindow {
    Q_OBJECT
public:
    enum Command { Delete = 0, Print = 1, Rename = 2, Load = 3, Create = 4, Help = 5 };
    // The pool choosers' buttons, with Create first or without it.
    static QList<Command> fileCommands(bool withCreate);

    // The texts of the window: its title (also the hint over the window), the heading of the list
    // and that of the pane.
    struct Captions {
        int title = 0;
        int listHeading = 0;
        int paneHeading = 0;
    };

    // buttons: the command of each button, Img_0 first; a row of five or more stands 900 twips
    // apart, a shorter one 980.
    FileChooser(AppState& app, const QString& name, const Captions& captions, const QList<Command>& buttons,
                QWidget* parent);

    // A click on picture button index (Img_0, Img_1, ...).
    void Img_Click(int index);
    // The index of a command's button; -1 when the row has none.
    int buttonOf(Command command) const { return buttons_.indexOf(command); }
    // Chooses the line at row, as a click does.
    void chooseRow(int row);
    // Whether a file was loaded.
    WindowChoice windowResult() const { return choice_; }

    QListWidget* LstPool = nullptr;
    InfoPaneView* Backgrnd = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    PictureButtonRow* commands() const { return commands_; }

protected:
    // The chooser's own parts.
    virtual QString folder() const = 0;
    virtual QString extension() const = 0;          // ".bpl"
    virtual FileSizeRule sizeRule() const = 0;
    virtual QString& chosenPath() = 0;              // the path the chooser sets
    virtual void readChosen() = 0;                  // reads the file at chosenPath; throws RuntimeError
    virtual void showSummary() = 0;
    virtual void clearSummary() = 0;
    virtual void printChosen() = 0;
    virtual void handBack() = 0;                    // Load: the hand-back before the window closes
    virtual int hintOf(int index) const = 0;        // the hint of button index
    virtual int listHint() const = 0;
    // The message of a command without a chosen file (Create needs none).
    virtual int noChoiceMessage() const = 0;
    // Create (only in a row that has it).
    virtual void createFile() {}
    // A click on a file, before anything is read (the chooser forgets what it must).
    virtual void beforeChoice() {}

    // Builds the list and the pane; the derived window calls it once it is made.
    void start();
    // Empties the list and the pane, reads the folder again; no file is chosen.
    void refreshList();
    // No file is handed on (the window gives back DialogCancelled set).
    void forgetChoice() { choice_.DialogCancelled = true; }
    AppState& app() { return app_; }
    const AppState& app() const { return app_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillList();
    void choose(QListWidgetItem* item);
    void removeFile();
    void renameFile();

    AppState& app_;
    int title_;
    QList<Command> buttons_;  // the command of each button, by index
    PictureButtonRow* commands_ = nullptr;
    WindowChoice choice_;
    bool filling_ = false;
};

// Fills a list with file names shown without their extension (its last extensionLength
// characters); each line keeps its file's name (ListedFileName). No line is current.
void ListFileNames(QListWidget* list, const QStringList& names, qsizetype extensionLength);
// The file name a line of such a list stands for.
QString ListedFileName(const QListWidgetItem* item);
// Calls choose(line) when a line of the list is chosen: when the current line changes (a click or
// an arrow key) and when the line already current is pressed again (it is read again), never
// while filling() says the list is being filled.
void ChooseOnPress(QListWidget* list, std::function<bool()> filling, std::function<void(QListWidgetItem*)> choose);

// The hourglass while a chosen file is read: shown (and painted) when made, the default pointer
// back when it ends, before any message about the read.
class ReadingPointer {
public:
    explicit ReadingPointer(bool paint = true);
    ~ReadingPointer();
    ReadingPointer(const ReadingPointer&) = delete;
    ReadingPointer& operator=(const ReadingPointer&) = delete;
};
