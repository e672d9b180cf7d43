/*
 * Turns a grey picture into dots under the user's settings and shows at once what would be placed.
 * The control changes it follows run refresh(), which cuts the picture to the room at the target
 * column, converts that part into block_ and rewrites the preview, the note, the refusal and the
 * OK button from it. Callers read block(), mode() and options() for the result. The rows must be
 * built before the stored choices are restored, because restoring fires refresh().
 */
#include "ui/picture/PictureImportDialog.h"

#include "model/DotGrid.h"
#include "model/RangeEdits.h"
#include "picture/PatternPicture.h"
#include "ui/edit/PlaceColumns.h"
#include "ui/common/StoredSettings.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The LED look is drawn from a grid, so the block is laid over an empty one from column 1, the
// first column.
DotGrid gridOf(const ColumnBlock& block)
{
    DotGrid grid;
    RangeEdit::overwrite(grid, block, 1);
    return grid;
}

// Takes over two buttons made without a parent: adding them to the layout makes the box their
// owner. The first button is the default, checked here before the caller connects any signal.
QGroupBox* choiceBox(const QString& caption, QRadioButton* first, QRadioButton* second)
{
    auto* box = new QGroupBox(caption);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    auto* group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    first->setChecked(true);
    return box;
}

// These words are written to the settings and compared when read back, so changing one makes
// values stored earlier fall back to the default button.
const QString BrightWord = QStringLiteral("bright");
const QString DarkWord = QStringLiteral("dark");
const QString InsertWord = QStringLiteral("insert");
const QString OverwriteWord = QStringLiteral("overwrite");

// Where the dots go and what that does to the width, worded as the text
// dialog words it; and, for a part of the picture, which part.
QString noteText(int at, ColumnPlacement::Mode mode, int width, int widthAfter, int columns, int left,
                      int pictureColumns)
{
    // At column 5, with 10 columns, width 30 and widthAfter 40, Insert gives "5 列目に挿入: 幅 10
    // 列、パターンの幅 30 → 40 列". With both widths 30 the end reads "30 列のまま".
    const QString where = mode == ColumnPlacement::Mode::Insert ? QStringLiteral("%1 列目に挿入").arg(at)
                                                                : QStringLiteral("%1 列目から上書き").arg(at);
    const QString growth = widthAfter == width ? QStringLiteral("%1 列のまま").arg(width)
                                               : QStringLiteral("%1 → %2 列").arg(width).arg(widthAfter);
    QString note = QStringLiteral("%1: 幅 %2 列、パターンの幅 %3").arg(where).arg(columns).arg(growth);
    // The second line appears when some of the picture is left out; left counts from 0 here, as in
    // the left column box, while at counts from 1.
    if (columns < pictureColumns)
        note += QStringLiteral("\n画像の %1 列のうち、左端の列 %2 から %3 列")
                    .arg(pictureColumns)
                    .arg(left)
                    .arg(columns);
    return note;
}

} // namespace

PictureImportDialog::PictureImportDialog(GreyImage scaled, QSize pictureSize, int width, int at,
                                         QWidget* parent)
    : QDialog(parent), scaled_(std::move(scaled)), width_(width), at_(at)
{
    setWindowTitle(QStringLiteral("画像を読み込む"));
    if (parent)
        setFont(parent->font());

    previewArea_ = new QScrollArea(this);
    preview_ = new QLabel(previewArea_);
    preview_->setObjectName(QStringLiteral("preview"));
    previewArea_->setWidget(preview_);
    previewArea_->setWidgetResizable(false);
    previewArea_->setMinimumHeight(DotGrid::Rows * PreviewScale + 24);
    // Black behind the picture only: a style sheet on the area would reach
    // its scroll bars too and draw them in its own way.
    previewArea_->viewport()->setStyleSheet(QStringLiteral("background: black"));

    summary_ = new QLabel(this);
    // Reads scaled_ and not the parameter, which was moved from in the initialiser list.
    summary_->setText(QStringLiteral("%1 x %2 ピクセル → %3 列、%4 列目から")
                          .arg(pictureSize.width())
                          .arg(pictureSize.height())
                          .arg(scaled_.width)
                          .arg(at_));
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("placementNote"));
    refusal_ = new QLabel(this);
    refusal_->setStyleSheet(QStringLiteral("color: #c00000"));

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(previewArea_);
    layout->addWidget(summary_);
    layout->addWidget(makeThresholdRow());
    layout->addWidget(makeChoices());
    layout->addWidget(makeLeftRow());
    layout->addWidget(note_);
    layout->addWidget(refusal_);
    layout->addWidget(buttons_);
    resize(640, sizeHint().height());
    // Every widget refresh() touches exists by now, so values changed here may fire it. The call
    // that follows is still needed: when the stored choices match the defaults no signal comes,
    // and the preview would stay empty.
    restoreChoices();
    refresh();
}

QWidget* PictureImportDialog::makeLeftRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    leftBox_ = new QSpinBox(row);
    // The last start is width - 1, which leaves one column to place; a picture of no columns gets
    // the range 0 to 0 instead of an upper end of -1.
    leftBox_->setRange(0, std::max(0, scaled_.width - 1));
    connect(leftBox_, &QSpinBox::valueChanged, this, &PictureImportDialog::refresh);
    auto* label = new QLabel(QStringLiteral("左端の列(&L):"), row);
    label->setBuddy(leftBox_);
    layout->addWidget(label);
    layout->addWidget(leftBox_);
    layout->addWidget(new QLabel(QStringLiteral("(画像の何列目から置くか。0 が左端)"), row), 1);
    return row;
}

void PictureImportDialog::restoreChoices()
{
    const QSettings stored = storedSettings();
    bool isNumber = false;
    const int threshold = stored.value(QLatin1String(ThresholdSetting)).toInt(&isNumber);
    // A missing or unreadable value clears isNumber, and a number out of range is ignored rather
    // than clamped; both leave the default threshold.
    if (isNumber && threshold >= DotConversion::MinThreshold && threshold <= DotConversion::MaxThreshold)
        thresholdBox_->setValue(threshold);
    // Just the second button of each pair needs restoring: with any other word, or none, the first
    // stays checked from choiceBox().
    if (stored.value(QLatin1String(LitSetting)).toString() == DarkWord)
        dark_->setChecked(true);
    if (stored.value(QLatin1String(PlacementSetting)).toString() == OverwriteWord)
        overwrite_->setChecked(true);
}

void PictureImportDialog::accept()
{
    // Checked here as well as through the disabled OK button, since accept() is public and can be
    // called directly. The choices are stored after this test, so a cancelled or refused dialog
    // leaves the earlier ones in place.
    if (!placeable())
        return;
    QSettings stored = storedSettings();
    stored.setValue(QLatin1String(ThresholdSetting), thresholdBox_->value());
    stored.setValue(QLatin1String(LitSetting), dark_->isChecked() ? DarkWord : BrightWord);
    stored.setValue(QLatin1String(PlacementSetting), overwrite_->isChecked() ? OverwriteWord : InsertWord);
    QDialog::accept();
}

QWidget* PictureImportDialog::makeThresholdRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    thresholdSlider_ = new QSlider(Qt::Horizontal, row);
    thresholdBox_ = new QSpinBox(row);
    thresholdSlider_->setRange(DotConversion::MinThreshold, DotConversion::MaxThreshold);
    thresholdBox_->setRange(DotConversion::MinThreshold, DotConversion::MaxThreshold);
    // Both start values are set before the connections, because refresh() reads leftBox_, which is
    // made in a later row.
    thresholdSlider_->setValue(DotConversion::DefaultThreshold);
    thresholdBox_->setValue(DotConversion::DefaultThreshold);
    // Slider and box set each other without looping, as Qt emits valueChanged only when the value
    // really changes. Only the box calls refresh(), so a move of either one converts the picture
    // once.
    connect(thresholdSlider_, &QSlider::valueChanged, thresholdBox_, &QSpinBox::setValue);
    connect(thresholdBox_, &QSpinBox::valueChanged, thresholdSlider_, &QSlider::setValue);
    connect(thresholdBox_, &QSpinBox::valueChanged, this, &PictureImportDialog::refresh);
    auto* label = new QLabel(QStringLiteral("しきい値(&T):"), row);
    label->setBuddy(thresholdBox_);
    layout->addWidget(label);
    layout->addWidget(thresholdSlider_, 1);
    layout->addWidget(thresholdBox_);
    return row;
}

QWidget* PictureImportDialog::makeChoices()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    bright_ = new QRadioButton(QStringLiteral("明るい部分(&B)"));
    dark_ = new QRadioButton(QStringLiteral("暗い部分(&D)"));
    insert_ = new QRadioButton(QStringLiteral("挿入(&I)"));
    overwrite_ = new QRadioButton(QStringLiteral("上書き(&O)"));
    layout->addWidget(choiceBox(QStringLiteral("点灯させる部分"), bright_, dark_));
    layout->addWidget(choiceBox(QStringLiteral("置き方"), insert_, overwrite_));
    // Each pair toggles both of its buttons; one of them is enough to follow.
    for (QRadioButton* button : {dark_, overwrite_})
        connect(button, &QRadioButton::toggled, this, &PictureImportDialog::refresh);
    return row;
}

DotConversion::Options PictureImportDialog::options() const
{
    return {thresholdBox_->value(), dark_->isChecked() ? DotConversion::Lit::Dark
                                                        : DotConversion::Lit::Bright};
}

ColumnPlacement::Mode PictureImportDialog::mode() const
{
    return overwrite_->isChecked() ? ColumnPlacement::Mode::Overwrite
                                   : ColumnPlacement::Mode::Insert;
}

bool PictureImportDialog::placeable() const
{
    // Judges block_ as refresh() last made it, so block_ must be up to date before this is asked.
    // A block of no columns is refused, as is a placement for which widthAfter() gives no width.
    return block_.columns() > 0 && ColumnPlacement::widthAfter(width_, at_, block_.columns(), mode()).has_value();
}

void PictureImportDialog::refresh()
{
    // The room depends on the mode, so switching between insert and overwrite can change how much
    // is taken. For a picture of 50 columns with left 10 and a room of 20, the 20 columns from
    // column 10 are converted.
    const int room = ColumnPlacement::room(width_, at_, mode());
    const int left = leftBox_->value();
    block_ = DotConversion::toColumns(DotConversion::part(scaled_, left, room), options());
    const QImage look =
        PatternPicture::ledLook(gridOf(block_), block_.columns(), PreviewScale);
    preview_->setPixmap(QPixmap::fromImage(look));
    // The scroll area does not resize its widget, so the label must take the new picture's size by
    // hand; otherwise a wider picture would be cut off and the scroll bars would not follow.
    preview_->resize(look.size());

    const bool fits = placeable();
    const std::optional<int> widthAfter = ColumnPlacement::widthAfter(width_, at_, block_.columns(), mode());
    // widthAfter is read only when fits is true, and placeable() has then found a value for the
    // same arguments.
    note_->setText(fits ? noteText(at_, mode(), width_, *widthAfter, block_.columns(), left, scaled_.width)
                        : QString());
    refusal_->setText(fits ? QString() : QString::fromStdString(PlaceColumns::refusal(room)));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(fits);
}
