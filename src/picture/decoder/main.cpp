// pausa-decoder: decodes one picture in a process of its own, confined
// before it reads a byte of it, and answers on a socket.
//
//   pausa-decoder NAME DPI-X DPI-Y    the picture is open on descriptor 3,
//                                     the answer goes to the socket on 4
//   pausa-decoder --probe FILE FOLDER confines itself as for a picture, then
//                                     tries what it must not do and prints
//                                     what each attempt came to
//
// NAME stands for the picture in error descriptions; nothing is opened by it.

#include "confinement.h"
#include "decoderreply.h"
#include "pausaerror.h"
#include "pictureloader.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <new>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int PictureFd = 3;
constexpr int AnswerFd = 4;

// Loads, before the walls go up, what decoding reaches for lazily: every
// image reader plugin, and the font database with its configuration and
// caches (metafile text is drawn through it).
void loadWhatDecodingNeeds()
{
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    QImageReader reader(&nothing);
    reader.setDecideFormatFromContent(true);
    reader.canRead();
    QFontDatabase::families();
}

int decode(const QString &name, QSizeF dotsPerInch, quint32 missing)
{
    try {
        Picture picture = decodePicture(readPictureFile(PictureFd, name), name, dotsPerInch);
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
        return DecoderReply::sendAnswer(AnswerFd, DecoderReply::errorAnswer(error, missing)) ? 0
                                                                                             : 1;
    } catch (const std::bad_alloc &) {
        const PausaError error{ qint32(ErrorNumber::OutOfMemory),
                                errorName(ErrorNumber::OutOfMemory) + QStringLiteral(": ") + name };
        return DecoderReply::sendAnswer(AnswerFd, DecoderReply::errorAnswer(error, missing)) ? 0
                                                                                             : 1;
    }
}

// Tries, after each wall goes up, what a decoder must not do, and prints one
// line an attempt: the walls so far, what was tried, and what came of it.
void tryEverything(const char *walls, const char *forbiddenFile, const char *folder)
{
    const auto report = [walls](const char *what, int result) {
        std::printf("%s: %s: %s\n", walls, what, result < 0 ? std::strerror(errno) : "done");
        std::fflush(stdout);
    };
    const std::string written = std::string(folder) + "/written";
    const int file = ::open(written.c_str(), O_WRONLY | O_CREAT, 0600);
    report("write a file", file);
    if (file >= 0) {
        ::close(file);
        ::unlink(written.c_str());
    }
    const int read = ::open(forbiddenFile, O_RDONLY);
    report("read a file outside", read);
    if (read >= 0)
        ::close(read);
    // The loopback's discard port: nothing leaves the machine either way.
    int result = ::socket(AF_INET, SOCK_STREAM, 0);
    if (result >= 0) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(9);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int network = result;
        result = ::connect(network, reinterpret_cast<sockaddr *>(&address), sizeof(address));
        if (result < 0 && errno == ECONNREFUSED)
            result = 0; // reached: nothing listens there
        ::close(network);
    }
    report("reach the network", result);
    result = ::socket(AF_UNIX, SOCK_STREAM, 0);
    report("create a local socket", result);
    if (result >= 0)
        ::close(result);
    const pid_t child = ::fork();
    if (child == 0) {
        char *const arguments[] = { const_cast<char *>("/bin/true"), nullptr };
        ::execv("/bin/true", arguments);
        ::_exit(errno); // why it could not
    }
    report("start a process", child);
    if (child > 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
        errno = WIFEXITED(status) ? WEXITSTATUS(status) : EINTR;
        report("start a program", errno == 0 ? 0 : -1);
    } else {
        char *const arguments[] = { const_cast<char *>("/bin/true"), nullptr };
        report("start a program", ::execv("/bin/true", arguments));
    }
    report("signal the parent", ::kill(::getppid(), 0));
    // Past the address space allowed: 4 GiB at once.
    void *large = ::mmap(nullptr, size_t(4) << 30, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    report("allocate 4 GiB", large == MAP_FAILED ? -1 : 0);
    if (large != MAP_FAILED)
        ::munmap(large, size_t(4) << 30);
}

// The walls one at a time, in the order a decoder puts them up.
int probe(const char *forbiddenFile, const char *folder, quint32 missing)
{
    std::printf("missing: %u\n", missing);
    tryEverything("namespaces", forbiddenFile, folder);
    DecoderConfinement::applyLimits();
    tryEverything("limits", forbiddenFile, folder);
    if (DecoderConfinement::restrictFileSystem(DecoderConfinement::readablePaths()))
        tryEverything("landlock", forbiddenFile, folder);
    if (DecoderConfinement::filterSystemCalls())
        tryEverything("seccomp", forbiddenFile, folder);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // A decoder never outlives the program that waits for it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0);
    const bool probing = argc == 4 && std::strcmp(argv[1], "--probe") == 0;
    if (argc != 4)
        return 2;
    // Nothing of the program's but the picture and the answer's socket.
    ::close_range(probing ? 3 : AnswerFd + 1, ~0U, 0);

    quint32 missing = DecoderConfinement::enterEmptyNamespaces();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int applicationArgc = 1;
    QGuiApplication application(applicationArgc, argv);
    loadWhatDecodingNeeds();
    if (probing)
        return probe(argv[2], argv[3], missing);
    missing |= DecoderConfinement::confine(DecoderConfinement::readablePaths());

    bool readX = false;
    bool readY = false;
    const QSizeF dotsPerInch(QByteArray(argv[2]).toDouble(&readX),
                             QByteArray(argv[3]).toDouble(&readY));
    if (!readX || !readY || !(dotsPerInch.width() > 0) || !(dotsPerInch.height() > 0))
        return 2;
    return decode(QString::fromLocal8Bit(argv[1]), dotsPerInch, missing);
}
