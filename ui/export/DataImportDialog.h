#pragma once

#include "output/ExportSettings.h"
#include "output/ExportStream.h"

#include <QDialog>

#include <functional>
#include <memory>

class LayoutBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class TextPreview;

// The read step of "データ文を読み込む": the layout the values are read
// with (the export window's setting, changeable here) and the pattern
// they give with it, before it replaces the current one.
class DataImportDialog : public QDialog {
    Q_OBJECT

public:
    // The pattern the text gives with a layout; raises EDataReadError.
    using Reading = std::function<void(const Export::Layout& layout, Export::StreamPattern& pattern)>;

    // source names where the text came from and first is what it gave
    // with layout; the dialog reads it again after every change of the
    // layout.
    DataImportDialog(const QString& source, Reading reading, const Export::Layout& layout,
                     std::unique_ptr<Export::StreamPattern> first, QWidget* parent = nullptr);
    ~DataImportDialog() override;

    Export::Layout layout() const;
    // The pattern shown; null while the layout gives none.
    const Export::StreamPattern* pattern() const noexcept { return pattern_.get(); }

    static inline const QString Title = QStringLiteral("データ文を読み込む");

    // Components.
    QLabel* SourceLabel;
    LayoutBox* LayoutGroup;
    TextPreview* Preview;
    QLabel* NoteLabel;
    QDialogButtonBox* Buttons;
    QPushButton* ReadButton;

private:
    void buildControls(const QString& source);
    void readAgain();
    void showPattern(std::unique_ptr<Export::StreamPattern> pattern);

    Reading reading_;
    std::unique_ptr<Export::StreamPattern> pattern_;
};
