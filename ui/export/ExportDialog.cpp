#include "ui/export/ExportDialog.h"

#include "model/DotGrid.h"
#include "model/Width.h"
#include "output/ExportName.h"
#include "output/ExportPresets.h"
#include "output/ExportText.h"
#include "ui/common/FileCommands.h"
#include "ui/common/FileDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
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
        shown += QStringLiteral("%1").arg(unsigned(static_cast<unsigned char>(text[i])), 2, 16, QLatin1Char('0')).toUpper();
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
    buildControls();
    bindEvents();
    setSettings(Export::Settings{});
}

void ExportDialog::buildControls()
{
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildTextGroup());
    columns->addWidget(buildLayoutGroup());
    Preview = new QPlainTextEdit(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setReadOnly(true);
    Preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    Preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Preview->setMinimumSize(640, 260);
    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addWidget(Preview, 1);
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
    PerLineSpin->setRange(Export::MinValuesPerLine, Export::MaxValuesPerLine);
    NameEdit = new QLineEdit(group);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setPlaceholderText(QString::fromUtf8(Export::StandardInputName.data(), Export::StandardInputName.size()));
    NameEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*")), NameEdit));
    ProgmemCheck = new QCheckBox(QStringLiteral("PROGMEM（AVRのプログラムメモリ）"), group);
    ProgmemCheck->setObjectName(QStringLiteral("ProgmemCheck"));
    ArtCheck = new QCheckBox(QStringLiteral("パターンの絵をコメントで付ける"), group);
    ArtCheck->setObjectName(QStringLiteral("ArtCheck"));
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("形式"), SyntaxBox);
    form->addRow(QStringLiteral("表記"), NotationBox);
    form->addRow(QStringLiteral("ディレクティブ"), DirectiveEdit);
    form->addRow(QStringLiteral("1行の値の数"), PerLineSpin);
    form->addRow(QStringLiteral("配列の名前"), NameEdit);
    form->addRow(ProgmemCheck);
    form->addRow(ArtCheck);
    return group;
}

QWidget* ExportDialog::buildLayoutGroup()
{
    auto* group = new QGroupBox(QStringLiteral("バイトの並び"), this);
    PresetBox = comboOf(group, QStringLiteral("PresetBox"), {"（なし）"});
    for (const Export::Preset& preset : Export::presets())
        PresetBox->addItem(QString::fromUtf8(preset.caption.data(), qsizetype(preset.caption.size())));
    ScanBox = comboOf(group, QStringLiteral("ScanBox"), {"行ごと（8列で1バイト）", "列ごと（8行で1バイト）"});
    BitOrderBox = comboOf(group, QStringLiteral("BitOrderBox"), {"先頭のドットがビット7", "先頭のドットがビット0"});
    HalvesBox = comboOf(group, QStringLiteral("HalvesBox"), {"上半分のあとに下半分", "列ごとに上下を交互"});
    InvertCheck = new QCheckBox(QStringLiteral("反転（0で点灯）"), group);
    InvertCheck->setObjectName(QStringLiteral("InvertCheck"));
    ModuleSpin = new QSpinBox(group);
    ModuleSpin->setObjectName(QStringLiteral("ModuleSpin"));
    ModuleSpin->setRange(Export::WholeWidth, Width::Max);
    ModuleSpin->setSingleStep(Width::Step);
    ModuleSpin->setSpecialValueText(QStringLiteral("全体で1つ"));
    ChainBox = comboOf(group, QStringLiteral("ChainBox"), {"最初のモジュールから", "最後のモジュールから"});
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("プリセット"), PresetBox);
    form->addRow(QStringLiteral("走査"), ScanBox);
    form->addRow(QStringLiteral("ビット順"), BitOrderBox);
    form->addRow(QStringLiteral("上下の半分"), HalvesBox);
    form->addRow(QStringLiteral("モジュール幅"), ModuleSpin);
    form->addRow(QStringLiteral("連結順"), ChainBox);
    form->addRow(InvertCheck);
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
    auto* row = new QHBoxLayout;
    row->addWidget(SaveButton);
    row->addWidget(CopyButton);
    row->addStretch(1);
    row->addWidget(CloseButton);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void ExportDialog::bindEvents()
{
    const auto changed = [this] { settingsChanged(); };
    connect(SyntaxBox, &QComboBox::currentIndexChanged, this, [this] { SyntaxBoxChange(); });
    connect(PresetBox, &QComboBox::currentIndexChanged, this, [this] { PresetBoxChange(); });
    for (QComboBox* box : {NotationBox, ScanBox, BitOrderBox, HalvesBox, ChainBox})
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    for (QSpinBox* spin : {PerLineSpin, ModuleSpin})
        connect(spin, &QSpinBox::valueChanged, this, changed);
    for (QCheckBox* check : {InvertCheck, ProgmemCheck, ArtCheck})
        connect(check, &QCheckBox::toggled, this, changed);
    for (QLineEdit* edit : {DirectiveEdit, NameEdit})
        connect(edit, &QLineEdit::textChanged, this, changed);
    connect(SaveButton, &QPushButton::clicked, this, &ExportDialog::SaveClick);
    connect(CopyButton, &QPushButton::clicked, this, &ExportDialog::CopyClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

Export::Settings ExportDialog::settings() const
{
    Export::Settings result;
    result.syntax = Export::Syntax(SyntaxBox->currentIndex());
    result.notation = Export::Notation(NotationBox->currentIndex());
    result.directive = DirectiveEdit->text().toStdString();
    result.valuesPerLine = PerLineSpin->value();
    result.layout.scan = Export::Scan(ScanBox->currentIndex());
    result.layout.bitOrder = Export::BitOrder(BitOrderBox->currentIndex());
    result.layout.halves = Export::Halves(HalvesBox->currentIndex());
    result.layout.invert = InvertCheck->isChecked();
    // A typed width between the steps counts as the step below it.
    result.layout.moduleWidth = ModuleSpin->value() / Width::Step * Width::Step;
    result.layout.chain = Export::Chain(ChainBox->currentIndex());
    const std::string typedName = NameEdit->text().toStdString();
    result.name = NameEdit->hasAcceptableInput() && Export::isIdentifier(typedName)
                      ? typedName
                      : std::string(Export::StandardInputName);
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
        applyLayout(settings.layout);
        NameEdit->setText(QString::fromStdString(settings.name));
        ProgmemCheck->setChecked(settings.progmem);
        ArtCheck->setChecked(settings.art);
    }
    settingsChanged();
}

void ExportDialog::applyLayout(const Export::Layout& layout)
{
    ScanBox->setCurrentIndex(int(layout.scan));
    BitOrderBox->setCurrentIndex(int(layout.bitOrder));
    HalvesBox->setCurrentIndex(int(layout.halves));
    InvertCheck->setChecked(layout.invert);
    ModuleSpin->setValue(layout.moduleWidth);
    ChainBox->setCurrentIndex(int(layout.chain));
}

void ExportDialog::settingsChanged()
{
    if (batching_)
        return;
    matchPreset();
    enableControls();
    refresh();
}

void ExportDialog::SyntaxBoxChange()
{
    if (batching_)
        return;
    {
        // Each language starts from its own count of values per line.
        const QScopedValueRollback batch(batching_, true);
        PerLineSpin->setValue(Export::defaultValuesPerLine(Export::Syntax(SyntaxBox->currentIndex())));
    }
    settingsChanged();
}

void ExportDialog::PresetBoxChange()
{
    const int index = PresetBox->currentIndex();
    if (batching_ || index <= 0)
        return;
    {
        const QScopedValueRollback batch(batching_, true);
        applyLayout(Export::presets()[std::size_t(index - 1)].layout);
    }
    settingsChanged();
}

void ExportDialog::matchPreset()
{
    const Export::Layout layout = settings().layout;
    int match = 0;
    for (std::size_t i = 0; i < Export::presets().size(); ++i)
        if (Export::presets()[i].layout == layout)
            match = int(i) + 1;
    const QSignalBlocker block(PresetBox);
    PresetBox->setCurrentIndex(match);
}

void ExportDialog::enableControls()
{
    const Export::Settings s = settings();
    const bool array = s.syntax == Export::Syntax::C || s.syntax == Export::Syntax::Python;
    const bool text = array || s.syntax == Export::Syntax::Asm;
    const bool bytes = s.syntax != Export::Syntax::Led;
    NotationBox->setEnabled(text);
    DirectiveEdit->setEnabled(s.syntax == Export::Syntax::Asm);
    PerLineSpin->setEnabled(array || (s.syntax == Export::Syntax::Asm && s.notation == Export::Notation::Hex));
    NameEdit->setEnabled(array);
    ProgmemCheck->setEnabled(s.syntax == Export::Syntax::C);
    ArtCheck->setEnabled(text);
    for (QWidget* control : std::initializer_list<QWidget*>{PresetBox, ScanBox, BitOrderBox, InvertCheck, ModuleSpin, ChainBox})
        control->setEnabled(bytes);
    HalvesBox->setEnabled(bytes && s.layout.scan == Export::Scan::Columns);
    CopyButton->setEnabled(s.syntax != Export::Syntax::Bin);
}

std::string ExportDialog::exportText(Export::Destination destination) const
{
    Export::Settings current = settings();
    current.dateText = FileCommands::TodayText();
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
    Preview->setPlainText(previewOf(exportText(Export::Destination::File), syntax));
}

void ExportDialog::showEvent(QShowEvent* event)
{
    rebuildPreview();
    QDialog::showEvent(event);
}

QString ExportDialog::previewText() const
{
    return Preview->toPlainText();
}

void ExportDialog::SaveClick()
{
    SaveDialog->setFilter(SaveFilters[SyntaxBox->currentIndex()]);
    run_([this] {
        FileCommands::SaveThroughPrompt(*SaveDialog, this, [this] { return exportText(Export::Destination::File); });
    });
}

void ExportDialog::CopyClick()
{
    run_([&] { clipboard_.write(QString::fromStdString(exportText(Export::Destination::Clipboard))); });
}
