#include "picturedecoder.h"

#include "decoderenvironment.h"
#include "decoderreply.h"
#include "diagnosticspipe.h"
#include "picturelimits.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QtDebug>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <utility>

namespace {

// What a decoder may print on its standard error, a picture: the readers'
// warnings pass on to the program's, and nothing more.
constexpr qsizetype MaxDiagnosticBytes = 4096;

// The layers the decoders of this run went without, said once.
void sayWhatIsMissing(quint32 missing)
{
    static quint32 said = 0;
    const quint32 unsaid = missing & ~said;
    if (unsaid == 0)
        return;
    said |= unsaid;
    QStringList layers;
    if (unsaid & DecoderReply::NoNamespaces)
        layers << QCoreApplication::translate("PictureDecoder", "a user namespace without network");
    if (unsaid & DecoderReply::NoLandlock)
        layers << QCoreApplication::translate("PictureDecoder",
                                              "Landlock (no writing, reading only system files)");
    if (unsaid & DecoderReply::NoSeccomp)
        layers << QCoreApplication::translate("PictureDecoder", "the system-call filter");
    if (!layers.isEmpty())
        qWarning().noquote() << QCoreApplication::translate(
                                    "PictureDecoder",
                                    "Pictures are decoded without %1, which this "
                                    "system does not provide; the other limits hold.")
                                    .arg(layers.join(QStringLiteral(", ")));
    if (unsaid & DecoderReply::NoLandlockScoping)
        qWarning().noquote() << QCoreApplication::translate(
            "PictureDecoder",
            "Pictures are decoded with a Landlock older than version 6, which does not keep "
            "the decoder from signalling other processes or reaching abstract sockets; the "
            "system-call filter refuses both instead.");
}

QString signalName(int signal)
{
    const char *name = ::strsignal(signal);
    return QCoreApplication::translate("PictureDecoder", "signal %1, %2")
        .arg(signal)
        .arg(QString::fromLocal8Bit(name ? name : "?"));
}

} // namespace

PictureDecoder::PictureDecoder(QObject *parent)
    : QObject(parent)
{ }

void PictureDecoder::startDeadline()
{
    // The deadline is kept by the kernel in real seconds, set with the
    // system call itself: a library preloaded to speed up the program's
    // clock (libfaketime, which the desktop tests use) wraps the C
    // library's timer calls and would shorten the decoder's real time too.
    deadline_ = ::timerfd_create(CLOCK_BOOTTIME, TFD_CLOEXEC | TFD_NONBLOCK);
    if (deadline_ < 0)
        return;
    itimerspec when{};
    when.it_value.tv_sec = DeadlineSeconds;
    ::syscall(SYS_timerfd_settime, deadline_, 0, &when, nullptr);
    deadlineNotifier_ = new QSocketNotifier(deadline_, QSocketNotifier::Read, this);
    connect(deadlineNotifier_, &QSocketNotifier::activated, this, [this] {
        stopDeadline();
        timedOut_ = true;
        if (process_)
            process_->kill();
    });
}

void PictureDecoder::stopDeadline()
{
    delete deadlineNotifier_;
    deadlineNotifier_ = nullptr;
    if (deadline_ >= 0)
        ::close(deadline_);
    deadline_ = -1;
}

PictureDecoder::~PictureDecoder()
{
    cancel();
}

bool PictureDecoder::isBusy() const
{
    return process_ != nullptr;
}

void PictureDecoder::start(const QString &decoder, const QString &path, QSizeF dotsPerInch,
                           QSize room)
{
    if (isBusy())
        return;
    picture_.reset();
    error_.reset();
    answer_.clear();
    damage_.clear();
    diagnosticBytes_ = 0;
    timedOut_ = false;
    path_ = path;
    dotsPerInch_ = dotsPerInch;
    if (!QFileInfo(decoder).isExecutable())
        raiseError(ErrorNumber::FileNotFound, decoder);

    const int picture = openPictureFile(path);
    QList<QByteArray> arguments{ QFile::encodeName(path),
                                 QByteArray::number(dotsPerInch.width(), 'g', 17),
                                 QByteArray::number(dotsPerInch.height(), 'g', 17) };
    // No room given is an empty one: any picture shows at its own size.
    if (room.isEmpty())
        room = QSize(0, 0);
    arguments << QByteArray::number(room.width()) << QByteArray::number(room.height());

    if (!handToWaiting(decoder, arguments, picture)) {
        QStringList words;
        for (const QByteArray &argument : arguments)
            words << QFile::decodeName(argument);
        socket_ = launch(decoder, words, picture, process_);
        if (socket_ < 0) {
            ::close(picture);
            raiseError(ErrorNumber::OutOfMemory, path);
        }
        if (!process_) { // it could not be started, and has said so
            closeSocket();
            ::close(picture);
            return;
        }
    }
    ::close(picture); // the decoder holds its own copy now
    notifier_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &PictureDecoder::readAnswer);
    startDeadline();
    readAnswer(); // a decoder that waited may have answered already
}

bool PictureDecoder::handToWaiting(const QString &decoder, const QList<QByteArray> &arguments,
                                   int picture)
{
    if (!waiting_)
        return false;
    if (waitingDecoder_ != decoder || waiting_->state() != QProcess::Running
        || !DecoderReply::sendAnswer(waitingSocket_, DecoderReply::requestBytes(arguments),
                                     picture)) {
        endWaiting();
        return false;
    }
    process_ = std::exchange(waiting_, nullptr);
    socket_ = std::exchange(waitingSocket_, -1);
    return true;
}

void PictureDecoder::prepare(const QString &decoder)
{
    if (waiting_ || !QFileInfo(decoder).isExecutable())
        return;
    waitingSocket_ = launch(decoder, { QStringLiteral("--wait") }, -1, waiting_);
    waitingDecoder_ = decoder;
    if (!waiting_)
        endWaiting(); // it could not be started
}

void PictureDecoder::endWaiting()
{
    if (waitingSocket_ >= 0)
        ::close(std::exchange(waitingSocket_, -1));
    if (QProcess *process = std::exchange(waiting_, nullptr)) {
        process->disconnect(this);
        process->kill();
        if (process->state() != QProcess::NotRunning)
            process->waitForFinished(1000); // a killed process is gone at once
        process->deleteLater(); // it may be telling of its end right now
    }
}

int PictureDecoder::launch(const QString &decoder, const QStringList &arguments, int picture,
                           QPointer<QProcess> &into)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return -1;
    const int decoderEnd = ends[1];
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);

    auto *process = new QProcess(this);
    process->setProgram(decoder);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto *diagnostics = new DiagnosticsPipe(process);
    const int diagnosticsEnd = diagnostics->writeEnd();
    process->setProcessEnvironment(
        DecoderEnvironment::decoderEnvironment(QProcessEnvironment::systemEnvironment()));
    // The picture on descriptor 3 and the answer's socket on 4, in the new
    // process only; first moved out of the way of each other. The decoder
    // leads a session of its own, without the program's terminal.
    process->setChildProcessModifier([picture, decoderEnd, diagnosticsEnd] {
        ::setsid();
        const int pictureCopy = picture >= 0 ? ::fcntl(picture, F_DUPFD, 10) : -1;
        const int socketCopy = ::fcntl(decoderEnd, F_DUPFD, 10);
        if (pictureCopy >= 0)
            ::dup2(pictureCopy, 3);
        ::dup2(socketCopy, 4);
        if (diagnosticsEnd >= 0)
            ::dup2(diagnosticsEnd, 2);
    });
    // Only the decoder at work is heard; one waiting that ends is let go.
    connect(diagnostics, &DiagnosticsPipe::readable, this, [this, process] {
        if (process == process_)
            forwardDiagnostics();
    });
    connect(process, &QProcess::finished, this,
            [this, process](int code, QProcess::ExitStatus status) {
                if (process == process_)
                    decoderEnded(code, int(status));
                else if (process == waiting_)
                    endWaiting();
            });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        if (process == process_)
            decoderEnded(-1, -1);
        else if (process == waiting_)
            endWaiting();
    });
    into = process; // before it starts: a failure to start is heard at once
    process->start();
    ::close(decoderEnd); // the new process holds its own copies
    diagnostics->closeWriteEnd();
    return ends[0];
}

void PictureDecoder::readAnswer()
{
    while (socket_ >= 0) {
        char buffer[4096];
        // Only the first descriptor counts; a second makes the answer damaged.
        bool more = false;
        const ssize_t got = DecoderReply::receivePart(socket_, buffer, sizeof(buffer), MSG_DONTWAIT,
                                                      &pixelsFd_, &more);
        if (more)
            damage_ = QCoreApplication::translate("PictureDecoder",
                                                  "more than one descriptor came with it");
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got <= 0) {
            closeSocket(); // the decoder has said all it will
            return;
        }
        answer_.append(buffer, got);
        if (answer_.size() > DecoderReply::MaxReplyBytes) {
            damage_ = QCoreApplication::translate("PictureDecoder", "it is too long");
            closeSocket();
            if (process_)
                process_->kill(); // a decoder that talks on is not answering
            return;
        }
    }
}

void PictureDecoder::forwardDiagnostics()
{
    if (!process_)
        return;
    auto *diagnostics = process_->findChild<DiagnosticsPipe *>();
    if (!diagnostics)
        return;
    // One byte past the cap tells that there is more than it.
    const QByteArray text
        = diagnostics->readAvailable(qMax<qsizetype>(1, MaxDiagnosticBytes - diagnosticBytes_ + 1));
    const QByteArray shown = text.left(qMax<qsizetype>(0, MaxDiagnosticBytes - diagnosticBytes_));
    const bool underCap = diagnosticBytes_ < MaxDiagnosticBytes;
    diagnosticBytes_ += text.size();
    for (const QByteArray &line : shown.split('\n'))
        if (!line.trimmed().isEmpty())
            qWarning().noquote() << QStringLiteral("pausa-decoder: ")
                    + DecoderReply::withoutControls(QString::fromLocal8Bit(line));
    // Past the cap nothing more is read: the pipe is closed, and the
    // decoder's writes fail at once (it ignores the signal they would
    // raise), so that a decoder that talks on costs the program nothing.
    if (underCap && diagnosticBytes_ >= MaxDiagnosticBytes) {
        diagnostics->close();
        qWarning().noquote() << QStringLiteral("pausa-decoder: ")
                + QCoreApplication::translate("PictureDecoder",
                                              "(more than %1 bytes; the rest is left out)")
                      .arg(MaxDiagnosticBytes);
    }
}

void PictureDecoder::decoderEnded(int exitCode, int exitStatus)
{
    if (!process_)
        return;
    stopDeadline();
    forwardDiagnostics();
    readAnswer(); // what is left in the socket
    closeSocket();
    QProcess *process = process_;
    process_ = nullptr;
    process->deleteLater();

    // What went wrong with the decoder, if anything; only a decoder that
    // ended well has its answer read.
    QString wrong;
    if (timedOut_ || (exitStatus == QProcess::CrashExit && exitCode == SIGXCPU))
        wrong = QCoreApplication::translate("PictureDecoder",
                                            "it took longer than %1 seconds to decode")
                    .arg(DeadlineSeconds);
    else if (!damage_.isEmpty())
        wrong = QCoreApplication::translate("PictureDecoder",
                                            "the picture decoder's answer is damaged: %1")
                    .arg(damage_);
    else if (exitStatus == -1)
        wrong = QCoreApplication::translate("PictureDecoder",
                                            "the picture decoder could not be started: %1")
                    .arg(process->errorString());
    else if (exitStatus == QProcess::CrashExit && exitCode == SIGKILL)
        wrong = QCoreApplication::translate(
                    "PictureDecoder",
                    "the picture decoder was killed (%1), perhaps for want of memory")
                    .arg(signalName(exitCode));
    else if (exitStatus == QProcess::CrashExit)
        wrong = QCoreApplication::translate("PictureDecoder", "the picture decoder crashed (%1)")
                    .arg(signalName(exitCode));
    else if (exitCode != 0 && answer_.isEmpty())
        wrong = QCoreApplication::translate(
                    "PictureDecoder", "the picture decoder ended with exit code %1 and no answer")
                    .arg(exitCode);

    const int pixels = std::exchange(pixelsFd_, -1);
    if (!wrong.isEmpty()) {
        if (pixels >= 0)
            ::close(pixels);
        fail(wrong);
    } else {
        quint32 missing = 0;
        try {
            picture_
                = DecoderReply::readDecoderReply(answer_, pixels, path_, dotsPerInch_, &missing);
        } catch (const PausaError &error) {
            error_ = error;
        }
        sayWhatIsMissing(missing);
    }
    answer_.clear();
    emit finished();
}

void PictureDecoder::fail(const QString &why)
{
    error_ = PausaError{ qint32(ErrorNumber::InvalidPicture),
                         errorName(ErrorNumber::InvalidPicture)
                             + QStringLiteral(": %1: %2").arg(path_, why) };
}

void PictureDecoder::closeSocket()
{
    delete notifier_;
    notifier_ = nullptr;
    if (socket_ >= 0)
        ::close(socket_);
    socket_ = -1;
}

void PictureDecoder::cancel()
{
    endWaiting();
    stopDeadline();
    closeSocket();
    if (pixelsFd_ >= 0)
        ::close(std::exchange(pixelsFd_, -1));
    if (QProcess *process = process_) {
        process_ = nullptr;
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000); // a killed process is gone at once
        delete process;
    }
    answer_.clear();
    // An answer already taken in, its pixels included, is dropped too.
    picture_.reset();
    error_.reset();
}

Picture PictureDecoder::takePicture()
{
    if (error_)
        throw *std::exchange(error_, std::nullopt);
    if (!picture_)
        raiseError(ErrorNumber::InternalError,
                   QCoreApplication::translate("PictureDecoder", "no picture decoded"));
    return *std::exchange(picture_, std::nullopt);
}
