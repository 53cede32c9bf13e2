#include "pictureloader.h"

#include "bitmapfile.h"
#include "bitmapformat.h"
#include "modernformats.h"
#include "pausaerror.h"
#include "picturelimits.h"
#include "wmfrenderer.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A raster picture fills exactly its own pixels on a screen of this resolution.
Picture pictureAtScreenSize(QImage image, QSizeF dotsPerInch)
{
    image.setDevicePixelRatio(1.0);
    return Picture{ image, himetricOf(image.width(), dotsPerInch.width()),
                    himetricOf(image.height(), dotsPerInch.height()) };
}

// A picture in the colours of a screen, which are taken to be sRGB. A
// picture whose colour space cannot be read or converted stays as stored:
// its colours are a little off, which is better than no picture.
QImage inScreenColours(QImage image, const QColorSpace &space)
{
    if (!space.isValid() || space == QColorSpace(QColorSpace::SRgb))
        return image;
    // The conversion works on 32-bit pixels: a palette or grey picture is
    // widened first, without loss.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                              : QImage::Format_RGB32);
    image.setColorSpace(space);
    QImage converted = image.convertedToColorSpace(QColorSpace::SRgb);
    return converted.isNull() ? image : converted;
}

// The kinds of picture shown, by what their files begin with.
struct Signature
{
    QByteArrayView start;
    const char *format;
};
constexpr Signature Signatures[] = {
    { "BM", "bmp" },
    { QByteArrayView("\0\0\1\0", 4), "ico" },
    { QByteArrayView("\0\0\2\0", 4), "ico" }, // a cursor, which the same reader reads
    { "\xFF\xD8\xFF", "jpeg" },
    { "GIF87a", "gif" },
    { "GIF89a", "gif" },
    { "\x89PNG\r\n\x1A\n", "png" },
    { QByteArrayView("II*\0", 4), "tiff" },
    { QByteArrayView("MM\0*", 4), "tiff" },
};

// The reader to ask for a file's bytes; none, and a box, for any other kind,
// whichever reader installed on the system would take it.
QByteArray readerFormatOf(const QString &path, const QByteArray &bytes)
{
    for (const Signature &signature : Signatures)
        if (bytes.startsWith(signature.start))
            return signature.format;
    // A RIFF file whose form is WebP.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return "webp";
    invalidPicture(
        path, QCoreApplication::translate("PictureLoader", "not a picture of a kind shown here"));
}

Picture loadRaster(const QString &path, const QByteArray &bytes, QSizeF dotsPerInch)
{
    QColorSpace embedded;
    if (isBitmapFile(bytes)) {
        const BitmapHeader header = readBitmapHeader(bytes, path);
        if (!header.colourProfile.isEmpty())
            embedded = QColorSpace::fromIccProfile(header.colourProfile);
        if (decodesItself(header))
            return pictureAtScreenSize(inScreenColours(decodeBitmap(header, bytes, path), embedded),
                                       dotsPerInch);
    }

    if (ModernFormats::isHeif(bytes) || ModernFormats::isJpegXl(bytes)) {
        const QImage image = ModernFormats::isHeif(bytes)
            ? ModernFormats::decodeHeif(bytes, path)
            : ModernFormats::decodeJpegXl(bytes, path);
        return pictureAtScreenSize(inScreenColours(image, image.colorSpace()), dotsPerInch);
    }
    const QByteArray format = readerFormatOf(path, bytes);
    // A GIF's pictures are drawn on its logical screen, whose size Qt's
    // reader allocates before it reads a pixel.
    if (bytes.startsWith("GIF8") && bytes.size() >= 10)
        checkPictureSize(path, Bitmap::numberAt<quint16>(bytes, 6),
                         Bitmap::numberAt<quint16>(bytes, 8));

    // Qt refuses to allocate more than this for one image; it is set, once,
    // to what the largest picture within the limit needs, so that the two
    // agree: a photo of 16 bits a channel (a camera's PNG or TIFF) is read
    // at 8 bytes a pixel before it is made 8 bits a channel.
    static const bool allocationLimitSet = [] {
        QImageReader::setAllocationLimit(int((MaxPicturePixels * 8) / (1024 * 1024) + 8));
        return true;
    }();
    Q_UNUSED(allocationLimitSet);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // A photo stored sideways with an orientation tag shows upright; a tag
    // that is damaged or out of range is passed over by the reader.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid())
        checkPictureSize(path, size.width(), size.height());
    const QImage image = reader.read();
    if (image.isNull())
        invalidPicture(path, reader.errorString());
    checkPictureSize(path, image.width(), image.height());
    const QColorSpace space = image.colorSpace().isValid() ? image.colorSpace() : embedded;
    return pictureAtScreenSize(inScreenColours(image, space), dotsPerInch);
}

Picture loadMetafile(const QString &path, const QByteArray &bytes, QSizeF dotsPerInch)
{
    if (bytes.size() > MaxMetafileBytes)
        invalidPicture(path,
                       QCoreApplication::translate("PictureLoader", "the metafile is too large"));
    const MetafileBounds bounds = placeableBounds(bytes, path);
    const double inchesWide = bounds.width / double(bounds.unitsPerInch);
    const double inchesHigh = bounds.height / double(bounds.unitsPerInch);
    const qint64 pixelsWide = std::llround(inchesWide * dotsPerInch.width());
    const qint64 pixelsHigh = std::llround(inchesHigh * dotsPerInch.height());
    if (pixelsWide < 1 || pixelsHigh < 1)
        invalidPicture(path,
                       QCoreApplication::translate("PictureLoader", "a metafile of %1 × %2 pixels")
                           .arg(pixelsWide)
                           .arg(pixelsHigh));
    checkPictureSize(path, pixelsWide, pixelsHigh);
    const QSize pixels{ int(pixelsWide), int(pixelsHigh) };
    // Its own size in inches, not its pixels': within half a pixel of theirs.
    return Picture{ renderMetafile(bytes, pixels, path), qint32(std::lround(inchesWide * 2540.0)),
                    qint32(std::lround(inchesHigh * 2540.0)) };
}

} // namespace

Picture fittedPicture(Picture picture, QSize room, QSizeF dotsPerInch)
{
    const QSize size = picture.image.size();
    if (room.isEmpty() || (size.width() <= room.width() && size.height() <= room.height()))
        return picture;
    const double scale
        = std::min(room.width() / double(size.width()), room.height() / double(size.height()));
    const QSize fitted = QSize(std::max(1, int(std::lround(size.width() * scale))),
                               std::max(1, int(std::lround(size.height() * scale))))
                             .boundedTo(room);
    const QImage smaller
        = picture.image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (smaller.isNull())
        throw std::bad_alloc();
    return pictureAtScreenSize(smaller, dotsPerInch);
}

QList<QByteArray> pictureReaderFormats()
{
    QList<QByteArray> formats;
    for (const Signature &signature : Signatures)
        if (!formats.contains(signature.format))
            formats << signature.format;
    return formats << "webp";
}

Picture LoadPicture(const QString &path, QSizeF dotsPerInch)
{
    const int fd = openPictureFile(path);
    QByteArray bytes;
    try {
        bytes = readPictureFile(fd, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return decodePicture(bytes, path, dotsPerInch);
}

Picture decodePicture(const QByteArray &bytes, const QString &name, QSizeF dotsPerInch)
{
    if (isPlaceableMetafile(bytes.left(4)))
        return loadMetafile(name, bytes, dotsPerInch);
    // The kind comes from the content; a file named as a metafile that is
    // none is told apart from one that only lacks the placeable header.
    if (name.endsWith(QStringLiteral(".wmf"), Qt::CaseInsensitive)) {
        if (isStandardMetafile(bytes))
            invalidPicture(
                name,
                QCoreApplication::translate("PictureLoader",
                                            "a metafile without a placeable header, which gives "
                                            "no size to show it at"));
        invalidPicture(name, QCoreApplication::translate("PictureLoader", "not a metafile"));
    }
    return loadRaster(name, bytes, dotsPerInch);
}
