#pragma once

#include "pausaerror.h"
#include "picturefile.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

class QProcess;
class QSocketNotifier;

// Decodes a picture file in a confined process of its own (pausa-decoder),
// so that no file, however it was made, can stop or break the program: the
// event loop runs while the decoder works, a decoder that does not answer in
// time is ended, and its answer is checked before a pixel of it is used.
// One picture at a time.
class PictureDecoder : public QObject
{
    Q_OBJECT

public:
    // The longest a decoder may take: a 32-megapixel photo, the largest
    // allowed, decodes in under a second here, so this leaves room for a
    // machine ten times slower, well within the 30 seconds between pictures.
    static constexpr int DeadlineSeconds = 10;

    explicit PictureDecoder(QObject *parent);
    ~PictureDecoder() override;

    // Starts the decoder program on the picture file at path, for a screen
    // of this resolution; finished() follows once, unless cancel() comes
    // first. The file is opened here and handed over open: the decoder
    // opens nothing. Fails at once, with nothing started, for a missing
    // file, a folder or anything that is not a plain file, a file too large,
    // and a decoder program that is missing.
    // A picture larger than room (in pixels) comes made smaller to fit it.
    void start(const QString &decoder, const QString &path, QSizeF dotsPerInch,
               QSize room = QSize());
    bool isBusy() const;
    // Starts a decoder ahead of time: it loads and confines itself, then
    // waits for the next start() with this decoder program, which then
    // spares the picture the decoder's start-up. Does nothing if one waits.
    void prepare(const QString &decoder);
    // Ends the decoder and drops its answer; ends a decoder waiting too.
    void cancel();

    // The picture the decoder answered with. Fails with the decoder's own
    // error, or with what went wrong with the decoder: it took too long,
    // it crashed or was killed, or its answer is damaged.
    Picture takePicture();
    // The answer is in and it is a failure, which takePicture() will raise.
    bool hasFailed() const { return error_.has_value(); }

signals:
    void finished();

private:
    // Starts the decoder program with these arguments, the picture (unless
    // -1) on its descriptor 3 and a socket's end on 4, into the slot given;
    // the program's end of the socket, not blocking, or -1.
    int launch(const QString &decoder, const QStringList &arguments, int picture,
               QPointer<QProcess> &into);
    // Hands the picture to the decoder waiting; false, with that decoder
    // ended, if it cannot take it.
    bool handToWaiting(const QString &decoder, const QList<QByteArray> &arguments, int picture);
    void endWaiting();
    void readAnswer();
    void decoderEnded(int exitCode, int exitStatus);
    void forwardDiagnostics();
    void fail(const QString &why);
    void closeSocket();
    void startDeadline();
    void stopDeadline();

    QString path_;
    QSizeF dotsPerInch_; // the resolution the decoder was given
    QPointer<QProcess> process_;
    // A decoder started ahead of time, waiting for its picture.
    QPointer<QProcess> waiting_;
    int waitingSocket_ = -1;
    QString waitingDecoder_;
    QSocketNotifier *notifier_ = nullptr;
    int deadline_ = -1; // a timer of the kernel's, in real time
    QSocketNotifier *deadlineNotifier_ = nullptr;
    int socket_ = -1;
    int pixelsFd_ = -1;
    QByteArray answer_;
    QString damage_; // what was wrong with the answer as it came
    qsizetype diagnosticBytes_ = 0;
    bool timedOut_ = false;
    std::optional<Picture> picture_;
    std::optional<PausaError> error_;
};
