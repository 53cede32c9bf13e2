#include "bitmapformat.h"

#include <algorithm>
#include <bit>

namespace Bitmap {

QList<QRgb> readColourTable(const QByteArray &bytes, qint64 at, quint32 declared, int bitCount,
                            int entryBytes)
{
    const qint64 wanted
        = declared == 0 ? (qint64(1) << qMin(bitCount, 8)) : qMin<quint32>(declared, 256);
    const qint64 held = qMax<qint64>(0, (bytes.size() - at) / entryBytes);
    QList<QRgb> table(256, qRgb(0, 0, 0));
    for (qint64 i = 0; i < qMin(wanted, held); ++i) {
        const auto *entry
            = reinterpret_cast<const uchar *>(bytes.constData()) + at + entryBytes * i;
        table[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    return table;
}

int expandMaskedChannel(quint32 pixel, quint32 mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int width = std::min(32 - shift, std::countr_one(mask >> shift));
    const quint32 value = (pixel & mask) >> shift;
    if (width >= 8)
        return int(value >> (width - 8));
    quint32 spread = 0;
    int bits = 0;
    while (bits < 8) {
        spread = (spread << width) | value;
        bits += width;
    }
    return int(spread >> (bits - 8));
}

void drawRunLengthCodes(const uchar *in, qsizetype size, bool fourBit, const QRgb *palette,
                        QImage &picture, RowChanges *changed)
{
    const int width = picture.width();
    const int height = picture.height();
    uchar *const bits = picture.bits(); // detach once, not per pixel
    const qsizetype bytesPerLine = picture.bytesPerLine();
    qsizetype at = 0;
    int x = 0;
    int row = 0;
    auto line = [&] { return reinterpret_cast<QRgb *>(bits + (height - 1 - row) * bytesPerLine); };
    QRgb *out = height > 0 ? line() : nullptr;
    // Writes pixels from..to-1 of the current row, colour(i) for pixel i,
    // and marks the span of those whose colour changed: once a run, not
    // once a pixel.
    auto putRun = [&](int from, int to, auto colour) {
        int first = width, last = -1; // none yet (from may lie past the row)
        for (int i = from; i < to; ++i) {
            const QRgb value = colour(i);
            if (out[i] != value) {
                out[i] = value;
                first = std::min(first, i);
                last = i;
            }
        }
        if (last >= 0 && changed)
            changed->markRow(height - 1 - row, first, last);
    };
    // A run of one colour, the usual case: the pixels that differ lie
    // between the first and the last that do, so those two are found and
    // the span between filled, without a test at each pixel.
    auto putSolidRun = [&](int from, int to, QRgb colour) {
        while (from < to && out[from] == colour)
            ++from;
        if (from >= to)
            return;
        int last = to - 1;
        while (out[last] == colour)
            --last;
        std::fill(out + from, out + last + 1, colour);
        if (changed)
            changed->markRow(height - 1 - row, from, last);
    };
    while (at + 2 <= size && row < height) {
        const int count = in[at];
        const int value = in[at + 1];
        at += 2;
        if (count > 0) {
            const int end = std::min(x + count, width);
            if (!fourBit) {
                putSolidRun(x, end, palette[value]);
            } else {
                const QRgb colours[2] = { palette[value >> 4], palette[value & 0x0f] };
                const int start = x;
                putRun(x, end, [&](int i) { return colours[(i - start) & 1]; });
            }
            x += count;
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            if (++row < height)
                out = line();
        } else if (value == 1) { // end of picture
            break;
        } else if (value == 2) { // move right and up
            if (at + 2 > size)
                break;
            x += in[at];
            row += in[at + 1];
            at += 2;
            if (row < height)
                out = line();
        } else { // a literal run of `value` pixels, padded to a whole word
            const qsizetype bytes = fourBit ? (value + 1) / 2 : value;
            if (at + bytes > size)
                break;
            const int end = std::min(x + value, width);
            const uchar *literal = in + at;
            const int start = x;
            if (!fourBit) {
                putRun(x, end, [&](int i) { return palette[literal[i - start]]; });
            } else {
                putRun(x, end, [&](int i) {
                    const int n = i - start;
                    const uchar byte = literal[n / 2];
                    return palette[(n & 1) ? (byte & 0x0f) : (byte >> 4)];
                });
            }
            x += value;
            at += bytes + (bytes & 1);
        }
    }
}

} // namespace Bitmap
