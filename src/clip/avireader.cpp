/*
 * Reads an AVI clip and decodes its video frames one by one onto a single 32-bit canvas. Opening
 * walks the RIFF chunks, takes rate, size, pixel format and palette from the headers, and decodes
 * the first frame at once. After that each nextFrame() lets seekNextFrame() move position_ through
 * the movi list and draws what it finds, noting the changed pixels in changed_. A frame may build
 * on the canvas and palette left by the ones before it, so frames are decoded strictly in file
 * order. Errors while opening go through fail(), which empties the reader first.
 */
#include "avireader.h"

#include "bitmapformat.h"
#include "pausaerror.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>

#include <bit>
#include <cctype>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using namespace Bitmap;

// The first character is in the lowest byte: 0x64697663 gives "cvid". Bytes outside printable
// ASCII become question marks, so a damaged code cannot garble the message.
QString fourCC(quint32 code)
{
    QString text;
    for (int i = 0; i < 4; ++i) {
        const char c = char((code >> (8 * i)) & 0xff);
        text += (c >= 0x20 && c < 0x7f) ? QChar::fromLatin1(c) : QChar(u'?');
    }
    return text;
}

} // namespace

// Closing first leaves the reader empty after a failed open. close() keeps path_, which the
// message still needs. The callers carry on as if this never returns: device_ is null by then, so
// raiseError has to leave by an exception.
void AviReader::fail(ErrorNumber number, const QString &what)
{
    close();
    raiseError(number, QStringLiteral("%1: %2").arg(path_, what));
}

// A device handed in by the caller is only forgotten here, while a file opened by path is
// destroyed with ownFile_. The resets are also start values for the next open: moviEnd_ at 0 and
// videoStream_ at -1 mean that no frame list and no video stream have been found yet.
void AviReader::close()
{
    device_ = nullptr;
    ownFile_.reset();
    canvas_ = QImage();
    firstFrame_ = QImage();
    changed_.reset(0, 0);
    frameData_ = QByteArray();
    heldMovi_ = QByteArray();
    palette_.clear();
    streamPalette_.clear();
    videoStream_ = -1;
    haveFormat_ = false;
    moviBegin_ = moviEnd_ = position_ = 0;
    rateFrameMs_ = headerFrameMs_ = 0;
    wrapped_ = false;
}

bool AviReader::seekTo(qint64 at)
{
    // Frames mostly follow each other: a seek to where the device already
    // is would only throw away its read buffer and cost a system call.
    return device_->pos() == at || device_->seek(at);
}

// Turns a file position into a pointer into the held movi list, or gives null unless the whole
// range is held. With moviBegin_ at 2048, position 2060 is offset 12. The pointer is good only
// until close() drops the data.
const char *AviReader::heldBytes(qint64 at, qint64 size) const
{
    const qint64 offset = at - moviBegin_;
    return offset >= 0 && offset + size <= heldMovi_.size() ? heldMovi_.constData() + offset
                                                            : nullptr;
}

// Memory is tried first, and then the device's own position does not move. A short read from the
// device counts as a failure.
bool AviReader::readAt(qint64 at, char *to, qint64 size)
{
    if (const char *held = heldBytes(at, size)) {
        std::memcpy(to, held, std::size_t(size));
        return true;
    }
    return seekTo(at) && device_->read(to, size) == size;
}

// False means either that the header could not be read or that the data run past limit. In the
// second case chunk is filled in all the same, and openDevice uses that to play a clip that was
// cut short.
bool AviReader::readChunkHeader(qint64 at, qint64 limit, Chunk &chunk)
{
    char header[8];
    if (at < 0 || at + 8 > limit || !readAt(at, header, 8))
        return false;
    std::memcpy(chunk.id, header, 4);
    chunk.size = qFromLittleEndian<quint32>(header + 4);
    chunk.dataBegin = at + 8;
    // The size is widened to 64 bits before the sum, so a huge claimed size cannot wrap round and
    // seem to fit.
    return chunk.dataBegin + qint64(chunk.size) <= limit;
}

// The view points either into the held list or into frameData_, which the next call overwrites, so
// it has to be used up before another frame is read.
bool AviReader::readFrameData(const Chunk &chunk, QByteArrayView &bytes)
{
    if (chunk.size > maxFrameBytes_)
        return false;
    if (const char *held = heldBytes(chunk.dataBegin, chunk.size)) {
        bytes = QByteArrayView(held, chunk.size);
        return true;
    }
    // One buffer for every frame: a looping clip allocates nothing per frame.
    frameData_.resize(qsizetype(chunk.size));
    bytes = frameData_;
    return readAt(chunk.dataBegin, frameData_.data(), chunk.size);
}

// An empty result stands for a chunk that is too large, unreadable or really empty; the callers
// check the length before they use the data.
QByteArray AviReader::readData(const Chunk &chunk, quint32 maxSize)
{
    if (chunk.size > maxSize)
        return {};
    QByteArray data(qsizetype(chunk.size), Qt::Uninitialized);
    if (!readAt(chunk.dataBegin, data.data(), chunk.size))
        return {};
    return data;
}

void AviReader::open(const QString &path)
{
    close();
    path_ = path;
    const QFileInfo info(path);
    if (!info.exists())
        fail(ErrorNumber::FileNotFound, QCoreApplication::translate("AviReader", "no such file"));
    if (!info.isFile())
        fail(ErrorNumber::PathFileAccessError,
             QCoreApplication::translate("AviReader", "not a plain file"));
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        fail(ErrorNumber::PathFileAccessError, file->errorString());
    // The plain pointer is taken before the move leaves file empty.
    QIODevice *device = file.get();
    ownFile_ = std::move(file);
    openDevice(device);
}

// The device stays the caller's and its pointer is kept until close(), so it has to live that
// long. Sequential devices are refused because reading jumps back and forth.
void AviReader::open(QIODevice *device, const QString &name)
{
    close();
    path_ = name;
    if (!device || !device->isReadable() || device->isSequential())
        fail(ErrorNumber::PathFileAccessError,
             QCoreApplication::translate("AviReader", "not a readable file"));
    openDevice(device);
}

void AviReader::openDevice(QIODevice *device)
{
    device_ = device;
    const qint64 fileSize = device_->size();
    if (!device_->seek(0))
        fail(ErrorNumber::PathFileAccessError,
             QCoreApplication::translate("AviReader", "cannot be read"));
    char riff[12];
    if (device_->read(riff, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0
        || std::memcmp(riff + 8, "AVI ", 4) != 0)
        fail(ErrorNumber::InvalidFileFormat,
             QCoreApplication::translate("AviReader", "not a RIFF AVI file"));
    // A file cut short keeps what it has: the RIFF size may claim more.
    const qint64 riffEnd = qMin<qint64>(fileSize, 8 + qint64(qFromLittleEndian<quint32>(riff + 4)));

    bool haveHeader = false;
    // The first chunk starts at 12, after "RIFF", the size and "AVI ".
    for (qint64 at = 12; at + 8 <= riffEnd;) {
        Chunk chunk;
        const bool whole = readChunkHeader(at, riffEnd, chunk);
        if (chunk.is("LIST") && chunk.size >= 4) {
            // readChunkHeader has left the device just behind the eight header bytes, so this
            // reads the list's type. That works only because nothing is held in memory yet; a
            // header served from memory would not move the device.
            const QByteArray type = device_->read(4);
            const qint64 listEnd = qMin<qint64>(chunk.dataBegin + chunk.size, riffEnd);
            // The header list has to be whole, but a movi list that runs past the end is taken up
            // to riffEnd, so the frames before the cut still play. Only the first movi list
            // counts.
            if (type == "hdrl" && whole) {
                parseHeaderList(chunk.dataBegin + 4, listEnd);
                haveHeader = true;
            } else if (type == "movi" && moviEnd_ == 0) {
                moviBegin_ = chunk.dataBegin + 4;
                moviEnd_ = listEnd;
            }
        }
        if (!whole)
            break;
        at = chunk.end();
    }

    if (!haveHeader || videoStream_ < 0 || !haveFormat_)
        fail(ErrorNumber::InvalidFileFormat,
             QCoreApplication::translate("AviReader", "no video stream"));
    if (moviEnd_ <= moviBegin_)
        fail(ErrorNumber::InvalidFileFormat, QCoreApplication::translate("AviReader", "no frames"));

    // The stream's own rate goes before the one in the main header. A rate of 15 frames a second
    // gives 66.67 ms and so an interval of 67; the result is held between 10 ms and 10 seconds,
    // and is 100 ms if neither header gives a rate.
    const double frameMs = rateFrameMs_ > 0 ? rateFrameMs_ : headerFrameMs_;
    frameIntervalMs_ = frameMs > 0 ? int(std::lround(qBound(10.0, frameMs, 10000.0))) : 100;

    // QImage reports a failed allocation by being null, so every picture made here is checked.
    const auto failUnlessMade = [this](const QImage &picture) {
        if (picture.isNull())
            fail(ErrorNumber::OutOfMemory,
                 QCoreApplication::translate("AviReader", "frame of %1 × %2")
                     .arg(width_)
                     .arg(height_));
    };
    canvas_ = QImage(width_, height_, QImage::Format_RGB32);
    failUnlessMade(canvas_);
    canvas_.fill(Qt::black);
    changed_.reset(width_, height_);

    // A clip of the size desktop animations have is read once and played
    // from memory: a loop then reads nothing from the disk.
    if (moviEnd_ - moviBegin_ <= MaxHeldBytes && seekTo(moviBegin_))
        heldMovi_ = device_->read(moviEnd_ - moviBegin_);

    position_ = moviBegin_;
    Chunk first;
    // A trial search, so that a clip without a usable frame fails on opening and not while it
    // plays.
    if (!seekNextFrame(first))
        fail(ErrorNumber::InvalidFileFormat, QCoreApplication::translate("AviReader", "no frames"));
    // The search may have passed palette changes on its way. Position and palette both go back, so
    // that nextFrame() meets the same chunks from the same start.
    position_ = moviBegin_;
    palette_ = streamPalette_;
    nextFrame();
    // The first frame is on the canvas when opening ends, so the next call of nextFrame() gives
    // the second. This copy is what each later loop starts from.
    firstFrame_ = canvas_.copy();
    failUnlessMade(firstFrame_);
}

// The main header gives only a fallback for the frame rate and an early check of the size; the
// size used for decoding comes from the stream format.
void AviReader::parseHeaderList(qint64 begin, qint64 end)
{
    int streamIndex = 0;
    for (qint64 at = begin; at + 8 <= end;) {
        Chunk chunk;
        if (!readChunkHeader(at, end, chunk))
            break;
        if (chunk.is("avih")) {
            const QByteArray avih = readData(chunk, 1024);
            if (avih.size() >= 40) {
                // The header counts microseconds: 66667 becomes 66.667 ms.
                headerFrameMs_ = numberAt<quint32>(avih, 0) / 1000.0;
                const qint64 width = numberAt<quint32>(avih, 32);
                const qint64 height = numberAt<quint32>(avih, 36);
                if (width > maxSide_ || height > maxSide_)
                    fail(ErrorNumber::InvalidFileFormat,
                         QCoreApplication::translate("AviReader",
                                                     "frames of %1 × %2 pixels are too large")
                             .arg(width)
                             .arg(height));
            }
        } else if (chunk.is("LIST") && chunk.size >= 4) {
            seekTo(chunk.dataBegin);
            if (device_->read(4) == "strl") {
                parseStreamList(chunk.dataBegin + 4, chunk.dataBegin + chunk.size, streamIndex);
                // Streams of every kind are counted, sound included, because the chunk names in
                // the movi list carry this number.
                ++streamIndex;
            }
        }
        at = chunk.end();
    }
}

// A format chunk is read only after a stream header that marked the stream as video, so the order
// of strh and strf matters. Once videoStream_ is set, later video streams are passed over.
void AviReader::parseStreamList(qint64 begin, qint64 end, int streamIndex)
{
    bool isVideo = false;
    for (qint64 at = begin; at + 8 <= end;) {
        Chunk chunk;
        if (!readChunkHeader(at, end, chunk))
            break;
        if (chunk.is("strh")) {
            const QByteArray strh = readData(chunk, 1024);
            isVideo = strh.size() >= 36 && strh.startsWith("vids") && videoStream_ < 0;
            if (isVideo) {
                const quint32 scale = numberAt<quint32>(strh, 20);
                const quint32 rate = numberAt<quint32>(strh, 24);
                if (scale > 0 && rate > 0)
                    rateFrameMs_ = 1000.0 * scale / rate;
            }
        } else if (chunk.is("strf") && isVideo) {
            const QByteArray strf = readData(chunk, 64 * 1024);
            if (strf.isEmpty())
                fail(ErrorNumber::InvalidFileFormat,
                     QCoreApplication::translate("AviReader", "damaged stream format"));
            parseFormat(strf);
            // Set only after parseFormat has accepted the format, which raises an error for
            // anything it cannot decode.
            videoStream_ = streamIndex;
        }
        at = chunk.end();
    }
}

void AviReader::parseFormat(const QByteArray &format)
{
    const quint32 headerSize = numberAt<quint32>(format, 0);
    if (format.size() < qsizetype(InfoHeaderBytes) || headerSize < InfoHeaderBytes
        || headerSize > quint32(format.size()))
        fail(ErrorNumber::InvalidFileFormat,
             QCoreApplication::translate("AviReader", "damaged bitmap header"));
    // Held in 64 bits so that std::abs also works for the lowest 32-bit height, which has no
    // positive 32-bit counterpart.
    const qint64 width = numberAt<qint32>(format, 4);
    const qint64 height = numberAt<qint32>(format, 8);
    bitCount_ = numberAt<quint16>(format, 14);
    compression_ = numberAt<quint32>(format, 16);

    if (width <= 0 || height == 0 || width > maxSide_ || std::abs(height) > maxSide_)
        fail(ErrorNumber::InvalidFileFormat,
             QCoreApplication::translate("AviReader", "frames of %1 × %2 pixels are not supported")
                 .arg(width)
                 .arg(height));
    width_ = int(width);
    height_ = int(std::abs(height));
    // A negative height means that the rows are stored from the top down; otherwise the bottom row
    // comes first.
    topDown_ = height < 0;

    const bool supported = (compression_ == Rgb
                            && (bitCount_ == 4 || bitCount_ == 8 || bitCount_ == 16
                                || bitCount_ == 24 || bitCount_ == 32))
        || (compression_ == Bitfields && (bitCount_ == 16 || bitCount_ == 32))
        || (compression_ == Rle8 && bitCount_ == 8) || (compression_ == Rle4 && bitCount_ == 4);
    if (!supported)
        fail(ErrorNumber::InvalidFileFormat,
             QCoreApplication::translate("AviReader",
                                         "unsupported compression '%1' at %2 bits per pixel")
                 .arg(compression_ <= Bitfields ? QString::number(compression_)
                                                : fourCC(compression_))
                 .arg(bitCount_));
    if (topDown_ && compression_ != Rgb && compression_ != Bitfields)
        fail(ErrorNumber::InvalidFileFormat,
             QCoreApplication::translate("AviReader", "top-down compressed frames"));

    if (compression_ == Bitfields) {
        // A header of 52 bytes or more holds the three masks itself, at offset 40. After a shorter
        // one they follow the header, so the format needs 12 more bytes there.
        if (format.size() < qsizetype(headerSize) + 12 && headerSize < 52)
            fail(ErrorNumber::InvalidFileFormat,
                 QCoreApplication::translate("AviReader", "missing bit-field masks"));
        const qsizetype at = headerSize >= 52 ? 40 : headerSize;
        for (int i = 0; i < 3; ++i)
            masks_[i] = numberAt<quint32>(format, at + 4 * i);
    } else if (bitCount_ == 16) {
        std::copy(std::begin(DefaultMasks16), std::end(DefaultMasks16), masks_);
    }

    if (bitCount_ <= 8) {
        // Colours the palette lacks show black, whatever index a frame uses.
        palette_ = readColourTable(format, headerSize, numberAt<quint32>(format, ColoursUsedAt),
                                   bitCount_);
        // palette_ changes while the clip plays; this copy stays as the file gave it, for the
        // start of each loop.
        streamPalette_ = palette_;
    }

    const quint32 stride = quint32(rowStride(width_, bitCount_));
    // An RLE frame larger than twice the raw frame is damaged, not detailed.
    maxFrameBytes_ = stride * quint32(height_) * 2 + 1024;
    haveFormat_ = true;
}

// A chunk's name is two decimal digits for the stream and two letters for the kind: "01dc" belongs
// to stream 1. The casts to uchar are needed because std::isdigit is undefined for negative
// values.
bool AviReader::isOurChunk(const Chunk &chunk, const char *kind) const
{
    const char *id = chunk.id;
    if (!std::isdigit(uchar(id[0])) || !std::isdigit(uchar(id[1])))
        return false;
    const int stream = (id[0] - '0') * 10 + (id[1] - '0');
    return stream == videoStream_ && std::memcmp(id + 2, kind, 2) == 0;
}

// Both kinds are taken whatever the compression is; nextFrame() picks the decoder from the stream
// format, not from the chunk's name.
bool AviReader::isFrameChunk(const Chunk &chunk) const
{
    return isOurChunk(chunk, "db") || isOurChunk(chunk, "dc");
}

void AviReader::applyPaletteChange(const Chunk &chunk)
{
    // A palette change: the first entry, the number of entries (0 for 256),
    // two bytes of flags, then red, green, blue and a flag byte for each.
    if (bitCount_ > 8)
        return;
    const QByteArray change = readData(chunk, 4 + 256 * 4);
    if (change.size() < 4)
        return;
    const int first = uchar(change[0]);
    const int count = uchar(change[1]) == 0 ? 256 : uchar(change[1]);
    // A change that starts at entry 250 with 10 entries would end at 260, past the 256 a palette
    // can have, and is dropped whole, as is one with fewer bytes than its count needs.
    if (first + count > 256 || change.size() < 4 + 4 * count)
        return; // a damaged change is left out
    for (int i = 0; i < count; ++i) {
        const char *entry = change.constData() + 4 + 4 * i;
        // Only the working palette changes. Pixels already on the canvas hold colours, not
        // indices, so they stay as they are until a frame draws them again.
        palette_[first + i] = qRgb(uchar(entry[0]), uchar(entry[1]), uchar(entry[2]));
    }
}

// Finds the next frame of the video stream and applies the palette changes on the way to it. If a
// clip has two frames and both have been shown, the first pass reaches the end, the second starts
// at moviBegin_ and returns the first frame with wrapped_ set. False means that neither pass met a
// frame.
bool AviReader::seekNextFrame(Chunk &frame)
{
    // Two passes at most: the rest of the list, then the list from its start.
    wrapped_ = false;
    for (int pass = 0; pass < 2; ++pass) {
        while (position_ + 8 <= moviEnd_) {
            Chunk chunk;
            if (!readChunkHeader(position_, moviEnd_, chunk))
                break; // cut short: the loop starts over
            if (chunk.is("LIST")) {
                // Only the list's header and type are skipped, so its chunks are read as if they
                // stood in the movi list itself, and the walk runs out of the group without having
                // to remember it.
                position_ = chunk.dataBegin + 4; // step into 'rec ' groups
                continue;
            }
            // Moved on before the chunk is judged, so that the next call starts behind it whether
            // it is used or not.
            position_ = chunk.end();
            if (isOurChunk(chunk, "pc")) {
                applyPaletteChange(chunk);
                continue;
            }
            // A frame over the size limit is passed over like a foreign chunk, and the search goes
            // on to the next one.
            if (isFrameChunk(chunk) && chunk.size <= maxFrameBytes_) {
                frame = chunk;
                return true;
            }
        }
        position_ = moviBegin_;
        wrapped_ = true;
        palette_ = streamPalette_; // the palette changes replay with the frames
    }
    return false;
}

// The result is the canvas itself, which the next call draws over. It is returned unchanged if the
// reader is closed or no frame is found.
const QImage &AviReader::nextFrame()
{
    // Cleared before the early returns, so that a call that draws nothing also reports no change.
    changed_.clear();
    if (!isOpen())
        return canvas_;
    Chunk frame;
    if (!seekNextFrame(frame))
        return canvas_;
    if (wrapped_) {
        // Every loop starts over from black with the same codes and palette,
        // so its first frame is the picture kept from the first loop. Only
        // where that differs from the picture on show is it copied, and
        // marked: a clip of one frame changes nothing.
        changed_.copyChanges(firstFrame_, canvas_);
        return canvas_;
    }
    // An empty chunk repeats the previous frame. A new palette changes only
    // the pixels the codes draw: the others keep their colour on the canvas.
    QByteArrayView bytes;
    // A frame that cannot be read is treated like an empty one: the previous picture stays and
    // nothing is marked.
    if (frame.size > 0 && readFrameData(frame, bytes)) {
        if (compression_ == Rle8 || compression_ == Rle4)
            decodeRle(bytes, compression_ == Rle4);
        else
            decodeUncompressed(bytes);
    }
    return canvas_;
}

void AviReader::decodeUncompressed(QByteArrayView data)
{
    // Each pixel is compared with what the canvas holds, so that the frame
    // says what it changed.
    const qsizetype stride = rowStride(width_, bitCount_);
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    // Data that end early draw only the whole rows they hold, and the rest keep the previous
    // picture. With 100 rows of 320 bytes, 16,000 bytes fill 50 rows, which are the lower half in
    // a bottom-up clip.
    const int rows = int(qMin<qsizetype>(height_, data.size() / stride));
    for (int row = 0; row < rows; ++row) {
        const uchar *in = bytes + row * stride;
        const int y = topDown_ ? row : height_ - 1 - row;
        // scanLine gives the canvas pixels of its own if a copy shares them, so a picture handed
        // out earlier does not change with this frame.
        auto *out = reinterpret_cast<QRgb *>(canvas_.scanLine(y));
        // An empty span: last stays at -1 if no pixel of the row changes, and the row is then not
        // marked.
        int first = width_, last = -1;
        for (int x = 0; x < width_; ++x) {
            const QRgb before = out[x];
            switch (bitCount_) {
            case 4:
                out[x] = palette_[paletteIndex(in, x, 4)];
                break;
            case 8:
                out[x] = palette_[in[x]];
                break;
            case 16: {
                const quint32 p = qFromLittleEndian<quint16>(in + 2 * x);
                out[x] = qRgb(expandMaskedChannel(p, masks_[0]), expandMaskedChannel(p, masks_[1]),
                              expandMaskedChannel(p, masks_[2]));
                break;
            }
            case 24:
                // The file stores blue, green, red, while qRgb takes red first.
                out[x] = qRgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
                break;
            case 32:
                if (compression_ == Bitfields) {
                    const quint32 p = qFromLittleEndian<quint32>(in + 4 * x);
                    out[x]
                        = qRgb(expandMaskedChannel(p, masks_[0]), expandMaskedChannel(p, masks_[1]),
                               expandMaskedChannel(p, masks_[2]));
                } else {
                    // The fourth byte of a plain 32-bit pixel is not used; qRgb makes the pixel
                    // opaque.
                    out[x] = qRgb(in[4 * x + 2], in[4 * x + 1], in[4 * x]);
                }
                break;
            }
            // The comparison takes in the top byte as well. qRgb sets it to 255, as the black fill
            // does, so equal colours compare as equal.
            if (out[x] != before) {
                first = std::min(first, x);
                last = x;
            }
        }
        // One span for each row: changes at 3 and 40 mark everything from 3 to 40, the unchanged
        // pixels between them included.
        if (last >= 0)
            changed_.markRow(y, first, last);
    }
}

// Both code sizes share one routine, and fourBit tells it which to read. It gets changed_ so that
// these frames report their changes in the same place as the uncompressed ones.
void AviReader::decodeRle(QByteArrayView data, bool fourBit)
{
    // Run-length frames are drawn over the previous one: pixels a frame does
    // not mention keep their colour.
    drawRunLengthCodes(reinterpret_cast<const uchar *>(data.constData()), data.size(), fourBit,
                       palette_.constData(), canvas_, &changed_);
}
