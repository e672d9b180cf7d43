#include "ui/picture/PictureImportDialog.h"

#include "model/DotGrid.h"
#include "model/RangeEdits.h"
#include "picture/PatternPicture.h"
#include "ui/edit/PlaceColumns.h"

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

#include <utility>

namespace {

DotGrid gridOf(const ColumnBlock& block)
{
    DotGrid grid;
    RangeEdit::overwrite(grid, block, 1);
    return grid;
}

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

} // namespace

PictureImportDialog::PictureImportDialog(GreyImage fitted, QSize pictureSize, int width, int at,
                                         QWidget* parent)
    : QDialog(parent), fitted_(std::move(fitted)), width_(width), at_(at)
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
    summary_->setText(QStringLiteral("%1 x %2 ピクセル → %3 列、%4 列目から")
                          .arg(pictureSize.width())
                          .arg(pictureSize.height())
                          .arg(fitted_.width)
                          .arg(at_));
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
    layout->addWidget(refusal_);
    layout->addWidget(buttons_);
    resize(640, sizeHint().height());
    refresh();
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
    thresholdSlider_->setValue(DotConversion::DefaultThreshold);
    thresholdBox_->setValue(DotConversion::DefaultThreshold);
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
    return ColumnPlacement::widthAfter(width_, at_, block_.columns(), mode()).has_value();
}

void PictureImportDialog::refresh()
{
    block_ = DotConversion::toColumns(fitted_, options());
    const QImage look =
        PatternPicture::ledLook(gridOf(block_), block_.columns(), PreviewScale);
    preview_->setPixmap(QPixmap::fromImage(look));
    preview_->resize(look.size());

    const bool fits = placeable();
    refusal_->setText(fits ? QString()
                           : QString::fromStdString(PlaceColumns::refusal(ColumnPlacement::room(width_, at_, mode()))));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(fits);
}
