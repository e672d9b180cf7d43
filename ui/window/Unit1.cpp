/*
 * Runs the main window: it builds the menus, the panel, the band and the scroll bar around one
 * PatternDocument, and turns presses, menu choices and opened files into records pushed to that
 * document. The document's signals come back to repaint the band and to bring the width spinner
 * and the scroll range up to date, so the handlers that push a record do not repaint by
 * themselves. Work that may fail is passed to runCommand(). The constructor's order matters, since
 * later steps use the widgets that earlier ones made.
 */
#include "ui/window/Unit1.h"

#include "model/ColumnInsertRecord.h"
#include "model/DotData.h"
#include "model/RecordedCell.h"
#include "model/RowInsertRecord.h"
#include "model/ToggleRecord.h"
#include "model/WholeGridRecord.h"
#include "model/Width.h"
#include "model/WidthRecord.h"
#include "output/ErrorText.h"
#include "output/ExportText.h"
#include "output/PatternFile.h"
#include "ui/window/DroppedFile.h"
#include "ui/edit/EditingTools.h"
#include "ui/edit/PushedOffNotice.h"
#include "ui/export/ExportCommands.h"
#include "ui/common/FileCommands.h"
#include "ui/common/FileDialog.h"
#include "ui/export/FirmwareCommand.h"
#include "ui/window/ModalAbove.h"
#include "ui/band/GridView.h"
#include "ui/document/PatternDocument.h"
#include "ui/picture/PictureCommands.h"
#include "ui/window/RadioGroup.h"
#include "ui/common/ReadProgressDialog.h"
#include "ui/preview/ScrollPreviewMenu.h"
#include "ui/common/TSpinEdit.h"
#include "ui/text/TextEntryAction.h"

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

TMainForm* MainForm = nullptr;

namespace {

// This is the size without the menu bar, whose height the constructor adds when it sizes the
// window.
constexpr int DesignClientWidth = 833;
constexpr int DesignClientHeight = 538;
constexpr int PanelHeight = 110;
constexpr int ScrollBarHeight = 17;
constexpr int StatusBarHeight = 19;
constexpr int MinDotSize = 4;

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
    // The range goes in before the value, so that the value is set against the limits meant for
    // it.
    spinner->setRange(minValue, maxValue);
    spinner->setIncrement(increment);
    spinner->setValue(value);
    return spinner;
}

} // namespace

// Qt tries the families in order and takes a later one where an earlier one is not installed. The
// size is in pixels because the panel's controls are laid out at fixed pixel positions.
QFont TMainForm::formFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(12);
    return font;
}

// Taking the window down takes the focus from the panel, and a spinner
// that loses it brings its text back into range and announces the change:
// by then the window is half gone, so none of its parts may still call it.
TMainForm::~TMainForm()
{
    // This has to happen in the destructor's body, while the children still exist; the base
    // classes delete them afterwards. The search covers the whole tree below the window, and only
    // connections that end at the window are cut.
    for (QObject* part : findChildren<QObject*>())
        QObject::disconnect(part, nullptr, this, nullptr);
}

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("LEDドットマトリクスデータ作成ソフト～Tavix～"));
    setFont(formFont());

    // The document is made first because the view, the menus, the panel and the history all take
    // it or read it while they are built.
    document_ = new PatternDocument(DotData, Width::Initial, this);
    clientArea_ = new GridView(*document_, this);
    setCentralWidget(clientArea_);

    // buildMenus() has to run before buildHistory(), which adds the undo and redo actions to
    // EditMenu.
    buildMenus();
    buildPanel();
    buildHistory();

    ScrollBar1 = new QScrollBar(Qt::Horizontal, clientArea_);
    // Every position 0..W is a place to scroll to, one column per step.
    ScrollBar1->setRange(0, document_->width());
    ScrollBar1->setValue(0);
    ScrollBar1->setPageStep(1);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);
    clientArea_->setWheelTarget(ScrollBar1);

    StatusBar1 = new QStatusBar(clientArea_);
    StatusBar1->setSizeGripEnabled(true);
    StatusBar1->setAutoFillBackground(true);
    StatusPanel = new QLabel(StatusBar1);
    // As an ordinary item of the status bar, the readout is covered by a temporary message until
    // that message goes.
    StatusBar1->addWidget(StatusPanel, 1);

    clientArea_->dockTop(Panel1, PanelHeight);
    clientArea_->dockBottom(StatusBar1, StatusBarHeight);
    clientArea_->dockBottom(ScrollBar1, ScrollBarHeight);
    // However small the user makes the window, every control of the panel
    // stays in view, and the band keeps its 16 rows of dots big enough to
    // show their colour inside the outline.
    clientArea_->setMinimumSize(Panel1->childrenRect().right() + 1 + Panel1->frameWidth(),
                                PanelHeight + DotGrid::Rows * MinDotSize + ScrollBarHeight + StatusBarHeight);

    // Each call puts its second widget right after its first, so the calls form one chain and must
    // stay in this order.
    QWidget::setTabOrder(Button1, RadioGroup1->item(0));
    QWidget::setTabOrder(RadioGroup1->item(0), RadioGroup1->item(1));
    QWidget::setTabOrder(RadioGroup1->item(1), SpinEdit1);
    QWidget::setTabOrder(SpinEdit1, SpinEdit2);
    QWidget::setTabOrder(SpinEdit2, Edit1);
    QWidget::setTabOrder(Edit1, SpinEdit3);
    QWidget::setTabOrder(SpinEdit3, Button2);
    // The band, between the panel and the scroll bar as on the screen.
    QWidget::setTabOrder(Button2, clientArea_);
    QWidget::setTabOrder(clientArea_, ScrollBar1);

    resize(DesignClientWidth, DesignClientHeight + menuBar()->sizeHint().height());
    // Centres the window in the part of the screen that taskbars leave free. Without a screen the
    // window keeps the position it has.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    setAcceptDrops(true);
    // The window is the parent, so the filter is deleted along with it and needs no pointer kept
    // here.
    new ModalAbove(this);

    PreviewMenu = new ScrollPreviewMenu(ViewMenu, *document_, this);

    // Naming and binding both use the parts through their pointers, so they wait until the menus,
    // the panel and the bars exist.
    nameComponents();
    bindEvents();
    auto* textEntry = new TextEntryAction(*EditMenu, *document_, *this);
    connect(textEntry->action(), &QAction::triggered, this,
            [this, textEntry] { runCommand([textEntry] { textEntry->run(); }); });
    new PictureCommands(EditMenu, ExportMenu, *document_, this, commandRunner());
    // The start is asked of PreviewMenu each time the function is called, so it is the value at
    // that moment and not the one at construction.
    new FirmwareCommand(ExportMenu, *document_, [this] { return PreviewMenu->firmwareStart(); }, this);
    EditMenu->addSeparator();
    editingTools_ = new EditingTools(*this, *EditMenu, *document_, *clientArea_, *StatusBar1, commandRunner());
    FormCreate();
}

// Hands runCommand() to the command classes as a plain function, so that they run their work under
// the same guard without knowing this class. The function holds a pointer to the window and must
// not be called once the window is gone.
CommandRunner TMainForm::commandRunner()
{
    return [this](const std::function<void()>& command) { runCommand(command); };
}

// Sets the object names by which findChild() can reach the parts. The pointers are used without a
// check, so a part may be listed here only if it was made before this runs.
void TMainForm::nameComponents()
{
    const std::pair<QObject*, const char*> components[] = {
        {File1, "File1"},         {EditMenu, "EditMenu"},   {ExportMenu, "ExportMenu"},
        {ViewMenu, "ViewMenu"},   {Exit1, "Exit1"},         {Panel1, "Panel1"},
        {ScrollBar1, "ScrollBar1"}, {StatusBar1, "StatusBar1"}, {Button1, "Button1"},
        {RadioGroup1, "RadioGroup1"}, {SpinEdit1, "SpinEdit1"},
        {Label1, "Label1"},       {Label2, "Label2"},       {SpinEdit2, "SpinEdit2"},
        {Read1, "Read1"},         {Save1, "Save1"},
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
    EditMenu = menuBar()->addMenu(QStringLiteral("編集"));
    ExportMenu = menuBar()->addMenu(QStringLiteral("書き出し"));
    ViewMenu = menuBar()->addMenu(QStringLiteral("表示"));
    // A menu is a window of its own, and by default Qt does not pass a widget's font down to child
    // windows, so the menus are given the font one by one.
    for (QMenu* menu : {File1, EditMenu, ExportMenu, ViewMenu})
        menu->setFont(formFont());
    N1 = File1->addAction(QStringLiteral("新規作成"));
    Read1 = File1->addAction(QStringLiteral("読み出し"));
    Save1 = File1->addAction(QStringLiteral("保存"));
    Exit1 = File1->addAction(QStringLiteral("終了"));
    // Edit1 does not exist yet, as buildPanel() makes it later. The command therefore gets a
    // function that reads the field when called, and that function must not be called during
    // construction.
    exportCommands_ = new ExportCommands(
        ExportMenu, *document_, [this] { return Edit1->text(); },
        commandRunner(), this);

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
                            document_->width());
    SpinEdit1->setEditorEnabled(false);

    Label2 = makeLabel(QStringLiteral("Y方向ドット数"), Panel1, {13, 45, 68, 12});
    SpinEdit2 = makeSpinner(Panel1, {18, 61, 120, 21}, Width::Min, Width::Max, Width::Step,
                            DotGrid::Rows);
    // The number of rows is fixed, so this spinner only shows it.
    SpinEdit2->setEnabled(false);

    RadioGroup1 = new RadioGroup(QStringLiteral("出力モード"),
                                 {QStringLiteral("2進数"), QStringLiteral("16進数")}, Panel1);
    RadioGroup1->setGeometry(152, 6, 105, 83);
    // Item 0 is binary, which agrees with Label4 and SpinEdit3 starting disabled below.
    // setItemIndex() emits no OnClick, so RadioGroup1Click() would not bring them into line if
    // another item were chosen here.
    RadioGroup1->setItemIndex(0);

    Label3 = makeLabel(QStringLiteral("ﾃﾞｰﾀ列の命令"), Panel1, {264, 26, 72, 12});
    Edit1 = new QLineEdit(QStringLiteral(".DB"), Panel1);
    Edit1->setGeometry(340, 22, 69, 20);
    // QLineEdit takes at most 32767 characters by default; this lifts that limit.
    Edit1->setMaxLength(std::numeric_limits<int>::max());

    Label4 = makeLabel(QStringLiteral("1行辺りのﾃﾞｰﾀ数(16進数用)"), Panel1, {264, 56, 143, 12});
    Label4->setEnabled(false);
    // The starting value is the default of Export::Settings, so the panel and the exporter begin
    // with the same number.
    SpinEdit3 = makeSpinner(Panel1, {296, 72, 81, 21}, Export::MinValuesPerLine,
                            Export::MaxValuesPerLine, 1, Export::Settings{}.valuesPerLine);
    SpinEdit3->setEnabled(false);

    Button2 = new QPushButton(QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞに張付"), Panel1);
    Button2->setGeometry(453, 24, 108, 25);
    Button1 = new QPushButton(QStringLiteral("ﾃｷｽﾄﾌｧｲﾙに作成"), Panel1);
    Button1->setGeometry(453, 64, 108, 25);
}

void TMainForm::buildHistory()
{
    // The window uses the document's own stack, so what is pushed through the document is what
    // these actions undo.
    UndoStack = document_->history();

    // The stack keeps each action's text naming the step it would take
    // back or again, and enables it only while there is one.
    Undo1 = UndoStack->createUndoAction(this, QStringLiteral("元に戻す"));
    Undo1->setShortcuts(QKeySequence::Undo);
    Redo1 = UndoStack->createRedoAction(this, QStringLiteral("やり直し"));
    // Ctrl+Y first, so that the menu shows it; the platform's keys stay.
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y)};
    // Where the platform's own redo keys already include Ctrl+Y, the check keeps it from being
    // listed twice.
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!redoKeys.contains(keys))
            redoKeys << keys;
    Redo1->setShortcuts(redoKeys);
    for (QAction* action : {Undo1, Redo1}) {
        action->setShortcutContext(Qt::WindowShortcut);
        // The action belongs to the window as well as to the menu, so its keys do not depend on
        // the menu alone.
        addAction(action);
        EditMenu->addAction(action);
    }
    EditMenu->addSeparator();
}

void TMainForm::bindEvents()
{
    followDocument();
    connect(clientArea_, &GridView::resized, this, &TMainForm::FormResize);
    connect(clientArea_, &GridView::cellPressed, this, &TMainForm::cellMouseDown);
    // A press beside the pattern forgets the recorded cell, so that a later insert does not use an
    // old one. Click is not a member, so nothing is captured.
    connect(clientArea_, &GridView::pressedOffPattern, this, [] { Click.recordNone(); });
    connect(clientArea_, &GridView::moved, this, &TMainForm::FormMouseMove);
    connect(clientArea_, &GridView::contextMenuRequested, this, &TMainForm::PopupAt);

    connect(SpinEdit1, &TSpinEdit::OnChange, this, &TMainForm::SpinEdit1Change);
    connect(SpinEdit2, &TSpinEdit::OnChange, this, &TMainForm::FormResize);
    // FormResize() takes no argument: the signal's value is dropped and the position is read from
    // the bar again.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TMainForm::FormResize);
    connect(RadioGroup1, &RadioGroup::OnClick, this, &TMainForm::RadioGroup1Click);

    // Commands run under the error-box guard.
    const auto bind = [this](auto* source, auto signal, void (TMainForm::*handler)()) {
        // The member pointer is copied into the lambda and called on this window at each signal.
        // The bool that clicked and triggered carry is ignored.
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

// A change of one cell repaints that dot alone, while changed columns or a changed grid repaint
// the whole band. A new width goes through showWidth(), because the spinner and the scroll range
// must follow it too.
void TMainForm::followDocument()
{
    connect(document_, &PatternDocument::widthChanged, this, &TMainForm::showWidth);
    connect(document_, &PatternDocument::cellChanged, this, &TMainForm::RepaintCell);
    connect(document_, &PatternDocument::columnsChanged, this, &TMainForm::Refresh);
    connect(document_, &PatternDocument::gridChanged, this, &TMainForm::Refresh);
}

int TMainForm::ClientWidth() const
{
    return clientArea_->width();
}

int TMainForm::ClientHeight() const
{
    return clientArea_->height();
}

// Blocks until the user closes the box. As the function is noexcept, an exception thrown while the
// box is built ends the program and does not reach the caller.
void TMainForm::ShowErrorBox(const std::string& message) noexcept
{
    const std::string title =
        ErrorText::applicationTitle(QCoreApplication::applicationFilePath().toStdString());
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                    QString::fromStdString(ErrorText::boxText(message)), QMessageBox::Ok, this);
    box.exec();
}

void TMainForm::Refresh()
{
    clientArea_->repaintBand();
}

void TMainForm::RepaintCell(int column, int row)
{
    // DrawDot() takes a position in pixels, so the cell is first turned into its corner in the
    // view.
    const QPoint corner = clientArea_->dotCorner(column, row);
    DrawDot(corner.x(), corner.y());
}

void TMainForm::showWidth(int width)
{
    // A width the spinner already shows stays as it is written, even a
    // number outside the range that the spinner would bring back into it.
    if (SpinEdit1->value() != width) {
        // The flag is true only while setValue() runs. If the spinner corrects the number, its
        // OnChange reaches SpinEdit1Change() within this call, and the flag tells that handler to
        // adopt the corrected width, not to push a new step. The rollback resets the flag on every
        // way out of the block.
        const QScopedValueRollback fromDocument(widthFromDocument_, true);
        SpinEdit1->setValue(width);
    }
    FormResize();
}

void TMainForm::SpinEdit1Change()
{
    const int shown = SpinEdit1->value();
    // Equal widths mean that the spinner is only following the document, for example after an
    // undo; a push here would add a step that changes nothing.
    if (shown == document_->width())
        return;
    // The spinner brought a width the document set into its range.
    if (widthFromDocument_) {
        document_->adoptShownWidth(shown);
        return;
    }
    // The user changed the width. When the document announces the new width, showWidth() finds the
    // spinner already showing it and leaves it alone, which ends the round.
    runCommand([&] { document_->push(std::make_unique<WidthRecord>(document_->width(), shown), Label1->text()); });
}

void TMainForm::FormCreate()
{
    // This clears the grid without a push, so it leaves no step to undo.
    DotData.clear();
}

void TMainForm::FormResize()
{
    // Narrowing the pattern below the scroll position moves the position to
    // the new width, which re-enters here through valueChanged first.
    ScrollBar1->setMaximum(document_->width());
    // The position is read after the maximum is set, so it fits the new width: at position 40,
    // narrowing the pattern from 64 to 32 columns gives 32 here.
    clientArea_->setScrollPosition(ScrollBar1->value());
    Refresh();
}

// Returns true when the point is on no cell, the reverse of what the name suggests; column and row
// are then both 0.
bool TMainForm::HitTest(int x, int y, int& column, int& row) const
{
    const auto cell = clientArea_->cellAt(x, y);
    column = cell ? cell->column : 0;
    row = cell ? cell->row : 0;
    return !cell;
}

void TMainForm::DrawDot(int x, int y)
{
    clientArea_->repaintDotAt(x, y);
}

// Takes a press in view pixels and does what the view's two press signals do: it forgets the
// recorded cell or hands the cell on to cellMouseDown().
void TMainForm::FormMouseDown(Qt::MouseButton button, int x, int y)
{
    int column = 0;
    int row = 0;
    if (HitTest(x, y, column, row))
        Click.recordNone();
    else
        cellMouseDown(button, column, row);
}

void TMainForm::cellMouseDown(Qt::MouseButton button, int column, int row)
{
    // The cell is recorded for every button, because the inserts of the popup menu work at the
    // recorded cell. Only the left button goes on to switch the dot.
    Click.record(column, row);
    if (button != Qt::LeftButton)
        return;
    // Called by the view's press signal, outside the commands' error guard.
    runCommand([&] { document_->push(std::make_unique<ToggleRecord>(column, row), QStringLiteral("点の切り替え")); });
}

void TMainForm::FormMouseMove(int x, int y)
{
    // Where the view has no readout the last one stays, and a text already shown is not set again.
    if (const auto text = clientArea_->readoutAt(x, y)) {
        const QString shown = QString::fromStdString(*text);
        if (StatusPanel->text() != shown)
            StatusPanel->setText(shown);
    }
}

void TMainForm::PopupAt(const QPoint& globalPos)
{
    // popup() returns at once, unlike exec(); the choice arrives later through the action's
    // triggered signal.
    PopupMenu1->popup(globalPos);
}

void TMainForm::RadioGroup1Click()
{
    // Item 1 is hexadecimal, the only mode in which exportSettings() reads the number of values
    // per line.
    const bool hexMode = RadioGroup1->itemIndex() == 1;
    Label4->setEnabled(hexMode);
    SpinEdit3->setEnabled(hexMode);
}

void TMainForm::N1Click()
{
    // The new grid goes in at the present width, as one step, so undo can bring the old pattern
    // back.
    document_->push(std::make_unique<WholeGridRecord>(DotGrid{}, document_->width()), N1->text());
    // A frame left from the old pattern would mark columns of nothing.
    editingTools_->clearSelection();
}

void TMainForm::N2Click()
{
    // The record gets the present grid and the cell that Click holds from the last press. The menu
    // item's text names the step in the undo history.
    document_->push(std::make_unique<RowInsertRecord>(
        document_->grid(), RowInsertRecord::Direction::Above, Click.ClickX, Click.ClickY), N2->text());
}

void TMainForm::N3Click()
{
    document_->push(std::make_unique<RowInsertRecord>(
        document_->grid(), RowInsertRecord::Direction::Below, Click.ClickX, Click.ClickY), N3->text());
}

void TMainForm::N4Click()
{
    // Unlike the row inserts, the column inserts also need the pattern's present width.
    insertColumns(ColumnInsertRecord::one(document_->grid(), Click.ClickX, Click.ClickY, document_->width()), N4->text());
}

void TMainForm::N81Click()
{
    insertColumns(ColumnInsertRecord::eight(document_->grid(), Click.ClickX, Click.ClickY, document_->width()), N81->text());
}

void TMainForm::insertColumns(ColumnInsertRecord record, const QString& step)
{
    // The count has to be read before the record is moved from on the next line. The notice comes
    // after the push, so a push that throws shows none.
    const int pushedOff = record.pushedOffDots();
    document_->push(std::make_unique<ColumnInsertRecord>(std::move(record)), step);
    PushedOffNotice::show(*StatusBar1, pushedOff);
}

// In binary mode the notation and the values per line keep the defaults of Export::Settings,
// whatever the disabled spinner shows.
Export::Settings TMainForm::exportSettings() const
{
    Export::Settings settings;
    settings.directive = Edit1->text().toStdString();
    if (RadioGroup1->itemIndex() == 1) {
        settings.notation = Export::Notation::Hex;
        settings.valuesPerLine = SpinEdit3->value();
    }
    return settings;
}

std::string TMainForm::MakeExportText(Export::Destination destination) const
{
    return Export::makeText(document_->grid(), document_->width(), exportSettings(), destination);
}

// The dialog is made at its first use and then kept. Button1Click() and Save1Click() share it, so
// each must set its own filter before showing it.
FileDialog& TMainForm::saveDialog()
{
    if (!saveDialog_) {
        saveDialog_ = new FileDialog(QFileDialog::AcceptSave, this);
        saveDialog_->setObjectName(QStringLiteral("SaveDialog1"));
    }
    return *saveDialog_;
}

FileDialog& TMainForm::openDialog()
{
    if (!openDialog_) {
        openDialog_ = new FileDialog(QFileDialog::AcceptOpen, this);
        openDialog_->setObjectName(QStringLiteral("OpenDialog1"));
        // This dialog has a single use, so its filter is set once, when it is made.
        openDialog_->setFilter(FileCommands::OpenFilter);
    }
    return *openDialog_;
}

void TMainForm::Button1Click()
{
    // Clears the name left by an earlier use of the shared dialog; Save1Click() leaves the name as
    // it is.
    saveDialog().setFileName(QString());
    saveDialog().setFilter(FileCommands::TextFileFilter);
    FileCommands::SaveThroughPrompt(saveDialog(), this,
                                    [this] { return MakeExportText(Export::Destination::File); });
}

void TMainForm::Button2Click()
{
    clipboard_.write(QString::fromStdString(MakeExportText(Export::Destination::Clipboard)));
}

void TMainForm::Read1Click()
{
    // When execute() returns false, nothing is opened and the pattern stays as it is.
    if (openDialog().execute())
        OpenPatternFile(openDialog().fileName());
}

void TMainForm::Save1Click()
{
    saveDialog().setFilter(FileCommands::SaveFilter);
    FileCommands::SaveThroughPrompt(saveDialog(), this, [this] {
        return PatternFileText(document_->grid(), document_->width(), FileCommands::TodayText());
    });
}

bool TMainForm::OpenPatternFile(const QString& path) noexcept
{
    // Only the dialog's QString path comes this way. Dropped files and startup arguments go
    // straight to the other overload, because their bytes need not be valid UTF-8 and a QString
    // might not keep them.
    return OpenPatternFile(FileCommands::LocalPath(path));
}

bool TMainForm::OpenPatternFile(const std::string& localPath) noexcept
{
    // This stays false when the user cancels, when the file is not a pattern and when reading
    // throws; it turns true only after the pattern was pushed.
    bool loaded = false;
    runCommand([&] {
        // The reader leaves cells that the file does not mention as they
        // were, so it reads into a copy of the pattern; the copy replaces
        // the pattern only once the whole file was read.
        auto grid = std::make_unique<DotGrid>(document_->grid());
        PatternReadResult result;
        try {
            // The progress dialog lives only inside the try block, so it is gone before the
            // message below is shown or the pattern is replaced.
            ReadProgressDialog progress(this);
            result = LoadPatternFile(localPath, *grid, [&progress](std::uint64_t done, std::uint64_t total) {
                progress.update(done, total);
            });
        } catch (const ReadCancelled&) {
            // Leaves the lambda only. Catching the cancel here keeps it from reaching the guard as
            // if it were an error.
            return;
        }
        if (result.status != PatternReadStatus::Loaded) {
            FileCommands::ShowNotPatternFile(this);
            return;
        }
        ApplyReadPattern(*grid, result.width);
        loaded = true;
    });
    return loaded;
}

void TMainForm::OpenStartupFile(const std::vector<std::string>& arguments) noexcept
{
    // The first argument is the program's own name, so the file is the second, and further ones
    // are ignored. After a successful read the history is emptied, so undo cannot go back to the
    // pattern from before the file.
    if (arguments.size() > 1 && OpenPatternFile(arguments.at(1)))
        UndoStack->clear();
}

void TMainForm::ApplyReadPattern(const DotGrid& loaded, int width)
{
    // Grid and width travel in one record, so a single undo restores both. The step bears the read
    // command's name for dropped files too.
    document_->push(std::make_unique<WholeGridRecord>(loaded, width), Read1->text());
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers the drop only if the drag was accepted, so the same test is made here and again
    // in dropEvent().
    if (DroppedFile(*event->mimeData()))
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    // The path is copied out as a string now, because the event and its data are gone when the
    // timer runs.
    const std::optional<std::string> path = DroppedFile(*event->mimeData());
    if (!path)
        return;
    // The drop must be accepted while the event is being handled. The delayed call has the window
    // as its context, so it is dropped if the window goes first.
    event->acceptProposedAction();
    // The drag source waits for the drop to finish; a message box shown
    // from here would keep it waiting, so the file is read afterwards.
    QTimer::singleShot(0, this, [this, file = *path] { OpenPatternFile(file); });
}
