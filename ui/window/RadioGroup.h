#pragma once

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QRadioButton;

// A captioned box of radio buttons laid out one under another, the checked
// one named by its index.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // Index of the checked button, -1 when none is.
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return buttons_.value(index); }

signals:
    // The user clicked an item.
    void OnClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
};
