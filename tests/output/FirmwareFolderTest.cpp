// Writing a firmware's folder: created when missing, written into when
// empty or an earlier firmware, refused otherwise without a change.
#include "output/FirmwareFolder.h"
#include "output/FirmwareFolderError.h"
#include "output/FirmwareText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const std::string Marked = "/* Tavix firmware for max7219-fc16:4, written by tavix-export. */\n";

std::vector<FirmwareText::File> files(const std::string& body)
{
    return {{"main.c", Marked + body}, {"pattern.h", Marked + body}, {"README.txt", "Tavix firmware for x\n" + body}};
}

// Every entry of a folder with its bytes (a folder's read as empty).
std::map<std::string, std::string> contents(const std::string& folder)
{
    std::map<std::string, std::string> all;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                all[name] = entry->d_type == DT_DIR ? "(folder)" : FileBytes::read(folder + "/" + name);
        }
        ::closedir(dir);
    }
    return all;
}

void expectRefused(const std::string& folder, const std::vector<FirmwareText::File>& written)
{
    EXPECT_THROW(FirmwareFolder::write(folder, written), EFirmwareFolderError) << folder;
}

} // namespace

TEST(FirmwareFolder, AMissingFolderIsCreatedWithItsParents)
{
    TempDir dir;
    const std::string folder = dir.file("signs/hello");
    FirmwareFolder::write(folder, files("one"));
    EXPECT_EQ(FileBytes::read(folder + "/main.c"), Marked + "one");
    EXPECT_EQ(FileBytes::read(folder + "/README.txt"), "Tavix firmware for x\none");
}

TEST(FirmwareFolder, AnEarlierFirmwareIsReplacedAndOtherFilesAreLeftAlone)
{
    TempDir dir;
    const std::string folder = dir.file("fw");
    FirmwareFolder::write(folder, files("one"));
    FileBytes::write(folder + "/notes.txt", "mine");
    FirmwareFolder::write(folder + "/", files("two"));
    EXPECT_EQ(FileBytes::read(folder + "/pattern.h"), Marked + "two");
    EXPECT_EQ(FileBytes::read(folder + "/notes.txt"), "mine");
}

TEST(FirmwareFolder, AnEmptyFolderIsWrittenInto)
{
    TempDir dir;
    FirmwareFolder::write(dir.path(), files("one"));
    EXPECT_EQ(FileBytes::read(dir.file("main.c")), Marked + "one");
}

TEST(FirmwareFolder, FoldersThatAreNoEarlierFirmwareAreRefusedAndKeptAsTheyWere)
{
    TempDir dir;
    // Someone else's project.
    ::mkdir(dir.file("theirs").c_str(), 0777);
    FileBytes::write(dir.file("theirs/main.c"), "int main(void) { return 0; }\n");
    // A pattern.h of Tavix's, but a main.c of the user's.
    ::mkdir(dir.file("mixed").c_str(), 0777);
    FileBytes::write(dir.file("mixed/pattern.h"), Marked);
    FileBytes::write(dir.file("mixed/main.c"), "/* my own */\n");
    // A marker further down than the first line does not count.
    ::mkdir(dir.file("late").c_str(), 0777);
    FileBytes::write(dir.file("late/pattern.h"), "\n" + Marked);
    // A file of the firmware's name that is a folder.
    ::mkdir(dir.file("folder").c_str(), 0777);
    FileBytes::write(dir.file("folder/pattern.h"), Marked);
    ::mkdir(dir.file("folder/main.c").c_str(), 0777);
    // Not a folder at all, and a folder below a file.
    FileBytes::write(dir.file("plain"), "text");

    for (const std::string name : {"theirs", "mixed", "late", "folder"}) {
        const auto before = contents(dir.file(name));
        expectRefused(dir.file(name), files("new"));
        EXPECT_EQ(contents(dir.file(name)), before) << name;
    }
    expectRefused(dir.file("plain"), files("new"));
    EXPECT_EQ(FileBytes::read(dir.file("plain")), "text");
    expectRefused(dir.file("plain/fw"), files("new"));
}

TEST(FirmwareFolder, TheRefusalNamesTheFolderOrTheFile)
{
    TempDir dir;
    FileBytes::write(dir.file("notes.txt"), "mine");
    try {
        FirmwareFolder::write(dir.path(), files("new"));
        FAIL() << "written";
    } catch (const EFirmwareFolderError& error) {
        EXPECT_EQ(error.path(), dir.path());
        EXPECT_NE(error.message().find("Tavix"), std::string::npos) << error.message();
    }
}

TEST(FirmwareFolder, TheSketchNameIsTheFoldersLastComponent)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"hello", "hello"}, {"signs/hello", "hello"}, {"signs/hello/", "hello"}, {"/tmp/x//", "x"}};
    for (const auto& [folder, name] : cases)
        EXPECT_EQ(FirmwareFolder::lastComponent(folder), name) << folder;
}

TEST(FirmwareFolder, SketchNamesAreTheIdesOwn)
{
    for (const std::string& name : std::vector<std::string>{"hello", "Sign_2", "9lives", "a.b-c", std::string(63, 'x')})
        EXPECT_TRUE(FirmwareFolder::isSketchName(name)) << name;
    for (const std::string& name :
         std::vector<std::string>{"", ".", "..", "_x", "-x", "has space", "\xE3\x81\x82", std::string(64, 'x')})
        EXPECT_FALSE(FirmwareFolder::isSketchName(name)) << name;
}

// A sketch is named after its folder: a folder the Arduino IDE would not
// open as a sketch is refused before anything is made, while a make folder
// of the same name is written, its sketch files named after the folder.
TEST(FirmwareFolder, SavingASketchNeedsAFolderNamedAsTheIdeNamesSketches)
{
    TempDir dir;
    FirmwareSettings settings;
    settings.board = *Boards::parseBoard("max7219-fc16:4").board;
    const DotGrid grid;

    settings.form = FirmwareSettings::Form::Sketch;
    EXPECT_THROW(FirmwareFolder::save(dir.file("my sign"), grid, 8, settings), EFirmwareFolderError);
    EXPECT_TRUE(contents(dir.path()).empty());

    ASSERT_TRUE(FirmwareFolder::save(dir.file("my_sign"), grid, 8, settings));
    EXPECT_EQ(contents(dir.file("my_sign")).count("my_sign.ino"), 1u);

    settings.form = FirmwareSettings::Form::Make;
    ASSERT_TRUE(FirmwareFolder::save(dir.file("my sign"), grid, 8, settings));
    EXPECT_EQ(contents(dir.file("my sign")).count("main.c"), 1u);
}
