#pragma once

#include "text/BitmapFontFiles.h"
#include "text/InstalledFonts.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QThread;

// The installed fonts the text dialog offers, listed on a thread of their
// own so that neither the window nor the dialog waits for them: fontconfig
// names the outline faces at once, while each X11 bitmap font must be read
// for its cell. The cells are kept in a cache file between runs, so a later
// run reads only the font files that are new or have changed. Entries
// reach the window's thread in the list's order, the outline faces at
// once, then each bitmap font as it is read.
class InstalledFontList : public QObject {
    Q_OBJECT

public:
    struct Sources {
        std::function<std::vector<InstalledFonts::Entry>()> outline = InstalledFonts::outline;
        std::string bitmapRoot = BitmapFontFiles::X11Folder;
        InstalledFonts::CellRows cellRows = InstalledFonts::cellRowsOf;
        // Where the cells are kept between runs; empty for nowhere.
        std::string cacheFile;
    };

    explicit InstalledFontList(Sources sources, QObject* parent = nullptr);
    // Stops the listing between two files and waits for it.
    ~InstalledFontList() override;

    // The cache file in the user's cache folder.
    static std::string standardCacheFile();

    // Starts the listing once; later calls do nothing.
    void start();
    // The entries listed so far.
    const std::vector<InstalledFonts::Entry>& entries() const noexcept { return entries_; }
    bool complete() const noexcept { return complete_; }

signals:
    // More entries, following those listed before.
    void added(const std::vector<InstalledFonts::Entry>& entries);
    void completed();

private:
    // Runs on the listing's thread.
    void list();
    void post(std::vector<InstalledFonts::Entry> batch, bool last);
    void take(const std::vector<InstalledFonts::Entry>& batch, bool last);

    Sources sources_;
    QThread* thread_ = nullptr;
    std::vector<InstalledFonts::Entry> entries_;
    bool complete_ = false;
};
