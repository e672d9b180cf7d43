/*
 * Puts a generated firmware into a folder without overwriting files that the generator did not
 * write. save names the sketch after the folder, makes all files in memory and passes them to
 * write. write either creates the folder or checks the existing one, and only then writes the
 * files one by one. Ownership is judged by the marker on a file's first line. I/O failures are
 * turned into EFirmwareFolderError, which adds the path concerned.
 */
#include "output/FirmwareFolder.h"

#include "output/FirmwareFolderError.h"
#include "output/InOutError.h"
#include "output/PosixIo.h"
#include "output/TextFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FirmwareFolder {

namespace {

// The folder must not be empty, since back() needs a character. write() ensures this: stat and
// mkdir both fail on an empty path, so it raises before any name is joined.
std::string joined(const std::string& folder, const std::string& name)
{
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

[[noreturn]] void failIo(const std::string& path, int error)
{
    throw EFirmwareFolderError(path, EInOutError::fromErrno(error).message());
}

// Whether the folder holds anything besides "." and "..".
bool isEmpty(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        failIo(folder, errno);
    bool empty = true;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            empty = false;
            break;
        }
    }
    ::closedir(dir);
    return empty;
}

// The file's first line (at most 256 bytes of it).
std::string firstLine(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting for a writer should the path be a FIFO.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        failIo(path, errno);
    char buffer[256];
    std::size_t size = 0;
    try {
        size = PosixIo::readSome(fd, buffer);
    } catch (const EInOutError& error) {
        ::close(fd);
        // The descriptor is closed by hand on this path too, then the error is raised again with
        // the path added.
        throw EFirmwareFolderError(path, error.message());
    }
    ::close(fd);
    const std::string_view text(buffer, size);
    // Without a line feed find gives npos, and the whole of what was read counts as the line.
    return std::string(text.substr(0, text.find('\n')));
}

// Whether path is a regular file that the generator wrote; false when it
// does not exist.
bool isOurs(const std::string& path, bool& exists)
{
    // stat follows symbolic links, so a link is judged by its target, and one whose target is
    // missing counts as not existing.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            failIo(path, errno);
        exists = false;
        return false;
    }
    exists = true;
    // The type is tested first, so a directory or a device is never opened for its first line.
    return S_ISREG(info.st_mode) && FirmwareText::isMarkerLine(firstLine(path));
}

void checkExisting(const std::string& folder, const std::vector<FirmwareText::File>& files)
{
    if (isEmpty(folder))
        return;
    bool exists = false;
    // A missing pattern.h and a foreign one are refused alike: either way a folder with contents
    // is not known to be an earlier firmware.
    if (!isOurs(joined(folder, "pattern.h"), exists))
        throw EFirmwareFolderError(folder, "Tavix が書いたファームウェアではないファイルがあります "
                                           "(先頭の行が \"Tavix firmware for\" で始まる pattern.h がありません)");
    for (const FirmwareText::File& file : files) {
        const std::string path = joined(folder, file.name);
        // isOurs must stay on the left, as it sets exists for the right side. A file that is not
        // there yet passes; one that exists without the marker stops everything before the first
        // write.
        if (!isOurs(path, exists) && exists)
            throw EFirmwareFolderError(path, "Tavix が書いたファイルではありません (そのままにし、何も書いていません)");
    }
}

// Creates the folder and its missing parents.
void create(const std::string& folder)
{
    // Makes each prefix in turn: "signs/hello" gives "signs", then "signs/hello". The search
    // starts at 1 to skip the slash of an absolute path. EEXIST is accepted because parents are
    // often there already; if one is a plain file, the next mkdir fails.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            failIo(part, errno);
        if (slash == std::string::npos)
            return;
    }
}

} // namespace

std::string lastComponent(const std::string& folder)
{
    std::string path = folder;
    // Stops at one character, so "/" stays "/" and the result is then an empty name, which
    // isSketchName refuses.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isSketchName(std::string_view name)
{
    const auto alnum = [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    };
    const auto allowed = [&](char ch) { return alnum(ch) || ch == '_' || ch == '-' || ch == '.'; };
    // The test for empty must come before front(). The ranges are plain ASCII, so the result does
    // not depend on the locale.
    return !name.empty() && name.size() <= 63 && alnum(name.front()) && std::all_of(name.begin(), name.end(), allowed);
}

void write(const std::string& folder, const std::vector<FirmwareText::File>& files)
{
    struct stat info {};
    const bool exists = ::stat(folder.c_str(), &info) == 0;
    // Only ENOENT leads to creating the folder; any other failure, such as a denied parent, is
    // reported. errno is still the one stat set, as no call comes between.
    if (!exists && errno != ENOENT)
        failIo(folder, errno);
    if (exists && !S_ISDIR(info.st_mode))
        throw EFirmwareFolderError(folder, "フォルダーではありません");
    if (exists)
        checkExisting(folder, files);
    else
        create(folder);
    for (const FirmwareText::File& file : files) {
        const std::string path = joined(folder, file.name);
        try {
            WriteTextFile(path, file.text);
        } catch (const EInOutError& error) {
            throw EFirmwareFolderError(path, error.message());
        }
    }
}

bool save(const std::string& folder, const DotGrid& grid, int width, FirmwareSettings settings)
{
    // settings is a copy, so the caller's sketch name stays as it was.
    settings.sketchName = lastComponent(folder);
    if (settings.form == FirmwareSettings::Form::Sketch && !isSketchName(settings.sketchName))
        throw EFirmwareFolderError(folder, "スケッチのフォルダー名はスケッチ名になります: 英字か数字で始まり、"
                                           "英字・数字・_・-・. が続く 63 文字までの名前にしてください");
    // All texts exist before write() touches the disk, so a board without firmware leaves no empty
    // folder behind.
    const auto files = FirmwareText::makeFiles(grid, width, settings);
    if (!files)
        return false;
    write(folder, *files);
    return true;
}

} // namespace FirmwareFolder
