/*
 * Checks that saving a text file either replaces the target in one step or leaves it as it was.
 * The fixture puts an old file in a fresh temporary folder, the tests save over it or beside it,
 * and then read back bytes, mode bits and the list of names, where a stray temporary would show.
 * Failures come from sinks that give up, from limits and identities set in a child process, and
 * from SystemCallsSpy, which swaps entries in PosixIo's shared call table and must put them back
 * before the next test.
 */
#include "output/TextFileWriter.h"

#include "output/PatternFile.h"
#include "output/PosixIo.h"
#include "support/TempDir.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string OldBytes = "Tavix\r\nthe old file, which must survive\r\n";

class TextFileWriterTest : public testing::Test {
protected:
    void SetUp() override { FileBytes::write(target, OldBytes); }

    mode_t modeOf(const std::string& path)
    {
        // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits.
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }

    // The target intact and no temporary left beside it.
    void expectOldFileAlone()
    {
        EXPECT_EQ(FileBytes::read(target), OldBytes);
        EXPECT_EQ(dir.names(), std::vector<std::string>{"old.led"});
    }

    // Runs body in a child process and gives its exit code, so that limits
    // and identities set there stay out of the test runner.
    int inChild(const std::function<int()>& body)
    {
        const pid_t child = ::fork();
        // _exit skips destructors and exit handlers, so the child does not tear down the fixture
        // it shares with the runner. Only the low eight bits of the value reach the parent, and a
        // gtest failure recorded in the child would be lost, so body has to report by its return
        // value.
        if (child == 0)
            ::_exit(body());
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status));
        return WEXITSTATUS(status);
    }

    // Declared before target, whose initializer calls dir.file().
    TempDir dir;
    const std::string target = dir.file("old.led");
};

// Turns an EInOutError into its code, and a normal return into 0, so an unexpected success shows
// as a mismatch. Other exceptions pass through.
int codeOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const EInOutError& error) {
        return error.code();
    }
    return 0;
}

TEST_F(TextFileWriterTest, ReplacesTheWholeFileOnlyWhenClosed)
{
    TextFileWriter file(target);
    file.write("Tavix");
    file.endLine();
    EXPECT_EQ(FileBytes::read(target), OldBytes);
    file.close();
    EXPECT_EQ(FileBytes::read(target), "Tavix\r\n");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"old.led"});
}

TEST_F(TextFileWriterTest, CreatesANewFileWithTheExactBytes)
{
    // The explicit length keeps the embedded zero byte: 21 characters are spelled out and the 22nd
    // is the literal's own closing NUL.
    const std::string bytes = std::string("\t.DB\t0b00011000\t;\r\n\0\xFF", 22) + "\r\n";
    WriteTextFile(dir.file("new.txt"), bytes);
    EXPECT_EQ(FileBytes::read(dir.file("new.txt")), bytes);
}

TEST_F(TextFileWriterTest, GivesANewFileTheModeThatTheUmaskAllows)
{
    // The umask belongs to the whole process, so it is put back before anything is checked. 0666
    // without the bits of 027 is 0640.
    const mode_t previous = ::umask(027);
    WriteTextFile(dir.file("new.txt"), "x");
    ::umask(previous);
    EXPECT_EQ(modeOf(dir.file("new.txt")), mode_t{0640});
}

TEST_F(TextFileWriterTest, KeepsThePermissionBitsOfTheReplacedFile)
{
    // An unusual mode, which a newly created file would not get from a common umask such as 022
    // (that gives 0644), so a match means it was copied.
    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
    WriteTextFile(target, "new");
    EXPECT_EQ(modeOf(target), mode_t{0604});
    EXPECT_EQ(FileBytes::read(target), "new");
}

TEST_F(TextFileWriterTest, ReplacesTheFileBehindASymbolicLinkAndKeepsTheLink)
{
    const std::string link = dir.file("link.led");
    ASSERT_EQ(::symlink("old.led", link.c_str()), 0);
    SavePatternFile(link, DotGrid{}, 8, "d");

    // lstat looks at the link itself; stat would follow it and could not tell whether the link had
    // been replaced by a file.
    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    StringSink expected;
    WritePatternFile(expected, DotGrid{}, 8, "d");
    EXPECT_EQ(FileBytes::read(target), expected.bytes());
}

TEST_F(TextFileWriterTest, RefusesWhatCannotBeWrittenWithItsCodeAndWritesNothing)
{
    FileBytes::write(dir.file("plain"), "");
    ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0755), 0);
    const std::pair<std::string, int> cases[] = {
        {dir.file("folder"), InOut::AccessDenied},
        {dir.file("folder/"), InOut::AccessDenied},
        {dir.file("no-folder/new.led"), InOut::FileNotFound},
        {dir.file("plain/new.led"), InOut::InvalidFileName},
        {"", InOut::FileNotFound},
    };
    for (const auto& [path, code] : cases)
        EXPECT_EQ(codeOf([&] { SavePatternFile(path, DotGrid{}, 8, "d"); }), code) << path;
    EXPECT_EQ(FileBytes::read(dir.file("plain")), "");
    // The sorted list shows that the refused saves added no name: two entries are made here and
    // old.led comes from SetUp.
    auto names = dir.names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "old.led", "plain"}));
}

TEST_F(TextFileWriterTest, FailureBeforeCloseLeavesTheOldFileAndNoTemporary)
{
    {
        // Leaving the scope without close() must discard what was written.
        TextFileWriter file(target);
        file.write("half of a new file");
    }
    expectOldFileAlone();

    TextFileWriter file(target);
    FailingSink failing(file, 100);
    EXPECT_EQ(codeOf([&] { WritePatternFile(failing, DotGrid{}, 2048, "d"); }), InOut::DiskFull);
}

TEST_F(TextFileWriterTest, FailingSaveThroughAnInjectedSinkLeavesTheOldFile)
{
    // The exception leaves before close() is reached, so unwinding destroys the writer with the
    // new file incomplete.
    EXPECT_THROW(
        {
            TextFileWriter file(target);
            FailingSink failing(file, 100);
            WritePatternFile(failing, DotGrid{}, 2048, "d");
            file.close();
        },
        EInOutError);
    expectOldFileAlone();
}

// The system itself refuses the write part-way: past the file size limit,
// write() fails with EFBIG (SIGXFSZ ignored).
TEST_F(TextFileWriterTest, WriteRefusedPartWayBySystemLeavesTheOldFile)
{
    // 200 marks a failed setup, apart from 0 for a save that went through and from the code
    // expected below.
    const int code = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit is lowered too, which an ordinary process cannot raise again; another
        // reason to do this in a child.
        const rlimit limit{1000, 1000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 200;
        return codeOf([&] { SavePatternFile(target, DotGrid{}, 2048, "d"); });
    });
    EXPECT_EQ(code, EFBIG);
    expectOldFileAlone();
}

// Root may write any file, so the refusal is tried as an ordinary user.
TEST_F(TextFileWriterTest, RefusesATargetTheUserMayNotWrite)
{
    // The open folder lets the ordinary user create and rename files there, so a refusal can only
    // come from the target's own read-only mode.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    const int code = inChild([&] {
        // The group goes first: once the user ID is no longer root's, setgid would be refused.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return 200;
        return codeOf([&] { WriteTextFile(target, "new"); });
    });
    if (code == 200)
        GTEST_SKIP() << "cannot switch to an ordinary user";
    EXPECT_EQ(code, InOut::AccessDenied);
    expectOldFileAlone();
}

} // namespace

TEST_F(TextFileWriterTest, ReplacesAFileWhoseNameIsAsLongAsTheFileSystemAllows)
{
    // With ".led" the name is exactly NAME_MAX bytes long, so a temporary named by adding anything
    // to it would be too long to create.
    const std::string longName(NAME_MAX - 4, 'n');
    const std::string path = dir.file(longName + ".led");
    FileBytes::write(path, "old");
    WriteTextFile(path, "new bytes");
    EXPECT_EQ(FileBytes::read(path), "new bytes");
    EXPECT_EQ(dir.names().size(), 2u) << "no temporary left beside it";
}

namespace {

// Puts recording or failing calls in PosixIo's table for one test and the
// system's own back after it.
class SystemCallsSpy {
public:
    // Copies the table before a test changes it, and empties the log, which outlives each spy.
    SystemCallsSpy() : saved_(PosixIo::calls()) { log().clear(); }
    ~SystemCallsSpy() { PosixIo::calls() = saved_; }
    SystemCallsSpy(const SystemCallsSpy&) = delete;
    SystemCallsSpy& operator=(const SystemCallsSpy&) = delete;

    // What was called, in order: "fsync file", "fsync folder", "rename",
    // "unlink".
    static std::vector<std::string>& log()
    {
        static std::vector<std::string> calls;
        return calls;
    }

    static int recordFsync(int fd)
    {
        // fsync gets only a descriptor, so fstat tells the folder from the file.
        struct stat info {};
        ::fstat(fd, &info);
        log().push_back(S_ISDIR(info.st_mode) ? "fsync folder" : "fsync file");
        return ::fsync(fd);
    }
    static int recordRename(const char* from, const char* to)
    {
        log().push_back("rename");
        return ::rename(from, to);
    }
    static int recordUnlink(const char* path)
    {
        log().push_back("unlink");
        return ::unlink(path);
    }
    // Two overloads fit the two signatures, one path for unlink and two for rename; assignment to
    // the table entry picks the right one. Both fail as a system call does, with errno set and -1
    // returned.
    static int refuse(const char*)
    {
        errno = EPERM;
        return -1;
    }
    static int refuse(const char*, const char*)
    {
        errno = EPERM;
        return -1;
    }

private:
    PosixIo::Calls saved_;
};

} // namespace

TEST_F(TextFileWriterTest, TheDataReachesTheDiskBeforeTheRenameAndTheRenameAfterIt)
{
    for (const auto kind : {TextFileWriter::Temporary::Unnamed, TextFileWriter::Temporary::Named}) {
        // Made anew in each round, so the log starts empty and the table is restored in between.
        SystemCallsSpy spy;
        PosixIo::calls() = {SystemCallsSpy::recordFsync, SystemCallsSpy::recordRename, SystemCallsSpy::recordUnlink};
        WriteTextFile(target, "new", {TextFileWriter::NoReader::Refuse, kind});
        // Data synced after the rename could leave the name on an incomplete file after a crash,
        // and the folder's sync makes the rename itself last. No "unlink" may appear, since a
        // successful rename leaves nothing to remove.
        EXPECT_EQ(SystemCallsSpy::log(), (std::vector<std::string>{"fsync file", "rename", "fsync folder"}));
        EXPECT_EQ(FileBytes::read(target), "new");
    }
}

TEST_F(TextFileWriterTest, AFailedRenameIsTheWritesErrorAndLeavesTheOldFileAlone)
{
    for (const auto kind : {TextFileWriter::Temporary::Unnamed, TextFileWriter::Temporary::Named}) {
        SystemCallsSpy spy;
        // Only rename fails here; unlink still works, so the temporary has to be gone afterwards.
        PosixIo::calls().rename = SystemCallsSpy::refuse;
        EXPECT_EQ(codeOf([&] { WriteTextFile(target, "new", {TextFileWriter::NoReader::Refuse, kind}); }),
                  InOut::AccessDenied);
        expectOldFileAlone();
    }
    // The same through the file system: a folder full of files put where
    // the target was, after the writer opened it.
    TextFileWriter writer(target);
    writer.write("new");
    // A file cannot be renamed over a folder, so close() meets a real failure with the system's
    // own calls in the table.
    ASSERT_EQ(::unlink(target.c_str()), 0);
    ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
    FileBytes::write(target + "/inside", "kept");
    EXPECT_THROW(writer.close(), EInOutError);
    EXPECT_EQ(FileBytes::read(target + "/inside"), "kept");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"old.led"});
}

// A folder with chattr +a takes the temporary's name but neither the
// rename over the old file nor the removal of the temporary.
TEST_F(TextFileWriterTest, ATemporaryThatCannotBeRemovedIsNamedInTheError)
{
    SystemCallsSpy spy;
    PosixIo::calls().rename = SystemCallsSpy::refuse;
    PosixIo::calls().unlink = SystemCallsSpy::refuse;
    std::string message;
    try {
        WriteTextFile(target, "new");
    } catch (const EInOutError& error) {
        message = error.message();
    }
    PosixIo::calls() = {::fsync, ::rename, ::unlink};
    std::vector<std::string> names = dir.names();
    ASSERT_EQ(names.size(), 2u);
    // Folder order is not fixed, so the temporary is whichever name is not old.led.
    const std::string left = names[0] == "old.led" ? names[1] : names[0];
    // The rename's error comes first, as access denied, followed by the full path of the temporary
    // that could not be deleted.
    EXPECT_EQ(message, "ファイルへのアクセスが拒否されました (一時ファイル " + dir.file(left) + " を削除できませんでした)");
    EXPECT_EQ(FileBytes::read(target), OldBytes);
    EXPECT_EQ(::unlink(dir.file(left).c_str()), 0);
}
