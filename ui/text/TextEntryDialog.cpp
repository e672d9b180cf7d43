#include "ui/text/TextEntryDialog.h"

#include "output/InOutError.h"
#include "text/DefaultFont.h"
#include "text/FontCache.h"
#include "text/FontError.h"
#include "text/FamilyNames.h"
#include "text/Font.h"
#include "text/OutlineFont.h"
#include "text/TextError.h"
#include "text/TextPlacement.h"
#include "text/TextRenderer.h"
#include "ui/common/FileDialog.h"
#include "ui/common/StoredSettings.h"
#include "ui/common/WrappingLabel.h"
#include "ui/text/TextEntryNotes.h"
#include "ui/text/TextPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr std::string_view FontFilter = "Unifont の hex フォント(*.hex)|*.hex|すべてのファイル(*)|*";
} // namespace

TextEntryDialog::TextEntryDialog(FontCache& fonts, int width, int at, QWidget* parent,
                                 std::vector<InstalledFonts::Entry> installed)
    : QDialog(parent), fonts_(fonts), width_(width), at_(at), installed_(std::move(installed))
{
    setWindowTitle(QStringLiteral("文字を入力"));
    // The window's font, as its other dialogs have it.
    if (parent)
        setFont(parent->font());
    buildControls();
    restoreChoices();
    renderText();
}

void TextEntryDialog::restoreChoices()
{
    QSettings settings = storedSettings();
    const QSignalBlocker blockList(fontList_);
    fontEdit_->setText(settings.value(QLatin1String(FontSetting)).toString());
    fontList_->setCurrentIndex(fontList_->findData(fontEdit_->text()));
    sizeSpin_->setValue(settings.value(QLatin1String(SizeSetting), OutlineFont::DefaultSize).toInt());
    proportionalCheck_->setChecked(settings.value(QLatin1String(ProportionalSetting), false).toBool());
}

void TextEntryDialog::buildControls()
{
    textEdit_ = new QLineEdit(this);
    textEdit_->setObjectName(QStringLiteral("TextEdit"));
    textLines_ = new QPlainTextEdit(this);
    textLines_->setObjectName(QStringLiteral("TextLines"));
    textLines_->setTabChangesFocus(true);
    // Room for the two lines without a scroll bar: the document's margins
    // and the frame around them.
    textLines_->setFixedHeight(textLines_->fontMetrics().lineSpacing() * 2 + 2 * textLines_->frameWidth() +
                               int(4 * textLines_->document()->documentMargin()));
    textLines_->hide();
    spacingSpin_ = new QSpinBox(this);
    spacingSpin_->setObjectName(QStringLiteral("SpacingSpin"));
    spacingSpin_->setRange(TextRenderer::MinSpacing, TextRenderer::MaxSpacing);
    spacingSpin_->setSuffix(QStringLiteral(" 列"));
    fontEdit_ = new QLineEdit(this);
    fontEdit_->setObjectName(QStringLiteral("FontEdit"));
    fontEdit_->setPlaceholderText(QStringLiteral("既定のフォント (%1)").arg(QLatin1String(DefaultFont::JapanesePath)));
    fontButton_ = new QPushButton(QStringLiteral("参照..."), this);
    fontButton_->setObjectName(QStringLiteral("FontButton"));
    fontButton_->setAutoDefault(false);
    insertRadio_ = new QRadioButton(QStringLiteral("挿入(&I)"), this);
    insertRadio_->setObjectName(QStringLiteral("InsertRadio"));
    insertRadio_->setChecked(true);
    overwriteRadio_ = new QRadioButton(QStringLiteral("上書き(&O)"), this);
    overwriteRadio_->setObjectName(QStringLiteral("OverwriteRadio"));
    preview_ = new TextPreview;
    preview_->setObjectName(QStringLiteral("TextPreview"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(preview_);
    scroll->setFixedHeight(preview_->sizeHint().height() + 24);
    scroll->setMinimumWidth(64 * TextPreview::DotSize);
    // A long note (a refusal near the last column, a font error) takes as
    // many lines as it needs; the dialog grows rather than cut it.
    notes_ = new WrappingLabel(this);
    notes_->setObjectName(QStringLiteral("NotesLabel"));
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->setObjectName(QStringLiteral("ButtonBox"));
    fontDialog_ = new FileDialog(QFileDialog::AcceptOpen, this);
    fontDialog_->setObjectName(QStringLiteral("FontDialog"));
    fontDialog_->setFilter(FontFilter);
    fontList_ = new QComboBox(this);
    fontList_->setObjectName(QStringLiteral("FontList"));
    fontList_->addItem(QStringLiteral("既定のフォント (Unifont)"), QString());
    for (const InstalledFonts::Entry& entry : installed_)
        fontList_->addItem(QString::fromStdString(entry.label), QString::fromStdString(entry.font));
    fontList_->setMaxVisibleItems(20);
    sizeSpin_ = new QSpinBox(this);
    sizeSpin_->setObjectName(QStringLiteral("SizeSpin"));
    sizeSpin_->setRange(OutlineFont::MinSize, OutlineFont::MaxSize);
    sizeSpin_->setSuffix(QStringLiteral(" ドット"));
    sizeSpin_->setToolTip(QStringLiteral("アウトラインフォント (TrueType、OpenType) の大きさ"));
    proportionalCheck_ = new QCheckBox(QStringLiteral("文字の幅を詰める (プロポーショナル)"), this);
    proportionalCheck_->setObjectName(QStringLiteral("ProportionalCheck"));

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(fontEdit_, 1);
    fontRow->addWidget(fontButton_);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(insertRadio_);
    modeRow->addWidget(overwriteRadio_);
    modeRow->addWidget(new QLabel(QStringLiteral("(%1 列目から)").arg(at_), this));
    modeRow->addStretch(1);
    auto* form = new QFormLayout;
    auto* textBox = new QVBoxLayout;
    textBox->addWidget(textEdit_);
    textBox->addWidget(textLines_);
    form->addRow(QStringLiteral("文字"), textBox);
    form->addRow(QStringLiteral("文字の間隔"), spacingSpin_);
    form->addRow(QStringLiteral("フォント"), fontRow);
    form->addRow(QStringLiteral("入っているフォント"), fontList_);
    form->addRow(QStringLiteral("大きさ"), sizeSpin_);
    form->addRow(QString(), proportionalCheck_);
    form->addRow(QStringLiteral("置き方"), modeRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(scroll);
    layout->addWidget(notes_);
    layout->addWidget(buttons_);

    connect(textEdit_, &QLineEdit::textChanged, this, &TextEntryDialog::renderText);
    connect(textLines_, &QPlainTextEdit::textChanged, this, &TextEntryDialog::renderText);
    connect(fontList_, &QComboBox::activated, this, &TextEntryDialog::pickInstalled);
    connect(sizeSpin_, &QSpinBox::valueChanged, this, &TextEntryDialog::renderText);
    connect(proportionalCheck_, &QCheckBox::toggled, this, [this](bool on) {
        // Characters cut to their ink need a gap to stay apart.
        if (on && spacingSpin_->value() == 0)
            spacingSpin_->setValue(1);
        renderText();
    });
    connect(spacingSpin_, &QSpinBox::valueChanged, this, &TextEntryDialog::renderText);
    connect(fontEdit_, &QLineEdit::editingFinished, this, [this] {
        fontList_->setCurrentIndex(fontList_->findData(fontEdit_->text().trimmed()));
        renderText();
    });
    connect(insertRadio_, &QRadioButton::toggled, this, &TextEntryDialog::renderText);
    connect(fontButton_, &QPushButton::clicked, this, &TextEntryDialog::chooseFont);
    connect(buttons_, &QDialogButtonBox::accepted, this, &TextEntryDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &TextEntryDialog::reject);
}

const ColumnBlock& TextEntryDialog::columns() const noexcept
{
    return preview_->columns();
}

ColumnPlacement::Mode TextEntryDialog::mode() const noexcept
{
    return insertRadio_->isChecked() ? ColumnPlacement::Mode::Insert : ColumnPlacement::Mode::Overwrite;
}

QPushButton* TextEntryDialog::okButton() const
{
    return buttons_->button(QDialogButtonBox::Ok);
}

std::string TextEntryDialog::fontPath()
{
    if (const QString chosen = fontEdit_->text().trimmed(); !chosen.isEmpty())
        return chosen.toStdString();
    if (defaultFont_.empty())
        defaultFont_ = DefaultFont::find();
    return defaultFont_;
}

void TextEntryDialog::chooseFont()
{
    fontDialog_->setFileName(fontEdit_->text());
    if (!fontDialog_->execute())
        return;
    fontEdit_->setText(fontDialog_->fileName());
    fontList_->setCurrentIndex(fontList_->findData(fontEdit_->text()));
    renderText();
}

void TextEntryDialog::pickInstalled(int index)
{
    fontEdit_->setText(fontList_->itemData(index).toString());
    renderText();
}

std::string TextEntryDialog::text() const
{
    if (!textLines_->isHidden())
        return textLines_->toPlainText().toStdString();
    return textEdit_->text().toStdString();
}

void TextEntryDialog::fitControlsToFont(bool outline, bool twoLines)
{
    sizeSpin_->setEnabled(outline);
    if (twoLines == !textLines_->isHidden())
        return;
    const QSignalBlocker blockLine(textEdit_);
    const QSignalBlocker blockLines(textLines_);
    if (twoLines) {
        textLines_->setPlainText(textEdit_->text());
        textLines_->show();
        textEdit_->hide();
    } else {
        textEdit_->setText(textLines_->toPlainText());
        textEdit_->show();
        textLines_->hide();
    }
}

bool TextEntryDialog::outlineChosen() const
{
    const std::string chosen = fontEdit_->text().trimmed().toStdString();
    return !chosen.empty() && (FamilyNames::namesOutlineFile(chosen) || !FamilyNames::namesFile(chosen, false));
}

void TextEntryDialog::renderText()
{
    widthAfter_.reset();
    std::string notes;
    ColumnBlock columns;
    std::string path;
    try {
        path = fontPath();
        Font& font = fonts_.font(path, sizeSpin_->value());
        fitControlsToFont(outlineChosen(), font.ascent() + font.descent() <= TextRenderer::LineRows);
        const TextRenderer::Options options{spacingSpin_->value(), proportionalCheck_->isChecked()};
        const TextRenderer::Rendered rendered = TextRenderer::render(text(), {&font}, options);
        const TextPlacement placement = placeText(rendered, width_, at_, mode());
        widthAfter_ = placement.widthAfter;
        columns = rendered.columns;
        if (!columns.empty())
            notes = TextEntryNotes::placement(placement, at_, mode(), columns.columns());
        if (!rendered.missing.empty())
            notes += "\n" + (rendered.lines > 1 ? TextEntryNotes::leftOut(rendered.missing)
                                                 : TextEntryNotes::missing(rendered.missing,
                                                                           font.glyph(TextRenderer::Replacement).has_value()));
        if (rendered.cutDots > 0)
            notes += "\n" + TextEntryNotes::cut(rendered.cutDots);
    } catch (const ETextError& error) {
        notes = error.message();
    } catch (const EFontError& error) {
        sizeSpin_->setEnabled(outlineChosen());
        notes = error.message();
    } catch (const EInOutError& error) {
        sizeSpin_->setEnabled(outlineChosen());
        notes = path + ": " + error.message();
    }
    preview_->setColumns(std::move(columns));
    notes_->setText(QString::fromStdString(notes));
    okButton()->setEnabled(widthAfter_.has_value() && !preview_->columns().empty());
}

void TextEntryDialog::accept()
{
    if (!okButton()->isEnabled())
        return;
    QSettings settings = storedSettings();
    settings.setValue(QLatin1String(FontSetting), fontEdit_->text().trimmed());
    settings.setValue(QLatin1String(SizeSetting), sizeSpin_->value());
    settings.setValue(QLatin1String(ProportionalSetting), proportionalCheck_->isChecked());
    QDialog::accept();
}
