/*
 * Tries the candidate paths in order with stat() and settles on the first usable one, without
 * opening it.
 */
#include "text/DefaultFont.h"

#include "text/FontError.h"

#include <sys/stat.h>

namespace DefaultFont {

std::string find(const std::vector<std::string>& places)
{
    for (const std::string& place : places) {
        struct stat info {};
        // stat() follows symbolic links, so a link counts as its target and a dangling one is
        // passed over.
        if (::stat(place.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
            return place;
    }
    throw EFontError::missingDefaultFont(places);
}

} // namespace DefaultFont
