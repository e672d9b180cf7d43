#pragma once

#include "output/FirmwareSettings.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "ファームウェアとして保存": the board and its count, the speed, the gap,
// the brightness (MAX7219 boards), the form of the folder and the folder
// itself. It only gathers the choices; FirmwareCommand writes the folder.
class FirmwareDialog : public QDialog {
    Q_OBJECT

public:
    explicit FirmwareDialog(QWidget* parent = nullptr);

    // Shows these choices; a board without a firmware is shown as the first
    // one that has one, with as many units as fit its columns.
    void setSettings(const FirmwareSettings& settings);
    FirmwareSettings settings() const;
    QString folder() const;

    QComboBox* BoardCombo;
    QSpinBox* UnitSpin;
    QSpinBox* SpeedSpin;
    QSpinBox* GapSpin;
    QSpinBox* IntensitySpin;
    QComboBox* FormCombo;
    QLineEdit* FolderEdit;
    QPushButton* BrowseButton;
    QLabel* VisibleLabel;
    QDialogButtonBox* Buttons;

private:
    // A new board type keeps as many of the columns as its units fill.
    void typeChanged();
    void unitsChanged();
    void browse();
    const Boards::BoardType& chosenType() const;

    // The board types a firmware is made for, in BoardCombo's order.
    std::vector<const Boards::BoardType*> types_;
    int visible_ = 0;
};
