/*
 * Lists bitmap font files exactly one folder below the root, choosing them by the end of their
 * names.
 */
#include "text/BitmapFontFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

bool isBitmapFontFile(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    // The match is case-sensitive. ".pcf.gz" is compared as a whole, so other .gz files are not
    // taken.
    for (const char* ending : {".pcf", ".pcf.gz", ".bdf"})
        if (name.ends_with(ending))
            return true;
    return false;
}

} // namespace

namespace BitmapFontFiles {

std::vector<std::string> list(const std::string& root)
{
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code error;
    for (const fs::directory_entry& folder : fs::directory_iterator(root, error)) {
        if (!folder.is_directory(error))
            continue;
        // A folder that cannot be opened yields an end iterator, so the loop goes on to the next
        // folder.
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path(), error))
            if (file.is_regular_file(error) && isBitmapFontFile(file.path()))
                files.push_back(file.path().string());
    }
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace BitmapFontFiles
