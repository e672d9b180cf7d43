#pragma once

#include <QLabel>

// A word-wrapped label that asks its layout for the height its text needs
// at the width it has, so that a message growing to more lines makes its
// window taller instead of running under the widgets below it. A window
// laid out with it has no size at which the text is cut.
class WrappingLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int neededHeight_ = 0;
};
