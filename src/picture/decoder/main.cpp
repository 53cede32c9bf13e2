// pausa-decoder: decodes one picture in a process of its own, confined
// before it reads a byte of it, and answers on a socket.
//
//   pausa-decoder NAME DPI-X DPI-Y [WIDTH HEIGHT]
//                                     the picture is open on descriptor 3,
//                                     the answer goes to the socket on 4; a
//                                     picture larger than WIDTH × HEIGHT
//                                     pixels is made smaller to fit
//   pausa-decoder --wait              confines itself, then waits on the
//                                     socket on 4 for the same arguments
//                                     and the picture (decoderreply.h)
//   pausa-decoder --probe ...         confines itself as for a picture, then
//                                     tries what it must not do and prints
//                                     what each attempt came to (probe.h)
//
// NAME stands for the picture in error descriptions; nothing is opened by it.

#include "confinement.h"
#include "decoderenvironment.h"
#include "decoderreply.h"
#include "language.h"
#include "modernformats.h"
#include "pausaerror.h"
#include "picturelimits.h"
#include "pictureloader.h"
#include "probe.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <optional>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using DecoderConfinement::AnswerFd;
using DecoderConfinement::PictureFd;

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
        error.description += QStringLiteral(" ")
            + QCoreApplication::translate("PictureDecoder",
                                          "(the decoder was refused the system call %1)")
                  .arg(call);
    return DecoderReply::sendAnswer(AnswerFd, DecoderReply::errorAnswer(error, missing));
}

// What to decode: the picture, by the arguments of the command line or
// of a request.
struct Request
{
    QString name;
    QSizeF dotsPerInch;
    QSize room; // a larger picture is fitted to it; empty for none
};

std::optional<Request> readRequest(const QList<QByteArray> &arguments)
{
    if (arguments.size() != 3 && arguments.size() != 5)
        return {};
    Request request;
    request.name = QString::fromLocal8Bit(arguments[0]);
    bool readX = false;
    bool readY = false;
    request.dotsPerInch = QSizeF(arguments[1].toDouble(&readX), arguments[2].toDouble(&readY));
    if (!readX || !readY || !(request.dotsPerInch.width() > 0)
        || !(request.dotsPerInch.height() > 0))
        return {};
    if (arguments.size() == 5) {
        request.room = QSize(arguments[3].toInt(&readX), arguments[4].toInt(&readY));
        if (!readX || !readY || request.room.width() < 0 || request.room.height() < 0)
            return {};
    }
    return request;
}

int decode(int file, int pixels, const Request &request, quint32 missing)
{
    const QString &name = request.name;
    try {
        Picture picture
            = fittedPicture(decodePicture(readPictureFile(file, name), name, request.dotsPerInch),
                            request.room, request.dotsPerInch);
        picture.image = DecoderReply::sendableImage(picture.image);
        if (picture.image.isNull())
            throw std::bad_alloc();
        // The pixels in the memfd made for them, sealed against any change,
        // so that what the program maps is what was sent.
        if (pixels < 0
            || !DecoderReply::fillAnswerMemfd(
                pixels, reinterpret_cast<const char *>(picture.image.constBits()),
                picture.image.sizeInBytes()))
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
    // The program stops reading its stderr past a cap: what it writes then
    // fails, and ends nothing.
    ::signal(SIGPIPE, SIG_IGN);
    const bool probing = argc >= 2 && std::strcmp(argv[1], "--probe") == 0;
    const bool waiting = argc == 2 && std::strcmp(argv[1], "--wait") == 0;
    if (argc != 4 && argc != 6 && !probing && !waiting)
        return 2;
    // Nothing of the program's but the picture and the answer's socket;
    // started ahead of time, the picture comes later.
    if (waiting)
        ::close(PictureFd);
    ::close_range(AnswerFd + 1, ~0U, 0);
    leaveTheTerminal();

    // Started by hand, it may have been given a whole session's variables.
    DecoderEnvironment::keepOnlyDecoderVariables();
    quint32 missing = DecoderConfinement::enterEmptyNamespaces();
    int applicationArgc = 1;
    QGuiApplication application(applicationArgc, argv);
    loadWhatDecodingNeeds();
    // What it says, it says in the user's language, as the program does.
    Language::loadTranslations(QCoreApplication::applicationDirPath()
                               + QStringLiteral("/translations"));
    if (probing)
        ::_exit(probe(argc, argv, missing)); // as a decoder ends
    // A connection made while loading would outlast every wall, and a
    // thread started meanwhile would be outside Landlock's.
    const int socket = DecoderConfinement::socketBesides(AnswerFd);
    const int threads = DecoderConfinement::threadCount();
    const int pixels = DecoderReply::answerMemfd();
    missing |= DecoderConfinement::confine(DecoderConfinement::readablePaths(), AnswerFd, pixels);

    QList<QByteArray> arguments;
    int file = PictureFd;
    if (waiting) {
        QByteArray request;
        file = DecoderReply::receiveRequest(AnswerFd, &request);
        if (file < 0)
            ::_exit(0); // no picture came: the program has no more to ask
        arguments = DecoderReply::requestArguments(request);
    } else {
        for (int i = 1; i < argc; ++i)
            arguments << QByteArray(argv[i]);
    }
    const std::optional<Request> request = readRequest(arguments);
    if (!request)
        ::_exit(2);
    if (socket >= 0 || threads != 1) {
        const QString found = socket >= 0
            ? QCoreApplication::translate("PictureDecoder", "a connection open (descriptor %1)")
                  .arg(socket)
            : QCoreApplication::translate("PictureDecoder", "%n threads running", nullptr, threads);
        const PausaError error{ qint32(ErrorNumber::InvalidPicture),
                                errorName(ErrorNumber::InvalidPicture) + QStringLiteral(": ")
                                    + QCoreApplication::translate(
                                          "PictureDecoder",
                                          "%1: the picture decoder found %2 and did "
                                          "not decode it")
                                          .arg(request->name, found) };
        ::_exit(sendError(error, missing) ? 0 : 1);
    }
    // Once the answer is sent nothing is left to do: the process ends at
    // once, without tearing down what it loaded, which would only make
    // more system calls (and, in sanitizer builds, a leak check that needs
    // to trace the process, which the walls refuse).
    ::_exit(decode(file, pixels, *request, missing));
}
