/*
 * Lets the user choose how the pattern is written out, previews the result, and saves or copies
 * it. The controls themselves hold the settings: settings() reads them afresh, and exportText()
 * makes the text from them and the current grid and width. A user's change ends in
 * settingsChanged(), which updates the enabled controls, the shown name and the preview. Code that
 * sets several controls raises batching_ meanwhile, so their signals do nothing, and calls
 * settingsChanged() once afterwards. perLine_ holds a count of values per line for each syntax
 * beside the one in the spin box.
 */
#include "ui/export/ExportDialog.h"

#include "model/DotGrid.h"
#include "output/ExportName.h"
#include "output/ExportText.h"
#include "ui/common/FileCommands.h"
#include "ui/common/FileDialog.h"
#include "ui/export/LayoutBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The items of the syntax box, in the order of Export::Syntax.
const char* const SyntaxCaptions[] = {"アセンブラ", "C 配列", "Python", "バイナリ", "パターンファイル (.led)"};

// Save filters per syntax, in the order of Export::Syntax.
constexpr std::string_view SaveFilters[] = {
    "インクルードファイル (*.inc)|*.inc|テキストファイル (*.txt)|*.TXT|すべてのファイル (*)|*",
    "C ヘッダー (*.h)|*.h|C ソース (*.c)|*.c|すべてのファイル (*)|*",
    "Python (*.py)|*.py|すべてのファイル (*)|*",
    "バイナリ (*.bin)|*.bin|すべてのファイル (*)|*",
    FileCommands::SaveFilter,
};

QComboBox* comboOf(QWidget* parent, const QString& name, std::initializer_list<const char*> items)
{
    // The order of the items matters: settings() casts the current index straight to an enum
    // value.
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const char* item : items)
        box->addItem(QString::fromUtf8(item));
    return box;
}

// Raw bytes are shown as hex, sixteen to a line; the texts without CR.
QString previewOf(const std::string& text, Export::Syntax syntax)
{
    if (syntax != Export::Syntax::Bin)
        return QString::fromStdString(text).remove(QLatin1Char('\r'));
    QString shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast to unsigned char comes first: where char is signed, a byte of FF would
        // otherwise widen to FFFFFFFF instead of showing as two digits.
        shown += QStringLiteral("%1").arg(unsigned(static_cast<unsigned char>(text[i])), 2, 16, QLatin1Char('0')).toUpper();
        // The last byte ends its line too. With 18 bytes, line breaks follow indexes 15 and 17,
        // giving lines of sixteen and two.
        shown += (i % 16 == 15 || i + 1 == text.size()) ? QLatin1Char('\n') : QLatin1Char(' ');
    }
    return shown;
}

} // namespace

ExportDialog::ExportDialog(const DotGrid& grid, std::function<int()> width, CommandRunner run, QWidget* parent)
    : QDialog(parent), grid_(grid), width_(std::move(width)), run_(std::move(run))
{
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(QStringLiteral("書き出し設定"));
    // The order counts: adding the first item to a combo box changes its index, so the signals are
    // bound after the controls are filled, and the defaults are set once all controls exist.
    buildControls();
    bindEvents();
    setSettings(Export::Settings{});
}

void ExportDialog::buildControls()
{
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildTextGroup());
    LayoutGroup = new LayoutBox(this);
    // These pointers name the layout box's own controls, not copies, so a change through either is
    // the same change.
    PresetBox = LayoutGroup->PresetBox;
    ScanBox = LayoutGroup->ScanBox;
    BitOrderBox = LayoutGroup->BitOrderBox;
    HalvesBox = LayoutGroup->HalvesBox;
    InvertCheck = LayoutGroup->InvertCheck;
    ModuleSpin = LayoutGroup->ModuleSpin;
    ChainBox = LayoutGroup->ChainBox;
    columns->addWidget(LayoutGroup);
    Preview = new QPlainTextEdit(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setReadOnly(true);
    Preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed-width font keeps the hex columns and the pattern drawn in comments aligned.
    Preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Preview->setMinimumSize(640, 260);
    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addWidget(Preview, 1);
    // Must come after the main layout is made, since the button row is added to it.
    buildButtons();
    SaveDialog = new FileDialog(QFileDialog::AcceptSave, this);
    SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
}

QWidget* ExportDialog::buildTextGroup()
{
    auto* group = new QGroupBox(QStringLiteral("テキスト"), this);
    SyntaxBox = comboOf(group, QStringLiteral("SyntaxBox"), {});
    for (const char* caption : SyntaxCaptions)
        SyntaxBox->addItem(QString::fromUtf8(caption));
    NotationBox = comboOf(group, QStringLiteral("NotationBox"), {"2進数", "16進数"});
    DirectiveEdit = new QLineEdit(group);
    DirectiveEdit->setObjectName(QStringLiteral("DirectiveEdit"));
    PerLineSpin = new QSpinBox(group);
    PerLineSpin->setObjectName(QStringLiteral("PerLineSpin"));
    // The spin box clamps to this range, so a count set from outside may read back as another
    // value.
    PerLineSpin->setRange(Export::MinValuesPerLine, Export::MaxValuesPerLine);
    NameEdit = new QLineEdit(group);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    // Passed with its length, so no terminating zero is relied on.
    NameEdit->setPlaceholderText(QString::fromUtf8(Export::StandardInputName.data(), Export::StandardInputName.size()));
    NameShown = new QLabel(group);
    NameShown->setObjectName(QStringLiteral("NameShown"));
    NameShown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ProgmemCheck = new QCheckBox(QStringLiteral("PROGMEM（AVRのプログラムメモリ）"), group);
    ProgmemCheck->setObjectName(QStringLiteral("ProgmemCheck"));
    ArtCheck = new QCheckBox(QStringLiteral("パターンの絵をコメントで付ける"), group);
    ArtCheck->setObjectName(QStringLiteral("ArtCheck"));
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("形式"), SyntaxBox);
    form->addRow(QStringLiteral("表記"), NotationBox);
    form->addRow(QStringLiteral("ディレクティブ"), DirectiveEdit);
    form->addRow(QStringLiteral("1行の値の数"), PerLineSpin);
    // What is typed stays as typed; the identifier it makes shows under
    // it, where its length cannot squeeze the field.
    form->addRow(QStringLiteral("配列の名前"), NameEdit);
    form->addRow(QString(), NameShown);
    form->addRow(ProgmemCheck);
    form->addRow(ArtCheck);
    return group;
}

void ExportDialog::buildButtons()
{
    SaveButton = new QPushButton(QStringLiteral("ファイルに保存..."), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    CopyButton = new QPushButton(QStringLiteral("クリップボードにコピー"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CloseButton = new QPushButton(QStringLiteral("閉じる"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    DoneLabel = new QLabel(this);
    DoneLabel->setObjectName(QStringLiteral("DoneLabel"));
    auto* row = new QHBoxLayout;
    row->addWidget(SaveButton);
    row->addWidget(CopyButton);
    row->addWidget(DoneLabel, 1);
    row->addWidget(CloseButton);
    // layout() is the QVBoxLayout that buildControls() installed; the cast holds only as long as
    // that type stays.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void ExportDialog::bindEvents()
{
    const auto changed = [this] { settingsChanged(); };
    // The syntax and the count have handlers of their own because they also have to read or write
    // perLine_. The other controls go straight to settingsChanged().
    connect(SyntaxBox, &QComboBox::currentIndexChanged, this, [this] { SyntaxBoxChange(); });
    connect(LayoutGroup, &LayoutBox::changed, this, changed);
    connect(NotationBox, &QComboBox::currentIndexChanged, this, changed);
    connect(PerLineSpin, &QSpinBox::valueChanged, this, [this] { PerLineSpinChange(); });
    for (QCheckBox* check : {ProgmemCheck, ArtCheck})
        connect(check, &QCheckBox::toggled, this, changed);
    for (QLineEdit* edit : {DirectiveEdit, NameEdit})
        connect(edit, &QLineEdit::textChanged, this, changed);
    connect(SaveButton, &QPushButton::clicked, this, &ExportDialog::SaveClick);
    connect(CopyButton, &QPushButton::clicked, this, &ExportDialog::CopyClick);
    // Accepting hides the dialog and emits finished, on which ExportCommands stores the settings.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

Export::Settings ExportDialog::settings() const
{
    Export::Settings result;
    // Relies on the syntax box listing its items in the order of Export::Syntax; a new syntax must
    // be put at the same place in the captions, the save filters and the enum.
    result.syntax = Export::Syntax(SyntaxBox->currentIndex());
    result.notation = Export::Notation(NotationBox->currentIndex());
    result.directive = DirectiveEdit->text().toStdString();
    result.valuesPerLine = PerLineSpin->value();
    result.layout = LayoutGroup->layout();
    // The identifier made from the typed text, not the text itself. Settings stored and shown
    // again therefore put the identifier in the field.
    result.name = Export::identifierFrom(NameEdit->text().toStdString());
    result.progmem = ProgmemCheck->isChecked();
    result.art = ArtCheck->isChecked();
    return result;
}

void ExportDialog::setSettings(const Export::Settings& settings)
{
    {
        // The controls change together: the preview follows once, after all.
        const QScopedValueRollback batch(batching_, true);
        SyntaxBox->setCurrentIndex(int(settings.syntax));
        NotationBox->setCurrentIndex(int(settings.notation));
        DirectiveEdit->setText(QString::fromStdString(settings.directive));
        PerLineSpin->setValue(settings.valuesPerLine);
        // Written by hand because PerLineSpinChange() returns early during the batch. It takes the
        // spin box's value rather than the given one, so a clamped count is kept as clamped.
        perLine_[std::size_t(settings.syntax)] = PerLineSpin->value();
        LayoutGroup->showLayout(settings.layout);
        NameEdit->setText(QString::fromStdString(settings.name));
        ProgmemCheck->setChecked(settings.progmem);
        ArtCheck->setChecked(settings.art);
    }
    // Outside the block on purpose: inside it batching_ is still true and the call would return at
    // once.
    settingsChanged();
}

void ExportDialog::setPerLineBySyntax(const PerLineBySyntax& counts)
{
    perLine_ = counts;
    // Not batched: a changed value runs PerLineSpinChange(), which stores it in the same slot and
    // refreshes. An equal value emits no signal, and the text needs no rebuilding then.
    PerLineSpin->setValue(perLine_[std::size_t(SyntaxBox->currentIndex())]);
}

void ExportDialog::showLayout(const Export::Layout& layout)
{
    LayoutGroup->showLayout(layout);
    settingsChanged();
}

void ExportDialog::settingsChanged()
{
    // Signals raised while a batch sets the controls stop here, so no preview is made from
    // half-changed settings.
    if (batching_)
        return;
    enableControls();
    showName();
    refresh();
}

void ExportDialog::SyntaxBoxChange()
{
    if (batching_)
        return;
    {
        // Each language keeps its own count of values per line.
        const QScopedValueRollback batch(batching_, true);
        // The index is already the new syntax. If C has 8 and Python 12, switching from C to
        // Python moves the box from 8 to 12 and leaves C's slot at 8. Without the batch the change
        // would build the preview an extra time.
        PerLineSpin->setValue(perLine_[std::size_t(SyntaxBox->currentIndex())]);
    }
    settingsChanged();
}

void ExportDialog::PerLineSpinChange()
{
    if (batching_)
        return;
    // Goes to the slot of the syntax now chosen; the counts of the others stay as they were.
    perLine_[std::size_t(SyntaxBox->currentIndex())] = PerLineSpin->value();
    settingsChanged();
}

void ExportDialog::showName()
{
    NameShown->setText(QStringLiteral("書き出す名前: ") + QString::fromStdString(settings().name));
}

void ExportDialog::enableControls()
{
    // Disabling a control does not clear it: settings() still reads its value, and it is there
    // again when the syntax changes back.
    const Export::Settings s = settings();
    // Assembler with binary notation gives array false and text true: notation, directive and
    // drawing can be set, the count per line cannot. A pattern file gives false for array, text
    // and bytes, which leaves no format option enabled.
    const bool array = s.syntax == Export::Syntax::C || s.syntax == Export::Syntax::Python;
    const bool text = array || s.syntax == Export::Syntax::Asm;
    const bool bytes = s.syntax != Export::Syntax::Led;
    NotationBox->setEnabled(text);
    DirectiveEdit->setEnabled(s.syntax == Export::Syntax::Asm);
    PerLineSpin->setEnabled(array || (s.syntax == Export::Syntax::Asm && s.notation == Export::Notation::Hex));
    NameEdit->setEnabled(array);
    NameShown->setEnabled(array);
    ProgmemCheck->setEnabled(s.syntax == Export::Syntax::C);
    ArtCheck->setEnabled(text);
    LayoutGroup->setBytesEnabled(bytes);
    // Raw bytes are not offered for copying, since CopyClick() puts a string on the clipboard.
    CopyButton->setEnabled(s.syntax != Export::Syntax::Bin);
}

std::string ExportDialog::exportText(Export::Destination destination) const
{
    Export::Settings current = settings();
    // The date is filled in here and not in settings(), so it is taken anew for each text made.
    current.dateText = FileCommands::TodayText();
    // The width is asked for at this moment, so the text fits the document as it is now.
    return Export::makeText(grid_, width_(), current, destination);
}

void ExportDialog::refresh()
{
    // A closed dialog catches up when it is shown again.
    if (isVisible())
        rebuildPreview();
}

void ExportDialog::rebuildPreview()
{
    const Export::Syntax syntax = settings().syntax;
    // Shows the text as made for a file; the one for the clipboard is requested separately in
    // CopyClick().
    Preview->setPlainText(previewOf(exportText(Export::Destination::File), syntax));
    // A confirmation speaks of the text that was saved or copied, which
    // this one no longer is.
    DoneLabel->clear();
}

void ExportDialog::showEvent(QShowEvent* event)
{
    // Makes up for the document changes refresh() passed over while the dialog was hidden.
    rebuildPreview();
    QDialog::showEvent(event);
}

QString ExportDialog::previewText() const
{
    return Preview->toPlainText();
}

void ExportDialog::SaveClick()
{
    // Indexed by syntax, so the filters must stay in the order of the box's items. Set on each
    // click, as the syntax may have changed since the last save.
    SaveDialog->setFilter(SaveFilters[SyntaxBox->currentIndex()]);
    // The text is handed over as a function, made when the save asks for it. The confirmation
    // shows only if the save reports success.
    run_([this] {
        if (FileCommands::SaveThroughPrompt(*SaveDialog, this, [this] { return exportText(Export::Destination::File); }))
            DoneLabel->setText(SavedMessage.arg(QFileInfo(SaveDialog->fileName()).fileName()));
    });
}

void ExportDialog::CopyClick()
{
    run_([&] {
        clipboard_.write(QString::fromStdString(exportText(Export::Destination::Clipboard)));
        // Reached only when making the text and writing it raised nothing, so an error leaves no
        // confirmation of this copy.
        DoneLabel->setText(CopiedMessage);
    });
}
