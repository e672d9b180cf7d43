/*
 * Offers two ways to draw the picture and turns the choice into one number, the pixels per dot.
 * The radio buttons and the size box drive refresh(), which words the size label from scale();
 * callers read the same scale(), so label and answer agree.
 */
#include "ui/picture/PictureExportDialog.h"

#include "model/DotGrid.h"
#include "picture/PatternPicture.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

PictureExportDialog::PictureExportDialog(int width, QWidget* parent)
    : QDialog(parent), width_(width)
{
    setWindowTitle(QStringLiteral("画像として保存"));
    if (parent)
        setFont(parent->font());

    plain_ = new QRadioButton(QStringLiteral("1 ドットを 1 ピクセルで (読み込み直せる白黒の画像)(&P)"), this);
    led_ = new QRadioButton(QStringLiteral("LED の見た目(&L)"), this);
    auto* group = new QButtonGroup(this);
    group->addButton(plain_);
    group->addButton(led_);
    led_->setChecked(true);

    dotSize_ = new QSpinBox(this);
    dotSize_->setRange(PatternPicture::MinScale, PatternPicture::MaxScale);
    dotSize_->setValue(DefaultDotSize);
    dotSize_->setSuffix(QStringLiteral(" ピクセル"));
    size_ = new QLabel(this);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("ドットの大きさ(&S):"), dotSize_);
    form->addRow(QStringLiteral("画像の大きさ:"), size_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plain_);
    layout->addWidget(led_);
    layout->addLayout(form);
    layout->addWidget(buttons_);

    // Connected once size_ exists, since refresh() writes to it; the initial setChecked() and
    // setValue() go unheard, so the call below fills the label. The two buttons exclude each
    // other, so following led_ covers both.
    connect(led_, &QRadioButton::toggled, this, &PictureExportDialog::refresh);
    connect(dotSize_, &QSpinBox::valueChanged, this, &PictureExportDialog::refresh);
    refresh();
}

int PictureExportDialog::scale() const
{
    return led_->isChecked() ? dotSize_->value() : PatternPicture::PlainScale;
}

void PictureExportDialog::refresh()
{
    dotSize_->setEnabled(led_->isChecked());
    // A pattern 100 columns wide at 8 pixels per dot reads 800 x 128.
    size_->setText(QStringLiteral("%1 x %2 ピクセル").arg(width_ * scale()).arg(DotGrid::Rows * scale()));
}
