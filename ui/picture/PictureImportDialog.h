#pragma once

#include "model/ColumnBlock.h"
#include "model/ColumnPlacement.h"
#include "picture/DotConversion.h"
#include "picture/GreyImage.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QSlider;
class QSpinBox;

// Asks how a picture becomes dots and where they go: the threshold, which
// pixels light (bright or dark), and whether the columns are inserted at
// the target column or written over the pattern there. The preview shows
// the dots as the settings make them, at once. A placement that would
// pass the last grid column cannot be confirmed: the dialog says so and
// its OK button stays disabled, so no column is ever lost unseen.
class PictureImportDialog : public QDialog {
    Q_OBJECT

public:
    // fitted: the picture already brought to at most 16 rows
    // (DotConversion::fitToRows); pictureSize: its size as read, for the
    // caption; width: the pattern's width; at: the column the dots go to.
    PictureImportDialog(GreyImage fitted, QSize pictureSize, int width, int at,
                        QWidget* parent = nullptr);

    DotConversion::Options options() const;
    ColumnPlacement::Mode mode() const;
    // The dots the settings make now.
    const ColumnBlock& block() const noexcept { return block_; }
    // True when the dots fit at the target column in the chosen mode.
    bool placeable() const;

    QSpinBox* thresholdBox() const noexcept { return thresholdBox_; }
    QSlider* thresholdSlider() const noexcept { return thresholdSlider_; }
    QRadioButton* brightButton() const noexcept { return bright_; }
    QRadioButton* darkButton() const noexcept { return dark_; }
    QRadioButton* insertButton() const noexcept { return insert_; }
    QRadioButton* overwriteButton() const noexcept { return overwrite_; }
    QLabel* preview() const noexcept { return preview_; }
    QLabel* refusal() const noexcept { return refusal_; }
    QDialogButtonBox* buttons() const noexcept { return buttons_; }

    // The preview's pixels per dot.
    static constexpr int PreviewScale = 6;

private:
    QWidget* makeThresholdRow();
    QWidget* makeChoices();
    void refresh();

    GreyImage fitted_;
    int width_;
    int at_;
    ColumnBlock block_;
    QSpinBox* thresholdBox_;
    QSlider* thresholdSlider_;
    QRadioButton* bright_;
    QRadioButton* dark_;
    QRadioButton* insert_;
    QRadioButton* overwrite_;
    QScrollArea* previewArea_;
    QLabel* preview_;
    QLabel* summary_;
    QLabel* refusal_;
    QDialogButtonBox* buttons_;
};
