#pragma once

#include "pictureloader.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QTimer;

// A temporary program folder that the windows read their media from.
class ProgramFolderFixture
{
public:
    ProgramFolderFixture();
    ~ProgramFolderFixture();

    QString path() const { return dir_.path(); }
    QString file(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;

    // The default media as the build makes them.
    void addDefaultClip() const;
    void addDefaultCues() const;
    // Puts a decoder that misbehaves in the given way in the real one's
    // place (see tests/picture/standindecoder.cpp), until the folder goes.
    void useStandInDecoder(const QByteArray &mode) const;
    // The same under another name in the folder; its path.
    QString standInDecoder(const QString &name, const QByteArray &mode) const;
    QString decoder() const { return file(QStringLiteral("pausa-decoder")); }

    // A picture of the given pixel size and colour, written in the kind its
    // name ends with (.bmp, .jpg, .gif, .ico, .wmf).
    void addPicture(const QString &name, QSize size, QColor colour = Qt::darkCyan) const;

private:
    QTemporaryDir dir_;
};

// A picture of the given pixel size and colour, in the kind its name ends
// with (.bmp, .jpg, .gif, .ico, .wmf).
QByteArray pictureFile(const QString &name, QSize size, QColor colour = Qt::darkCyan);

// The user's own media folder, $XDG_DATA_HOME/pausa, in a temporary data
// folder set for as long as the fixture lives. The folder itself is made by
// the first file written to it.
class UserFolderFixture
{
public:
    UserFolderFixture();
    ~UserFolderFixture();

    QString path() const;
    void write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir data_;
    QByteArray saved_;
};

// One warning box the program showed.
struct CaughtBox
{
    QString title;
    QString text;
};

// Answers every message box the program shows while it lives, with OK, and
// keeps what each one said.
class BoxCatcher : public QObject
{
    Q_OBJECT

public:
    BoxCatcher();
    ~BoxCatcher() override;

    QList<CaughtBox> boxes;
    // Runs inside the box's own event loop before it is answered.
    std::function<void()> whileOpen;

private:
    void answer();
    QTimer *poll_;
};

// Unloads every window and forgets the stored position: a clean start.
void resetProgram();

// What a step that failed threw: its number and description; number 0 when
// it did not fail.
struct Failure
{
    qint32 number = 0;
    QString description;
};
Failure failureOf(const std::function<void()> &step);

// Decodes a picture file through the decoder at the given path, for a
// screen of 96 dots per inch: the outcome, and how many times a 50 ms
// timer ticked meanwhile (the event loop ran while it decoded).
struct Decoded
{
    Picture picture;
    Failure failure;
    int ticks = 0;
};
// startedAhead: by a decoder started before the picture is known, waiting for it.
Decoded decodedBy(const QString &decoder, const QString &path, bool startedAhead = false);

// The rest window's button text.
QString buttonText();

// The stored position of the next picture as the store holds it, or
// "<absent>"; and a position to store.
QString storedPosition();
void storePosition(const QString &value);

// Runs events until the comic window's picture has come, or failed, or
// the window has gone, and the step is over; false when the picture has not
// come within 15 seconds.
bool waitForPicture();

// Empty when the window's frame is centred on the primary screen, to the
// pixel either way (a half twip may round either way); else where it is.
class Form;
QString offCentre(const Form &form);

// Small picture files of each kind, as Qt's and our own writers make them,
// and the means to damage them.
QByteArray bmp(QSize size = QSize(40, 30));
QByteArray jpg(QSize size = QSize(40, 30));
QByteArray gif(int frames = 1); // 30 × 20, frames of other colours
QByteArray ico(int images); // 16, 24 and 32 pixels square in turn
QByteArray wmf(int width = 1000, int height = 500, int unitsPerInch = 1000);
QByteArray withBytes(QByteArray bytes, qsizetype at, const QByteArray &replacement);
QByteArray le32(quint32 value);
QByteArray le16(quint16 value);

// Images of one colour table for clips and GIFs.
QList<QRgb> testPalette();
QImage indexedFrame(QSize size, int background, int square, QPoint at);
