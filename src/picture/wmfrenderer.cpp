#include "wmfrenderer.h"

#include "bitmapformat.h"
#include "picturelimits.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr quint32 PlaceableMagic = 0x9AC6CDD7;
constexpr qsizetype PlaceableHeaderBytes = 22;
constexpr qsizetype MetaHeaderBytes = 18;
// The SVG text libwmf may write for one metafile; beyond it the picture is refused.
constexpr qsizetype MaxSvgBytes = 32 * 1024 * 1024;

// Every offset read here lies within the file: the records were walked first.
template<typename T>
T at(const QByteArray &bytes, qsizetype offset)
{
    return Bitmap::numberAt<T>(bytes, offset);
}

// Where a record that carries a device-independent bitmap holds it, counted
// in bytes from the record's parameters, or -1 for other records. libwmf
// tells records apart by the low byte of their function number.
qsizetype embeddedBitmapAt(quint16 function, quint64 words)
{
    switch (function & 0xff) {
    case 0x40: // DIBBITBLT: with a bitmap, after the operation and six numbers
        return words > 12 ? 16 : -1;
    case 0x41: // DIBSTRETCHBLT
        return 20;
    case 0x43: // STRETCHDIB
        return 22;
    case 0x33: // SETDIBTODEV
        return 18;
    case 0x42: // DIBCREATEPATTERNBRUSH
        return 4;
    default:
        return -1;
    }
}

// libwmf allocates and walks an embedded bitmap by the size its header
// claims, whatever the record holds: a header claiming 60000 × 60000 pixels
// in a few bytes takes seconds and gigabytes. An uncompressed bitmap and
// any colour table must fit in its record, and none may have more pixels
// than a picture may.
void checkEmbeddedBitmap(const QByteArray &bytes, qsizetype begin, qsizetype end,
                         const QString &name)
{
    // libwmf reads the bitmap's header even past the end of its record.
    const QString tooShort
        = QCoreApplication::translate("WmfRenderer", "a bitmap record too short for its bitmap");
    if (begin + 4 > end)
        invalidPicture(name, tooShort);
    const quint32 headerSize = at<quint32>(bytes, begin);
    switch (headerSize) {
    case 12:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124:
        break;
    default:
        invalidPicture(name,
                       QCoreApplication::translate("WmfRenderer",
                                                   "an embedded bitmap with a header of %1 bytes")
                           .arg(headerSize));
    }
    if (begin + qsizetype(headerSize) > end)
        invalidPicture(name, tooShort);
    qint64 width = 0, height = 0;
    int bitCount = 0;
    quint32 compression = 0;
    if (headerSize == Bitmap::CoreHeaderBytes) {
        width = at<quint16>(bytes, begin + 4);
        height = at<quint16>(bytes, begin + 6);
        bitCount = at<quint16>(bytes, begin + 10);
    } else {
        width = std::abs(qint64(at<qint32>(bytes, begin + 4)));
        height = std::abs(qint64(at<qint32>(bytes, begin + 8)));
        bitCount = at<quint16>(bytes, begin + 14);
        compression = at<quint32>(bytes, begin + 16);
    }
    if (width * height > MaxEmbeddedBitmapPixels)
        invalidPicture(
            name,
            QCoreApplication::translate("WmfRenderer", "an embedded bitmap of %1 × %2 pixels")
                .arg(width)
                .arg(height));
    // libwmf allocates the colour table by the count the header claims,
    // whatever the bitmap's depth: the table must be in the record.
    if (headerSize > Bitmap::CoreHeaderBytes) {
        const quint32 coloursUsed = at<quint32>(bytes, begin + Bitmap::ColoursUsedAt);
        if (qint64(coloursUsed) * 4 > end - begin - qint64(headerSize))
            invalidPicture(
                name,
                QCoreApplication::translate("WmfRenderer", "an embedded bitmap claiming %1 colours")
                    .arg(coloursUsed));
    }
    const qint64 rowBytes = Bitmap::rowStride(width, std::max(bitCount, 1));
    if ((compression == Bitmap::Rgb || compression == Bitmap::Bitfields)
        && rowBytes * height > end - begin)
        invalidPicture(name,
                       QCoreApplication::translate("WmfRenderer", "an embedded bitmap cut short"));
}

// Walks the records once before libwmf sees them: every record must fit in
// the file and have a size, and the list must end with the end record.
// Returns the size of the largest record in words.
quint32 checkRecords(const QByteArray &bytes, const QString &name)
{
    qsizetype offset = PlaceableHeaderBytes + MetaHeaderBytes;
    quint32 largest = 3;
    while (true) {
        if (offset + 6 > bytes.size())
            invalidPicture(name,
                           QCoreApplication::translate("WmfRenderer",
                                                       "the records run past the end of the file"));
        const quint64 words = at<quint32>(bytes, offset);
        const quint16 function = at<quint16>(bytes, offset + 4);
        if (function == 0 && words == 3)
            return largest;
        if (words < 3)
            invalidPicture(
                name, QCoreApplication::translate("WmfRenderer", "a record of size %1").arg(words));
        if (quint64(offset) + words * 2 > quint64(bytes.size()))
            invalidPicture(name,
                           QCoreApplication::translate("WmfRenderer",
                                                       "the records run past the end of the file"));
        if (const qsizetype bitmapAt = embeddedBitmapAt(function, words); bitmapAt >= 0)
            checkEmbeddedBitmap(bytes, offset + 6 + bitmapAt, offset + qsizetype(words * 2), name);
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
    if (sink->text.size() + length > MaxSvgBytes) {
        sink->overflowed = true;
        return EOF;
    }
    sink->text.append(text, length);
    return 0;
}

int sinkReset(void *context)
{
    static_cast<SvgSink *>(context)->text.clear();
    return 0;
}

} // namespace

bool isPlaceableMetafile(const QByteArray &head)
{
    return head.size() >= 4 && at<quint32>(head, 0) == PlaceableMagic;
}

bool isStandardMetafile(const QByteArray &bytes)
{
    if (bytes.size() < MetaHeaderBytes)
        return false;
    const quint16 type = at<quint16>(bytes, 0);
    const quint16 headerWords = at<quint16>(bytes, 2);
    const quint16 version = at<quint16>(bytes, 4);
    return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

MetafileBounds placeableBounds(const QByteArray &bytes, const QString &name)
{
    MetafileBounds bounds;
    if (bytes.size() < PlaceableHeaderBytes + MetaHeaderBytes || !isPlaceableMetafile(bytes))
        invalidPicture(name,
                       QCoreApplication::translate("WmfRenderer", "no placeable metafile header"));
    const int left = at<qint16>(bytes, 6);
    const int top = at<qint16>(bytes, 8);
    const int right = at<qint16>(bytes, 10);
    const int bottom = at<qint16>(bytes, 12);
    bounds.unitsPerInch = at<quint16>(bytes, 14);
    bounds.width = std::abs(right - left);
    bounds.height = std::abs(bottom - top);
    const quint16 type = at<quint16>(bytes, PlaceableHeaderBytes);
    const quint16 headerWords = at<quint16>(bytes, PlaceableHeaderBytes + 2);
    if (bounds.unitsPerInch == 0)
        invalidPicture(name, QCoreApplication::translate("WmfRenderer", "zero units per inch"));
    if (bounds.width == 0 || bounds.height == 0)
        invalidPicture(name, QCoreApplication::translate("WmfRenderer", "an empty bounding box"));
    if ((type != 1 && type != 2) || headerWords != 9)
        invalidPicture(name,
                       QCoreApplication::translate("WmfRenderer", "a damaged metafile header"));
    checkRecords(bytes, name);
    return bounds;
}

namespace {

// libwmf's handle on one metafile in memory, scanned; released on every way out.
class WmfScan
{
public:
    // bytes must have been through checkRecords and outlive the scan.
    WmfScan(QByteArray &bytes, quint32 largestRecord)
    {
        wmfAPI_Options options{};
        options.function = wmf_svg_function;
        const unsigned long flags
            = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&api_, flags, &options) != wmf_E_None || !api_) {
            problem_ = QCoreApplication::translate("WmfRenderer",
                                                   "the metafile library could not start");
            return;
        }
        // libwmf allocates from the header's word counts without a check (a
        // header claiming a 4-gigabyte record asks for 4 gigabytes), so they
        // are set to what the records, already walked, really hold.
        qToLittleEndian<quint32>(quint32(bytes.size() - PlaceableHeaderBytes) / 2,
                                 bytes.data() + PlaceableHeaderBytes + 6);
        qToLittleEndian<quint32>(largestRecord, bytes.data() + PlaceableHeaderBytes + 12);
        // libwmf reads but does not write through this pointer.
        if (wmf_mem_open(api_, reinterpret_cast<unsigned char *>(bytes.data()), long(bytes.size()))
            != wmf_E_None)
            problem_ = QCoreApplication::translate("WmfRenderer", "the metafile cannot be opened");
        else if (wmf_scan(api_, 0, &drawn_) != wmf_E_None)
            problem_ = QCoreApplication::translate("WmfRenderer", "the metafile is damaged");
    }
    ~WmfScan()
    {
        if (api_)
            wmf_api_destroy(api_);
    }
    WmfScan(const WmfScan &) = delete;
    WmfScan &operator=(const WmfScan &) = delete;

    wmfAPI *api() const { return api_; }
    QString problem() const { return problem_; }
    // The box around what the metafile draws, in libwmf's device units.
    wmfD_Rect drawn() const { return drawn_; }

private:
    wmfAPI *api_ = nullptr;
    QString problem_;
    wmfD_Rect drawn_{};
};

bool setsTheMapping(quint16 function)
{
    switch (function) {
    case 0x0103: // SetMapMode
    case 0x020B: // SetWindowOrg
    case 0x020C: // SetWindowExt
    case 0x020D: // SetViewportOrg
    case 0x020E: // SetViewportExt
    case 0x020F: // OffsetWindowOrg
    case 0x0211: // OffsetViewportOrg
    case 0x0410: // ScaleWindowExt
    case 0x0412: // ScaleViewportExt
        return true;
    default:
        return false;
    }
}

bool drawsSomething(quint16 function)
{
    // Records that only set state: colours, modes, objects, palettes, saved contexts.
    switch (function) {
    case 0x0102:
    case 0x0104:
    case 0x0105:
    case 0x0106:
    case 0x0107:
    case 0x012E:
    case 0x0201:
    case 0x0209:
    case 0x012D:
    case 0x01F0:
    case 0x02FA:
    case 0x02FB:
    case 0x02FC:
    case 0x00F7:
    case 0x0234:
    case 0x0035:
    case 0x001E:
    case 0x0127:
    case 0x0626:
    case 0x0142:
    case 0x01F9:
        return false;
    default:
        return !setsTheMapping(function);
    }
}

// The placeable header's frame in libwmf's device units. The frame is in
// the metafile's logical units, which its first mapping records set up, so
// a small metafile of those records and two pixels at the frame's corners
// is scanned, and libwmf itself says where they land.
std::optional<wmfD_Rect> frameInDeviceUnits(const QByteArray &bytes)
{
    QByteArray probe = bytes.left(PlaceableHeaderBytes + MetaHeaderBytes);
    quint32 largest = 7;
    for (qsizetype offset = PlaceableHeaderBytes + MetaHeaderBytes; offset + 6 <= bytes.size();) {
        const quint32 words = at<quint32>(bytes, offset);
        const quint16 function = at<quint16>(bytes, offset + 4);
        if (function == 0 || drawsSomething(function))
            break;
        if (setsTheMapping(function)) {
            probe.append(bytes.mid(offset, qsizetype(words) * 2));
            largest = std::max(largest, words);
        }
        offset += qsizetype(words) * 2;
    }
    const qint16 corners[2][2] = { { at<qint16>(bytes, 6), at<qint16>(bytes, 8) },
                                   { at<qint16>(bytes, 10), at<qint16>(bytes, 12) } };
    for (const auto &corner : corners) {
        char record[14];
        qToLittleEndian<quint32>(7, record); // SetPixel: colour, y, x
        qToLittleEndian<quint16>(0x041F, record + 4);
        qToLittleEndian<quint32>(0, record + 6);
        qToLittleEndian<qint16>(corner[1], record + 10);
        qToLittleEndian<qint16>(corner[0], record + 12);
        probe.append(record, 14);
    }
    probe.append("\x03\0\0\0\0\0", 6);
    WmfScan scan(probe, largest);
    if (!scan.problem().isEmpty())
        return std::nullopt;
    wmfD_Rect frame = scan.drawn();
    if (!(frame.BR.x > frame.TL.x) || !(frame.BR.y > frame.TL.y))
        return std::nullopt;
    return frame;
}

// The Windows code page 1252 characters at 0x80..0x9F, where Latin-1 has
// control codes.
constexpr char16_t Windows1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// The Symbol font's letters, 0x41..0x7A, as the Unicode characters they draw.
constexpr char16_t SymbolLetters[58] = {
    0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B,
    0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E,
    0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F, 0xF8E5, 0x03B1, 0x03B2, 0x03C7, 0x03B4,
    0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0,
    0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6,
};

QString textOfFont(QByteArrayView bytes, bool symbol)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const uchar byte = uchar(c);
        if (symbol && byte >= 0x41 && byte <= 0x7A)
            text += QChar(SymbolLetters[byte - 0x41]);
        else if (byte >= 0x80 && byte <= 0x9F)
            text += QChar(Windows1252[byte - 0x80]);
        else
            text += QChar(byte); // Latin-1 and ASCII
    }
    return text.toHtmlEscaped(); // libwmf leaves & < > as they are
}

// libwmf writes the 8-bit codes of a metafile's text into its SVG as they
// are, which is not UTF-8, and QtSvg refuses the whole drawing then. The
// markup around them is ASCII; each text's codes are read in its font's
// character set (Symbol's letters are Greek) and written as UTF-8, and
// libwmf's markup, which is ASCII, is kept as it is.
QByteArray svgInUtf8(const QByteArray &svg)
{
    QByteArray out;
    out.reserve(svg.size() + svg.size() / 8);
    qsizetype from = 0;
    while (true) {
        const qsizetype open = svg.indexOf("<text", from);
        const qsizetype contentBegin = open < 0 ? -1 : svg.indexOf('>', open);
        const qsizetype contentEnd = contentBegin < 0 ? -1 : svg.indexOf("</text>", contentBegin);
        if (contentEnd < 0) {
            out += QString::fromLatin1(svg.mid(from)).toUtf8();
            return out;
        }
        QByteArray element = svg.mid(open, contentBegin + 1 - open);
        const bool symbol = element.contains("font-family:Symbol");
        // The desktop's Symbol font keeps its glyphs at private codes, so
        // the letters, now real Greek ones, are drawn in an ordinary font.
        if (symbol)
            element.replace("font-family:Symbol", "font-family:serif");
        out += svg.mid(from, open - from);
        out += element;
        out += textOfFont(
                   QByteArrayView(svg).sliced(contentBegin + 1, contentEnd - contentBegin - 1),
                   symbol)
                   .toUtf8();
        from = contentEnd;
    }
}

} // namespace

QImage renderMetafile(const QByteArray &bytes, QSize pixels, const QString &name)
{
    const quint32 largestRecord = checkRecords(bytes, name);
    QByteArray copy = bytes;
    WmfScan scan(copy, largestRecord);
    if (!scan.problem().isEmpty())
        invalidPicture(name, scan.problem());

    // The drawing keeps its place in the frame the placeable header gives:
    // the frame, not the box around what is drawn, fills the picture.
    wmfD_Rect frame = frameInDeviceUnits(bytes).value_or(scan.drawn());

    SvgSink sink;
    wmfStream stream{ &sink, sinkPut, sinkReset };
    wmf_svg_t *device = WMF_SVG_GetData(scan.api());
    device->out = &stream;
    device->Description = const_cast<char *>("comic picture");
    device->bbox = frame;
    device->width = unsigned(pixels.width());
    device->height = unsigned(pixels.height());
    device->flags = 0;
    const wmf_error_t played = wmf_play(scan.api(), 0, &frame);
    if (sink.overflowed)
        invalidPicture(name,
                       QCoreApplication::translate("WmfRenderer", "the metafile draws too much"));
    if (played != wmf_E_None)
        invalidPicture(name, QCoreApplication::translate("WmfRenderer", "the metafile is damaged"));

    QSvgRenderer renderer(svgInUtf8(sink.text));
    if (!renderer.isValid())
        invalidPicture(
            name, QCoreApplication::translate("WmfRenderer", "the metafile could not be drawn"));
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        invalidPicture(name, QCoreApplication::translate("WmfRenderer", "out of memory"));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}
