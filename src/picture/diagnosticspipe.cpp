#include "diagnosticspipe.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

DiagnosticsPipe::DiagnosticsPipe(QObject *process)
    : QObject(process)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    ::fcntl(readEnd_, F_SETFL, ::fcntl(readEnd_, F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &DiagnosticsPipe::readable);
}

DiagnosticsPipe::~DiagnosticsPipe()
{
    close();
    closeWriteEnd();
}

void DiagnosticsPipe::closeWriteEnd()
{
    if (writeEnd_ >= 0)
        ::close(writeEnd_);
    writeEnd_ = -1;
}

QByteArray DiagnosticsPipe::readAvailable(qsizetype most)
{
    // At most MOST bytes: a writer as quick as this reader would otherwise
    // keep it here for as long as it writes.
    QByteArray text;
    while (readEnd_ >= 0 && text.size() < most) {
        char buffer[4096];
        const ssize_t got
            = ::read(readEnd_, buffer, size_t(qMin<qsizetype>(sizeof buffer, most - text.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got == 0)
                close(); // the decoder has ended; nothing more comes
            break;
        }
        text.append(buffer, got);
    }
    return text;
}

void DiagnosticsPipe::close()
{
    delete notifier_;
    notifier_ = nullptr;
    if (readEnd_ >= 0)
        ::close(readEnd_);
    readEnd_ = -1;
}
