#pragma once

#include "output/ExportSettings.h"
#include "output/InOutError.h"
#include "ui/common/ClipboardError.h"
#include "ui/common/ClipboardWriter.h"
#include "ui/document/CommandRunner.h"

#include <QMainWindow>

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ColumnInsertRecord;
class DotGrid;
class EditingTools;
class ExportCommands;
class FileDialog;
class GridView;
class PatternDocument;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QStatusBar;
class RadioGroup;
class ScrollPreviewMenu;
class TSpinEdit;
class QUndoStack;

// The editor's one window: the control panel on top, the grid band, the
// scroll bar and the status bar below. The pattern (the module-level
// DotData and its width) is the window's document; the band and SpinEdit1
// show it, and every change to it is a record pushed onto the document. The
// recorded cell is the module-level Click.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Runs a command so that no error leaves it for the event loop: an I/O
    // or clipboard error (or any other std::exception) ends the command
    // where it arose and is reported in the error box.
    template <class F>
    void runCommand(F&& command) noexcept
    {
        try {
            std::forward<F>(command)();
        } catch (const EInOutError& error) {
            ShowErrorBox(error.message());
        } catch (const EClipboardError& error) {
            ShowErrorBox(error.message());
        } catch (const std::exception& error) {
            ShowErrorBox(error.what());
        }
    }

    // The error box: the message (with the '.' rule) under the application
    // title, an OK button and the stop icon; modal.
    void ShowErrorBox(const std::string& message) noexcept;

    // The pattern and its width, their history and their change signals.
    // A dialog or a view of the pattern reads grid() and width() from it
    // and follows its signals; an edit is document()->push(record).
    PatternDocument* document() const noexcept { return document_; }

    // The export settings as the panel shows them now: RadioGroup1's mode,
    // Edit1's directive and, in hex mode, SpinEdit3's values per line.
    Export::Settings exportSettings() const;

    // The window's client area (the central widget): the grid band and the
    // controls docked around it. Its size is ClientWidth x ClientHeight.
    GridView* clientArea() const noexcept { return clientArea_; }
    int ClientWidth() const;
    int ClientHeight() const;

    // The font of the window and its menus.
    static QFont formFont();

    // Reads the pattern file at path into the window, as Read does once
    // its dialog is confirmed: a file that is not a pattern file gets the
    // reader's message and an I/O error the error box, and either leaves
    // the pattern and the width as they were, as does a read the user
    // cancels in its progress dialog. True when it was loaded.
    bool OpenPatternFile(const QString& path) noexcept;
    // Opens the pattern file named by the program's first argument, if
    // there is one, as Read opens a chosen file, but as the start of the
    // history rather than an entry of it: there is nothing to undo after
    // it. arguments are the program's, its own path first, as the bytes
    // the system passed, so that a name that is not valid UTF-8 still
    // names its file.
    void OpenStartupFile(const std::vector<std::string>& arguments) noexcept;
    // The same for a path given as the file system's bytes, which need not
    // be valid UTF-8 (a command-line argument, a dropped file).
    bool OpenPatternFile(const std::string& localPath) noexcept;
    // Puts a pattern that was read in place of the current one, with its
    // width, as one entry of the history, and repaints the band.
    void ApplyReadPattern(const DotGrid& loaded, int width);

    // Replaces how the clipboard export stores its text.
    void setClipboardWriter(ClipboardWriter writer) { clipboard_ = std::move(writer); }

    // The "書き出し" menu's commands.
    ExportCommands* exportCommands() const noexcept { return exportCommands_; }

    // Components.
    QMenu* File1;
    QMenu* EditMenu;
    QMenu* ExportMenu;
    QMenu* ViewMenu;
    QAction* N1;
    QAction* Read1;
    QAction* Save1;
    QAction* Exit1;
    QFrame* Panel1;
    QScrollBar* ScrollBar1;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel; // the status bar's one panel, the coordinate readout
    QPushButton* Button1;
    RadioGroup* RadioGroup1; // output mode: 0 binary, 1 hex
    TSpinEdit* SpinEdit1; // the pattern width W
    QLabel* Label1;
    QLabel* Label2;
    TSpinEdit* SpinEdit2;
    QLineEdit* Edit1; // the directive
    QLabel* Label3;
    TSpinEdit* SpinEdit3; // bytes per line in hex mode
    QLabel* Label4;
    QPushButton* Button2;
    QMenu* PopupMenu1;
    QAction* N2;
    QAction* N3;
    QAction* N4;
    QAction* N81;
    // The document's history of every change to the pattern and its width,
    // and the window's actions that walk it, first in "編集".
    QUndoStack* UndoStack;
    QAction* Undo1;
    QAction* Redo1;
    // The view menu's scrolling preview.
    ScrollPreviewMenu* PreviewMenu;

protected:
    // A pattern file dropped on the window is read like a chosen one.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public slots:
    void FormCreate();
    void FormResize();
    void Button1Click();
    void FormMouseDown(Qt::MouseButton button, int x, int y);
    void FormMouseMove(int x, int y);
    void Read1Click();
    void Save1Click();
    void N1Click();
    void RadioGroup1Click();
    void Button2Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N81Click();

private:
    // Gives every component its name, so that it can be found by it.
    void nameComponents();
    void buildMenus();
    // Shows in the menu bar only the menus that hold something.
    // runCommand as the command classes take it.
    CommandRunner commandRunner();
    void buildPanel();
    void buildHistory();
    void bindEvents();
    void followDocument();
    // Makes a width entry for a change the user made on the spinner.
    void SpinEdit1Change();
    // Shows the document's width on the spinner and fits the band to it.
    void showWidth(int width);
    // A press on a pattern cell records it; the left button switches it.
    void cellMouseDown(Qt::MouseButton button, int column, int row);
    void PopupAt(const QPoint& globalPos);
    // Pushes an insert of columns and says how many lit dots it pushed off.
    void insertColumns(ColumnInsertRecord record, const QString& step);
    // Repaints the whole band, or the dot of pattern cell (column, row)
    // where the band shows it now.
    void Refresh();
    void RepaintCell(int column, int row);
    // The cell under client point (x, y); true when the point is off the
    // pattern. column and row are always written (0, 0 when off it).
    bool HitTest(int x, int y, int& column, int& row) const;
    // Asks for the repaint of the one dot whose square has its top-left
    // corner at (x, y); the paint draws it from the grid.
    void DrawDot(int x, int y);
    // The export text for the destination, as the panel sets it now.
    std::string MakeExportText(Export::Destination destination) const;
    // The file dialogs of Save and the text-file export (one shared
    // dialog) and of Read, made when a command first needs them: Qt's
    // dialog loads the MIME database, icons and image plugins, which the
    // window shown at start has no use for.
    FileDialog& saveDialog();
    FileDialog& openDialog();

    PatternDocument* document_;
    GridView* clientArea_;
    ExportCommands* exportCommands_;
    EditingTools* editingTools_;
    ClipboardWriter clipboard_;
    FileDialog* saveDialog_ = nullptr;
    FileDialog* openDialog_ = nullptr;
    // Set while the spinner is shown a width the document set.
    bool widthFromDocument_ = false;
};

// The running program's main window.
extern TMainForm* MainForm;
