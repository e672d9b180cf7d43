#include "output/InOutError.h"

#include <cerrno>
#include <utility>

EInOutError::EInOutError(int code) : code_(code), message_(InOut::messageFor(code)) {}

EInOutError::EInOutError(int code, std::string message) : code_(code), message_(std::move(message)) {}

EInOutError EInOutError::fromErrno(int error)
{
    if (const int code = InOut::codeFromErrno(error); code != 0)
        return EInOutError(code);
    return EInOutError(error, InOut::otherErrorMessage(error));
}

EInOutError EInOutError::notRegularFile()
{
    return EInOutError(ENXIO, std::string(InOut::NotRegularFileMessage));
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

void raiseFromErrno(int error)
{
    throw EInOutError::fromErrno(error);
}

} // namespace InOut
