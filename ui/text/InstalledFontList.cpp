#include "ui/text/InstalledFontList.h"

#include "output/InOutError.h"
#include "text/BitmapCellCache.h"

#include <QStandardPaths>
#include <QThread>

namespace {

// Files read between two batches: often enough for the list to grow while
// the user looks at it, seldom enough to keep the window's thread idle.
constexpr std::size_t FilesPerBatch = 8;

} // namespace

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
    const std::vector<std::string> files = BitmapFontFiles::list(sources_.bitmapRoot);
    std::vector<InstalledFonts::Entry> batch;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (QThread::currentThread()->isInterruptionRequested())
            break;
        if (auto entry = InstalledFonts::bitmap(files[i], cache.rows(files[i], sources_.cellRows)))
            batch.push_back(std::move(*entry));
        if ((i + 1) % FilesPerBatch == 0 && !batch.empty())
            post(std::exchange(batch, {}), false);
    }
    post(std::move(batch), true);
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
