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
class QLayout;
class QListWidget;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TextPreview;

// "文字を入力...": a text, the spacing between its characters and a chain
// of fonts, placed by insert or overwrite at one column of the pattern.
// Each character comes from the first font of the chain that has it, as
// with the exporter's repeated --font. The chain's selected font is the
// one the font field shows and changes: a file or an outline font's
// family name, typed, browsed for or picked from the installed fonts
// (empty for the default font). An outline font takes a size in pixels;
// the check box spaces the characters by their inked width. A chain whose
// fonts are all small enough for two lines swaps the one-line field for a
// field where Enter starts the second line. The preview and the notes
// follow every change; OK is enabled only for a text that renders and
// fits in the pattern. The chain, the size and the check box are
// remembered (QSettings "text/font": a string for a chain of one font, a
// list otherwise; "text/size", "text/proportional") when OK is pressed;
// a remembered font that is gone is left out, and the notes say so.
class TextEntryDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* FontSetting = "text/font";
    static constexpr const char* SizeSetting = "text/size";
    static constexpr const char* ProportionalSetting = "text/proportional";

    // width: the pattern's width now; at: the column the text goes to;
    // installed: the fonts the list offers besides the default one.
    TextEntryDialog(FontCache& fonts, int width, int at, QWidget* parent = nullptr,
                    const std::vector<InstalledFonts::Entry>& installed = {});

    // The text's columns as the dialog shows them now; empty when it
    // cannot be rendered.
    const ColumnBlock& columns() const noexcept;
    ColumnPlacement::Mode mode() const noexcept;
    int column() const noexcept { return at_; }
    // The width the placement leaves, none when it is refused.
    std::optional<int> widthAfter() const noexcept { return widthAfter_; }

    QPushButton* okButton() const;
    // The chain as the exporter's --font words; empty for the default font.
    std::vector<std::string> chain() const;

    void accept() override;
    // More installed fonts for the list, as they are found while the
    // dialog is open.
    void addInstalled(const std::vector<InstalledFonts::Entry>& entries);

private:
    void buildControls();
    QLayout* buildChainRow();
    void restoreChoices();
    void chooseFont();
    // Takes the installed font picked in the list into the font field.
    void pickInstalled(int index);
    // The font field's font becomes the chain's selected font.
    void takeFontField();
    // The font field and the installed list show the selected font.
    void showSelectedFont();
    void addChainFont();
    void removeChainFont();
    // Moves the selected font by step places (-1 up, 1 down).
    void moveChainFont(int step);
    void setChainFont(int row, const QString& font);
    void enableChainButtons();
    // The text as typed in whichever field is shown; a line feed between
    // the lines of the two-line field.
    std::string text() const;
    // Shows the two-line field when the font allows two lines, carrying
    // the text over, and enables the size for an outline font.
    void fitControlsToFont(bool outline, bool twoLines);
    // Whether some font of the chain is an outline font: a TrueType or
    // OpenType file, or a family name.
    bool outlineChosen() const;
    // Renders the text afresh and shows the dots, the notes and OK's state.
    void renderText();
    // The chain's font files and family names, the installed default for
    // an empty entry, looked up once: the lookup checks each place a font
    // may be installed.
    std::vector<std::string> fontPaths();

    FontCache& fonts_;
    std::string defaultFont_;
    int width_;
    int at_;
    std::optional<int> widthAfter_;
    std::string droppedNote_;


    QLineEdit* textEdit_;
    QPlainTextEdit* textLines_;
    QSpinBox* spacingSpin_;
    QLineEdit* fontEdit_;
    QPushButton* fontButton_;
    QComboBox* fontList_;
    QListWidget* chainList_;
    QPushButton* addButton_;
    QPushButton* removeButton_;
    QPushButton* upButton_;
    QPushButton* downButton_;
    QSpinBox* sizeSpin_;
    QCheckBox* proportionalCheck_;
    QRadioButton* insertRadio_;
    QRadioButton* overwriteRadio_;
    TextPreview* preview_;
    QLabel* notes_;
    QDialogButtonBox* buttons_;
    FileDialog* fontDialog_;
};
