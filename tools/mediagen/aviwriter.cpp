/*
 * Turns a list of images into the bytes of a RIFF AVI with one video stream. The headers give the
 * largest frame's size, so the frames are encoded first, each appended to the movi data and
 * entered in the index in the same pass; the headers are built afterwards and joined on ahead.
 * Frames are stored raw or run-length coded against the one before. What carries over from frame
 * to frame is the current colour table and that previous frame.
 */
#include "aviwriter.h"

#include "bitmapformat.h"
#include "bytewriter.h"

#include <QtEndian>

namespace {

// The size field counts the data alone, not the zero that fills an odd length up to an even one:
// three bytes of data give size 3 in a chunk of 12 bytes.
QByteArray chunk(const char *id, const QByteArray &data)
{
    QByteArray out(id, 4);
    put32(out, quint32(data.size()));
    out += data;
    if (data.size() & 1)
        out.append('\0');
    return out;
}

QByteArray list(const char *type, const QByteArray &data)
{
    return chunk("LIST", QByteArray(type, 4) + data);
}

// Run-length codes for the pixels [from, to) of one row, 8 or 4 bits a pixel.
void encodeSpan(const uchar *row, int from, int to, bool fourBit, QByteArray &out)
{
    int x = from;
    while (x < to) {
        int run = 1;
        while (x + run < to && run < 255 && row[x + run] == row[x])
            ++run;
        // A lone pixel with fewer than three left also goes out as a run of one, since a literal
        // stretch needs at least three.
        if (run >= 2 || to - x < 3) {
            out.append(char(run));
            // A 4-bit run alternates between the two halves of its byte, so both hold the same
            // index: 5 gives 0x55.
            out.append(char(fourBit ? (row[x] << 4 | row[x]) : row[x]));
            x += run;
            continue;
        }
        // A literal stretch until the next run of two or more.
        int literal = 1;
        // Stops just before an equal pair, so that the pair opens the next run: 1 2 3 4 4 gives
        // the literal 1 2 3, then a run of two 4s.
        while (x + literal < to && literal < 254
               && !(x + literal + 1 < to && row[x + literal] == row[x + literal + 1]))
            ++literal;
        // After a zero byte the counts 0, 1 and 2 mean end of line, end of frame and delta, so one
        // or two literal pixels are written as runs of one instead.
        if (literal < 3) {
            for (int i = 0; i < literal; ++i) {
                out.append(char(1));
                out.append(char(fourBit ? (row[x + i] << 4) : row[x + i]));
            }
        } else {
            out.append(char(0));
            out.append(char(literal));
            QByteArray bytes;
            if (fourBit) {
                for (int i = 0; i < literal; i += 2)
                    bytes.append(char(row[x + i] << 4 | (i + 1 < literal ? row[x + i + 1] : 0)));
            } else {
                bytes = QByteArray(reinterpret_cast<const char *>(row + x), literal);
            }
            out += bytes;
            // Literal data must end on a 16-bit boundary: five 4-bit pixels take three bytes and
            // one of padding.
            if (bytes.size() & 1)
                out.append('\0');
        }
        x += literal;
    }
}

// Run-length codes for a frame, bottom row first. Given the frame before
// it, only what changed is coded, the rest skipped with delta and
// end-of-line codes, as video encoders write them.
QByteArray rleFrame(const QImage &frame, bool fourBit, const QImage &previous = {})
{
    QByteArray out;
    const int width = frame.width();
    const int height = frame.height();
    // Where a decoder's position stands after the codes written so far; moves are coded relative
    // to it.
    int cursorX = 0;
    int cursorRow = 0;
    auto delta = [&](int dx, int dy) {
        // One code moves at most 255 each way, so a step of 300 pixels becomes 255 and then 45.
        while (dx > 0 || dy > 0) {
            const int stepX = qMin(dx, 255);
            const int stepY = qMin(dy, 255);
            out.append(char(0));
            out.append(char(2));
            out.append(char(stepX));
            out.append(char(stepY));
            dx -= stepX;
            dy -= stepY;
        }
    };
    auto moveTo = [&](int x, int row) {
        // A delta moves only forwards, so going back to a lower column needs an end of line first.
        // From column 10 of row 0 to column 3 of row 2, that leads to column 0 of row 1, and a
        // delta of 3 and 1 does the rest.
        if (row > cursorRow && x < cursorX) {
            out.append(char(0)); // end of line: to the start of the next row
            out.append(char(0));
            cursorX = 0;
            ++cursorRow;
        }
        delta(x - cursorX, row - cursorRow);
        cursorX = x;
        cursorRow = row;
    };
    for (int row = 0; row < height; ++row) {
        const int y = height - 1 - row;
        const uchar *line = frame.constScanLine(y);
        // The earlier frame is read at this one's coordinates, so the two must have the same size.
        // Without one, every pixel counts as changed.
        const uchar *before = previous.isNull() ? nullptr : previous.constScanLine(y);
        auto changed = [&](int x) { return !before || before[x] != line[x]; };
        int x = 0;
        while (x < width) {
            while (x < width && !changed(x))
                ++x;
            if (x == width)
                break;
            // A span of changes; gaps shorter than a delta code stay in it.
            int end = x + 1;
            // Up to three unchanged pixels are bridged: changes at 0 and 4 make one span [0, 5),
            // while changes at 0 and 5 make two.
            for (int gap = 0; end + gap < width && gap < 4;) {
                if (changed(end + gap)) {
                    end += gap + 1;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
            moveTo(x, row);
            encodeSpan(line, x, end, fourBit, out);
            cursorX = end;
            x = end;
        }
    }
    // The end-of-frame code is written even when nothing changed, so a repeated frame is just
    // these two bytes.
    out.append(char(0));
    out.append(char(1));
    return out;
}

QByteArray rawFrame(const QImage &frame, int bits)
{
    const int stride = int(Bitmap::rowStride(frame.width(), bits));
    QByteArray out;
    for (int y = frame.height() - 1; y >= 0; --y) {
        // Starts zeroed, so that row padding and the fourth byte of a 32-bit pixel need no
        // writing.
        QByteArray row(stride, '\0');
        for (int x = 0; x < frame.width(); ++x) {
            if (bits == 8) {
                row[x] = char(frame.constScanLine(y)[x]);
                continue;
            }
            const QRgb pixel = frame.pixel(x, y);
            const int at = x * (bits / 8);
            if (bits == 16) {
                // The top five bits of each channel are kept: pure red becomes 0x7c00, stored as
                // 00 7c.
                const quint16 packed = quint16((qRed(pixel) >> 3) << 10 | (qGreen(pixel) >> 3) << 5
                                               | (qBlue(pixel) >> 3));
                row[at] = char(packed & 0xff);
                row[at + 1] = char(packed >> 8);
                continue;
            }
            row[at] = char(qBlue(pixel));
            row[at + 1] = char(qGreen(pixel));
            row[at + 2] = char(qRed(pixel));
        }
        out += row;
    }
    return out;
}

} // namespace

QByteArray rle8Frame(const QImage &frame)
{
    return rleFrame(frame, false);
}

QByteArray aviFile(const QList<QImage> &frames, AviEncoding encoding, int framesPerSecond)
{
    // The list must not be empty, and the first frame's size goes into the headers for the whole
    // stream.
    const QImage &first = frames.first();
    const int width = first.width();
    const int height = first.height();
    const bool palette = encoding == AviEncoding::Rle8 || encoding == AviEncoding::Rle4
        || encoding == AviEncoding::Raw8;
    const int bits = encoding == AviEncoding::Rle4 ? 4
        : palette                                  ? 8
        : encoding == AviEncoding::Raw16           ? 16
        : encoding == AviEncoding::Raw24           ? 24
                                                   : 32;
    const quint32 compression = encoding == AviEncoding::Rle8 ? Bitmap::Rle8
        : encoding == AviEncoding::Rle4                       ? Bitmap::Rle4
                                                              : Bitmap::Rgb;

    QByteArray movi;
    QByteArray index;
    quint32 largest = 0;
    QList<QRgb> currentColours = palette ? first.colorTable() : QList<QRgb>();
    QImage previous; // the first frame, and any after a new palette, is coded whole
    for (const QImage &frame : frames) {
        if (palette && frame.colorTable() != currentColours) {
            currentColours = frame.colorTable();
            QByteArray change;
            change.append(char(0)); // first entry
            change.append(char(currentColours.size() & 0xff)); // 0 stands for 256
            put16(change, 0);
            for (QRgb colour : currentColours) {
                change.append(char(qRed(colour)));
                change.append(char(qGreen(colour)));
                change.append(char(qBlue(colour)));
                change.append(char(0));
            }
            index.append("00pc");
            put32(index, 0);
            // Offsets count from the movi type, four bytes ahead of the first chunk, so they are
            // taken before the chunk is appended; the first one is 4.
            put32(index, quint32(4 + movi.size()));
            put32(index, quint32(change.size()));
            movi += chunk("00pc", change);
            // The same index may now mean another colour, which a comparison of indices would
            // miss, so the next frame is coded whole.
            previous = QImage();
        }
        QByteArray data;
        switch (encoding) {
        case AviEncoding::Rle8:
            data = rleFrame(frame, false, previous);
            break;
        case AviEncoding::Rle4:
            data = rleFrame(frame, true, previous);
            break;
        default:
            data = rawFrame(frame, bits);
            break;
        }
        index.append("00dc");
        put32(index, 0x10); // key frame
        put32(index, quint32(4 + movi.size()));
        put32(index, quint32(data.size()));
        largest = qMax(largest, quint32(data.size()));
        movi += chunk("00dc", data);
        previous = frame;
    }

    QByteArray avih;
    // Microseconds per frame: 12 frames a second give 83333. The rate must not be zero.
    put32(avih, quint32(1000000 / framesPerSecond));
    put32(avih, largest * quint32(framesPerSecond));
    put32(avih, 0);
    put32(avih, 0x10); // has an index
    put32(avih, quint32(frames.size()));
    put32(avih, 0);
    put32(avih, 1);
    put32(avih, largest);
    put32(avih, quint32(width));
    put32(avih, quint32(height));
    for (int i = 0; i < 4; ++i)
        put32(avih, 0);

    QByteArray strh("vids");
    strh.append(compression == Bitmap::Rgb ? "DIB " : "mrle");
    put32(strh, 0);
    put16(strh, 0);
    put16(strh, 0);
    put32(strh, 0);
    put32(strh, 1); // scale
    put32(strh, quint32(framesPerSecond)); // rate
    put32(strh, 0);
    put32(strh, quint32(frames.size()));
    put32(strh, largest);
    put32(strh, 0xffffffff);
    put32(strh, 0);
    put16(strh, 0);
    put16(strh, 0);
    put16(strh, quint16(width));
    put16(strh, quint16(height));

    QByteArray strf;
    const QList<QRgb> colours = palette ? first.colorTable() : QList<QRgb>();
    put32(strf, 40);
    put32(strf, quint32(width));
    // A positive height means bottom row first, the order both encoders write.
    put32(strf, quint32(height));
    put16(strf, 1);
    put16(strf, quint16(bits));
    put32(strf, compression);
    put32(strf, 0);
    put32(strf, 0);
    put32(strf, 0);
    put32(strf, quint32(colours.size()));
    put32(strf, 0);
    // Little-endian order turns 0xRRGGBB into blue, green, red and a zero byte.
    for (QRgb colour : colours)
        put32(strf, colour & 0xffffff);

    const QByteArray hdrl = list(
        "hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    const QByteArray body = QByteArray("AVI ") + hdrl + list("movi", movi) + chunk("idx1", index);
    return chunk("RIFF", body);
}
