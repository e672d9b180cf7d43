// A write cut short by a signal leaves nothing beside its target: the
// named temporary is removed by the signal handler, and the unnamed one
// never has a name before close(). Each write runs in a death-test child.
#include "output/TemporaryCleanup.h"
#include "output/TextFileWriter.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Temporary = TextFileWriter::Temporary;

const std::string OldBytes = "the old file\r\n";
// Large enough that a real write of it takes a while.
const std::string ManyBytes(8 << 20, 'x');

bool folderHasUnnamedFiles(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

class CutWrite : public testing::Test {
protected:
    void SetUp() override { FileBytes::write(target, OldBytes); }

    // In the child: starts a write, checks that it holds the expected
    // number of names in the folder, and ends by the signal.
    [[noreturn]] void writeThenReceive(int signal, Temporary kind, std::size_t namesWhileWriting)
    {
        TemporaryCleanup::installSignalHandlers();
        TextFileWriter file(target, {TextFileWriter::NoReader::Refuse, kind});
        file.write(ManyBytes);
        if (dir.names().size() != namesWhileWriting)
            std::_Exit(10);
        std::raise(signal);
        std::_Exit(11);
    }

    void expectOldFileAlone()
    {
        EXPECT_EQ(FileBytes::read(target), OldBytes);
        EXPECT_EQ(dir.names(), std::vector<std::string>{"old.txt"});
    }

    TempDir dir;
    const std::string target = dir.file("old.txt");
};

class CutWriteBySignal : public CutWrite, public testing::WithParamInterface<int> {};

TEST_P(CutWriteBySignal, SignalRemovesTheNamedTemporary)
{
    const int signal = GetParam();
    EXPECT_EXIT(writeThenReceive(signal, Temporary::Named, 2), testing::KilledBySignal(signal), "");
    expectOldFileAlone();
}

TEST_F(CutWrite, UnnamedTemporaryLeavesNothingEvenUnderSigkill)
{
    if (!folderHasUnnamedFiles(dir.path()))
        GTEST_SKIP() << "the file system of " << dir.path() << " has no O_TMPFILE";
    EXPECT_EXIT(writeThenReceive(SIGKILL, Temporary::Unnamed, 1), testing::KilledBySignal(SIGKILL), "");
    expectOldFileAlone();
}

INSTANTIATE_TEST_SUITE_P(EndingSignals, CutWriteBySignal, testing::Values(SIGINT, SIGTERM, SIGHUP, SIGPIPE),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

TEST(TemporaryCleanup, IgnoredSignalStaysIgnored)
{
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            TemporaryCleanup::installSignalHandlers();
            std::raise(SIGHUP);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(TemporaryCleanup, UnnamedTemporaryIsNamedOnlyByClose)
{
    TempDir dir;
    if (!folderHasUnnamedFiles(dir.path()))
        GTEST_SKIP() << "the file system of " << dir.path() << " has no O_TMPFILE";
    const std::string target = dir.file("new.txt");
    TextFileWriter file(target);
    file.write("bytes");
    EXPECT_TRUE(dir.names().empty());
    file.close();
    EXPECT_EQ(FileBytes::read(target), "bytes");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"new.txt"});
}

} // namespace
