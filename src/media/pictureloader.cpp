#include "pictureloader.h"

#include "bitmapfile.h"
#include "pausaerror.h"
#include "wmfrenderer.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QtEndian>

#include <cmath>

namespace {

constexpr double HimetricPerInch = 2540.0;

double logicalDpiX()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
}

double logicalDpiY()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
}

qint32 himetric(double inches)
{
    return static_cast<qint32>(std::lround(inches * HimetricPerInch));
}

[[noreturn]] void invalidPicture(const QString &path, const QString &why)
{
    raiseError(ErrorNumber::InvalidPicture, QStringLiteral("%1: %2").arg(path, why));
}

// The one limit on a picture's size, in pixels and on each side; beyond it
// the box says the size and the limit.
void checkPictureSize(const QString &path, qint64 width, qint64 height)
{
    if (width * height > MaxPicturePixels)
        invalidPicture(path,
                       QStringLiteral("%1 × %2 pixels is more than the %3-megapixel limit")
                           .arg(width)
                           .arg(height)
                           .arg(MaxPicturePixels / 1000000));
    if (width > MaxPictureSide || height > MaxPictureSide)
        invalidPicture(path,
                       QStringLiteral("%1 × %2 pixels is more than the limit of %3 pixels a side")
                           .arg(width)
                           .arg(height)
                           .arg(MaxPictureSide));
}

Picture pictureAtScreenSize(QImage image)
{
    image.setDevicePixelRatio(1.0);
    return Picture{ image, himetric(image.width() / logicalDpiX()),
                    himetric(image.height() / logicalDpiY()) };
}

Picture loadRaster(const QString &path, const QByteArray &bytes)
{
    if (isBitmapFile(bytes)) {
        const BitmapHeader header = readBitmapHeader(bytes);
        // A size beyond the limit is the first thing to say, even of a file
        // that is damaged as well.
        if (header.width > 0 && header.height > 0)
            checkPictureSize(path, header.width, header.height);
        if (!header.problem.isEmpty())
            invalidPicture(path, header.problem);
        if (decodesItself(header)) {
            const QImage image = decodeBitmap(header, bytes);
            if (image.isNull())
                raiseError(ErrorNumber::OutOfMemory, path);
            return pictureAtScreenSize(image);
        }
    }

    // A GIF's pictures are drawn on its logical screen, whose size Qt's
    // reader allocates before it reads a pixel.
    if (bytes.startsWith("GIF8") && bytes.size() >= 10)
        checkPictureSize(path, qFromLittleEndian<quint16>(bytes.constData() + 6),
                         qFromLittleEndian<quint16>(bytes.constData() + 8));

    // Qt refuses to allocate more than this for one image; it is set, once,
    // to what the largest picture within the limit needs, so that the two agree.
    static const bool allocationLimitSet = [] {
        QImageReader::setAllocationLimit(int((MaxPicturePixels * 4) / (1024 * 1024) + 8));
        return true;
    }();
    Q_UNUSED(allocationLimitSet);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid())
        checkPictureSize(path, size.width(), size.height());
    const QImage image = reader.read();
    if (image.isNull())
        invalidPicture(path, reader.errorString());
    checkPictureSize(path, image.width(), image.height());
    return pictureAtScreenSize(image);
}

Picture loadMetafile(const QString &path, const QByteArray &bytes)
{
    if (bytes.size() > MaxMetafileBytes)
        invalidPicture(path, QStringLiteral("the metafile is too large"));
    const MetafileBounds bounds = placeableBounds(bytes);
    if (!bounds.valid)
        invalidPicture(path, bounds.problem);
    const double inchesWide = bounds.width / double(bounds.unitsPerInch);
    const double inchesHigh = bounds.height / double(bounds.unitsPerInch);
    const qint64 pixelsWide = std::llround(inchesWide * logicalDpiX());
    const qint64 pixelsHigh = std::llround(inchesHigh * logicalDpiY());
    if (pixelsWide < 1 || pixelsHigh < 1)
        invalidPicture(
            path, QStringLiteral("a metafile of %1 × %2 pixels").arg(pixelsWide).arg(pixelsHigh));
    checkPictureSize(path, pixelsWide, pixelsHigh);
    const QSize pixels{ int(pixelsWide), int(pixelsHigh) };
    QString problem;
    QImage image = renderMetafile(bytes, pixels, &problem);
    if (image.isNull())
        invalidPicture(path, problem);
    return Picture{ image, himetric(inchesWide), himetric(inchesHigh) };
}

} // namespace

Picture LoadPicture(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        raiseError(ErrorNumber::FileNotFound, path);
    // Only plain files: a folder, a pipe or a device would never end reading.
    if (!info.isFile())
        raiseError(ErrorNumber::PathFileAccessError,
                   QStringLiteral("%1 is not a plain file").arg(path));
    // The cap comes before reading: the whole file is held in memory.
    if (info.size() > MaxPictureFileBytes)
        invalidPicture(path,
                       QStringLiteral("the file is larger than %1 MB")
                           .arg(MaxPictureFileBytes / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        raiseError(ErrorNumber::PathFileAccessError,
                   QStringLiteral("%1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.read(MaxPictureFileBytes + 1);
    if (bytes.size() > MaxPictureFileBytes) // grew while being read
        invalidPicture(path,
                       QStringLiteral("the file is larger than %1 MB")
                           .arg(MaxPictureFileBytes / (1024 * 1024)));
    return decodePicture(bytes, path);
}

Picture decodePicture(const QByteArray &bytes, const QString &name)
{
    if (isPlaceableMetafile(bytes.left(4)))
        return loadMetafile(name, bytes);
    // The kind comes from the content; a file named as a metafile that is
    // none is told apart from one that only lacks the placeable header.
    if (name.endsWith(QStringLiteral(".wmf"), Qt::CaseInsensitive)) {
        if (isStandardMetafile(bytes))
            invalidPicture(name,
                           QStringLiteral("a metafile without a placeable header, which gives "
                                          "no size to show it at"));
        invalidPicture(name, QStringLiteral("not a metafile"));
    }
    return loadRaster(name, bytes);
}
