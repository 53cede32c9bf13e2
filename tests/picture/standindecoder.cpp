// A decoder that misbehaves, put in the real one's place beside the program
// by the tests. How it misbehaves is read from a file beside the name it was
// started by, with ".mode" added (the program hands a decoder no variables
// of its own), as it starts, before it waits for its picture if it was
// started ahead of time:
//   crash        dies of a segmentation fault
//   silent       never answers
//   exit         ends at once with no answer
//   garbage      answers with bytes that mean nothing
//   chatty       talks on and on
//   huge         says its picture is 100000 × 100000 pixels
//   short        sends fewer pixels than its picture has
//   unsealed     sends its pixels in a memfd that may still change
//   not-memfd    sends its pixels in a pipe
//   two          sends two memfds
//   error-68     answers with an error no decoder gives
//   good         answers as the real decoder would, with a 64 × 32 picture
//   old-landlock the same, from behind a Landlock without signal scoping
//   controls     says, and answers with an error, in terminal control codes

#include "decoderreply.h"
#include "hostile.h"
#include "pausaerror.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace {

constexpr int AnswerFd = 4;

Picture picture(QSize size = QSize(64, 32))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 50));
    return Picture{ image, size.width() * 2540 / 96, size.height() * 2540 / 96 };
}

int pixelsOf(const Picture &shown, qsizetype size, bool seal = true)
{
    return DecoderReply::memfdOf(reinterpret_cast<const char *>(shown.image.constBits()), size,
                                 seal);
}

} // namespace

int main(int argc, char *argv[])
{
    QFile modeFile(QFile::decodeName(argv[0]) + QStringLiteral(".mode"));
    const QByteArray mode = modeFile.open(QIODevice::ReadOnly) ? modeFile.readAll().trimmed() : "";
    // Started ahead of time, it waits for its picture as the real one does,
    // then misbehaves; its name in errors is the request's.
    QByteArray name = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (name == "--wait") {
        QByteArray request;
        const int picture = DecoderReply::receiveRequest(AnswerFd, &request);
        if (picture < 0)
            return 0;
        name = DecoderReply::requestArguments(request).value(0);
    }
    // A picture larger than any room the program gives, measured right.
    const Picture shown = picture(mode == "oversized" ? QSize(4000, 3000) : QSize(64, 32));
    const qsizetype size = shown.image.sizeInBytes();
    if (mode == "crash") {
        // The default action, even where a sanitizer has caught the signal.
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    }
    if (mode == "silent")
        for (;;)
            ::pause();
    if (mode == "garbage")
        return DecoderReply::sendAnswer(AnswerFd, noise(200, 7)) ? 0 : 1;
    if (mode == "flood") {
        // Warnings without end for three seconds, as the real decoder
        // writes them (a write the program no longer reads fails), then the
        // picture.
        // Its first pixel says how many of its writes were taken.
        std::signal(SIGPIPE, SIG_IGN);
        const QByteArray warning(1024, 'w');
        QElapsedTimer clock;
        clock.start();
        quint32 taken = 0;
        while (clock.elapsed() < 3000)
            if (::write(2, warning.constData(), warning.size()) > 0)
                taken = std::min(taken + 1, 0xffffffu);
        Picture counted = shown;
        counted.image.setPixel(0, 0, 0xff000000u | taken);
        return DecoderReply::sendAnswer(AnswerFd, DecoderReply::pictureHeader(counted, 0),
                                        pixelsOf(counted, size))
            ? 0
            : 1;
    }
    if (mode == "chatty") {
        const QByteArray words = noise(65536, 8);
        while (DecoderReply::sendAnswer(AnswerFd, words)) { }
        return 0;
    }
    if (mode == "huge") {
        QByteArray header = DecoderReply::pictureHeader(shown, 0);
        qToLittleEndian<quint32>(100000, header.data() + 12);
        qToLittleEndian<quint32>(100000, header.data() + 16);
        qToLittleEndian<quint32>(400000, header.data() + 20);
        return DecoderReply::sendAnswer(AnswerFd, header, pixelsOf(shown, size)) ? 0 : 1;
    }
    if (mode == "far" || mode == "a-pixel-more") {
        // A size no widget may have, and one within a pixel of right.
        const bool far = mode == "far";
        QByteArray header = DecoderReply::pictureHeader(shown, 0);
        qToLittleEndian<quint32>(far ? 0x7fffffff : shown.widthHimetric + 2540 / 96,
                                 header.data() + 28);
        qToLittleEndian<quint32>(far ? 1000 : shown.heightHimetric - 2540 / 96, header.data() + 32);
        return DecoderReply::sendAnswer(AnswerFd, header, pixelsOf(shown, size)) ? 0 : 1;
    }
    if (mode == "short")
        return DecoderReply::sendAnswer(AnswerFd, DecoderReply::pictureHeader(shown, 0),
                                        pixelsOf(shown, size / 2))
            ? 0
            : 1;
    if (mode == "unsealed")
        return DecoderReply::sendAnswer(AnswerFd, DecoderReply::pictureHeader(shown, 0),
                                        pixelsOf(shown, size, false))
            ? 0
            : 1;
    if (mode == "not-memfd") {
        int ends[2];
        if (::pipe(ends) != 0)
            return 1;
        return DecoderReply::sendAnswer(AnswerFd, DecoderReply::pictureHeader(shown, 0), ends[0])
            ? 0
            : 1;
    }
    if (mode == "two") {
        const bool first = DecoderReply::sendAnswer(
            AnswerFd, DecoderReply::pictureHeader(shown, 0).left(8), pixelsOf(shown, size));
        const bool second = DecoderReply::sendAnswer(
            AnswerFd, DecoderReply::pictureHeader(shown, 0).mid(8), pixelsOf(shown, size));
        return first && second ? 0 : 1;
    }
    if (mode == "error-68")
        return DecoderReply::sendAnswer(AnswerFd,
                                        DecoderReply::errorAnswer(PausaError{ 68, "Device" }, 0))
            ? 0
            : 1;
    if (mode == "good" || mode == "old-landlock" || mode == "oversized")
        return DecoderReply::sendAnswer(
                   AnswerFd,
                   DecoderReply::pictureHeader(
                       shown, mode == "good" ? 0 : DecoderReply::NoLandlockScoping),
                   pixelsOf(shown, size))
            ? 0
            : 1;
    if (mode == "long-reversed") {
        // The whole description a decoder may send, reading backwards from
        // an override on: "gpj.exe" shows as "exe.jpg".
        const QString words = QStringLiteral("Invalid picture: %1: \u202Egpj.exe\u202C %2")
                                  .arg(QFile::decodeName(name), QString(4000, u'w'));
        const QByteArray answer = DecoderReply::errorAnswer(
            PausaError{ 481, QString::fromUtf8(words.toUtf8().left(4000)) }, 0);
        return DecoderReply::sendAnswer(AnswerFd, answer) ? 0 : 1;
    }
    if (mode == "controls") {
        static const char said[] = "\x1b]0;a new title\x07\x1b[2Jcleared\n";
        [[maybe_unused]] const ssize_t written = ::write(2, said, sizeof(said) - 1);
        const PausaError error{
            481, QStringLiteral("Invalid picture: %1: \x1b[31mred\r").arg(QFile::decodeName(name))
        };
        return DecoderReply::sendAnswer(AnswerFd, DecoderReply::errorAnswer(error, 0)) ? 0 : 1;
    }
    return 0; // "exit", and anything else: no answer
}
