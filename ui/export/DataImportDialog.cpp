/*
 * Shows what the values give with a layout and lets the user change that layout before confirming.
 * The constructor gets a first pattern already read; from then on a change in the layout box runs
 * readAgain(), which either hands a new pattern to showPattern() or clears the preview and shows
 * the error. pattern_, the preview, the note and the OK button change together, so OK is enabled
 * just while there is a pattern to take.
 */
#include "ui/export/DataImportDialog.h"

#include "model/ColumnBlock.h"
#include "output/DataReadError.h"
#include "ui/export/LayoutBox.h"
#include "ui/text/TextPreview.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace {

// The columns of a pattern, as the preview takes them.
ColumnBlock columnsOf(const Export::StreamPattern& pattern)
{
    ColumnBlock block(pattern.width);
    // Columns and rows both count from 1: a width of 3 copies columns 1, 2 and 3.
    for (int c = 1; c <= pattern.width; ++c)
        for (int r = 1; r <= DotGrid::Rows; ++r)
            block.setCell(c, r, pattern.grid.cell(c, r));
    return block;
}

} // namespace

DataImportDialog::DataImportDialog(const QString& source, Reading reading, const Export::Layout& layout,
                                   std::unique_ptr<Export::StreamPattern> first, QWidget* parent)
    : QDialog(parent), reading_(std::move(reading))
{
    setObjectName(QStringLiteral("DataImportDialog"));
    setWindowTitle(Title);
    buildControls(source);
    // Shown before changed is connected, so filling in the controls cannot start a second reading
    // of what first already holds.
    LayoutGroup->showLayout(layout);
    connect(LayoutGroup, &LayoutBox::changed, this, &DataImportDialog::readAgain);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // first must not be null: showPattern() reads its width and cells at once.
    showPattern(std::move(first));
}

DataImportDialog::~DataImportDialog() = default;

void DataImportDialog::buildControls(const QString& source)
{
    SourceLabel = new QLabel(source, this);
    SourceLabel->setObjectName(QStringLiteral("SourceLabel"));
    LayoutGroup = new LayoutBox(this);
    // Made without a parent, since the scroll area takes ownership of it in setWidget().
    Preview = new TextPreview;
    Preview->setObjectName(QStringLiteral("DataPreview"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(Preview);
    scroll->setFixedHeight(Preview->sizeHint().height() + 24);
    scroll->setMinimumWidth(64 * TextPreview::DotSize);
    NoteLabel = new QLabel(this);
    NoteLabel->setObjectName(QStringLiteral("NoteLabel"));
    NoteLabel->setWordWrap(true);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("ButtonBox"));
    ReadButton = Buttons->button(QDialogButtonBox::Ok);
    ReadButton->setText(QStringLiteral("読み込む"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    auto* main = new QVBoxLayout(this);
    main->addWidget(SourceLabel);
    main->addWidget(LayoutGroup);
    main->addWidget(new QLabel(QStringLiteral("読み込まれるパターン:"), this));
    main->addWidget(scroll);
    main->addWidget(NoteLabel);
    main->addWidget(Buttons);
    main->setSizeConstraint(QLayout::SetMinimumSize);
}

Export::Layout DataImportDialog::layout() const
{
    // Read from the controls at the time of the call; it matches pattern() because a change of the
    // controls reads the values again.
    return LayoutGroup->layout();
}

void DataImportDialog::readAgain()
{
    // A fresh pattern for each reading: if the reading raises halfway, what it had filled in is
    // dropped with this object.
    auto pattern = std::make_unique<Export::StreamPattern>();
    try {
        reading_(LayoutGroup->layout(), *pattern);
    } catch (const EDataReadError& error) {
        // The values were read once before this step opened, so only a
        // layout can refuse them here: say why, and read nothing.
        pattern_.reset();
        Preview->setColumns(ColumnBlock{});
        NoteLabel->setText(QString::fromStdString(error.message()));
        ReadButton->setEnabled(false);
        return;
    }
    showPattern(std::move(pattern));
}

void DataImportDialog::showPattern(std::unique_ptr<Export::StreamPattern> pattern)
{
    // The parameter is empty after this move, so the lines below go through pattern_.
    pattern_ = std::move(pattern);
    Preview->setColumns(columnsOf(*pattern_));
    NoteLabel->setText(QStringLiteral("幅 %1 列のパターンが今のパターンと置き換わります。").arg(pattern_->width));
    // Undoes the disabling by an earlier layout that gave no pattern.
    ReadButton->setEnabled(true);
}
