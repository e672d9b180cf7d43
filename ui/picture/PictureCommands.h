#pragma once

#include "ui/document/CommandRunner.h"

#include <QObject>

class FileDialog;
class PatternDocument;
class QAction;
class QMenu;
class QWidget;

// The editor's picture commands: "画像を読み込む..." in the edit menu puts
// a picture's dots at the recorded cell's column as one entry of the
// document's history; "画像として保存..." in the export menu saves the
// pattern as a PNG, plain or in the LED look, through the overwrite prompt
// and the atomic writer.
class PictureCommands : public QObject {
    Q_OBJECT

public:
    PictureCommands(QMenu* editMenu, QMenu* exportMenu, PatternDocument& document, QWidget* window,
                    CommandRunner run);

    // The file types the open dialog offers, as Qt name filters.
    static QStringList pictureFilters();

    // The commands themselves; they raise what fails (EInOutError,
    // EPictureError) for the runner.
    void importPicture();
    void savePicture();

private:
    // Made on first use, then kept: each remembers the folder last chosen.
    FileDialog& openDialog();
    FileDialog& saveDialog();

    PatternDocument& document_;
    QWidget* window_;
    QAction* import_;
    QAction* save_;
    FileDialog* openDialog_ = nullptr;
    FileDialog* saveDialog_ = nullptr;
};
