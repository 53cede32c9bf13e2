#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

// A decoder's stderr, read by the program itself rather than by QProcess,
// which reads a channel to its end even once told to close it: closed
// here, the pipe is gone, and what the decoder writes after fails in the
// kernel at no cost to the program. Lives as long as the process it
// belongs to (its parent).
class DiagnosticsPipe : public QObject
{
    Q_OBJECT

public:
    // A pipe, or none (isOpen() false) where it cannot be made.
    explicit DiagnosticsPipe(QObject *process);
    ~DiagnosticsPipe() override;

    bool isOpen() const { return readEnd_ >= 0; }
    // The end the decoder writes to, for its descriptor 2; closed here once
    // the process has started with its own copy.
    int writeEnd() const { return writeEnd_; }
    void closeWriteEnd();
    // What the pipe holds now, up to MOST bytes, without waiting.
    QByteArray readAvailable(qsizetype most);
    void close();

signals:
    void readable();

private:
    int readEnd_ = -1;
    int writeEnd_ = -1;
    QSocketNotifier *notifier_ = nullptr;
};
