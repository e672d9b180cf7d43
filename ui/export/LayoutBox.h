#pragma once

#include "output/ExportSettings.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QSpinBox;

// "バイトの並び": the order and form of the pattern's bytes, with the
// drivers' presets. The export dialog and the read of data statements
// both show it, so that a text is read back with the layout it was
// written with. Choosing a preset, or none, sets every field to its
// layout; changing a field shows the preset that field set matches.
class LayoutBox : public QGroupBox {
    Q_OBJECT

public:
    explicit LayoutBox(QWidget* parent = nullptr);

    Export::Layout layout() const;
    // Shows a layout without announcing it: whoever sets it knows.
    void showLayout(const Export::Layout& layout);

    // Whether the bytes have a layout at all (a pattern file has none).
    void setBytesEnabled(bool enabled);

    // Components.
    QComboBox* PresetBox; // item 0: no preset, then the presets in order
    QComboBox* ScanBox;
    QComboBox* BitOrderBox;
    QComboBox* HalvesBox;
    QCheckBox* InvertCheck;
    QSpinBox* ModuleSpin; // 0: one module over the whole pattern
    QComboBox* ChainBox;

signals:
    // The user changed the layout: once per change, a preset's included.
    void changed();

private:
    void buildControls();
    void bindEvents();
    void PresetBoxChange();
    void fieldChanged();
    // Shows the preset whose layout the fields hold, if any.
    void matchPreset();
    void enableHalves();

    bool bytesEnabled_ = true;
    bool batching_ = false;
};
