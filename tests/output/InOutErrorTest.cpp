/*
 * Pins down how I/O failures turn into a code and a user message. A failure enters either as a
 * plain table code or as a Linux errno, which is first mapped to a code. An error built from an
 * errno must also keep that errno, because two messages are drawn from it: the numbered text for
 * causes outside the table, and the finer command-line wording.
 */
#include "output/InOutError.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(InOutErrorMessages, FollowTheCodeTable)
{
    // The last two rows hold codes that the table lacks; their message falls back to the number
    // itself.
    const std::pair<int, std::string> cases[] = {
        {2, "ファイルが見つかりません"},
        {3, "ファイル名の指定が間違っています"},
        {4, "オープンしたファイルが多すぎます"},
        {5, "ファイルへのアクセスが拒否されました"},
        {100, "ファイルの末尾以降を読み込みました"},
        {101, "ディスクがいっぱいです"},
        {106, "入力値が数値ではありません"},
        {5000, "I/O エラー (5000)"},
        {6, "I/O エラー (6)"},
    };
    for (const auto& [code, message] : cases) {
        const EInOutError error(code);
        EXPECT_EQ(error.code(), code);
        EXPECT_EQ(error.message(), message) << code;
        EXPECT_STREQ(error.what(), message.c_str());
    }
}

TEST(InOutErrorCodes, MapLinuxErrnoToTheirCauses)
{
    // Several causes share one code, and 0 means that no table code fits, as for EIO.
    const std::pair<int, int> cases[] = {
        {ENOENT, 2},  {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {EINVAL, 3}, {EMFILE, 4}, {ENFILE, 4},
        {EACCES, 5},  {EPERM, 5},   {EROFS, 5},        {EISDIR, 5}, {ENOSPC, 101}, {EDQUOT, 101},
        {EIO, 0},     {EFBIG, 0},
    };
    for (auto [error, code] : cases)
        EXPECT_EQ(InOut::codeFromErrno(error), code) << error;
}

TEST(InOutErrorCodes, RaiseCarriesTheMappedCode)
{
    try {
        InOut::raiseFromErrno(ENOSPC);
        FAIL() << "no exception";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.code(), 101);
        EXPECT_EQ(error.message(), "ディスクがいっぱいです");
    }
}

TEST(InOutErrorCodes, OtherErrnoShowsItsOwnNumberEvenWhenItEqualsATableCode)
{
    // EIO is 5 on Linux, the same number as the table's access-denied code. The message must
    // therefore depend on where the 5 came from: code 5 gives the table text, errno 5 gives "I/O
    // エラー (5)".
    const EInOutError io = EInOutError::fromErrno(EIO);
    EXPECT_EQ(io.code(), EIO);
    EXPECT_EQ(io.message(), "I/O エラー (" + std::to_string(EIO) + ")");
    const EInOutError big = EInOutError::fromErrno(EFBIG);
    EXPECT_EQ(big.message(), "I/O エラー (" + std::to_string(EFBIG) + ")");
    EXPECT_EQ(EInOutError::fromErrno(EACCES).message(), "ファイルへのアクセスが拒否されました");
}

TEST(InOutErrorMessages, TheCommandLineNamesEachCauseAndNeverABareNumber)
{
    // EISDIR, EROFS and EACCES all map to code 5 yet need different texts here, so the choice has
    // to be made from the errno before the code.
    const std::pair<int, std::string> cases[] = {
        {EISDIR, "ファイルではなくフォルダーです"},
        {EROFS, "読み取り専用のファイルシステムです"},
        {ELOOP, "シンボリックリンクが循環しています"},
        {EBADF, "閉じられています"},
        {ESTALE, "I/O エラー (ESTALE: Stale file handle)"},
        {EIO, "I/O エラー (EIO: Input/output error)"},
        {ENOENT, "ファイルが見つかりません"},
        {EACCES, "ファイルへのアクセスが拒否されました"},
        {ENOSPC, "ディスクがいっぱいです"},
    };
    for (const auto& [error, message] : cases)
        EXPECT_EQ(InOut::commandLineMessage(EInOutError::fromErrno(error)), message) << error;
    // The editor's box keeps its table.
    EXPECT_EQ(EInOutError::fromErrno(EISDIR).message(), "ファイルへのアクセスが拒否されました");
    EXPECT_EQ(EInOutError::fromErrno(EROFS).message(), "ファイルへのアクセスが拒否されました");
    EXPECT_EQ(EInOutError::fromErrno(ELOOP).message(), "I/O エラー (40)");
    // Built from a code alone, this error has no errno to refine, so the table text is used.
    EXPECT_EQ(InOut::commandLineMessage(EInOutError(InOut::DiskFull)), "ディスクがいっぱいです");
    EXPECT_EQ(InOut::commandLineMessage(EInOutError::leftBehind(EPERM, "/a/.b.XYZ")),
              "ファイルへのアクセスが拒否されました (一時ファイル /a/.b.XYZ を削除できませんでした)");
}
