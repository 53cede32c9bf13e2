#pragma once

#include "picturefile.h"

#include <QByteArray>
#include <QByteArrayView>

struct PausaError;

// What the picture decoder process answers on its socket: a header of
// little-endian 32-bit numbers, and with a picture its pixels in a sealed
// memfd passed alongside, or with an error its description in UTF-8.
//
//   "PZD1", kind, missing confinement layers,
//   picture: width, height, bytes a line, QImage format, width and height
//            in hundredths of a millimetre
//   error:   number, description length, description
//
// The program treats the answer as untrusted input: readDecoderReply checks
// every field, the memfd's size and its seals before a pixel is used.
namespace DecoderReply {

enum Kind : quint32 { PictureKind = 1, ErrorKind = 2 };

// The confinement layers the decoder could not put in place, reported so
// that the program can say so once.
enum Missing : quint32 {
    NoNamespaces = 1,
    NoLandlock = 2,
    NoSeccomp = 4,
    // Landlock is there, but too old to keep signals and abstract sockets
    // to the decoder.
    NoLandlockScoping = 8,
};

// An error description longer than this is a damaged answer.
inline constexpr qsizetype MaxDescriptionBytes = 4096;
// What a box shows of a description besides the picture's path: the words
// that say what is wrong, in the user's language, and no more.
inline constexpr qsizetype MaxDecoderWords = 240;
// Nor is a whole answer longer than this.
inline constexpr qsizetype MaxReplyBytes = 64 + MaxDescriptionBytes;

// The header of a picture answer; the pixels go in a memfd of
// image.bytesPerLine() * image.height() bytes.
QByteArray pictureHeader(const Picture &picture, quint32 missing);
// A whole error answer.
QByteArray errorAnswer(const PausaError &error, quint32 missing);

// The decoder's picture as the program uses it, from the bytes of its
// answer and the memfd that came with them (-1 for none; always closed).
// The pixels are mapped, not copied. An answer that is not exactly right
// fails as an invalid picture named name, saying what is wrong; an error
// answer fails with the decoder's error. missing receives the layers the
// decoder lacked, even when it fails. The picture's size in hundredths of a
// millimetre must be that of its pixels at the resolution the decoder was
// given, within a pixel (a metafile's own size in inches is kept): the
// window is sized from it.
Picture readDecoderReply(QByteArrayView bytes, int pixelsFd, const QString &name,
                         QSizeF dotsPerInch, quint32 *missing = nullptr);

// A decoder started ahead of time (pausa-decoder --wait) is asked for its
// picture on its socket: the five arguments the command line would have
// given (the room included), each ended by a NUL, with the picture open
// alongside.
inline constexpr qsizetype MaxRequestBytes = 8192;
inline constexpr int RequestArguments = 5;
QByteArray requestBytes(const QList<QByteArray> &arguments);
// The arguments of a whole request; empty while it is incomplete or when it
// is not one.
QList<QByteArray> requestArguments(QByteArrayView bytes);

// One message of the socket into the buffer (recvmsg with the given flags;
// its result, and its errno where it failed). Every descriptor that comes with it is taken, so
// that none leaks: the first into *first while that is -1, any other closed,
// setting *more.
ssize_t receivePart(int socket, char *buffer, size_t size, int flags, int *first, bool *more);

// Sends an answer (or a request) on the socket, with a descriptor
// alongside if fd is one; false when it could not be sent whole.
bool sendAnswer(int socket, const QByteArray &bytes, int fd = -1);
// The decoder's side: waits for a whole request on the socket. The picture
// that came with it, or -1 when none came, the request is damaged or the
// program has gone; any further descriptor is closed.
int receiveRequest(int socket, QByteArray *bytes);
// A memfd holding the bytes, sealed against any change when seal is set.
// -1 when it cannot be made.
int memfdOf(const char *bytes, qsizetype size, bool seal = true);

// The decoder's one memfd for its answer, made before its walls go up (it
// may make none after them): as large as the largest picture's pixels, no
// page of it held until written, and sealed against growing, so that no
// decoder can hold more shared memory than one picture. -1 when it cannot
// be made.
int answerMemfd();
// The bytes written at the start of the answer's memfd, which is then cut
// to their size and sealed against any change. False where that fails.
bool fillAnswerMemfd(int fd, const char *bytes, qsizetype size);

// Text from a decoder as it may be shown: every control character, which
// could move a terminal's cursor or type into it, replaced by U+FFFD, and
// every character that changes the direction of what follows removed.
QString withoutControls(QString text);

// The pixels of an image, as the decoder sends them: 32 bits a pixel, rows
// without padding.
QImage sendableImage(const QImage &image);

} // namespace DecoderReply
