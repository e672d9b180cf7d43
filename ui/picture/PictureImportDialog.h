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
// pixels light (bright or dark), whether the columns are inserted at the
// target column or written over the pattern there, and the picture's
// column the dots start from. The preview shows the dots as the settings
// make them, at once, and a line below it the width the pattern will
// have. A picture wider than the room at the target column gives the part
// that fits from its chosen left column; where not even one column fits
// the dialog says so and its OK button stays disabled. The threshold, the
// lit pixels and the placement are kept for the next import.
class PictureImportDialog : public QDialog {
    Q_OBJECT

public:
    // scaled: the picture already brought to at most 16 rows, of any
    // width (DotConversion::scaleToRows); pictureSize: its size as read,
    // for the caption; width: the pattern's width; at: the column the dots
    // go to.
    PictureImportDialog(GreyImage scaled, QSize pictureSize, int width, int at,
                        QWidget* parent = nullptr);

    DotConversion::Options options() const;
    ColumnPlacement::Mode mode() const;
    // The dots the settings make now.
    const ColumnBlock& block() const noexcept { return block_; }
    // True when at least one column fits at the target column in the
    // chosen mode.
    bool placeable() const;

    QSpinBox* thresholdBox() const noexcept { return thresholdBox_; }
    QSlider* thresholdSlider() const noexcept { return thresholdSlider_; }
    QRadioButton* brightButton() const noexcept { return bright_; }
    QRadioButton* darkButton() const noexcept { return dark_; }
    QRadioButton* insertButton() const noexcept { return insert_; }
    QRadioButton* overwriteButton() const noexcept { return overwrite_; }
    QSpinBox* leftBox() const noexcept { return leftBox_; }
    QLabel* placementNote() const noexcept { return note_; }
    QLabel* preview() const noexcept { return preview_; }
    QLabel* refusal() const noexcept { return refusal_; }
    QDialogButtonBox* buttons() const noexcept { return buttons_; }

    // The preview's pixels per dot.
    static constexpr int PreviewScale = 6;
    // Where the choices are kept (StoredSettings).
    static constexpr const char* ThresholdSetting = "picture/threshold";
    static constexpr const char* LitSetting = "picture/lit";
    static constexpr const char* PlacementSetting = "picture/placement";

    void accept() override;

private:
    QWidget* makeThresholdRow();
    QWidget* makeChoices();
    QWidget* makeLeftRow();
    void restoreChoices();
    void refresh();

    GreyImage scaled_;
    int width_;
    int at_;
    ColumnBlock block_;
    QSpinBox* thresholdBox_;
    QSlider* thresholdSlider_;
    QRadioButton* bright_;
    QRadioButton* dark_;
    QRadioButton* insert_;
    QRadioButton* overwrite_;
    QSpinBox* leftBox_;
    QLabel* note_;
    QScrollArea* previewArea_;
    QLabel* preview_;
    QLabel* summary_;
    QLabel* refusal_;
    QDialogButtonBox* buttons_;
};
