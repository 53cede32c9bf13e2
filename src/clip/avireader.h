#pragma once

#include "changedtiles.h"
#include "pausaerror.h"

#include <QByteArrayView>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>

#include <cstring>
#include <memory>

// Reads the video of a RIFF AVI file one frame at a time, for the kinds of
// silent clip desktop animations use: uncompressed 4/8-bit palette, 16, 24
// and 32 bit (with or without bit-field masks), RLE8 and RLE4.
//
// Nothing in the file is trusted: every size, count and offset is checked
// against the file and its parent chunk, and frames are capped in size. Open
// fails with a PausaError describing the fault; a frame that turns out to be
// damaged while playing is drawn as far as it goes and never read past.
class AviReader
{
public:
    static constexpr int MaxFrameSide = 4096;

    AviReader() = default;
    // A reader of frames no larger than maxSide on either side (at most
    // MaxFrameSide): the fuzzer's, whose time is better spent on the file's
    // structure than on filling and copying pictures of 64 MB.
    explicit AviReader(int maxSide)
        : maxSide_(qBound(1, maxSide, MaxFrameSide))
    { }

    // Opens the clip file at path.
    void open(const QString &path);
    // Reads the clip from a device that is open for reading and can seek,
    // such as a buffer in memory; the device must outlive the reading, and
    // name stands for it in error descriptions.
    void open(QIODevice *device, const QString &name);
    void close();
    bool isOpen() const { return device_ != nullptr; }

    QSize frameSize() const { return canvas_.size(); }
    int frameIntervalMs() const { return frameIntervalMs_; }

    // Decodes the next frame of the endless loop onto the picture and
    // returns it; after the last frame comes the first one again.
    const QImage &nextFrame();
    const QImage &currentFrame() const { return canvas_; }

    // Whether the last nextFrame() started the loop over.
    bool wrapped() const { return wrapped_; }

    // The part of the picture the last nextFrame() changed, in tiles around
    // the changed pixels, moved by offset to where the picture is shown;
    // empty when the frame changed nothing.
    QRegion changedRegion(QPoint offset = {}) const { return changed_.region(offset); }

private:
    struct Chunk
    {
        char id[4] = {};
        bool is(const char *fourCC) const { return std::memcmp(id, fourCC, 4) == 0; }
        qint64 dataBegin = 0;
        quint32 size = 0;
        qint64 end() const { return dataBegin + size + (size & 1); }
    };

    void openDevice(QIODevice *device);
    bool seekTo(qint64 at);
    // The size bytes of the file at `at` where the clip is held in memory,
    // else null.
    const char *heldBytes(qint64 at, qint64 size) const;
    // Reads size bytes of the file at `at`, from memory where the clip is held.
    bool readAt(qint64 at, char *to, qint64 size);
    bool readChunkHeader(qint64 at, qint64 limit, Chunk &chunk);
    QByteArray readData(const Chunk &chunk, quint32 maxSize);
    void parseHeaderList(qint64 begin, qint64 end);
    void parseStreamList(qint64 begin, qint64 end, int streamIndex);
    void parseFormat(const QByteArray &format);
    bool isOurChunk(const Chunk &chunk, const char *kind) const;
    bool isFrameChunk(const Chunk &chunk) const;
    void applyPaletteChange(const Chunk &chunk);
    // Moves to the next frame chunk; false when the list holds none.
    bool seekNextFrame(Chunk &frame);
    // The frame's bytes: in the clip held in memory, or read into frameData_.
    bool readFrameData(const Chunk &chunk, QByteArrayView &bytes);
    void decodeUncompressed(QByteArrayView data);
    void decodeRle(QByteArrayView data, bool fourBit);
    [[noreturn]] void fail(ErrorNumber number, const QString &what);

    // A clip's frames up to this size are held in memory; of a larger one,
    // one frame is read at a time, never the whole file.
    static constexpr qint64 MaxHeldBytes = 1 << 20;
    int maxSide_ = MaxFrameSide;
    QIODevice *device_ = nullptr;
    QByteArray heldMovi_; // the frame list, when held
    std::unique_ptr<QFile> ownFile_;
    QString path_;
    qint64 moviBegin_ = 0;
    qint64 moviEnd_ = 0;
    qint64 position_ = 0;
    bool wrapped_ = false;

    int videoStream_ = -1;
    bool haveFormat_ = false;
    int width_ = 0;
    int height_ = 0;
    bool topDown_ = false;
    int bitCount_ = 0;
    quint32 compression_ = 0;
    quint32 masks_[3] = { 0, 0, 0 };
    QList<QRgb> palette_;
    QList<QRgb> streamPalette_; // as the stream's format gives it
    double rateFrameMs_ = 0;
    double headerFrameMs_ = 0;
    int frameIntervalMs_ = 100;
    quint32 maxFrameBytes_ = 0;

    QImage canvas_;
    QImage firstFrame_; // the picture every loop starts with
    ChangedTiles changed_;
    QByteArray frameData_;
};
