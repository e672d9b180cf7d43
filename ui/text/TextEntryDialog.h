#pragma once

#include "model/ColumnBlock.h"
#include "model/ColumnPlacement.h"
#include "text/InstalledFonts.h"

#include <QDialog>

#include <optional>

class FileDialog;
class FontCache;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QPlainTextEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TextPreview;

// "文字を入力...": a text, the spacing between its characters and the font,
// placed by insert or overwrite at one column of the pattern. The font is
// a file or an outline font's family name, typed, browsed for or picked
// from the installed fonts; an outline font takes a size in pixels; the
// check box spaces the characters by their inked width. A font small
// enough for two lines swaps the one-line field for a field where Enter
// starts the second line. The preview and the notes follow every change;
// OK is enabled only for a text that renders and fits in the pattern. The
// font, the size and the check box are remembered (QSettings "text/font",
// empty for the default font, "text/size", "text/proportional") when OK
// is pressed.
class TextEntryDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* FontSetting = "text/font";
    static constexpr const char* SizeSetting = "text/size";
    static constexpr const char* ProportionalSetting = "text/proportional";

    // width: the pattern's width now; at: the column the text goes to;
    // installed: the fonts the list offers besides the default one.
    TextEntryDialog(FontCache& fonts, int width, int at, QWidget* parent = nullptr,
                    std::vector<InstalledFonts::Entry> installed = {});

    // The text's columns as the dialog shows them now; empty when it
    // cannot be rendered.
    const ColumnBlock& columns() const noexcept;
    ColumnPlacement::Mode mode() const noexcept;
    int column() const noexcept { return at_; }
    // The width the placement leaves, none when it is refused.
    std::optional<int> widthAfter() const noexcept { return widthAfter_; }

    QPushButton* okButton() const;

    void accept() override;

private:
    void buildControls();
    void restoreChoices();
    void chooseFont();
    // Takes the installed font picked in the list into the font field.
    void pickInstalled(int index);
    // The text as typed in whichever field is shown; a line feed between
    // the lines of the two-line field.
    std::string text() const;
    // Shows the two-line field when the font allows two lines, carrying
    // the text over, and enables the size for an outline font.
    void fitControlsToFont(bool outline, bool twoLines);
    // Whether the font field names an outline font: a TrueType or OpenType
    // file, or a family name.
    bool outlineChosen() const;
    // Renders the text afresh and shows the dots, the notes and OK's state.
    void renderText();
    // The chosen font file, or the installed default, looked up once: the
    // lookup checks each place a font may be installed.
    std::string fontPath();

    FontCache& fonts_;
    std::string defaultFont_;
    int width_;
    int at_;
    std::optional<int> widthAfter_;

    std::vector<InstalledFonts::Entry> installed_;

    QLineEdit* textEdit_;
    QPlainTextEdit* textLines_;
    QSpinBox* spacingSpin_;
    QLineEdit* fontEdit_;
    QPushButton* fontButton_;
    QComboBox* fontList_;
    QSpinBox* sizeSpin_;
    QCheckBox* proportionalCheck_;
    QRadioButton* insertRadio_;
    QRadioButton* overwriteRadio_;
    TextPreview* preview_;
    QLabel* notes_;
    QDialogButtonBox* buttons_;
    FileDialog* fontDialog_;
};
