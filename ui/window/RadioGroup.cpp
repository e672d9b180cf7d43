/*
 * Lays out radio buttons by hand and reports the user's choice by index. The button group keeps
 * them exclusive, and the list holds them in the same order for lookup and layout.
 */
#include "ui/window/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {

// Room for the caption above the items and a margin around them.
constexpr int CaptionSpace = 14;
constexpr int Margin = 8;

} // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this))
{
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // The id is the index, so checkedId() can answer itemIndex() as it is.
        group_->addButton(button, i);
        buttons_.append(button);
    }
    // idClicked follows a click, so setItemIndex() does not emit OnClick.
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::OnClick);
}

int RadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // An index out of range gives a null button and changes nothing.
    if (QRadioButton* button = item(index))
        button->setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    if (buttons_.isEmpty())
        return;
    // The items share the height under the caption evenly.
    const int area = height() - CaptionSpace - Margin / 2;
    // At height 83 the area is 83 - 14 - 4 = 65, so two items get 32 pixels each.
    const int each = area / int(buttons_.size());
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setGeometry(Margin, CaptionSpace + i * each, width() - 2 * Margin, each);
}
