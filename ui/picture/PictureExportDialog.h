#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// Asks how the pattern is drawn in a saved picture: one grey pixel per dot
// (which reads back to the same pattern), or the LED look at a chosen dot
// size. Shows the picture's size in pixels as the choice makes it.
class PictureExportDialog : public QDialog {
    Q_OBJECT

public:
    // width: the pattern's width, for the size shown.
    explicit PictureExportDialog(int width, QWidget* parent = nullptr);

    // PatternPicture::PlainScale, or the LED look's pixels per dot.
    int scale() const;

    QRadioButton* plainButton() const noexcept { return plain_; }
    QRadioButton* ledButton() const noexcept { return led_; }
    QSpinBox* dotSizeBox() const noexcept { return dotSize_; }
    QLabel* sizeLabel() const noexcept { return size_; }
    QDialogButtonBox* buttons() const noexcept { return buttons_; }

    static constexpr int DefaultDotSize = 8;

private:
    void refresh();

    int width_;
    QRadioButton* plain_;
    QRadioButton* led_;
    QSpinBox* dotSize_;
    QLabel* size_;
    QDialogButtonBox* buttons_;
};
