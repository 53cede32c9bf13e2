#include "picturefile.h"

#include <cmath>

#include "pausaerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void tooLarge(const QString &name)
{
    invalidPicture(name,
                   QCoreApplication::translate("PictureFile", "the file is larger than %1 MB")
                       .arg(MaxPictureFileBytes / (1024 * 1024)));
}

} // namespace

int openPictureFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        raiseError(ErrorNumber::FileNotFound, path);
    // Only plain files: a folder, a pipe or a device would never end reading.
    if (!info.isFile())
        raiseError(ErrorNumber::PathFileAccessError,
                   QCoreApplication::translate("PictureFile", "%1 is not a plain file").arg(path));
    // The cap comes before reading: the whole file is held in memory.
    if (info.size() > MaxPictureFileBytes)
        tooLarge(path);
    // Opened without waiting, in case a pipe took the file's place since;
    // then it must still be a plain file.
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        raiseError(
            ErrorNumber::PathFileAccessError,
            QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        raiseError(ErrorNumber::PathFileAccessError,
                   QCoreApplication::translate("PictureFile", "%1 is not a plain file").arg(path));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

QByteArray readPictureFile(int fd, const QString &name)
{
    QByteArray bytes;
    char chunk[65536];
    while (bytes.size() <= MaxPictureFileBytes) {
        const ssize_t got = ::read(fd, chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            raiseError(
                ErrorNumber::PathFileAccessError,
                QStringLiteral("%1: %2").arg(name, QString::fromLocal8Bit(std::strerror(errno))));
        if (got == 0)
            return bytes;
        bytes.append(chunk, got);
    }
    tooLarge(name); // grew while being read
}

qint32 himetricOf(qint64 pixels, double dotsPerInch)
{
    constexpr double HimetricPerInch = 2540.0;
    return static_cast<qint32>(std::lround(double(pixels) / dotsPerInch * HimetricPerInch));
}
