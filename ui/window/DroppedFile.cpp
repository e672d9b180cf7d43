#include "ui/window/DroppedFile.h"

#include <QMimeData>
#include <QUrl>

#include <sys/stat.h>

namespace {

// QUrl::toLocalFile() decodes the path as UTF-8 and replaces the bytes
// that are not; the percent-encoded form still holds them all.
std::string localPathBytes(const QUrl& url)
{
    std::string path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) != 0)
        path = "//" + host.toStdString() + path;
    return path;
}

bool isFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::optional<std::string> DroppedFile(const QMimeData& data)
{
    if (!data.hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    std::string path = localPathBytes(urls.front());
    if (path.empty() || isFolder(path))
        return std::nullopt;
    return path;
}
