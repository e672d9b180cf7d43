/*
 * Turns errno values and I/O codes into exceptions that carry a code, a message and, where there
 * is one, the errno. fromErrno relies on codeFromErrno for the mapping, which merges several
 * causes into one code. The errno is therefore kept beside the code, and commandLineMessage reads
 * it to tell those causes apart.
 */
#include "output/InOutError.h"

#include <cerrno>
#include <cstring>
#include <utility>

EInOutError::EInOutError(int code) : code_(code), message_(InOut::messageFor(code)) {}

EInOutError::EInOutError(int code, std::string message, int systemError)
    : code_(code), message_(std::move(message)), systemError_(systemError)
{
}

EInOutError EInOutError::fromErrno(int error)
{
    if (const int code = InOut::codeFromErrno(error); code != 0)
        return EInOutError(code, InOut::messageFor(code), error);
    // The message is built directly, since messageFor would read the errno as a table code: EIO is
    // 5 and would come out as access denied.
    return EInOutError(error, InOut::otherErrorMessage(error), error);
}

EInOutError EInOutError::notRegularFile()
{
    // With a system error of 0, commandLineMessage returns this message instead of describing
    // ENXIO.
    return EInOutError(ENXIO, std::string(InOut::NotRegularFileMessage), 0);
}

EInOutError EInOutError::leftBehind(int error, const std::string& temporary)
{
    const EInOutError cause = fromErrno(error);
    return EInOutError(cause.code(), cause.message() + " (一時ファイル " + temporary + " を削除できませんでした)", error);
}

namespace InOut {

std::string messageFor(int code)
{
    switch (code) {
    case FileNotFound:
        return "ファイルが見つかりません";
    case InvalidFileName:
        return "ファイル名の指定が間違っています";
    case TooManyOpenFiles:
        return "オープンしたファイルが多すぎます";
    case AccessDenied:
        return "ファイルへのアクセスが拒否されました";
    case ReadPastEnd:
        return "ファイルの末尾以降を読み込みました";
    case DiskFull:
        return "ディスクがいっぱいです";
    case InvalidNumber:
        return "入力値が数値ではありません";
    default:
        return otherErrorMessage(code);
    }
}

std::string otherErrorMessage(int code)
{
    return "I/O エラー (" + std::to_string(code) + ")";
}

// 0 can mean "not in the table" because no code of the table is 0.
int codeFromErrno(int error) noexcept
{
    switch (error) {
    case ENOENT:
        return FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
        return InvalidFileName;
    case EMFILE:
    case ENFILE:
        return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return AccessDenied;
    case ENOSPC:
    case EDQUOT:
        return DiskFull;
    default:
        return 0;
    }
}

std::string commandLineMessage(const EInOutError& error)
{
    // EISDIR and EROFS share the access denied code, so they must be picked out by errno before
    // the general message is used.
    switch (error.systemError()) {
    case EISDIR:
        return "ファイルではなくフォルダーです";
    case EROFS:
        return "読み取り専用のファイルシステムです";
    case ELOOP:
        return "シンボリックリンクが循環しています";
    case EBADF:
        return "閉じられています";
    default:
        break;
    }
    if (error.systemError() != 0 && codeFromErrno(error.systemError()) == 0) {
        // This GNU function returns null for an unknown number, hence the question mark. EIO gives
        // "EIO: Input/output error" in the C locale.
        const char* name = ::strerrorname_np(error.systemError());
        return "I/O エラー (" + std::string(name ? name : "?") + ": " + std::strerror(error.systemError()) + ")";
    }
    return error.message();
}

void raiseFromErrno(int error)
{
    throw EInOutError::fromErrno(error);
}

} // namespace InOut
