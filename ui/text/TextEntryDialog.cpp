#include "ui/text/TextEntryDialog.h"

#include "output/InOutError.h"
#include "text/DefaultFont.h"
#include "text/FontCache.h"
#include "text/FontError.h"
#include "text/Font.h"
#include "text/TextError.h"
#include "text/TextPlacement.h"
#include "text/TextRenderer.h"
#include "ui/common/FileDialog.h"
#include "ui/common/StoredSettings.h"
#include "ui/window/WrappingLabel.h"
#include "ui/text/TextEntryNotes.h"
#include "ui/text/TextPreview.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr std::string_view FontFilter = "Unifont の hex フォント(*.hex)|*.hex|すべてのファイル(*)|*";
} // namespace

TextEntryDialog::TextEntryDialog(FontCache& fonts, int width, int at, QWidget* parent)
    : QDialog(parent), fonts_(fonts), width_(width), at_(at)
{
    setWindowTitle(QStringLiteral("文字を入力"));
    // The window's font, as its other dialogs have it.
    if (parent)
        setFont(parent->font());
    buildControls();
    fontEdit_->setText(storedSettings().value(QLatin1String(FontSetting)).toString());
    renderText();
}

void TextEntryDialog::buildControls()
{
    textEdit_ = new QLineEdit(this);
    textEdit_->setObjectName(QStringLiteral("TextEdit"));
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

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(fontEdit_, 1);
    fontRow->addWidget(fontButton_);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(insertRadio_);
    modeRow->addWidget(overwriteRadio_);
    modeRow->addWidget(new QLabel(QStringLiteral("(%1 列目から)").arg(at_), this));
    modeRow->addStretch(1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("文字"), textEdit_);
    form->addRow(QStringLiteral("文字の間隔"), spacingSpin_);
    form->addRow(QStringLiteral("フォント"), fontRow);
    form->addRow(QStringLiteral("置き方"), modeRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(scroll);
    layout->addWidget(notes_);
    layout->addWidget(buttons_);

    connect(textEdit_, &QLineEdit::textChanged, this, &TextEntryDialog::renderText);
    connect(spacingSpin_, &QSpinBox::valueChanged, this, &TextEntryDialog::renderText);
    connect(fontEdit_, &QLineEdit::editingFinished, this, &TextEntryDialog::renderText);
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
    renderText();
}

void TextEntryDialog::renderText()
{
    widthAfter_.reset();
    std::string notes;
    ColumnBlock columns;
    std::string path;
    try {
        path = fontPath();
        Font& font = fonts_.font(path);
        const TextRenderer::Rendered rendered =
            TextRenderer::render(textEdit_->text().toStdString(), font, spacingSpin_->value());
        const TextPlacement placement = placeText(rendered, width_, at_, mode());
        widthAfter_ = placement.widthAfter;
        columns = rendered.columns;
        if (!columns.empty())
            notes = TextEntryNotes::placement(placement, at_, mode(), columns.columns());
        if (!rendered.missing.empty())
            notes += "\n" + TextEntryNotes::missing(rendered.missing,
                                                    font.glyph(TextRenderer::Replacement).has_value());
    } catch (const ETextError& error) {
        notes = error.message();
    } catch (const EFontError& error) {
        notes = error.message();
    } catch (const EInOutError& error) {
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
    storedSettings().setValue(QLatin1String(FontSetting), fontEdit_->text().trimmed());
    QDialog::accept();
}
