#pragma once

#include <QAbstractSpinBox>

// A numeric spinner whose value is whatever number its text shows. Reading
// gives that number (MinValue when the text is none); setting clamps into
// MinValue..MaxValue; the arrow buttons and the Up and Down keys step by
// Increment; OnChange fires on every change of the text. With EditorEnabled
// off the text box takes no typing, Backspace, cutting or pasting; Delete
// still removes digits, and a value left outside the range is brought back
// when the focus leaves; the undo and redo keys then belong to the window.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    // The text box, for selecting and placing the cursor in it.
    using QAbstractSpinBox::lineEdit;

    int value() const;
    void setValue(int value);

    int minValue() const noexcept { return minValue_; }
    int maxValue() const noexcept { return maxValue_; }
    int increment() const noexcept { return increment_; }
    bool editorEnabled() const noexcept { return editorEnabled_; }

    // Sets the range, the step and the typing option; the shown value is
    // brought into the new range.
    void setRange(int minValue, int maxValue);
    void setIncrement(int increment) noexcept { increment_ = increment; }
    void setEditorEnabled(bool enabled);

    void stepBy(int steps) override;

signals:
    void OnChange();

protected:
    bool event(QEvent* event) override;
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showText(const QString& text);

    int minValue_ = 0;
    int maxValue_ = 100;
    int increment_ = 1;
    bool editorEnabled_ = true;
    // Set while the spinner itself or a screened key changes the text. With
    // typing off, every other change (pasting, dropping, the X11 middle-button
    // paste, the menu's cut) is refused by validate().
    bool ownChange_ = false;
};
