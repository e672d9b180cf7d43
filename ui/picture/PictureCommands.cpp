/*
 * Adds the two menu commands that bring a picture into the pattern and save the pattern as a PNG.
 * Import goes from the file dialog through decoding and the import dialog to PlaceColumns, which
 * receives the resulting block; saving asks for the scale first and then for the file. Both
 * actions run through the given CommandRunner. The file dialogs are made at first use and kept for
 * later calls.
 */
#include "ui/picture/PictureCommands.h"

#include "picture/PatternPicture.h"
#include "picture/PictureDecoder.h"
#include "ui/common/FileCommands.h"
#include "ui/common/FileDialog.h"
#include "ui/document/PatternDocument.h"
#include "ui/picture/PictureExportDialog.h"
#include "ui/picture/PictureImportDialog.h"
#include "ui/edit/PlaceColumns.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace {

// Caption and pattern in one string, split by a bar, as setFilter() is given it; the open dialog
// takes Qt's own filter form from pictureFilters().
constexpr std::string_view PngFilter = "PNG 画像 (*.png)|*.png";

} // namespace

PictureCommands::PictureCommands(QMenu* editMenu, QMenu* exportMenu, PatternDocument& document,
                                 QWidget* window, CommandRunner run)
    : QObject(window), document_(document), window_(window)
{
    import_ = editMenu->addAction(QStringLiteral("画像を読み込む..."));
    import_->setObjectName(QStringLiteral("ImportPicture1"));
    save_ = exportMenu->addAction(QStringLiteral("画像として保存..."));
    save_->setObjectName(QStringLiteral("SavePicture1"));
    // run is copied into the connection, so it stays available after the constructor returns.
    connect(import_, &QAction::triggered, this, [this, run] { run([this] { importPicture(); }); });
    connect(save_, &QAction::triggered, this, [this, run] { run([this] { savePicture(); }); });
}

QStringList PictureCommands::pictureFilters()
{
    return {QStringLiteral("画像ファイル (*.png *.bmp *.gif *.jpg *.jpeg *.pgm *.ppm *.pbm *.tga)"),
            QStringLiteral("すべてのファイル (*)")};
}

FileDialog& PictureCommands::openDialog()
{
    if (!openDialog_) {
        openDialog_ = new FileDialog(QFileDialog::AcceptOpen, window_);
        openDialog_->setObjectName(QStringLiteral("PictureOpenDialog"));
        openDialog_->setNameFilters(pictureFilters());
    }
    return *openDialog_;
}

FileDialog& PictureCommands::saveDialog()
{
    if (!saveDialog_) {
        saveDialog_ = new FileDialog(QFileDialog::AcceptSave, window_);
        saveDialog_->setObjectName(QStringLiteral("PictureSaveDialog"));
        saveDialog_->setFilter(PngFilter);
    }
    return *saveDialog_;
}

void PictureCommands::importPicture()
{
    if (!openDialog().execute())
        return;
    // openDialog_ can be used directly here, because openDialog() above has created it.
    DecodedPicture picture = PictureDecoder::decodeFile(FileCommands::LocalPath(openDialog_->fileName()),
                                                        FileSource::Kinds::RegularOnly);
    // Taken once, so the import dialog and the placing below work with the same column.
    const int at = PlaceColumns::target();
    // Moving the rows leaves width and height readable, whatever order the arguments are evaluated
    // in; picture.rows must not be used afterwards.
    PictureImportDialog dialog(std::move(picture.rows), QSize(picture.width, picture.height), document_.width(), at,
                               window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PlaceColumns::place(document_, at, dialog.block(), dialog.mode(), *window_, dialog.windowTitle());
}

void PictureCommands::savePicture()
{
    PictureExportDialog dialog(document_.width(), window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The picture is rendered when this function is called, not before. It refers to the local
    // dialog for the scale, so it must not be kept beyond this call.
    FileCommands::SaveThroughPrompt(saveDialog(), window_, [&] {
        return PatternPicture::pngBytes(PatternPicture::render(document_.grid(), document_.width(), dialog.scale()));
    });
}
