// pausa-decoder: decodes one picture in a process of its own, confined
// before it reads a byte of it, and answers on a socket.
//
//   pausa-decoder NAME DPI-X DPI-Y [WIDTH HEIGHT]
//                                     the picture is open on descriptor 3,
//                                     the answer goes to the socket on 4; a
//                                     picture larger than WIDTH × HEIGHT
//                                     pixels is made smaller to fit
//   pausa-decoder --probe ...         confines itself as for a picture, then
//                                     tries what it must not do and prints
//                                     what each attempt came to (probe.h)
//
// NAME stands for the picture in error descriptions; nothing is opened by it.

#include "confinement.h"
#include "decoderenvironment.h"
#include "decoderreply.h"
#include "modernformats.h"
#include "pausaerror.h"
#include "picturelimits.h"
#include "pictureloader.h"
#include "probe.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int PictureFd = 3;
constexpr int AnswerFd = 4;

// Loads, before the walls go up, what decoding reaches for lazily: the
// image readers of the kinds of picture shown, and the font database with
// its configuration and caches (metafile text is drawn through it).
void loadWhatDecodingNeeds()
{
    for (const QByteArray &format : pictureReaderFormats()) {
        QBuffer nothing;
        nothing.open(QIODevice::ReadOnly);
        QImageReader reader(&nothing, format);
        reader.canRead();
    }
    ModernFormats::loadDecoders();
    QFontDatabase::families();
}

// Leaves the terminal and the session of the program that started it, so
// that no terminal can be reached. The program starts it leading a session
// of its own already; started by hand from a shell, it leads a process
// group, which cannot make a session, and only lets go of the terminal.
void leaveTheTerminal()
{
    if (::setsid() >= 0)
        return;
    const int terminal = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return; // none to leave
    ::signal(SIGHUP, SIG_IGN); // which a session's leader letting go would send itself
    ::ioctl(terminal, TIOCNOTTY);
    ::signal(SIGHUP, SIG_DFL);
    ::close(terminal);
}

// An error answer, naming the system call the walls refused if one was:
// decoding may have failed for want of it.
bool sendError(PausaError error, quint32 missing)
{
    const QString call = DecoderConfinement::refusedCall();
    if (!call.isEmpty())
        error.description
            += QStringLiteral(" (the decoder was refused the system call %1)").arg(call);
    return DecoderReply::sendAnswer(AnswerFd, DecoderReply::errorAnswer(error, missing));
}

int decode(const QString &name, QSizeF dotsPerInch, QSize room, quint32 missing)
{
    try {
        Picture picture = fittedPicture(
            decodePicture(readPictureFile(PictureFd, name), name, dotsPerInch), room, dotsPerInch);
        picture.image = DecoderReply::sendableImage(picture.image);
        if (picture.image.isNull())
            throw std::bad_alloc();
        // The pixels in a memfd sealed against any change, so that what the
        // program maps is what was sent.
        const int pixels = DecoderReply::memfdOf(
            reinterpret_cast<const char *>(picture.image.constBits()), picture.image.sizeInBytes());
        if (pixels < 0)
            throw std::bad_alloc();
        return DecoderReply::sendAnswer(AnswerFd, DecoderReply::pictureHeader(picture, missing),
                                        pixels)
            ? 0
            : 1;
    } catch (const PausaError &error) {
        return sendError(error, missing) ? 0 : 1;
    } catch (const std::bad_alloc &) {
        return sendError(
                   PausaError{ qint32(ErrorNumber::OutOfMemory),
                               errorName(ErrorNumber::OutOfMemory) + QStringLiteral(": ") + name },
                   missing)
            ? 0
            : 1;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // A decoder never outlives the program that waits for it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
    const bool probing = argc >= 2 && std::strcmp(argv[1], "--probe") == 0;
    if (argc != 4 && argc != 6 && !probing)
        return 2;
    // Nothing of the program's but the picture and the answer's socket.
    ::close_range(AnswerFd + 1, ~0U, 0);
    leaveTheTerminal();

    // Started by hand, it may have been given a whole session's variables.
    DecoderEnvironment::keepOnlyDecoderVariables();
    quint32 missing = DecoderConfinement::enterEmptyNamespaces();
    int applicationArgc = 1;
    QGuiApplication application(applicationArgc, argv);
    loadWhatDecodingNeeds();
    if (probing)
        ::_exit(probe(argc, argv, missing)); // as a decoder ends
    const QString name = QString::fromLocal8Bit(argv[1]);
    // A connection made while loading would outlast every wall, and a
    // thread started meanwhile would be outside Landlock's.
    const int socket = DecoderConfinement::socketBesides(AnswerFd);
    const int threads = DecoderConfinement::threadCount();
    if (socket >= 0 || threads != 1) {
        const QString found = socket >= 0
            ? QStringLiteral("a connection open (descriptor %1)").arg(socket)
            : QStringLiteral("%1 threads running").arg(threads);
        const PausaError error{ qint32(ErrorNumber::InvalidPicture),
                                errorName(ErrorNumber::InvalidPicture)
                                    + QStringLiteral(": %1: the picture decoder found %2 and did "
                                                     "not decode it")
                                          .arg(name, found) };
        return sendError(error, missing) ? 0 : 1;
    }
    missing |= DecoderConfinement::confine(DecoderConfinement::readablePaths(), AnswerFd);

    bool readX = false;
    bool readY = false;
    const QSizeF dotsPerInch(QByteArray(argv[2]).toDouble(&readX),
                             QByteArray(argv[3]).toDouble(&readY));
    if (!readX || !readY || !(dotsPerInch.width() > 0) || !(dotsPerInch.height() > 0))
        return 2;
    // The room a picture may take, if it is given: a larger one is fitted.
    QSize room;
    if (argc == 6) {
        room = QSize(QByteArray(argv[4]).toInt(&readX), QByteArray(argv[5]).toInt(&readY));
        if (!readX || !readY || room.width() < 0 || room.height() < 0)
            return 2;
    }
    // Once the answer is sent nothing is left to do: the process ends at
    // once, without tearing down what it loaded, which would only make
    // more system calls (and, in sanitizer builds, a leak check that needs
    // to trace the process, which the walls refuse).
    ::_exit(decode(name, dotsPerInch, room, missing));
}
