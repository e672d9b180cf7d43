/*
 * Narrows a drag's URLs to one local path, giving up at the first test that fails.
 */
#include "ui/DroppedFile.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

std::optional<QString> DroppedFile(const QMimeData& data)
{
    if (!data.hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    // A path that does not exist is no directory either, so it is returned.
    if (QFileInfo(path).isDir())
        return std::nullopt;
    return path;
}
