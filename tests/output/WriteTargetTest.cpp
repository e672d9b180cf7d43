// What the writer does with targets that are not plain files: devices,
// FIFOs, sockets, dangling links, and files with special bits or another
// owner. Every node is made in a temporary folder.
#include "output/TextFileWriter.h"

#include "output/PatternFile.h"
#include "support/TempDir.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The folder starts empty, so its list of names holds exactly what the test and the writer made.
class WriteTarget : public testing::Test {
protected:
    // Does not follow links, so a link that was replaced by a file shows as a file.
    struct stat lstatOf(const std::string& path)
    {
        struct stat info {};
        EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
        return info;
    }

    std::vector<std::string> sortedNames()
    {
        auto names = dir.names();
        std::sort(names.begin(), names.end());
        return names;
    }

    // A FIFO's reading end, opened before the writer so that the writer
    // finds a reader; O_NONBLOCK lets this open return at once.
    int openReader(const std::string& fifo)
    {
        const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_GE(fd, 0) << fifo;
        return fd;
    }

    // Reads until end of file and closes the descriptor, so each reader serves one save. Call it
    // after the writer has closed: on a non-blocking pipe that is empty but still open for
    // writing, read() fails and the loop would stop early. Nothing reads while the writer runs, so
    // the text must fit in the pipe's buffer.
    std::string drain(int fd)
    {
        std::string bytes;
        char buffer[4096];
        for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, std::size_t(count));
        ::close(fd);
        return bytes;
    }

    // Built from the same arguments as the SavePatternFile calls in these tests, so the files can
    // be compared byte for byte.
    static std::string patternBytes()
    {
        StringSink sink;
        WritePatternFile(sink, DotGrid{}, 8, "d");
        return sink.bytes();
    }

    TempDir dir;
};

TEST_F(WriteTarget, CharacterDeviceIsWrittenThroughAndStaysADevice)
{
    const std::string node = dir.file("null");
    // Device 1, 3 is the null device on Linux.
    ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0) << "mknod needs root";
    WriteTextFile(node, "into the null device\r\n");
    SavePatternFile(node, DotGrid{}, 8, "d");
    const struct stat info = lstatOf(node);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    // An unchanged device number shows that the node is still the same device and was not renamed
    // over.
    EXPECT_EQ(info.st_rdev, ::makedev(1, 3));
    EXPECT_EQ(sortedNames(), std::vector<std::string>{"null"}) << "no temporary beside it";
}

TEST_F(WriteTarget, FifoWithAReaderReceivesTheBytesAndStaysAFifo)
{
    const std::string fifo = dir.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The two settings differ only when no reader is there; with one open, both must deliver the
    // bytes.
    for (const auto wait : {TextFileWriter::NoReader::Refuse, TextFileWriter::NoReader::Wait}) {
        const int reader = openReader(fifo);
        WriteTextFile(fifo, "\t.DB\t$00\t;\r\n\r\n", {wait, TextFileWriter::Temporary::Unnamed});
        EXPECT_EQ(drain(reader), "\t.DB\t$00\t;\r\n\r\n");
    }
    const int reader = openReader(fifo);
    SavePatternFile(fifo, DotGrid{}, 8, "d");
    EXPECT_EQ(drain(reader), patternBytes());
    EXPECT_TRUE(S_ISFIFO(lstatOf(fifo).st_mode));
    EXPECT_EQ(sortedNames(), std::vector<std::string>{"pipe"});
}

TEST_F(WriteTarget, FifoWithoutAReaderIsRefusedAtOnceWhenAsked)
{
    const std::string fifo = dir.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    try {
        // No reader is opened here, so a writer that waited for one would hang the test. ENXIO is
        // what a non-blocking open for writing gives on such a FIFO.
        SavePatternFile(fifo, DotGrid{}, 8, "d");
        ADD_FAILURE() << "a FIFO without a reader was written";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.code(), ENXIO);
    }
    EXPECT_TRUE(S_ISFIFO(lstatOf(fifo).st_mode));
}

TEST_F(WriteTarget, SocketAndBlockDeviceAreRefusedAndKept)
{
    const std::string socketPath = dir.file("socket");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, so that the zeroed address keeps a NUL after the path.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    // bind() is what creates the socket's node in the folder.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A device number of the experimental range, which no driver serves:
    // even a writer that opened it could not reach a real disk.
    const std::string block = dir.file("block");
    ASSERT_EQ(::mknod(block.c_str(), S_IFBLK | 0600, ::makedev(240, 0)), 0) << "mknod needs root";

    for (const std::string& path : {socketPath, block}) {
        try {
            WriteTextFile(path, "text");
            ADD_FAILURE() << path << " was written";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.code(), ENXIO) << path;
            // The code alone would not do: a FIFO without a reader gives ENXIO as well, so the
            // message has to name the reason.
            EXPECT_EQ(error.message(), InOut::NotRegularFileMessage) << path;
        }
    }
    EXPECT_TRUE(S_ISSOCK(lstatOf(socketPath).st_mode));
    EXPECT_TRUE(S_ISBLK(lstatOf(block).st_mode));
    EXPECT_EQ(sortedNames(), (std::vector<std::string>{"block", "socket"}));
    ::close(sock);
}

TEST_F(WriteTarget, ReplacedFileKeepsOnlyItsPermissionBits)
{
    const std::string file = dir.file("tool");
    // Mode before and after the save. Setuid, setgid and sticky are dropped, one at a time and
    // then all together: 07644 becomes 0644. 0600 has none to lose and stays.
    const std::pair<mode_t, mode_t> cases[] = {
        {04755, 0755}, {02750, 0750}, {01777, 0777}, {07644, 0644}, {0600, 0600},
    };
    for (auto [before, after] : cases) {
        FileBytes::write(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), before), 0);
        // chmod can succeed and still leave out a special bit, such as setgid for a group the user
        // is not in; the case would then prove nothing.
        ASSERT_EQ(lstatOf(file).st_mode & 07777, before) << "the bits could not be set";
        WriteTextFile(file, "new");
        EXPECT_EQ(lstatOf(file).st_mode & 07777, after) << std::oct << before;
        EXPECT_EQ(FileBytes::read(file), "new");
    }
}

TEST_F(WriteTarget, ReplacedFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file away";
    const std::string file = dir.file("owned");
    FileBytes::write(file, "old");
    // Owner and group differ from root's and from each other, so a new file left with root's IDs,
    // or with the two swapped, would be noticed.
    ASSERT_EQ(::chown(file.c_str(), 1234, 5678), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    SavePatternFile(file, DotGrid{}, 8, "d");
    const struct stat info = lstatOf(file);
    EXPECT_EQ(info.st_uid, uid_t{1234});
    EXPECT_EQ(info.st_gid, gid_t{5678});
    EXPECT_EQ(info.st_mode & 07777, mode_t{0640});
    EXPECT_EQ(FileBytes::read(file), patternBytes());
}

TEST_F(WriteTarget, DanglingLinkGetsTheFileItNamesAndStaysALink)
{
    ASSERT_EQ(::mkdir(dir.file("sub").c_str(), 0755), 0);
    struct Case {
        std::vector<std::pair<std::string, std::string>> links;  // name -> destination
        std::string written;                                       // the link the writer gets
        std::string created;                                       // where the file must appear
    };
    // A relative destination counts from the folder that holds the link, not from the one the
    // writer was started in or given. In the last case first.led leads to sub/second.led, whose
    // "made.led" therefore means sub/made.led, not the made.led beside first.led.
    const Case cases[] = {
        {{{"same.led", "made.led"}}, "same.led", "made.led"},
        {{{"down.led", "sub/made.led"}}, "down.led", "sub/made.led"},
        {{{"sub/up.led", "../made.led"}}, "sub/up.led", "made.led"},
        {{{"abs.led", dir.file("sub/made.led")}}, "abs.led", "sub/made.led"},
        {{{"first.led", "sub/second.led"}, {"sub/second.led", "made.led"}}, "first.led", "sub/made.led"},
    };
    for (const Case& c : cases) {
        for (const auto& [name, destination] : c.links)
            ASSERT_EQ(::symlink(destination.c_str(), dir.file(name).c_str()), 0) << name;
        SavePatternFile(dir.file(c.written), DotGrid{}, 8, "d");
        for (const auto& [name, destination] : c.links)
            EXPECT_TRUE(S_ISLNK(lstatOf(dir.file(name)).st_mode)) << name;
        // lstat again, so this must be a regular file itself and not one more link.
        EXPECT_TRUE(S_ISREG(lstatOf(dir.file(c.created)).st_mode)) << c.created;
        EXPECT_EQ(FileBytes::read(dir.file(c.created)), patternBytes()) << c.created;
        EXPECT_EQ(FileBytes::read(dir.file(c.written)), patternBytes()) << "read through the link";
        // The cases share names such as sub/made.led; a file left from one would mean that the
        // next link no longer dangles.
        for (const auto& [name, destination] : c.links)
            ::unlink(dir.file(name).c_str());
        ::unlink(dir.file(c.created).c_str());
        EXPECT_EQ(sortedNames(), std::vector<std::string>{"sub"}) << "no temporary left: " << c.written;
    }
}

TEST_F(WriteTarget, LinkLoopIsAnErrorAndLeavesTheLinks)
{
    // Each link names the other, so following them never reaches a file or a free name to create.
    ASSERT_EQ(::symlink("b", dir.file("a").c_str()), 0);
    ASSERT_EQ(::symlink("a", dir.file("b").c_str()), 0);
    EXPECT_THROW(WriteTextFile(dir.file("a"), "x"), EInOutError);
    EXPECT_TRUE(S_ISLNK(lstatOf(dir.file("a")).st_mode));
    EXPECT_EQ(sortedNames(), (std::vector<std::string>{"a", "b"}));
}

} // namespace
