// The program's reading of a picture decoder's answer, over any answer: the
// header's bytes, and pixels in a memfd, sealed or not, or in a pipe. A
// picture within the limits whose every pixel can be read, or a refusal;
// never a crash, a leaked descriptor or a read past the pixels.
//
// The input: a byte of flags (1: pixels come with it, 2: sealed, 4: in a
// pipe rather than a memfd), the header's length in two bytes, the header,
// then the pixels.

#include "decoderreply.h"
#include "pausaerror.h"
#include "picturelimits.h"

#include <QtEndian>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return -1;
    const int flags = data[0];
    const size_t headerSize = std::min<size_t>(qFromLittleEndian<quint16>(data + 1), size - 3);
    const QByteArray header(reinterpret_cast<const char *>(data + 3), qsizetype(headerSize));
    const char *pixels = reinterpret_cast<const char *>(data + 3 + headerSize);
    const qsizetype pixelBytes = qsizetype(size - 3 - headerSize);
    int fd = -1;
    if ((flags & 1) && (flags & 4)) {
        int ends[2];
        if (::pipe(ends) != 0)
            std::abort();
        if (::write(ends[1], pixels, size_t(std::min<qsizetype>(pixelBytes, 4096))) < 0)
            std::abort();
        ::close(ends[1]);
        fd = ends[0];
    } else if (flags & 1) {
        fd = DecoderReply::memfdOf(pixels, pixelBytes, flags & 2);
    }
    try {
        const Picture picture
            = DecoderReply::readDecoderReply(header, fd, QStringLiteral("picture"), QSizeF(96, 96));
        const QImage &image = picture.image;
        if (image.isNull() || qint64(image.width()) * image.height() > MaxPicturePixels)
            std::abort();
        // Every row can be read, the last pixel too.
        volatile QRgb last = image.pixel(image.width() - 1, image.height() - 1);
        (void)last;
    } catch (const PausaError &error) {
        if (error.number != 481 && error.number != 7 && error.number != 51 && error.number != 75)
            std::abort();
    }
    // The reader closes the descriptor whatever it answers.
    if (fd >= 0 && ::fcntl(fd, F_GETFD) != -1)
        std::abort();
    return 0;
}
