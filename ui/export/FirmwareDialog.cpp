/*
 * Gathers the choices for a firmware folder and keeps the board type, the number of units and the
 * visible columns in step. visible_ carries the column count from one board type to the next:
 * typeChanged() turns it into units of the new type, and unitsChanged() sets it again from what
 * the spin box then holds. types_ runs parallel to BoardCombo, so an item's index finds its board
 * type. The Save button is enabled while the folder field holds more than blanks.
 */
#include "ui/export/FirmwareDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

QSpinBox* makeSpin(int min, int max, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(min, max);
    return spin;
}

} // namespace

FirmwareDialog::FirmwareDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ファームウェアとして保存"));
    setObjectName(QStringLiteral("FirmwareDialog"));
    BoardCombo = new QComboBox(this);
    BoardCombo->setObjectName(QStringLiteral("BoardCombo"));
    for (const Boards::BoardType& type : Boards::boardTypes())
        if (type.firmware) {
            // The address is kept and later handed out by settings(), so the entries of
            // boardTypes() must outlive both the dialog and the settings taken from it.
            types_.push_back(&type);
            BoardCombo->addItem(QString::fromUtf8(type.name.data(), qsizetype(type.name.size())));
        }
    // A placeholder range; typeChanged() sets the real upper limit from the board type.
    UnitSpin = makeSpin(1, 1, this);
    UnitSpin->setObjectName(QStringLiteral("UnitSpin"));
    VisibleLabel = new QLabel(this);
    VisibleLabel->setObjectName(QStringLiteral("VisibleLabel"));
    SpeedSpin = makeSpin(FirmwareSettings::MinSpeed, FirmwareSettings::MaxSpeed, this);
    SpeedSpin->setObjectName(QStringLiteral("SpeedSpin"));
    // QSpinBox shows this text in place of its minimum, here MinSpeed.
    SpeedSpin->setSpecialValueText(QStringLiteral("0 (止まった絵)"));
    GapSpin = makeSpin(FirmwareSettings::MinGap, FirmwareSettings::MaxGap, this);
    GapSpin->setObjectName(QStringLiteral("GapSpin"));
    IntensitySpin = makeSpin(FirmwareSettings::MinIntensity, FirmwareSettings::MaxIntensity, this);
    IntensitySpin->setObjectName(QStringLiteral("IntensitySpin"));
    FormCombo = new QComboBox(this);
    FormCombo->setObjectName(QStringLiteral("FormCombo"));
    // The order matters: settings() and setSettings() take item 1 as the sketch and item 0 as the
    // make form.
    FormCombo->addItem(QStringLiteral("make 用 (main.c, Makefile)"));
    FormCombo->addItem(QStringLiteral("Arduino IDE のスケッチ"));
    FolderEdit = new QLineEdit(this);
    FolderEdit->setObjectName(QStringLiteral("FolderEdit"));
    BrowseButton = new QPushButton(QStringLiteral("参照..."), this);
    BrowseButton->setObjectName(QStringLiteral("BrowseButton"));
    Buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Save)->setText(QStringLiteral("保存"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));

    auto* board = new QHBoxLayout;
    board->addWidget(BoardCombo);
    board->addWidget(new QLabel(QStringLiteral("枚数"), this));
    board->addWidget(UnitSpin);
    board->addWidget(VisibleLabel);
    auto* folder = new QHBoxLayout;
    folder->addWidget(FolderEdit, 1);
    folder->addWidget(BrowseButton);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("ボード"), board);
    form->addRow(QStringLiteral("速さ (列/秒)"), SpeedSpin);
    form->addRow(QStringLiteral("間隔 (列)"), GapSpin);
    form->addRow(QStringLiteral("明るさ (MAX7219)"), IntensitySpin);
    form->addRow(QStringLiteral("形式"), FormCombo);
    form->addRow(QStringLiteral("フォルダ"), folder);
    form->addRow(Buttons);

    // Connected after BoardCombo is filled, since adding its first item already changes the
    // current index and would run typeChanged() on controls not yet created.
    connect(BoardCombo, &QComboBox::currentIndexChanged, this, &FirmwareDialog::typeChanged);
    connect(UnitSpin, &QSpinBox::valueChanged, this, &FirmwareDialog::unitsChanged);
    connect(BrowseButton, &QPushButton::clicked, this, &FirmwareDialog::browse);
    connect(FolderEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        Buttons->button(QDialogButtonBox::Save)->setEnabled(!text.trimmed().isEmpty());
    });
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    FirmwareSettings start;
    // Needs at least one board type with a firmware; front() on an empty types_ is undefined.
    start.board = Boards::Board{types_.front(), 1};
    setSettings(start);
    // The folder field starts empty without sending textChanged, so the button's first state is
    // set by hand.
    Buttons->button(QDialogButtonBox::Save)->setEnabled(false);
}

const Boards::BoardType& FirmwareDialog::chosenType() const
{
    // currentIndex() is -1 when no item is current; that counts as the first type.
    return *types_[std::size_t(std::max(BoardCombo->currentIndex(), 0))];
}

void FirmwareDialog::setSettings(const FirmwareSettings& settings)
{
    // Types are compared by address, so the given board must point to an entry of boardTypes(); an
    // equal copy would not be found and the first type would be shown.
    const auto found = std::find(types_.begin(), types_.end(), settings.board.type);
    // Set before the index changes, because that change can run typeChanged(), which works from
    // visible_.
    visible_ = settings.board.visible();
    BoardCombo->setCurrentIndex(found == types_.end() ? 0 : int(found - types_.begin()));
    // Called directly as well, since setting the index already shown sends no signal. A second run
    // gives the same units, because visible_ is then an exact multiple of the type's columns.
    typeChanged();
    SpeedSpin->setValue(settings.speed);
    GapSpin->setValue(settings.gapOrVisible());
    IntensitySpin->setValue(settings.intensity);
    FormCombo->setCurrentIndex(settings.form == FirmwareSettings::Form::Sketch ? 1 : 0);
}

FirmwareSettings FirmwareDialog::settings() const
{
    FirmwareSettings settings;
    settings.board = Boards::Board{&chosenType(), UnitSpin->value()};
    settings.speed = SpeedSpin->value();
    settings.gap = GapSpin->value();
    settings.intensity = IntensitySpin->value();
    settings.form = FormCombo->currentIndex() == 1 ? FirmwareSettings::Form::Sketch : FirmwareSettings::Form::Make;
    return settings;
}

QString FirmwareDialog::folder() const
{
    return FolderEdit->text().trimmed();
}

void FirmwareDialog::typeChanged()
{
    const Boards::BoardType& type = chosenType();
    // Copied first because setRange() can lower the unit count and so run unitsChanged(), which
    // overwrites visible_. Going from 6 units of 8 columns (48) to a type of 16 columns and at
    // most 4 units, the range cuts 6 to 4 and visible_ becomes 64; the copy still gives 48 / 16 =
    // 3 units, not 4.
    const int visible = visible_;
    UnitSpin->setRange(1, type.maxUnits);
    UnitSpin->setValue(std::clamp(visible / type.unitColumns, 1, type.maxUnits));
    // A disabled brightness keeps its value, and settings() still returns it.
    IntensitySpin->setEnabled(type.family == Boards::Family::Max7219Fc16 ||
                              type.family == Boards::Family::Max7219Generic);
    // When the new type ends up with the same unit count, no valueChanged arrives, yet the columns
    // per unit may differ.
    unitsChanged();
}

void FirmwareDialog::unitsChanged()
{
    visible_ = chosenType().unitColumns * UnitSpin->value();
    VisibleLabel->setText(QStringLiteral("表示列数 %1").arg(visible_));
}

void FirmwareDialog::browse()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("フォルダを選ぶ"), folder());
    // Cancelling the chooser returns an empty string, which leaves the folder typed so far.
    if (!chosen.isEmpty())
        FolderEdit->setText(chosen);
}
