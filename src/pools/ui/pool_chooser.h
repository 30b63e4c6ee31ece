#pragma once

#include "core/app_state.h"
#include "core/ui/info_pane.h"

#include <QDialog>
#include <QList>
#include <QString>

class PictureButtonRow;
class QLabel;
class QListWidget;
class QListWidgetItem;

// What the pool choosers share: the pool files of a folder in a list (names as on disk, without
// their extension, in alphabetical order), the summary pane of the pool chosen, and the commands
// Delete, Print, Rename and Load, after a Create button when the chooser makes pools. A choice reads the pool; a file of the wrong length
// (10008) or one that cannot be read (10173) goes into the Temp folder. The arrow keys choose a
// pool as a click does; Enter or a double-click loads it. Each chooser names its files, reads
// and paints its pool and prints it.
class PoolChooser : public QDialog {
    Q_OBJECT
public:
    enum Command { Delete = 0, Print = 1, Rename = 2, Load = 3, Create = 4 };

    // withCreate: the row starts with a Create button (Img_0), the four others follow it.
    PoolChooser(AppState& app, const QString& name, QWidget* parent = nullptr, bool withCreate = false);

    // A click on picture button index (Img_0 .. Img_3, or Img_4 with Create).
    void Img_Click(int index);
    // The index of a command's button; -1 when the row has none.
    int buttonOf(Command command) const { return buttons_.indexOf(command); }
    // Chooses the line at row, as a click does.
    void chooseRow(int row);

    QListWidget* LstPool = nullptr;
    InfoPaneView* Backgrnd = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    PictureButtonRow* commands() const { return commands_; }

protected:
    // The chooser's own parts.
    virtual QString extension() const = 0;        // ".bpl"
    virtual int recordLength() const = 0;          // a sound file is a multiple of it
    virtual QString& chosenPath() = 0;             // the path the chooser sets
    virtual void readChosenPool() = 0;             // reads the pool at chosenPath; throws RuntimeError
    virtual void showSummary() = 0;
    virtual void clearSummary() = 0;
    virtual void printPool() = 0;
    virtual void handBack() = 0;                   // Load: the hand-back before the window closes
    virtual int hintOf(int index) const = 0;       // the hint of button index
    virtual int listHint() const = 0;
    // The message of a command without a chosen pool (Create needs none).
    virtual int noChoiceMessage() const { return 10093; }
    // Create (only in a row that has it).
    virtual void createPool() {}
    // A click on a pool, before anything is read (the chooser forgets what it must).
    virtual void beforeChoice() {}

    // Builds the list and the pane; the derived window calls it once it is made.
    void start();
    // Empties the list and the pane, reads the folder again; no pool is chosen.
    void refreshList();
    AppState& app() { return app_; }
    QString folder() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillList();
    void choose(QListWidgetItem* item);
    void setAside(const QString& path);
    void removePool();
    void renamePool();

    AppState& app_;
    QList<Command> buttons_;  // the command of each button, by index
    PictureButtonRow* commands_ = nullptr;
    bool filling_ = false;
    bool lineChanged_ = false;  // the current line changed in the event under way
};
