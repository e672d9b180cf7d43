#include "ui/common/TSpinEdit.h"

#include "ui/common/SpinRules.h"
#include "model/Clamp.h"
#include "model/Width.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScopedValueRollback>

namespace {

SpinRules::Key classify(const QKeyEvent& event)
{
    using SpinRules::Key;
    // Cut and paste come first: Shift+Delete is the cut shortcut, not Delete.
    if (event.matches(QKeySequence::Cut))
        return Key::Cut;
    if (event.matches(QKeySequence::Paste))
        return Key::Paste;
    switch (event.key()) {
    case Qt::Key_Backspace:
        return Key::Backspace;
    case Qt::Key_Delete:
        return Key::Delete;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    default:
        return event.text().isEmpty() ? Key::Other : Key::Character;
    }
}

char32_t firstCharacter(const QString& text)
{
    const auto units = text.toUcs4();
    return units.isEmpty() ? U'\0' : char32_t(units.front());
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    lineEdit()->setText(QString::number(minValue_));
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::OnChange);
}

int TSpinEdit::value() const
{
    return Width::fromText(lineEdit()->text().toStdString(), minValue_);
}

void TSpinEdit::setValue(int value)
{
    showText(QString::number(clampInto(value, minValue_, maxValue_)));
}

void TSpinEdit::showText(const QString& text)
{
    // The text box validates programmatic text too; a refusal there would
    // mark its input invalid and stop it from undoing the next refused change.
    const QScopedValueRollback own(ownChange_, true);
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

void TSpinEdit::setRange(int minValue, int maxValue)
{
    minValue_ = minValue;
    maxValue_ = maxValue;
    setValue(value());
}

void TSpinEdit::setEditorEnabled(bool enabled)
{
    editorEnabled_ = enabled;
}

void TSpinEdit::stepBy(int steps)
{
    setValue(SpinRules::stepped(value(), steps, increment_, minValue_, maxValue_));
}

bool TSpinEdit::event(QEvent* event)
{
    // The text box would claim the undo and redo keys for its own edits,
    // of which a spinner without typing has none worth taking back, and the
    // clipboard keys, which it ignores: all of them belong to the window.
    if (event->type() == QEvent::ShortcutOverride && !editorEnabled_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (const auto window : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Copy,
                                  QKeySequence::Cut, QKeySequence::Paste})
            if (key->matches(window))
                return true;
    }
    return QAbstractSpinBox::event(event);
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    // The arrows stay live at the ends of the range; stepping there clamps.
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State TSpinEdit::validate(QString&, int&) const
{
    // Keys are screened in keyPressEvent; what they let through stays, like
    // in a plain edit box.
    return editorEnabled_ || ownChange_ ? QValidator::Acceptable : QValidator::Invalid;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        stepBy(1);
        event->accept();
        return;
    case Qt::Key_Down:
        stepBy(-1);
        event->accept();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Only the arrow keys step; the page keys go to the window.
        event->ignore();
        return;
    default:
        break;
    }
    const QString separator = QLocale().decimalPoint();
    switch (SpinRules::verdict(editorEnabled_, classify(*event), firstCharacter(event->text()),
                               firstCharacter(separator))) {
    case SpinRules::Verdict::Pass: {
        const QScopedValueRollback own(ownChange_, true);
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    case SpinRules::Verdict::Refuse:
        QApplication::beep();
        event->accept();
        return;
    case SpinRules::Verdict::Ignore:
        event->accept();
        return;
    }
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusOutEvent(event);
    const int shown = value();
    if (clampInto(shown, minValue_, maxValue_) != shown)
        setValue(shown);
}

void TSpinEdit::wheelEvent(QWheelEvent* event)
{
    // The value moves by the arrows and the keys only.
    event->ignore();
}

void TSpinEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QLineEdit* edit = lineEdit();
    QMenu* menu = nullptr;
    if (editorEnabled_) {
        menu = edit->createStandardContextMenu();
    } else {
        // Only what leaves the text as it is.
        menu = new QMenu(this);
        QAction* copy = menu->addAction(QCoreApplication::translate("QLineEdit", "&Copy"), edit,
                                        &QLineEdit::copy);
        copy->setEnabled(edit->hasSelectedText());
        menu->addAction(QCoreApplication::translate("QLineEdit", "Select All"), edit,
                        &QLineEdit::selectAll);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}
