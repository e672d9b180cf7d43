#pragma once

#include "output/ExportSettings.h"
#include "ui/common/ClipboardWriter.h"
#include "ui/document/CommandRunner.h"
#include "ui/export/PerLineBySyntax.h"

#include <QDialog>

#include <functional>

class DotGrid;
class FileDialog;
class LayoutBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "書き出し設定": every setting of the export (language, notation, layout,
// preset, name), a live preview of the text, and saving it to a file or
// copying it to the clipboard. It reads the pattern through the grid and
// the width function it was given; refresh() makes the preview follow an
// edit of the pattern.
class ExportDialog : public QDialog {
    Q_OBJECT

public:
    ExportDialog(const DotGrid& grid, std::function<int()> width, CommandRunner run, QWidget* parent = nullptr);

    // The settings the controls show; the directive is the one typed here.
    Export::Settings settings() const;
    void setSettings(const Export::Settings& settings);
    // Each syntax's count of values per line; setting them shows the
    // current syntax's.
    PerLineBySyntax perLineBySyntax() const { return perLine_; }
    void setPerLineBySyntax(const PerLineBySyntax& counts);
    // Shows another layout, the rest as it is.
    void showLayout(const Export::Layout& layout);

    // Replaces how the copy stores its text.
    void setClipboardWriter(ClipboardWriter writer) { clipboard_ = std::move(writer); }

    QString previewText() const;

    // What the window says once the text was copied or saved.
    static inline const QString CopiedMessage = QStringLiteral("コピーしました");
    static inline const QString SavedMessage = QStringLiteral("保存しました: %1");

    // Components.
    QComboBox* SyntaxBox;
    QComboBox* NotationBox;
    QLineEdit* DirectiveEdit;
    QSpinBox* PerLineSpin;
    LayoutBox* LayoutGroup;
    // LayoutGroup's fields.
    QComboBox* PresetBox; // item 0: no preset, then the presets in order
    QComboBox* ScanBox;
    QComboBox* BitOrderBox;
    QComboBox* HalvesBox;
    QCheckBox* InvertCheck;
    QSpinBox* ModuleSpin; // 0: one module over the whole pattern
    QComboBox* ChainBox;
    QLineEdit* NameEdit;
    QLabel* NameShown; // the identifier NameEdit's text makes
    QCheckBox* ProgmemCheck;
    QCheckBox* ArtCheck;
    QPlainTextEdit* Preview;
    QPushButton* SaveButton;
    QPushButton* CopyButton;
    QPushButton* CloseButton;
    QLabel* DoneLabel; // the last copy or save, until the text changes
    FileDialog* SaveDialog;

public slots:
    // Writes the preview afresh from the pattern and the settings; a hidden
    // dialog waits until it is shown.
    void refresh();
    void SaveClick();
    void CopyClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QWidget* buildTextGroup();
    void buildButtons();
    void bindEvents();
    void SyntaxBoxChange();
    void PerLineSpinChange();
    void showName();
    // Follows a changed control: the preset shown, what is enabled, the
    // preview; nothing while several controls change together.
    void settingsChanged();
    void rebuildPreview();
    void enableControls();
    std::string exportText(Export::Destination destination) const;

    const DotGrid& grid_;
    std::function<int()> width_;
    CommandRunner run_;
    ClipboardWriter clipboard_;
    bool batching_ = false;
    // Switching to another syntax and back finds what was set there.
    PerLineBySyntax perLine_ = defaultPerLine();
};
