/*
 * Shows a byte layout as a set of fields and keeps the preset list in agreement with them. The
 * fields hold the layout: layout() reads it from them, and matchPreset() derives the shown preset
 * from that. A field edited by the user goes through fieldChanged(), a chosen preset through
 * PresetBoxChange(), and both end in one changed() signal. showLayout() fills the fields silently,
 * with batching_ holding back their signals until the whole layout is in place.
 */
#include "ui/export/LayoutBox.h"

#include "model/Width.h"
#include "output/ExportPresets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

QComboBox* comboOf(QWidget* parent, const QString& name, std::initializer_list<const char*> items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const char* item : items)
        box->addItem(QString::fromUtf8(item));
    return box;
}

} // namespace

LayoutBox::LayoutBox(QWidget* parent) : QGroupBox(QStringLiteral("バイトの並び"), parent)
{
    setObjectName(QStringLiteral("LayoutBox"));
    buildControls();
    bindEvents();
    // Brings the preset shown and the state of HalvesBox in line with the plain layout before
    // anyone can connect to changed().
    showLayout(Export::Layout{});
}

void LayoutBox::buildControls()
{
    PresetBox = comboOf(this, QStringLiteral("PresetBox"), {"（なし）"});
    for (const Export::Preset& preset : Export::presets())
        PresetBox->addItem(QString::fromUtf8(preset.caption.data(), qsizetype(preset.caption.size())));
    // In this and the other lists of choices, an item's index is cast to the enumerator and back,
    // so the items must stand in the order of their enum.
    ScanBox = comboOf(this, QStringLiteral("ScanBox"), {"行ごと（8列で1バイト）", "列ごと（8行で1バイト）"});
    BitOrderBox = comboOf(this, QStringLiteral("BitOrderBox"), {"先頭のドットがビット7", "先頭のドットがビット0"});
    HalvesBox = comboOf(this, QStringLiteral("HalvesBox"), {"上半分のあとに下半分", "列ごとに上下を交互"});
    InvertCheck = new QCheckBox(QStringLiteral("反転（0で点灯）"), this);
    InvertCheck->setObjectName(QStringLiteral("InvertCheck"));
    ModuleSpin = new QSpinBox(this);
    ModuleSpin->setObjectName(QStringLiteral("ModuleSpin"));
    ModuleSpin->setRange(Export::WholeWidth, Width::Max);
    ModuleSpin->setSingleStep(Width::Step);
    ModuleSpin->setSpecialValueText(QStringLiteral("全体で1つ"));
    ChainBox = comboOf(this, QStringLiteral("ChainBox"), {"最初のモジュールから", "最後のモジュールから"});
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("プリセット"), PresetBox);
    form->addRow(QStringLiteral("走査"), ScanBox);
    form->addRow(QStringLiteral("ビット順"), BitOrderBox);
    form->addRow(QStringLiteral("上下の半分"), HalvesBox);
    form->addRow(QStringLiteral("モジュール幅"), ModuleSpin);
    form->addRow(QStringLiteral("連結順"), ChainBox);
    form->addRow(InvertCheck);
}

void LayoutBox::bindEvents()
{
    const auto changed = [this] { fieldChanged(); };
    // Picking a different item sends both this signal and activated. The first call applies the
    // preset; the second finds the fields already equal to it and returns, so changed() goes out
    // once.
    connect(PresetBox, &QComboBox::currentIndexChanged, this, [this] { PresetBoxChange(); });
    // Choosing the item already shown changes no index: "（なし）" shown
    // over a layout of the user's own still resets it.
    connect(PresetBox, &QComboBox::activated, this, [this] { PresetBoxChange(); });
    for (QComboBox* box : {ScanBox, BitOrderBox, HalvesBox, ChainBox})
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    connect(ModuleSpin, &QSpinBox::valueChanged, this, changed);
    connect(InvertCheck, &QCheckBox::toggled, this, changed);
}

Export::Layout LayoutBox::layout() const
{
    // The width is rounded here and not in the spin box, which goes on showing what was typed. A
    // width below one step becomes 0, the whole pattern: with a step of 8, 5 / 8 * 8 is 0 and 13 /
    // 8 * 8 is 8.
    Export::Layout result;
    result.scan = Export::Scan(ScanBox->currentIndex());
    result.bitOrder = Export::BitOrder(BitOrderBox->currentIndex());
    result.halves = Export::Halves(HalvesBox->currentIndex());
    result.invert = InvertCheck->isChecked();
    // A typed width between the steps counts as the step below it.
    result.moduleWidth = ModuleSpin->value() / Width::Step * Width::Step;
    result.chain = Export::Chain(ChainBox->currentIndex());
    return result;
}

void LayoutBox::showLayout(const Export::Layout& layout)
{
    {
        // Without this, each setter would run fieldChanged() on a half-filled layout, moving the
        // preset and announcing mixtures nobody chose. The old value returns at the end of the
        // block.
        const QScopedValueRollback batch(batching_, true);
        ScanBox->setCurrentIndex(int(layout.scan));
        BitOrderBox->setCurrentIndex(int(layout.bitOrder));
        HalvesBox->setCurrentIndex(int(layout.halves));
        InvertCheck->setChecked(layout.invert);
        ModuleSpin->setValue(layout.moduleWidth);
        ChainBox->setCurrentIndex(int(layout.chain));
    }
    // Done here because fieldChanged() returned early for the fields set above.
    matchPreset();
    enableHalves();
}

void LayoutBox::setBytesEnabled(bool enabled)
{
    bytesEnabled_ = enabled;
    // HalvesBox is left out because its state depends on the scan too; enableHalves() combines the
    // two conditions.
    for (QWidget* control : std::initializer_list<QWidget*>{PresetBox, ScanBox, BitOrderBox, InvertCheck, ModuleSpin, ChainBox})
        control->setEnabled(enabled);
    enableHalves();
}

void LayoutBox::PresetBoxChange()
{
    const int index = PresetBox->currentIndex();
    // "（なし）" stands for the plain layout: leaving a preset for it must
    // not keep that preset's inversion or chain behind.
    const Export::Layout chosen = index <= 0 ? Export::Layout{} : Export::presets()[std::size_t(index - 1)].layout;
    if (chosen == layout())
        return;
    showLayout(chosen);
    // showLayout() announces nothing, so the signal is sent here, once the fields and the preset
    // agree.
    emit changed();
}

void LayoutBox::fieldChanged()
{
    if (batching_)
        return;
    matchPreset();
    enableHalves();
    emit changed();
}

void LayoutBox::matchPreset()
{
    const Export::Layout current = layout();
    int match = 0;
    // Item 0 stays when nothing matches. A match at presets()[2] shows item 3, and of several
    // presets with equal layouts the last one wins.
    for (std::size_t i = 0; i < Export::presets().size(); ++i)
        if (Export::presets()[i].layout == current)
            match = int(i) + 1;
    // If this signal got through, falling back to item 0 for a layout of the user's own would run
    // PresetBoxChange() and reset the fields to the plain layout.
    const QSignalBlocker block(PresetBox);
    PresetBox->setCurrentIndex(match);
}

void LayoutBox::enableHalves()
{
    // Disabling the box does not clear it: layout() still reports its choice.
    HalvesBox->setEnabled(bytesEnabled_ && ScanBox->currentIndex() == int(Export::Scan::Columns));
}
