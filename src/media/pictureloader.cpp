#include "pictureloader.h"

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

// Qt's bitmap reader draws what a cut-short file has and fills the rest; a
// bitmap whose pixels are not all in the file is a damaged file.
void checkBitmapIsWhole(const QString &path, const QByteArray &bytes)
{
    const QByteArray header = bytes.left(34);
    if (header.size() < 34 || !header.startsWith("BM"))
        return;
    const auto at32
        = [&](int offset) { return qFromLittleEndian<quint32>(header.constData() + offset); };
    const quint32 compression = at32(30);
    if (compression != 0 && compression != 3) // run-length bitmaps have no fixed size
        return;
    const qint64 width = qint32(at32(18));
    const qint64 height = std::abs(qint64(qint32(at32(22))));
    const qint64 bits = qFromLittleEndian<quint16>(header.constData() + 28);
    const qint64 stride = ((width * bits + 31) / 32) * 4;
    // stride * height may not fit in 64 bits; compare by division instead.
    const qint64 available = bytes.size() - qint64(at32(10));
    if (width > 0 && (available < 0 || (height > 0 && stride > available / height)))
        invalidPicture(path, QStringLiteral("the file is cut short"));
}

Picture loadRaster(const QString &path, const QByteArray &bytes)
{
    checkBitmapIsWhole(path, bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxPictureSide || size.height() > MaxPictureSide))
        invalidPicture(
            path,
            QStringLiteral("%1 × %2 pixels is too large").arg(size.width()).arg(size.height()));
    QImage image = reader.read();
    if (image.isNull())
        invalidPicture(path, reader.errorString());
    if (image.width() > MaxPictureSide || image.height() > MaxPictureSide)
        invalidPicture(path, QStringLiteral("too large"));
    image.setDevicePixelRatio(1.0);
    return Picture{ image, himetric(image.width() / logicalDpiX()),
                    himetric(image.height() / logicalDpiY()) };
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
    const QSize pixels(int(std::lround(inchesWide * logicalDpiX())),
                       int(std::lround(inchesHigh * logicalDpiY())));
    if (pixels.width() < 1 || pixels.height() < 1 || pixels.width() > MaxPictureSide
        || pixels.height() > MaxPictureSide)
        invalidPicture(path,
                       QStringLiteral("a metafile of %1 × %2 pixels")
                           .arg(pixels.width())
                           .arg(pixels.height()));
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
    return loadRaster(name, bytes);
}
