/*
 * Lets the user compose text in a chain of fonts and shows the columns it would add to the
 * pattern. The chain lives in the items of chainList_, whose user data holds the font and whose
 * text is only a label; the font field and the installed list edit the selected item. Changes to
 * text, fonts, size, spacing or mode end in renderText, which renders afresh, fills the preview
 * and the notes, and decides whether OK is enabled. The caller reads the result through columns
 * and mode, and accept stores the chain, size and proportional choice for the next run.
 */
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
#include "ui/text/StoredFonts.h"
#include "ui/text/TextEntryNotes.h"
#include "ui/text/TextPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr std::string_view FontFilter = "Unifont の hex フォント(*.hex)|*.hex|すべてのファイル(*)|*";
// Rows the chain's list shows before it scrolls: a chain rarely needs more.
constexpr int ChainRowsShown = 4;

// A QVariant holding a single string converts to a list of one, so both forms that accept writes
// are read here. With nothing stored the result is empty, and keepExisting then puts in the
// default font.
std::vector<std::string> storedChain(const QVariant& stored)
{
    std::vector<std::string> fonts;
    for (const QString& font : stored.toStringList())
        fonts.push_back(font.trimmed().toStdString());
    return fonts;
}

} // namespace

TextEntryDialog::TextEntryDialog(FontCache& fonts, int width, int at, QWidget* parent,
                                 const std::vector<InstalledFonts::Entry>& installed)
    : QDialog(parent), fonts_(fonts), width_(width), at_(at)
{
    setWindowTitle(QStringLiteral("文字を入力"));
    // The window's font, as its other dialogs have it.
    if (parent)
        setFont(parent->font());
    // The order matters: the installed fonts are listed before the chain is restored, so that its
    // entries can show their labels, and the first rendering needs the restored chain.
    buildControls();
    addInstalled(installed);
    restoreChoices();
    renderText();
}

// The chain is filled before the size and the check box are set, because changing either runs
// renderText, which reads the chain. Restoring a checked proportional box also raises a spacing of
// 0 to 1, through the handler in buildControls.
void TextEntryDialog::restoreChoices()
{
    QSettings settings = storedSettings();
    const StoredFonts::Kept kept = StoredFonts::keepExisting(storedChain(settings.value(QLatin1String(FontSetting))));
    droppedNote_ = StoredFonts::droppedNote(kept.dropped);
    {
        // An item is added before it has its font, so the row handler is kept from running until
        // the chain is filled.
        const QSignalBlocker blockChain(chainList_);
        for (const std::string& font : kept.fonts) {
            chainList_->addItem(QString());
            setChainFont(chainList_->count() - 1, QString::fromStdString(font));
        }
    }
    // keepExisting returns at least one font, so row 0 exists and showSelectedFont has a current
    // item to read.
    chainList_->setCurrentRow(0);
    showSelectedFont();
    enableChainButtons();
    sizeSpin_->setValue(settings.value(QLatin1String(SizeSetting), OutlineFont::DefaultSize).toInt());
    proportionalCheck_->setChecked(settings.value(QLatin1String(ProportionalSetting), false).toBool());
}

// The signals are connected at the end, when every control exists: the initial values set on the
// way would otherwise run renderText against pointers not yet assigned.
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
    // Push buttons in a dialog are auto-default unless told otherwise, and this one could then
    // take an Enter meant for OK.
    fontButton_->setAutoDefault(false);
    insertRadio_ = new QRadioButton(QStringLiteral("挿入(&I)"), this);
    insertRadio_->setObjectName(QStringLiteral("InsertRadio"));
    insertRadio_->setChecked(true);
    overwriteRadio_ = new QRadioButton(QStringLiteral("上書き(&O)"), this);
    overwriteRadio_->setObjectName(QStringLiteral("OverwriteRadio"));
    preview_ = new TextPreview;
    preview_->setObjectName(QStringLiteral("TextPreview"));
    auto* scroll = new QScrollArea(this);
    // preview_ was made without a parent; the scroll area takes ownership of it here.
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
    // The empty data stands for the default font, just as an empty chain entry does, so findData
    // matches the two like any other font.
    fontList_->addItem(QStringLiteral("既定のフォント (Unifont)"), QString());
    fontList_->setMaxVisibleItems(20);
    sizeSpin_ = new QSpinBox(this);
    sizeSpin_->setObjectName(QStringLiteral("SizeSpin"));
    sizeSpin_->setRange(OutlineFont::MinSize, OutlineFont::MaxSize);
    sizeSpin_->setSuffix(QStringLiteral(" ドット"));
    sizeSpin_->setToolTip(QStringLiteral("アウトラインフォント (TrueType、OpenType) の大きさ"));
    proportionalCheck_ = new QCheckBox(QStringLiteral("文字の幅を詰める (プロポーショナル)"), this);
    proportionalCheck_->setObjectName(QStringLiteral("ProportionalCheck"));

    chainList_ = new QListWidget(this);
    chainList_->setObjectName(QStringLiteral("FontChainList"));
    chainList_->setSelectionMode(QAbstractItemView::SingleSelection);
    chainList_->setToolTip(QStringLiteral("文字ごとに、上から順に最初にその文字を持つフォントで描きます"));
    chainList_->setFixedHeight(chainList_->fontMetrics().lineSpacing() * ChainRowsShown + 2 * chainList_->frameWidth() + 8);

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
    form->addRow(QStringLiteral("フォントの並び"), buildChainRow());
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
    // activated is emitted for the user's choice only, not for setCurrentIndex, so the code can
    // update the list's selection without coming back into pickInstalled.
    connect(fontList_, &QComboBox::activated, this, &TextEntryDialog::pickInstalled);
    connect(sizeSpin_, &QSpinBox::valueChanged, this, &TextEntryDialog::renderText);
    connect(proportionalCheck_, &QCheckBox::toggled, this, [this](bool on) {
        // Characters cut to their ink need a gap to stay apart.
        if (on && spacingSpin_->value() == 0)
            spacingSpin_->setValue(1);
        // Needed for the cases where the spacing stays as it is; a change from 0 to 1 has already
        // rendered through the spin box's own signal.
        renderText();
    });
    connect(spacingSpin_, &QSpinBox::valueChanged, this, &TextEntryDialog::renderText);
    // Taken on Enter or when the field loses the focus, not at each keystroke, so a half-typed
    // path is not loaded as a font.
    connect(fontEdit_, &QLineEdit::editingFinished, this, &TextEntryDialog::takeFontField);
    connect(chainList_, &QListWidget::currentRowChanged, this, [this] {
        showSelectedFont();
        enableChainButtons();
    });
    connect(addButton_, &QPushButton::clicked, this, &TextEntryDialog::addChainFont);
    connect(removeButton_, &QPushButton::clicked, this, &TextEntryDialog::removeChainFont);
    connect(upButton_, &QPushButton::clicked, this, [this] { moveChainFont(-1); });
    connect(downButton_, &QPushButton::clicked, this, [this] { moveChainFont(1); });
    // The two radio buttons share a parent and exclude each other, so this one toggles whichever
    // of them is clicked and one connection is enough.
    connect(insertRadio_, &QRadioButton::toggled, this, &TextEntryDialog::renderText);
    connect(fontButton_, &QPushButton::clicked, this, &TextEntryDialog::chooseFont);
    connect(buttons_, &QDialogButtonBox::accepted, this, &TextEntryDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &TextEntryDialog::reject);
}

// The block is the one renderText last gave to the preview, so what the caller places is exactly
// what was shown.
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

// Needs chainList_ to exist already, and must run before buildControls connects the four buttons
// that it makes.
QLayout* TextEntryDialog::buildChainRow()
{
    const auto button = [this](const QString& caption, const char* name, const QString& tip) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QLatin1String(name));
        made->setAutoDefault(false);
        made->setToolTip(tip);
        return made;
    };
    addButton_ = button(QStringLiteral("追加"), "AddFontButton",
                        QStringLiteral("選んでいるフォントの下に既定のフォントを足します"));
    removeButton_ = button(QStringLiteral("外す"), "RemoveFontButton", QStringLiteral("選んでいるフォントを並びから外します"));
    upButton_ = button(QStringLiteral("上へ"), "UpFontButton", QStringLiteral("選んでいるフォントを先にします"));
    downButton_ = button(QStringLiteral("下へ"), "DownFontButton", QStringLiteral("選んでいるフォントを後にします"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* each : {addButton_, removeButton_, upButton_, downButton_})
        buttons->addWidget(each);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(chainList_, 1);
    row->addLayout(buttons);
    return row;
}

std::vector<std::string> TextEntryDialog::chain() const
{
    std::vector<std::string> fonts;
    for (int row = 0; row < chainList_->count(); ++row)
        fonts.push_back(chainList_->item(row)->data(Qt::UserRole).toString().toStdString());
    return fonts;
}

// Turns the chain into paths to load, in the same order: an empty entry becomes the default font's
// path, looked up on first need and remembered in defaultFont_. The chain itself keeps the empty
// entry, so the settings never receive the looked-up path in its place.
std::vector<std::string> TextEntryDialog::fontPaths()
{
    std::vector<std::string> paths = chain();
    for (std::string& path : paths)
        if (path.empty()) {
            if (defaultFont_.empty())
                defaultFont_ = DefaultFont::find();
            path = defaultFont_;
        }
    return paths;
}

// The user data is the font that chain reads back; the text is the installed list's label when it
// has one, else the font itself. Calling it again with the same font just refreshes the label, as
// addInstalled does.
void TextEntryDialog::setChainFont(int row, const QString& font)
{
    QListWidgetItem* item = chainList_->item(row);
    item->setData(Qt::UserRole, font);
    const int listed = fontList_->findData(font);
    item->setText(listed >= 0 ? fontList_->itemText(listed) : font);
}

// Needs a current item. A font that is not in the installed list gives index -1, which leaves that
// list without a selection. setText does not emit editingFinished, so showing a font does not
// write it back.
void TextEntryDialog::showSelectedFont()
{
    const QString font = chainList_->currentItem()->data(Qt::UserRole).toString();
    fontEdit_->setText(font);
    fontList_->setCurrentIndex(fontList_->findData(font));
}

// The common end of typing, browsing and picking: whatever stands in the field becomes the font of
// the selected chain row. A blank field gives an empty entry, the default font.
void TextEntryDialog::takeFontField()
{
    const QString font = fontEdit_->text().trimmed();
    fontList_->setCurrentIndex(fontList_->findData(font));
    setChainFont(chainList_->currentRow(), font);
    renderText();
}

void TextEntryDialog::enableChainButtons()
{
    const int row = chainList_->currentRow();
    // The chain never drops below one font. With three rows, row 0 can only move down (0 + 1 < 3)
    // and row 2 only up (2 + 1 is not below 3).
    removeButton_->setEnabled(chainList_->count() > 1);
    upButton_->setEnabled(row > 0);
    downButton_->setEnabled(row + 1 < chainList_->count());
}

void TextEntryDialog::addChainFont()
{
    const int row = chainList_->currentRow() + 1;
    chainList_->insertItem(row, QString());
    // The font is set before the row becomes current, because that change makes the handler copy
    // the item's font into the field.
    setChainFont(row, QString());
    chainList_->setCurrentRow(row);
    renderText();
}

void TextEntryDialog::removeChainFont()
{
    if (chainList_->count() < 2)
        return;
    // takeItem hands the item over to the caller, so it must be deleted here. The current row can
    // change while the item is still being taken, so the field and buttons are refreshed again
    // below, against the final count.
    delete chainList_->takeItem(chainList_->currentRow());
    showSelectedFont();
    enableChainButtons();
    renderText();
}

void TextEntryDialog::moveChainFont(int step)
{
    const int row = chainList_->currentRow();
    const int to = row + step;
    if (to < 0 || to >= chainList_->count())
        return;
    // Taking the item out moves the current row for a moment, and the handler would load a
    // neighbour's font into the field. The same font is selected afterwards, so only the buttons
    // need refreshing.
    const QSignalBlocker block(chainList_);
    // The item is taken out before it is inserted, so the target counts the remaining rows: moving
    // A down in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
    chainList_->insertItem(to, chainList_->takeItem(row));
    chainList_->setCurrentRow(to);
    enableChainButtons();
    renderText();
}

void TextEntryDialog::chooseFont()
{
    fontDialog_->setFileName(fontEdit_->text());
    if (!fontDialog_->execute())
        return;
    fontEdit_->setText(fontDialog_->fileName());
    // Setting the field from code does not emit editingFinished, so the new font has to be taken
    // explicitly.
    takeFontField();
}

void TextEntryDialog::pickInstalled(int index)
{
    fontEdit_->setText(fontList_->itemData(index).toString());
    takeFontField();
}

std::string TextEntryDialog::text() const
{
    // isHidden tells whether the field itself was hidden. isVisible would be false for both fields
    // while the constructor renders, before the dialog is shown.
    if (!textLines_->isHidden())
        return textLines_->toPlainText().toStdString();
    return textEdit_->text().toStdString();
}

// Called from within renderText. Swapping the one-line and two-line fields carries the text
// across, and both are blocked meanwhile, since their textChanged would start another rendering
// inside this one.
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

// Judges by the names alone and loads nothing, so renderText can still ask after a font has failed
// to load. A name that is not a file counts as a family and so as an outline font; empty entries
// are skipped.
bool TextEntryDialog::outlineChosen() const
{
    for (const std::string& font : chain())
        if (!font.empty() && (FamilyNames::namesOutlineFile(font) || !FamilyNames::namesFile(font, false)))
            return true;
    return false;
}

void TextEntryDialog::renderText()
{
    // Stays unset unless the placement below succeeds in giving a width, so an exception on the
    // way leaves OK disabled.
    widthAfter_.reset();
    std::string notes;
    ColumnBlock columns;
    std::string path;
    try {
        std::vector<Font*> chain;
        // Two lines are offered only if every font of the chain fits a line's rows, so one tall
        // font switches back to the single field. For the replacement glyph, one font that has it
        // is enough.
        bool twoLines = true;
        bool replacement = false;
        for (const std::string& each : fontPaths()) {
            // Kept outside the try block so that the file error below can name the font that was
            // being read.
            path = each;
            Font& font = fonts_.font(path, sizeSpin_->value());
            twoLines = twoLines && font.ascent() + font.descent() <= TextRenderer::LineRows;
            replacement = replacement || font.glyph(TextRenderer::Replacement).has_value();
            chain.push_back(&font);
        }
        // Must come before text() is read: it may move the text into the other field, and text()
        // reads whichever is in use.
        fitControlsToFont(outlineChosen(), twoLines);
        const TextRenderer::Options options{spacingSpin_->value(), proportionalCheck_->isChecked()};
        const TextRenderer::Rendered rendered = TextRenderer::render(text(), chain, options);
        const TextPlacement placement = placeText(rendered, width_, at_, mode());
        widthAfter_ = placement.widthAfter;
        // Taken whatever the placement says, so text that does not fit is still previewed;
        // widthAfter_ is what holds OK back.
        columns = rendered.columns;
        if (!columns.empty())
            notes = TextEntryNotes::placement(placement, at_, mode(), columns.columns());
        if (!rendered.missing.empty()) {
            notes += '\n';
            notes += rendered.lines > 1 ? TextEntryNotes::leftOut(rendered.missing)
                                        : TextEntryNotes::missing(rendered.missing, replacement);
        }
        if (rendered.cutDots > 0) {
            notes += '\n';
            notes += TextEntryNotes::cut(rendered.cutDots);
        }
    } catch (const ETextError& error) {
        notes = error.message();
    } catch (const EFontError& error) {
        // A failed load skips fitControlsToFont, so the size box is set here instead; otherwise it
        // would keep the state of the previous chain.
        sizeSpin_->setEnabled(outlineChosen());
        notes = error.message();
    } catch (const EInOutError& error) {
        sizeSpin_->setEnabled(outlineChosen());
        notes = path + ": " + error.message();
    }
    // Nothing clears droppedNote_, so it stays ahead of the other notes for as long as the dialog
    // is open.
    if (!droppedNote_.empty())
        notes = droppedNote_ + (notes.empty() ? "" : "\n") + notes;
    // Must precede the test for OK, which reads the columns back from the preview because the
    // local block has been moved from.
    preview_->setColumns(std::move(columns));
    notes_->setText(QString::fromStdString(notes));
    // Both conditions count: an empty text may have a valid placement but gives no columns to
    // insert.
    okButton()->setEnabled(widthAfter_.has_value() && !preview_->columns().empty());
}

// Runs once from the constructor, when the chain is still empty, and again for each batch that
// arrives while the dialog is open. A chain font shown as a bare path changes to its label when
// its batch comes in.
void TextEntryDialog::addInstalled(const std::vector<InstalledFonts::Entry>& entries)
{
    const QSignalBlocker block(fontList_);
    for (const InstalledFonts::Entry& entry : entries)
        fontList_->addItem(QString::fromStdString(entry.label), QString::fromStdString(entry.font));
    // The chain's fonts that the list now names are shown by its names.
    for (int row = 0; row < chainList_->count(); ++row)
        setChainFont(row, chainList_->item(row)->data(Qt::UserRole).toString());
    // There is no current item during the constructor's call. Later, a selected font that was not
    // listed until now becomes the list's selection.
    if (chainList_->currentItem())
        fontList_->setCurrentIndex(fontList_->findData(chainList_->currentItem()->data(Qt::UserRole).toString()));
}

void TextEntryDialog::accept()
{
    // accept is a slot that can be called without a click on OK, so the button's state is checked
    // here as well.
    if (!okButton()->isEnabled())
        return;
    // Reached only on acceptance, so cancelling leaves the stored choices as they were. Spacing,
    // mode and text are not stored.
    QSettings settings = storedSettings();
    QStringList fonts;
    for (const std::string& font : chain())
        fonts << QString::fromStdString(font);
    // A chain of one font reads back as the single font it always was.
    if (fonts.size() == 1)
        settings.setValue(QLatin1String(FontSetting), fonts.front());
    else
        settings.setValue(QLatin1String(FontSetting), fonts);
    settings.setValue(QLatin1String(SizeSetting), sizeSpin_->value());
    settings.setValue(QLatin1String(ProportionalSetting), proportionalCheck_->isChecked());
    QDialog::accept();
}
