#include "ui/text/InstalledFontList.h"

#include "output/InOutError.h"
#include "text/BitmapCellCache.h"

#include <QStandardPaths>
#include <QThread>

InstalledFontList::InstalledFontList(Sources sources, QObject* parent) : QObject(parent), sources_(std::move(sources)) {}

InstalledFontList::~InstalledFontList()
{
    if (!thread_)
        return;
    thread_->requestInterruption();
    thread_->wait();
}

std::string InstalledFontList::standardCacheFile()
{
    return (QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/bitmap-font-cells.txt"))
        .toStdString();
}

void InstalledFontList::start()
{
    if (thread_)
        return;
    thread_ = QThread::create([this] { list(); });
    thread_->setParent(this);
    thread_->start(QThread::LowPriority);
}

void InstalledFontList::list()
{
    post(sources_.outline(), false);
    BitmapCellCache cache =
        sources_.cacheFile.empty() ? BitmapCellCache() : BitmapCellCache::read(sources_.cacheFile);
    // Each font goes to the list as soon as it is read: a file may take a
    // while (a large gzip-compressed font), and the user may want that one.
    for (const std::string& file : BitmapFontFiles::list(sources_.bitmapRoot)) {
        if (QThread::currentThread()->isInterruptionRequested())
            break;
        if (auto entry = InstalledFonts::bitmap(file, cache.rows(file, sources_.cellRows)))
            post({std::move(*entry)}, false);
    }
    post({}, true);
    if (!cache.changed() || sources_.cacheFile.empty())
        return;
    // A cache that cannot be written only makes the next run list slower.
    try {
        cache.write(sources_.cacheFile);
    } catch (const EInOutError&) {
    }
}

void InstalledFontList::post(std::vector<InstalledFonts::Entry> batch, bool last)
{
    QMetaObject::invokeMethod(
        this, [this, batch = std::move(batch), last] { take(batch, last); }, Qt::QueuedConnection);
}

void InstalledFontList::take(const std::vector<InstalledFonts::Entry>& batch, bool last)
{
    entries_.insert(entries_.end(), batch.begin(), batch.end());
    if (!batch.empty())
        emit added(batch);
    if (last) {
        complete_ = true;
        emit completed();
    }
}
