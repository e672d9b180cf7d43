/*
 * Builds the editor's main window and ties its controls to the shared pattern DotData. A resize, a
 * scroll step or a width change recomputes the band's place and dot size into globals, and
 * painting, hit testing and the mouse readout take them from there through band(). A press is
 * turned into a cell and kept in Click, where the popup's insert commands find it later. Edits
 * reach the pattern as commands on UndoStack: pushing one runs its redo(), which makes the change,
 * so pattern and history stay in step.
 */
#include "ui/Unit1.h"

#include "ui/ColumnInsertCommand.h"
#include "output/DataText.h"
#include "model/DotData.h"
#include "ui/DroppedFile.h"
#include "output/ErrorText.h"
#include "ui/FileCommands.h"
#include "ui/FileDialog.h"
#include "ui/GridView.h"
#include "output/PatternFile.h"
#include "ui/RadioGroup.h"
#include "model/RecordedCell.h"
#include "ui/RowInsertCommand.h"
#include "ui/TextEntryAction.h"
#include "ui/TSpinEdit.h"
#include "output/TextFileWriter.h"
#include "ui/ToggleCommand.h"
#include "ui/WholeGridCommand.h"
#include "ui/WidthCommand.h"
#include "model/Width.h"

#include <QApplication>
#include <QDropEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <limits>
#include <memory>

// The band's top, height and dot size in client area pixels. FormResize() writes them together;
// band(), Refresh() and the dot repaints read them.
int GridTop = 0;
int GridHeight = 0;
int DotSize = 0;

TMainForm* MainForm = nullptr;

namespace {

constexpr int DesignClientWidth = 833;
constexpr int DesignClientHeight = 538;
constexpr int PanelHeight = 110;
constexpr int ScrollBarHeight = 17;
constexpr int StatusBarHeight = 19;

QLabel* makeLabel(const QString& text, QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A label is as wide as its caption, at least as wide as laid out: the
    // fonts that stand in for the window's own may be wider, and a caption
    // must never lose its end.
    label->setGeometry(geometry.x(), geometry.y(),
                       std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

TSpinEdit* makeSpinner(QWidget* parent, const QRect& geometry, int minValue, int maxValue,
                       int increment, int value)
{
    auto* spinner = new TSpinEdit(parent);
    spinner->setGeometry(geometry);
    // The range goes in before the value, so that the start value is judged against this range and
    // not against the spinner's default one.
    spinner->setRange(minValue, maxValue);
    spinner->setIncrement(increment);
    spinner->setValue(value);
    return spinner;
}

} // namespace

QFont TMainForm::formFont()
{
    // Families are tried in order, the later ones where the first is not installed. The size is in
    // pixels, not points, so that text keeps fitting the panel's fixed pixel layout at other
    // screen resolutions.
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(12);
    return font;
}

// The order of the steps matters. buildHistory() reads the spinner made by buildPanel(), and
// nameComponents() needs every control to exist. bindEvents() follows the start values, so setting
// those reaches no handler.
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("LEDドットマトリクスデータ作成ソフト～Tavix～"));
    setFont(formFont());

    clientArea_ = new GridView(this);
    setCentralWidget(clientArea_);

    buildMenus();
    buildPanel();
    buildHistory();

    ScrollBar1 = new QScrollBar(Qt::Horizontal, clientArea_);
    // Every position 0..W is a place to scroll to, one column per step.
    ScrollBar1->setRange(0, Width::Initial);
    ScrollBar1->setValue(0);
    ScrollBar1->setPageStep(1);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);

    StatusBar1 = new QStatusBar(clientArea_);
    StatusBar1->setSizeGripEnabled(true);
    StatusBar1->setAutoFillBackground(true);
    StatusPanel = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusPanel, 1);

    clientArea_->dockTop(Panel1, PanelHeight);
    clientArea_->dockBottom(StatusBar1, StatusBarHeight);
    clientArea_->dockBottom(ScrollBar1, ScrollBarHeight);

    SaveDialog1 = new FileDialog(QFileDialog::AcceptSave, this);
    OpenDialog1 = new FileDialog(QFileDialog::AcceptOpen, this);
    OpenDialog1->setFilter(FileCommands::OpenFilter);

    // Each call links just one pair, so the chain is built front to back: every call starts from
    // the widget that the call before put in place.
    QWidget::setTabOrder(Button1, RadioGroup1->item(0));
    QWidget::setTabOrder(RadioGroup1->item(0), RadioGroup1->item(1));
    QWidget::setTabOrder(RadioGroup1->item(1), SpinEdit1);
    QWidget::setTabOrder(SpinEdit1, SpinEdit2);
    QWidget::setTabOrder(SpinEdit2, Edit1);
    QWidget::setTabOrder(Edit1, SpinEdit3);
    QWidget::setTabOrder(SpinEdit3, Button2);
    QWidget::setTabOrder(Button2, ScrollBar1);

    // The design height covers the area below the menu bar, so the bar's own height is added.
    resize(DesignClientWidth, DesignClientHeight + menuBar()->sizeHint().height());
    // primaryScreen() is null when there is no screen; the window is then left where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    setAcceptDrops(true);

    nameComponents();
    bindEvents();
    // The form owns this object as its QObject parent. It must be made before showFilledMenus(),
    // which would otherwise hide the edit menu as still empty.
    new TextEntryAction(*EditMenu, *this);
    showFilledMenus();
    FormCreate();
}

void TMainForm::showFilledMenus()
{
    // A menu that gets its first item after this call stays hidden until the call is made again.
    for (QMenu* menu : {EditMenu, ExportMenu, ViewMenu})
        menu->menuAction()->setVisible(!menu->isEmpty());
}

void TMainForm::nameComponents()
{
    // Every pointer in this table must be set by now, as the loop calls through it unchecked. The
    // names are what findChild() looks the objects up by.
    const std::pair<QObject*, const char*> components[] = {
        {File1, "File1"},         {EditMenu, "EditMenu"},   {ExportMenu, "ExportMenu"},
        {ViewMenu, "ViewMenu"},   {Exit1, "Exit1"},         {Panel1, "Panel1"},
        {ScrollBar1, "ScrollBar1"}, {StatusBar1, "StatusBar1"}, {Button1, "Button1"},
        {RadioGroup1, "RadioGroup1"}, {SaveDialog1, "SaveDialog1"}, {SpinEdit1, "SpinEdit1"},
        {Label1, "Label1"},       {Label2, "Label2"},       {SpinEdit2, "SpinEdit2"},
        {Read1, "Read1"},         {Save1, "Save1"},         {OpenDialog1, "OpenDialog1"},
        {N1, "N1"},               {Edit1, "Edit1"},         {Label3, "Label3"},
        {SpinEdit3, "SpinEdit3"}, {Label4, "Label4"},       {Button2, "Button2"},
        {PopupMenu1, "PopupMenu1"}, {N2, "N2"},             {N3, "N3"},
        {N4, "N4"},               {N81, "N81"},             {UndoStack, "UndoStack"},
        {Undo1, "Undo1"},         {Redo1, "Redo1"},
    };
    for (const auto& [component, name] : components)
        component->setObjectName(QLatin1String(name));
}

void TMainForm::buildMenus()
{
    File1 = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ"));
    File1->setFont(formFont());
    N1 = File1->addAction(QStringLiteral("新規作成"));
    Read1 = File1->addAction(QStringLiteral("読み出し"));
    Save1 = File1->addAction(QStringLiteral("保存"));
    Exit1 = File1->addAction(QStringLiteral("終了"));
    EditMenu = menuBar()->addMenu(QStringLiteral("編集"));
    EditMenu->setFont(formFont());
    ExportMenu = menuBar()->addMenu(QStringLiteral("書き出し"));
    ExportMenu->setFont(formFont());
    ViewMenu = menuBar()->addMenu(QStringLiteral("表示"));
    ViewMenu->setFont(formFont());

    // Not part of the menu bar: PopupAt() opens it at the pointer, and its items act on the cell
    // that the last press recorded.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setFont(formFont());
    N2 = PopupMenu1->addAction(QStringLiteral("縦・上に挿入"));
    N3 = PopupMenu1->addAction(QStringLiteral("縦・下に挿入"));
    N4 = PopupMenu1->addAction(QStringLiteral("1つ横に挿入"));
    N81 = PopupMenu1->addAction(QStringLiteral("8つ横に挿入"));
}

void TMainForm::buildPanel()
{
    Panel1 = new QFrame(clientArea_);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The client area leaves its background to what covers it.
    Panel1->setAutoFillBackground(true);

    Label1 = makeLabel(QStringLiteral("X方向ドット数"), Panel1, {13, 6, 68, 12});
    SpinEdit1 = makeSpinner(Panel1, {18, 22, 120, 21}, Width::Min, Width::Max, Width::Step,
                            Width::Initial);
    SpinEdit1->setEditorEnabled(false);

    Label2 = makeLabel(QStringLiteral("Y方向ドット数"), Panel1, {13, 45, 68, 12});
    SpinEdit2 = makeSpinner(Panel1, {18, 61, 120, 21}, Width::Min, Width::Max, Width::Step, 16);
    // The grid has a fixed 16 rows, so this spinner shows the number but cannot be changed.
    SpinEdit2->setEnabled(false);

    RadioGroup1 = new RadioGroup(QStringLiteral("出力モード"),
                                 {QStringLiteral("2進数"), QStringLiteral("16進数")}, Panel1);
    RadioGroup1->setGeometry(152, 6, 105, 83);
    RadioGroup1->setItemIndex(0);

    Label3 = makeLabel(QStringLiteral("ﾃﾞｰﾀ列の命令"), Panel1, {264, 26, 72, 12});
    Edit1 = new QLineEdit(QStringLiteral(".DB"), Panel1);
    Edit1->setGeometry(340, 22, 69, 20);
    // QLineEdit cuts its text at 32767 characters unless told otherwise.
    Edit1->setMaxLength(std::numeric_limits<int>::max());

    Label4 = makeLabel(QStringLiteral("1行辺りのﾃﾞｰﾀ数(16進数用)"), Panel1, {264, 56, 143, 12});
    // Label and spinner start disabled to match item 0, chosen above; RadioGroup1Click() enables
    // both for item 1.
    Label4->setEnabled(false);
    SpinEdit3 = makeSpinner(Panel1, {296, 72, 81, 21}, 1, 16, 1, 1);
    SpinEdit3->setEnabled(false);

    Button2 = new QPushButton(QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞに張付"), Panel1);
    Button2->setGeometry(453, 24, 108, 25);
    Button1 = new QPushButton(QStringLiteral("ﾃｷｽﾄﾌｧｲﾙに作成"), Panel1);
    Button1->setGeometry(453, 64, 108, 25);
}

void TMainForm::buildHistory()
{
    UndoStack = new QUndoStack(this);
    // QUndoStack accepts a limit only while it is empty, so this comes before any push. Beyond
    // 1000 entries the oldest are dropped.
    UndoStack->setUndoLimit(1000);
    // Must equal the spinner's value from the start, or the first width change would record a
    // wrong width to go back to.
    shownWidth_ = SpinEdit1->value();

    Undo1 = UndoStack->createUndoAction(this);
    Undo1->setShortcuts(QKeySequence::Undo);
    Redo1 = UndoStack->createRedoAction(this);
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    // Ctrl+Y is added where the platform's own redo keys lack it, so it redoes on every platform.
    if (!redoKeys.contains(ctrlY))
        redoKeys << ctrlY;
    Redo1->setShortcuts(redoKeys);
    for (QAction* action : {Undo1, Redo1}) {
        action->setShortcutContext(Qt::WindowShortcut);
        // The shortcut of an action that is attached to no widget does not fire, and nothing here
        // puts these two into a menu.
        addAction(action);
    }
}

void TMainForm::bindEvents()
{
    connect(clientArea_, &GridView::resized, this, &TMainForm::FormResize);
    connect(clientArea_, &GridView::paintRequested, this, &TMainForm::PaintBand);
    connect(clientArea_, &GridView::pressed, this, &TMainForm::FormMouseDown);
    connect(clientArea_, &GridView::moved, this, &TMainForm::FormMouseMove);
    connect(clientArea_, &GridView::contextMenuRequested, this, &TMainForm::PopupAt);

    // Qt calls slots in the order they were connected. FormResize() therefore runs before
    // SpinEdit1Change(), and the scroll range and geometry already fit the new width when the
    // entry is pushed.
    connect(SpinEdit1, &TSpinEdit::OnChange, this, &TMainForm::FormResize);
    connect(SpinEdit1, &TSpinEdit::OnChange, this, &TMainForm::SpinEdit1Change);
    connect(SpinEdit2, &TSpinEdit::OnChange, this, &TMainForm::FormResize);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TMainForm::FormResize);
    connect(RadioGroup1, &RadioGroup::OnClick, this, &TMainForm::RadioGroup1Click);

    // Commands run under the error-box guard.
    const auto bind = [this](auto* source, auto signal, void (TMainForm::*handler)()) {
        // The outer lambda takes no arguments, so a signal's checked flag is dropped. With the
        // form as context object, the connection ends when the form is destroyed.
        connect(source, signal, this, [this, handler] { runCommand([this, handler] { (this->*handler)(); }); });
    };
    bind(Button1, &QPushButton::clicked, &TMainForm::Button1Click);
    bind(Button2, &QPushButton::clicked, &TMainForm::Button2Click);
    bind(N1, &QAction::triggered, &TMainForm::N1Click);
    bind(Read1, &QAction::triggered, &TMainForm::Read1Click);
    bind(Save1, &QAction::triggered, &TMainForm::Save1Click);
    bind(N2, &QAction::triggered, &TMainForm::N2Click);
    bind(N3, &QAction::triggered, &TMainForm::N3Click);
    bind(N4, &QAction::triggered, &TMainForm::N4Click);
    bind(N81, &QAction::triggered, &TMainForm::N81Click);
    connect(Exit1, &QAction::triggered, this, &QWidget::close);
}

int TMainForm::ClientWidth() const
{
    return clientArea_->width();
}

int TMainForm::ClientHeight() const
{
    return clientArea_->height();
}

BandPainter::Band TMainForm::band() const
{
    // Gathered anew at each call, so that drawing and hit testing work from the same current
    // scroll position and width.
    return {{GridTop, GridHeight, DotSize}, ClientWidth(), ScrollBar1->value(), SpinEdit1->value()};
}

void TMainForm::ShowErrorBox(const std::string& message) noexcept
{
    // Nothing may leave this noexcept function: an exception thrown while the box is built would
    // end the program.
    const std::string title =
        ErrorText::applicationTitle(QCoreApplication::applicationFilePath().toStdString());
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                    QString::fromStdString(ErrorText::boxText(message)), QMessageBox::Ok, this);
    box.exec();
}

void TMainForm::Refresh()
{
    // Only marks the band as needing a repaint. PaintBand() draws it later from the event loop, so
    // several edits in a row can share one paint.
    clientArea_->update(0, GridTop, ClientWidth(), GridHeight);
}

void TMainForm::RepaintCell(int column, int row)
{
    const BandPainter::Band b = band();
    // Columns count from 1 and the scroll position from 0: at position 10, column 11 gives (11 - 1
    // - 10) * DotSize = 0, the left edge. A column scrolled out of view lands outside the widget,
    // where update() has nothing to mark.
    DrawDot((column - 1 - b.scrollPosition) * DotSize, Grid::dotTop(row, b.geometry));
}

void TMainForm::ApplyWidth(int width)
{
    // A width the spinner already shows stays as it is written, even a
    // number outside the range that the spinner would bring back into it.
    if (SpinEdit1->value() == width)
        return;
    // The change comes back through SpinEdit1Change() while setValue() runs. The flag keeps that
    // from pushing a new entry in the middle of an undo or redo, and the rollback resets it even
    // when something throws.
    const QScopedValueRollback fromHistory(widthFromHistory_, true);
    SpinEdit1->setValue(width);
}

void TMainForm::PushEdit(std::unique_ptr<QUndoCommand> command)
{
    // An obsolete command is freed here and not pushed, because a push would also discard the
    // entries that can still be redone. Any other command passes to the stack, which owns it from
    // then on and calls its redo() at once.
    if (command->isObsolete())
        Refresh();
    else
        UndoStack->push(command.release());
}

void TMainForm::SpinEdit1Change()
{
    // shownWidth_ follows every change, also one made by the history, so that the next change by
    // hand starts from the right width. Going from 32 to 40, before is 32 and shownWidth_ becomes
    // 40.
    const int before = std::exchange(shownWidth_, SpinEdit1->value());
    // Changes that come from undo or redo, and signals without a new value, make no entry.
    if (!widthFromHistory_ && shownWidth_ != before)
        runCommand([&] { UndoStack->push(new WidthCommand(*this, before, shownWidth_)); });
}

void TMainForm::FormCreate()
{
    // DotData is shared by the program and not a member, so constructing a form empties the
    // pattern.
    DotData.clear();
}

void TMainForm::FormResize()
{
    // Narrowing the pattern below the scroll position moves the position to
    // the new width, which re-enters here through valueChanged first.
    ScrollBar1->setMaximum(SpinEdit1->value());
    const Grid::Geometry g = Grid::bandGeometry(ClientHeight(), Panel1->height(),
                                                ScrollBar1->height(), StatusBar1->height());
    // The globals must be set before Refresh(), which takes the area to repaint from them.
    GridTop = g.top;
    GridHeight = g.height;
    DotSize = g.dotSize;
    Refresh();
}

void TMainForm::PaintBand(QPainter& painter, const QRect& exposed)
{
    painter_.paint(painter, exposed, band(), DotData);
}

// Returns true for a miss, not for a hit. Column and row are then 0, which names no cell, as both
// count from 1.
bool TMainForm::HitTest(int x, int y, int& column, int& row) const
{
    const BandPainter::Band b = band();
    const auto cell = Grid::hitTest(x, y, b.geometry, b.scrollPosition, b.width);
    column = cell ? cell->column : 0;
    row = cell ? cell->row : 0;
    return !cell;
}

void TMainForm::DrawDot(int x, int y)
{
    // Draws nothing itself: it marks one dot's square, and the paint that follows reads the cell
    // from the pattern.
    clientArea_->update(x, y, DotSize, DotSize);
}

void TMainForm::FormMouseDown(Qt::MouseButton button, int x, int y)
{
    int column = 0;
    int row = 0;
    if (HitTest(x, y, column, row)) {
        // A press beside the cells forgets the earlier cell, so a later insert does not act on it.
        Click.recordNone();
        return;
    }
    // Recorded before the button is tested: a right press has to choose the cell for the popup's
    // inserts, though it switches no dot.
    Click.record(column, row);
    if (button != Qt::LeftButton)
        return;
    // Called by the view's press signal, outside the commands' error guard.
    runCommand([&] { UndoStack->push(new ToggleCommand(*this, column, row)); });
}

void TMainForm::FormMouseMove(int x, int y)
{
    const BandPainter::Band b = band();
    // Where there is no readout, the status bar keeps the last one.
    if (const auto text = Grid::readout(x, y, b.geometry, b.scrollPosition, b.width)) {
        const QString shown = QString::fromStdString(*text);
        if (StatusPanel->text() != shown)
            StatusPanel->setText(shown);
    }
}

void TMainForm::PopupAt(const QPoint& globalPos)
{
    // popup() returns at once, unlike exec(); the choice arrives later through the items'
    // triggered signals.
    PopupMenu1->popup(globalPos);
}

void TMainForm::RadioGroup1Click()
{
    // Item 1 is hexadecimal output, the one mode in which MakeExportText() uses the count from
    // SpinEdit3.
    const bool hexMode = RadioGroup1->itemIndex() == 1;
    Label4->setEnabled(hexMode);
    SpinEdit3->setEnabled(hexMode);
}

void TMainForm::N1Click()
{
    // A fresh grid with the present width: the dots go, the width stays, and undo brings the old
    // pattern back.
    PushEdit(std::make_unique<WholeGridCommand>(*this, DotGrid{}, SpinEdit1->value()));
}

void TMainForm::N2Click()
{
    // With no recorded cell the command is obsolete from the start, and PushEdit() merely
    // repaints.
    PushEdit(std::make_unique<RowInsertCommand>(*this, RowInsertRecord::Direction::Above,
                                                Click.ClickX, Click.ClickY));
}

void TMainForm::N3Click()
{
    PushEdit(std::make_unique<RowInsertCommand>(*this, RowInsertRecord::Direction::Below,
                                                Click.ClickX, Click.ClickY));
}

void TMainForm::N4Click()
{
    // Unlike the row inserts, this record is built from the pattern and width as they are now, so
    // it has to be made right before the push.
    PushEdit(std::make_unique<ColumnInsertCommand>(
        *this, ColumnInsertRecord::one(DotData, Click.ClickX, Click.ClickY, SpinEdit1->value())));
}

void TMainForm::N81Click()
{
    PushEdit(std::make_unique<ColumnInsertCommand>(
        *this,
        ColumnInsertRecord::eight(DotData, Click.ClickX, Click.ClickY, SpinEdit1->value())));
}

// Serves both exports, file and clipboard, from the current controls. The directive is passed on
// as UTF-8, which is what toStdString() yields.
std::string TMainForm::MakeExportText() const
{
    std::string text;
    const std::string directive = Edit1->text().toStdString();
    if (RadioGroup1->itemIndex() == 1)
        MakeHexText(text, DotData, SpinEdit1->value(), directive, SpinEdit3->value());
    else
        MakeBinaryText(text, DotData, SpinEdit1->value(), directive);
    return text;
}

void TMainForm::Button1Click()
{
    // Save1Click() uses the same dialog, so a name left from saving a pattern is cleared before a
    // text file is asked for.
    SaveDialog1->setFileName(QString());
    SaveDialog1->setFilter(FileCommands::TextFileFilter);
    if (!SaveDialog1->execute())
        return;
    const QString path = SaveDialog1->fileName();
    if (!FileCommands::ConfirmOverwrite(this, path))
        return;
    // The clipboard gets the same text without this extra line end.
    WriteTextFile(FileCommands::LocalPath(path), MakeExportText() + "\r\n");
}

void TMainForm::Button2Click()
{
    clipboard_.write(QString::fromStdString(MakeExportText()));
}

void TMainForm::Read1Click()
{
    // The result can be ignored, since OpenPatternFile() tells the user about a failure itself.
    if (OpenDialog1->execute())
        OpenPatternFile(OpenDialog1->fileName());
}

void TMainForm::Save1Click()
{
    SaveDialog1->setFilter(FileCommands::SaveFilter);
    if (!SaveDialog1->execute())
        return;
    const QString path = SaveDialog1->fileName();
    if (!FileCommands::ConfirmOverwrite(this, path))
        return;
    SavePatternFile(FileCommands::LocalPath(path), DotData, SpinEdit1->value(),
                    FileCommands::TodayText());
}

bool TMainForm::OpenPatternFile(const QString& path) noexcept
{
    // Set to true as the last step inside the guard, so a file that is no pattern, or an exception
    // on the way, returns false. OpenStartupFile() relies on this to decide whether to clear the
    // history.
    bool loaded = false;
    runCommand([&] {
        // The reader leaves cells that the file does not mention as they
        // were, so it reads into a copy of the pattern; the copy replaces
        // the pattern only once the whole file was read.
        auto grid = std::make_unique<DotGrid>(DotData);
        const PatternReadResult result = LoadPatternFile(FileCommands::LocalPath(path), *grid);
        if (result.status != PatternReadStatus::Loaded) {
            FileCommands::ShowNotPatternFile(this);
            return;
        }
        ApplyReadPattern(*grid, result.width);
        loaded = true;
    });
    return loaded;
}

void TMainForm::ApplyReadPattern(const DotGrid& loaded, int width)
{
    PushEdit(std::make_unique<WholeGridCommand>(*this, loaded, width));
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers no drop to a widget that has not accepted the drag's entry.
    if (DroppedFile(*event->mimeData()))
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    // The path is held as a copy, because the event's data does not outlive this handler while the
    // file is opened after it.
    const std::optional<QString> path = DroppedFile(*event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    // The drag source waits for the drop to finish; a message box shown
    // from here would keep it waiting, so the file is read afterwards.
    QTimer::singleShot(0, this, [this, file = *path] { OpenPatternFile(file); });
}
