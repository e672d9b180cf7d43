#pragma once

#include "model/ColumnBlock.h"
#include "model/ColumnPlacement.h"

#include <QDialog>

#include <optional>

class FileDialog;
class FontCache;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TextPreview;

// "文字を入力...": a text, the spacing between its characters and the font
// file, placed by insert or overwrite at one column of the pattern. The
// preview and the notes follow every change; OK is enabled only for a text
// that renders and fits in the pattern. The font file chosen is remembered
// (QSettings "text/font"; empty: the default font) when OK is pressed.
class TextEntryDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* FontSetting = "text/font";

    // width: the pattern's width now; at: the column the text goes to.
    TextEntryDialog(FontCache& fonts, int width, int at, QWidget* parent = nullptr);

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
    void chooseFont();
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

    QLineEdit* textEdit_;
    QSpinBox* spacingSpin_;
    QLineEdit* fontEdit_;
    QPushButton* fontButton_;
    QRadioButton* insertRadio_;
    QRadioButton* overwriteRadio_;
    TextPreview* preview_;
    QLabel* notes_;
    QDialogButtonBox* buttons_;
    FileDialog* fontDialog_;
};
