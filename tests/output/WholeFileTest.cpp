/*
 * Checks the bounded reader on sources in memory and on real files: it returns the whole content
 * up to a limit, throws beyond it, and turns away a pipe when only regular files are wanted.
 */
#include "output/InOutError.h"
#include "output/MemorySource.h"
#include "output/WholeFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

TEST(WholeFile, ReadsUpToItsBoundAndRefusesOneByteMore)
{
    // 200,000 bytes cross several chunks of the reader.
    const std::string bytes(200000, 'x');
    // The limit is inclusive: 200000 bytes pass at 200000 and throw at 199999.
    struct Case {
        std::size_t limit;
        bool read;
    } cases[] = {{200000, true}, {1000000, true}, {199999, false}, {0, false}};
    for (const Case& c : cases) {
        MemorySource source(bytes);
        if (c.read)
            EXPECT_EQ(ReadAllBytes(source, c.limit), bytes) << c.limit;
        else
            EXPECT_THROW(ReadAllBytes(source, c.limit), EInputTooLarge) << c.limit;
    }
    // A limit of 0 still admits an empty source.
    MemorySource empty("");
    EXPECT_EQ(ReadAllBytes(empty, 0), "");
}

TEST(WholeFile, RegularFilesOnlyRefusesAPipeAtOnce)
{
    TempDir dir;
    const std::string fifo = dir.file("data.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // No writer ever opens the pipe: a blocking open would wait for ever.
    try {
        ReadWholeFile(fifo, FileSource::Kinds::RegularOnly, 1024);
        ADD_FAILURE() << "the pipe was read";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.message(), EInOutError::notRegularFile().message());
    }
    // The same call with the same limit reads a regular file, so the refusal above depends on the
    // kind of file.
    FileBytes::write(dir.file("data.asm"), "\t.DB\t$01\t;\r\n");
    EXPECT_EQ(ReadWholeFile(dir.file("data.asm"), FileSource::Kinds::RegularOnly, 1024),
              "\t.DB\t$01\t;\r\n");
}
