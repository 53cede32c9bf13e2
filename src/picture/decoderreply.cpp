/*
 * Packs, sends, receives and checks the messages that the program and its picture decoder exchange
 * over a local socket. A request goes through requestBytes and sendAnswer to receiveRequest, which
 * gathers it with receivePart until requestArguments can accept it. On the way back a picture
 * takes pictureHeader and a memfd from answerMemfd, filled by fillAnswerMemfd, while an error
 * takes errorAnswer alone. readDecoderReply turns either into a mapped image or a thrown error.
 * Field order is written out separately in the writers and in the reader, so both have to change
 * together.
 */
#include "decoderreply.h"

#include "bitmapformat.h"
#include "pausaerror.h"
#include "picturelimits.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DecoderReply {

namespace {

constexpr char Magic[4] = { 'P', 'Z', 'D', '1' };
// The magic and eight numbers (kind, missing layers and the picture's six) make 36 bytes; an
// error's four numbers make 20 before its text.
constexpr qsizetype PictureHeaderBytes = 4 + 4 * 8;
constexpr qsizetype ErrorHeaderBytes = 4 + 4 * 4;
// The seals that make the pixels the decoder's last word: the memfd can
// neither change nor shrink under the mapping (which would fault) once sent.
constexpr int RequiredSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

QByteArray header(Kind kind, quint32 missing)
{
    QByteArray out(Magic, 4);
    put32(out, kind);
    put32(out, missing);
    return out;
}

// Closes the memfd on every way out unless it was handed on.
class OwnedFd
{
public:
    explicit OwnedFd(int fd)
        : fd_(fd)
    { }
    ~OwnedFd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same number twice, and the second close could hit a descriptor opened
    // in between.
    OwnedFd(const OwnedFd &) = delete;
    OwnedFd &operator=(const OwnedFd &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// QImage's cleanup function, run when the last image sharing the mapping goes. munmap needs the
// length as well as the address, hence the heap-allocated pair, which is freed here too.
void unmap(void *mapping)
{
    const auto *range = static_cast<std::pair<void *, size_t> *>(mapping);
    ::munmap(range->first, range->second);
    delete range;
}

} // namespace

bool sendAnswer(int socket, const QByteArray &bytes, int fd)
{
    iovec part{ const_cast<char *>(bytes.constData()), size_t(bytes.size()) };
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    // Without a descriptor the control fields stay null and zero, so no SCM_RIGHTS message is
    // sent.
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof(control);
        cmsghdr *header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &fd, sizeof(int));
    }
    // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE. The decoder's filter
    // lets sendmsg through with exactly this flag, so adding another would make the call fail
    // there. A partial send counts as failure and is not resumed.
    return ::sendmsg(socket, &message, MSG_NOSIGNAL) == bytes.size();
}

// The arguments "a" and "b" become a, NUL, b, NUL. An argument must not contain a NUL itself,
// since the receiver finds the boundaries by counting them.
QByteArray requestBytes(const QList<QByteArray> &arguments)
{
    QByteArray bytes;
    for (const QByteArray &argument : arguments)
        bytes += argument + '\0';
    return bytes;
}

QList<QByteArray> requestArguments(QByteArrayView bytes)
{
    if (bytes.size() > MaxRequestBytes || bytes.count('\0') != RequestArguments
        || !bytes.endsWith('\0'))
        return {};
    // The last NUL is dropped before splitting, or a sixth, empty piece would follow it. Five NULs
    // thus give five arguments, and an empty argument between two NULs is kept.
    return bytes.chopped(1).toByteArray().split('\0');
}

ssize_t receivePart(int socket, char *buffer, size_t size, int flags, int *first, bool *more)
{
    iovec part{ buffer, size };
    // Room for four descriptors; the kernel discards those that do not fit instead of leaving them
    // open here.
    alignas(cmsghdr) char control[CMSG_SPACE(4 * sizeof(int))];
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    // Close-on-exec is set as the descriptors arrive, with no gap for an exec to inherit them. The
    // decoder's filter allows recvmsg with this flag alone, so receiveRequest passes 0 for the
    // others.
    const ssize_t got = ::recvmsg(socket, &message, flags | MSG_CMSG_CLOEXEC);
    if (got < 0)
        return got; // nothing came, and the control area holds nothing
    for (cmsghdr *header = CMSG_FIRSTHDR(&message); header;
         header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS)
            continue;
        // cmsg_len counts its own header: on a 64-bit system two descriptors give 24 - 16 = 8
        // bytes, hence 2.
        const size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < count; ++i) {
            int fd;
            std::memcpy(&fd, CMSG_DATA(header) + i * sizeof(int), sizeof(int));
            // The caller sets *first to -1 before the first call and keeps it between calls, so a
            // descriptor from an earlier part is not replaced by a later one.
            if (*first < 0) {
                *first = fd;
            } else {
                ::close(fd);
                *more = true;
            }
        }
    }
    return got;
}

int receiveRequest(int socket, QByteArray *bytes)
{
    int picture = -1;
    bool damaged = false;
    // The request may come in several parts, so the bytes, the picture and the damaged mark all
    // carry over from one pass to the next. *bytes is appended to, and what it already holds
    // counts.
    while (bytes->count('\0') < RequestArguments) {
        char buffer[1024];
        const ssize_t got = receivePart(socket, buffer, sizeof(buffer), 0, &picture, &damaged);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // the program has gone, or will say no more
        bytes->append(buffer, got);
        // Ends the wait for a peer that sends no NULs: at most one buffer beyond the limit is
        // held, and requestArguments then refuses it.
        if (bytes->size() > MaxRequestBytes)
            break;
    }
    // One descriptor too many spoils a request even when its text is right. After this check the
    // picture belongs to the caller.
    if (damaged || requestArguments(*bytes).isEmpty()) {
        if (picture >= 0)
            ::close(picture);
        return -1;
    }
    return picture;
}

int memfdOf(const char *bytes, qsizetype size, bool seal)
{
    const int fd = ::memfd_create("pausa-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return -1;
    for (qsizetype written = 0; written < size;) {
        const ssize_t now = ::write(fd, bytes + written, size_t(size - written));
        if (now <= 0) {
            ::close(fd);
            return -1;
        }
        written += now;
    }
    // Sealing comes after the writes, which F_SEAL_WRITE would refuse. F_SEAL_SEAL fixes the set
    // of seals itself.
    if (seal && ::fcntl(fd, F_ADD_SEALS, RequiredSeals | F_SEAL_SEAL) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int answerMemfd()
{
    const int fd = ::memfd_create("pausa-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return -1;
    // The size is set before growing is sealed, or this ftruncate would fail. F_SEAL_SEAL is left
    // out because fillAnswerMemfd has more seals to add.
    if (::ftruncate(fd, off_t(MaxPicturePixels) * 4) != 0
        || ::fcntl(fd, F_ADD_SEALS, F_SEAL_GROW) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool fillAnswerMemfd(int fd, const char *bytes, qsizetype size)
{
    for (qsizetype written = 0; written < size;) {
        // Writes at explicit offsets, so the descriptor's own position does not matter. Bytes
        // beyond the size set by answerMemfd would fail, since the memfd cannot grow.
        const ssize_t now = ::pwrite(fd, bytes + written, size_t(size - written), off_t(written));
        if (now <= 0)
            return false;
        written += now;
    }
    // Cutting has to precede F_SEAL_SHRINK, which would forbid it. Adding F_SEAL_WRITE fails while
    // a writable shared mapping of the memfd exists.
    return ::ftruncate(fd, off_t(size)) == 0
        && ::fcntl(fd, F_ADD_SEALS, RequiredSeals | F_SEAL_SEAL) == 0;
}

QImage sendableImage(const QImage &image)
{
    switch (image.format()) {
    // These three formats are the ones readDecoderReply accepts; a format added here has to be
    // added there.
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        // Lossless for every format the readers give, 8 bits a channel or less.
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                             : QImage::Format_RGB32);
    }
}

QString withoutControls(QString text)
{
    // The marks, embeddings, overrides and isolates that change the order
    // in which the rest reads: "gpj.exe" shown as "exe.jpg".
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x061c || u == 0x200e || u == 0x200f || (u >= 0x202a && u <= 0x202e)
            || (u >= 0x2066 && u <= 0x2069);
    });
    // Line breaks and tabs are controls too, so "a\nb" keeps its length but loses its break. The
    // direction marks are format characters, which this test would miss, hence the separate
    // removal above.
    for (QChar &character : text)
        if (character.category() == QChar::Other_Control)
            character = QChar::ReplacementCharacter;
    return text;
}

QByteArray pictureHeader(const Picture &picture, quint32 missing)
{
    QByteArray out = header(PictureKind, missing);
    // The order matches number(2) to number(7) in readDecoderReply.
    put32(out, quint32(picture.image.width()));
    put32(out, quint32(picture.image.height()));
    put32(out, quint32(picture.image.bytesPerLine()));
    put32(out, quint32(picture.image.format()));
    put32(out, quint32(picture.widthHimetric));
    put32(out, quint32(picture.heightHimetric));
    return out;
}

QByteArray errorAnswer(const PausaError &error, quint32 missing)
{
    QByteArray out = header(ErrorKind, missing);
    // The limit and the length sent count UTF-8 bytes, not characters: "é" counts as 2.
    const QByteArray text = error.description.toUtf8().left(MaxDescriptionBytes);
    put32(out, quint32(error.number));
    put32(out, quint32(text.size()));
    out += text;
    return out;
}

Picture readDecoderReply(QByteArrayView bytes, int pixelsFd, const QString &name,
                         QSizeF dotsPerInch, quint32 *missing)
{
    // Takes the descriptor before any check can leave the function. It is closed on success as
    // well, since a mapping outlives its descriptor.
    const OwnedFd pixels(pixelsFd);
    // The checks below do not return after calling this, so they rely on invalidPicture not coming
    // back.
    const auto damaged = [&](const QString &what) {
        invalidPicture(name,
                       QCoreApplication::translate("DecoderReply",
                                                   "the picture decoder's answer is damaged: %1")
                           .arg(what));
    };
    const QByteArray reply = bytes.toByteArray();
    // Index 0 is the kind, at byte 4 after the magic; index 7 is the last of a picture, at bytes
    // 32 to 35.
    const auto number = [&](int index) { return Bitmap::numberAt<quint32>(reply, 4 + 4 * index); };
    if (reply.size() < 12 || !reply.startsWith(QByteArrayView(Magic, 4)))
        damaged(QCoreApplication::translate("DecoderReply", "it is no answer at all"));
    // Set ahead of the remaining checks, so the caller learns of missing layers even when the
    // answer is refused.
    if (missing)
        *missing = number(1);

    if (number(0) == ErrorKind) {
        const qint32 code = qint32(number(2));
        const quint32 length = number(3);
        if (reply.size() < ErrorHeaderBytes || length > MaxDescriptionBytes
            || reply.size() != ErrorHeaderBytes + qsizetype(length))
            damaged(QCoreApplication::translate("DecoderReply", "an error of the wrong length"));
        // Decoding bytes fails only in these ways; anything else is not ours.
        if (code != qint32(ErrorNumber::InvalidPicture) && code != qint32(ErrorNumber::OutOfMemory)
            && code != qint32(ErrorNumber::InternalError)
            && code != qint32(ErrorNumber::PathFileAccessError))
            damaged(QCoreApplication::translate("DecoderReply", "error number %1").arg(code));
        const QString description = QString::fromUtf8(reply.constData() + ErrorHeaderBytes, length);
        // Invalid UTF-8 decodes to U+FFFD and so encodes back differently: a lone byte FF returns
        // as EF BF BD.
        if (description.toUtf8() != reply.mid(ErrorHeaderBytes) || description.isEmpty())
            damaged(QCoreApplication::translate("DecoderReply",
                                                "an error description that is not text"));
        // The decoder names the picture by its path and says in a few words
        // what is wrong with it; more than that is cut.
        QString shown = withoutControls(description);
        // Counted in UTF-16 units, not words: a name of 20 units allows 260. If the last unit kept
        // would be the first half of a surrogate pair, the cut falls one earlier, at 259. The
        // ellipsis comes on top.
        const qsizetype longest = name.size() + MaxDecoderWords;
        if (shown.size() > longest)
            shown = shown.left(shown.at(longest - 1).isHighSurrogate() ? longest - 1 : longest)
                + QChar(0x2026);
        throw PausaError{ code, shown };
    }
    if (number(0) != PictureKind)
        damaged(QCoreApplication::translate("DecoderReply", "an answer of kind %1").arg(number(0)));
    if (reply.size() != PictureHeaderBytes)
        damaged(QCoreApplication::translate("DecoderReply", "a picture header of %1 bytes")
                    .arg(reply.size()));

    // Held in 64 bits so that the products below do not wrap at 32.
    const qint64 width = number(2);
    const qint64 height = number(3);
    const qint64 bytesPerLine = number(4);
    const quint32 format = number(5);
    const qint32 widthHimetric = qint32(number(6));
    const qint32 heightHimetric = qint32(number(7));
    if (width < 1 || height < 1)
        damaged(QCoreApplication::translate("DecoderReply", "a picture of %1 × %2 pixels")
                    .arg(width)
                    .arg(height));
    checkPictureSize(name, width, height);
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        damaged(QCoreApplication::translate("DecoderReply", "pixels of format %1").arg(format));
    // A row of 3 pixels has to be 12 bytes; one padded to 16 is refused.
    if (bytesPerLine != width * 4)
        damaged(QCoreApplication::translate("DecoderReply", "rows of %1 bytes for %2 pixels")
                    .arg(bytesPerLine)
                    .arg(width));
    if (widthHimetric < 0 || heightHimetric < 0)
        damaged(QCoreApplication::translate("DecoderReply", "a negative size"));
    // More than a pixel (and a hundredth of a millimetre for rounding) away
    // from what its pixels measure.
    const auto measures = [](qint32 himetric, qint64 pixels, double dotsPerInch) {
        // At 96 dots per inch a pixel is about 26 hundredths of a millimetre, so 100 pixels, about
        // 2646, may be off by about 27.
        return std::abs(qint64(himetric) - himetricOf(pixels, dotsPerInch))
            <= himetricOf(1, dotsPerInch) + 1;
    };
    if (!measures(widthHimetric, width, dotsPerInch.width())
        || !measures(heightHimetric, height, dotsPerInch.height()))
        damaged(QCoreApplication::translate(
                    "DecoderReply",
                    "it gives %1 × %2 pixels a size of %3 × %4 hundredths of a millimetre")
                    .arg(width)
                    .arg(height)
                    .arg(widthHimetric)
                    .arg(heightHimetric));

    if (pixels.get() < 0)
        damaged(QCoreApplication::translate("DecoderReply", "no pixels came with it"));
    // Fails for a descriptor that cannot carry seals, such as a pipe.
    const int seals = ::fcntl(pixels.get(), F_GET_SEALS);
    if (seals < 0)
        damaged(QCoreApplication::translate("DecoderReply", "its pixels are not in a memfd"));
    if ((seals & RequiredSeals) != RequiredSeals)
        damaged(
            QCoreApplication::translate("DecoderReply", "its pixels may still change (seals %1)")
                .arg(seals));
    struct stat status = {};
    const qint64 size = bytesPerLine * height;
    // Measured after the seals are checked: with shrinking and growing sealed, the size found here
    // still holds when the pixels are mapped and read.
    if (::fstat(pixels.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != size)
        damaged(QCoreApplication::translate("DecoderReply", "%1 bytes of pixels for %2 × %3")
                    .arg(qint64(status.st_size))
                    .arg(width)
                    .arg(height));

    void *mapping = ::mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE, pixels.get(), 0);
    if (mapping == MAP_FAILED)
        raiseError(ErrorNumber::OutOfMemory, name);
    // The const pointer makes the image read-only, so changing it first copies the pixels instead
    // of writing to the PROT_READ mapping.
    QImage image(static_cast<const uchar *>(mapping), int(width), int(height), int(bytesPerLine),
                 QImage::Format(format), unmap,
                 new std::pair<void *, size_t>(mapping, size_t(size)));
    return Picture{ image, widthHimetric, heightHimetric };
}

} // namespace DecoderReply
