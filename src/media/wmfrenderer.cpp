/*
 * Turns a placeable Windows metafile into an image: libwmf plays it as SVG text, and Qt paints
 * that text. placeableBounds reads the picture's size and checks the headers and records without
 * drawing. renderMetafile walks the records again for itself, but takes the placeable header as
 * given. libwmf writes through a stream into an SvgSink, whose cap turns an oversized drawing into
 * a failure. Trouble comes back as text, beside bounds that are not valid or a null image.
 */
#include "wmfrenderer.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr quint32 PlaceableMagic = 0x9AC6CDD7;
constexpr qsizetype PlaceableHeaderBytes = 22;
constexpr qsizetype MetaHeaderBytes = 18;
// The SVG text libwmf may write for one metafile; beyond it the picture is refused.
constexpr qsizetype MaxSvgBytes = 32 * 1024 * 1024;

// Reads a little-endian number without a bounds check: the caller must know that offset +
// sizeof(T) lies within bytes.
template<typename T>
T at(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Walks the records once before libwmf sees them: every record must fit in
// the file and have a size, and the list must end with the end record.
// Gives the size of the largest record in words through largestWords.
QString checkRecords(const QByteArray &bytes, quint32 *largestWords = nullptr)
{
    qsizetype offset = PlaceableHeaderBytes + MetaHeaderBytes;
    quint32 largest = 3;
    while (true) {
        // Six bytes hold a record's size and function, so both reads below stay inside the file.
        if (offset + 6 > bytes.size())
            return QStringLiteral("the records run past the end of the file");
        const quint64 words = at<quint32>(bytes, offset);
        const quint16 function = at<quint16>(bytes, offset + 4);
        if (function == 0 && words == 3) {
            if (largestWords)
                *largestWords = largest;
            return {};
        }
        // Three words are just the size and the function. A size of 0 would keep the walk at the
        // same record for ever.
        if (words < 3)
            return QStringLiteral("a record of size %1").arg(words);
        // Reckoned in 64 bits, since a claimed 0xFFFFFFFF words doubles past 32. A record of 5
        // words at offset 40 needs a file of at least 50 bytes, and the next one starts at 50.
        if (quint64(offset) + words * 2 > quint64(bytes.size()))
            return QStringLiteral("the records run past the end of the file");
        largest = std::max(largest, quint32(words));
        offset += qsizetype(words * 2);
    }
}

struct SvgSink
{
    QByteArray text;
    bool overflowed = false;
};

int sinkPut(char *text, void *context)
{
    auto *sink = static_cast<SvgSink *>(context);
    const qsizetype length = qsizetype(std::strlen(text));
    // Tested before the append, so the text never grows past the limit.
    if (sink->text.size() + length > MaxSvgBytes) {
        sink->overflowed = true;
        return EOF;
    }
    sink->text.append(text, length);
    return 0;
}

// Empties the text but leaves overflowed set, so a drawing once over the limit is refused even
// after a reset.
int sinkReset(void *context)
{
    static_cast<SvgSink *>(context)->text.clear();
    return 0;
}

// libwmf's own handle, released on every way out.
struct WmfApi
{
    wmfAPI *api = nullptr;
    ~WmfApi()
    {
        if (api)
            wmf_api_destroy(api);
    }
};

} // namespace

bool isPlaceableMetafile(const QByteArray &head)
{
    return head.size() >= 4 && at<quint32>(head, 0) == PlaceableMagic;
}

MetafileBounds placeableBounds(const QByteArray &bytes)
{
    MetafileBounds bounds;
    if (bytes.size() < PlaceableHeaderBytes + MetaHeaderBytes || !isPlaceableMetafile(bytes)) {
        bounds.problem = QStringLiteral("no placeable metafile header");
        return bounds;
    }
    // The corners are signed and may come in either order: left 100 and right -50 give a width of
    // 150.
    const int left = at<qint16>(bytes, 6);
    const int top = at<qint16>(bytes, 8);
    const int right = at<qint16>(bytes, 10);
    const int bottom = at<qint16>(bytes, 12);
    bounds.unitsPerInch = at<quint16>(bytes, 14);
    bounds.width = std::abs(right - left);
    bounds.height = std::abs(bottom - top);
    const quint16 type = at<quint16>(bytes, PlaceableHeaderBytes);
    const quint16 headerWords = at<quint16>(bytes, PlaceableHeaderBytes + 2);
    // The first fault found is the one reported, and the records are walked only once the headers
    // pass.
    if (bounds.unitsPerInch == 0)
        bounds.problem = QStringLiteral("zero units per inch");
    else if (bounds.width == 0 || bounds.height == 0)
        bounds.problem = QStringLiteral("an empty bounding box");
    else if ((type != 1 && type != 2) || headerWords != 9)
        bounds.problem = QStringLiteral("a damaged metafile header");
    else
        bounds.problem = checkRecords(bytes);
    bounds.valid = bounds.problem.isEmpty();
    return bounds;
}

QImage renderMetafile(const QByteArray &bytes, QSize pixels, QString *problem)
{
    // The pointer is captured here, so the local problem further down, which hides the parameter,
    // does not change where the text goes.
    auto failed = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return QImage();
    };

    WmfApi handle;
    wmfAPI_Options options{};
    // Picks the SVG device. WMF_SVG_GetData below takes the handle's device data as that type, so
    // the two must change together.
    options.function = wmf_svg_function;
    const unsigned long flags
        = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&handle.api, flags, &options) != wmf_E_None || !handle.api)
        return failed(QStringLiteral("the metafile library could not start"));

    // libwmf reads but does not write through this pointer. It allocates
    // from the header's word counts without a check (a header claiming a
    // 4-gigabyte record asks for 4 gigabytes), so they are set to what the
    // records, already walked, really hold.
    quint32 largestRecord = 3;
    if (const QString problem = checkRecords(bytes, &largestRecord); !problem.isEmpty())
        return failed(problem);
    QByteArray copy = bytes;
    // Both counts are in words: a file of 1022 bytes gives (1022 - 22) / 2 = 500. The walk has
    // shown at least 46 bytes, so the writes at offsets 28 and 34 fit. data() detaches the copy,
    // which leaves the caller's bytes as they were.
    qToLittleEndian<quint32>(quint32(copy.size() - PlaceableHeaderBytes) / 2,
                             copy.data() + PlaceableHeaderBytes + 6);
    qToLittleEndian<quint32>(largestRecord, copy.data() + PlaceableHeaderBytes + 12);
    if (wmf_mem_open(handle.api, reinterpret_cast<unsigned char *>(copy.data()), long(copy.size()))
        != wmf_E_None)
        return failed(QStringLiteral("the metafile cannot be opened"));

    wmfD_Rect bbox;
    if (wmf_scan(handle.api, 0, &bbox) != wmf_E_None)
        return failed(QStringLiteral("the metafile is damaged"));

    SvgSink sink;
    wmfStream stream{ &sink, sinkPut, sinkReset };
    wmf_svg_t *device = WMF_SVG_GetData(handle.api);
    device->out = &stream;
    device->Description = const_cast<char *>("comic picture");
    device->bbox = bbox;
    device->width = unsigned(pixels.width());
    device->height = unsigned(pixels.height());
    device->flags = 0;
    const wmf_error_t played = wmf_play(handle.api, 0, &bbox);
    // Asked before the result of wmf_play, so that reaching the cap gets its own message whatever
    // libwmf returned.
    if (sink.overflowed)
        return failed(QStringLiteral("the metafile draws too much"));
    if (played != wmf_E_None)
        return failed(QStringLiteral("the metafile is damaged"));

    QSvgRenderer renderer(sink.text);
    if (!renderer.isValid())
        return failed(QStringLiteral("the metafile could not be drawn"));
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return failed(QStringLiteral("out of memory"));
    // A new QImage holds undefined pixels, and the drawing need not cover them all.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}
