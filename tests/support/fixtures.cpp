/*
 * Gives the tests a world of their own: temporary program and user folders, small media files
 * built in memory, a catcher that answers message boxes, and a reset of windows and settings. The
 * folder fixtures redirect program-wide state, the program folder or XDG_DATA_HOME, and put it
 * back when destroyed, so they must outlive whatever reads from them. The picture functions return
 * bytes, which a test writes into a folder as they are or damages first. The remaining helpers run
 * a decoding to its end or read back what the program shows and stores.
 */
#include "fixtures.h"

#include "aviwriter.h"
#include "bytewriter.h"
#include "drawings.h"
#include "form.h"
#include "formwindow.h"
#include "frmcomic.h"
#include "frmpausa.h"
#include "gifwriter.h"
#include "icowriter.h"
#include "pausaerror.h"
#include "picturedecoder.h"
#include "programinfo.h"
#include "settingsstore.h"
#include "wavwriter.h"
#include "wmfwriter.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

ProgramFolderFixture::ProgramFolderFixture()
{
    setProgramFolderForTesting(dir_.path());
    // The picture decoder lives beside the program, as the build lays it out.
    QFile::link(QStringLiteral(PAUSA_DECODER), dir_.filePath(QStringLiteral("pausa-decoder")));
}

// The override is lifted before dir_ goes, so later code is not pointed at a removed folder.
ProgramFolderFixture::~ProgramFolderFixture()
{
    setProgramFolderForTesting({});
}

void ProgramFolderFixture::useStandInDecoder(const QByteArray &mode) const
{
    standInDecoder(QStringLiteral("pausa-decoder"), mode);
}

QString ProgramFolderFixture::standInDecoder(const QString &name, const QByteArray &mode) const
{
    QFile::remove(file(name));
    QFile::link(QStringLiteral(PAUSA_STANDIN_DECODER), file(name));
    write(name + QStringLiteral(".mode"), mode);
    return file(name);
}

QString ProgramFolderFixture::file(const QString &name) const
{
    return dir_.filePath(name);
}

// Replaces a file of the same name. The file is closed on return, so the program can read all of
// it straight afterwards.
void ProgramFolderFixture::write(const QString &name, const QByteArray &bytes) const
{
    QFile out(file(name));
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
}

void ProgramFolderFixture::addDefaultClip() const
{
    write(QStringLiteral("pausa.avi"), aviFile(Drawings::clipFrames(), AviEncoding::Rle8, 8));
}

void ProgramFolderFixture::addDefaultCues() const
{
    write(QStringLiteral("startpau.wav"), wavFile(chime({ 880.0 }, 0.1, 22050), 22050));
    write(QStringLiteral("endpau.wav"), wavFile(chime({ 440.0 }, 0.1, 22050), 22050));
}

// The ending of the name chooses the format, in upper or lower case: "a.b.GIF" gives a GIF.
// Endings not handled here give a BMP.
QByteArray pictureFile(const QString &name, QSize size, QColor colour)
{
    const QString kind = name.section(u'.', -1).toLower();
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    if (kind == QLatin1String("wmf")) {
        // 1000 units to the inch: at 96 dots per inch, 1000 / 96 units a pixel.
        WmfWriter wmf(size.width() * 1000 / 96, size.height() * 1000 / 96, 1000);
        wmf.setColours(colour, colour);
        // Multiplying first keeps the rounding below one unit: 40 pixels give 40 * 1000 / 96 =
        // 416, whereas 1000 / 96 taken first would be 10 and give 400. The rectangle has the same
        // measures as the picture, so it covers it.
        wmf.rectangle(QRect(0, 0, size.width() * 1000 / 96, size.height() * 1000 / 96));
        return wmf.file();
    }
    if (kind == QLatin1String("gif"))
        return gifFile({ Drawings::indexed(image) });
    if (kind == QLatin1String("ico")) {
        // An icon is drawn from the 16 standard colours, so the colour argument has no effect on
        // it.
        QImage icon(size, QImage::Format_Indexed8);
        icon.setColorTable(standard16Colours());
        icon.fill(6);
        return icoFile({ icon });
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, kind == QLatin1String("jpg") ? "jpg" : "bmp").write(image);
    return bytes;
}

void ProgramFolderFixture::addPicture(const QString &name, QSize size, QColor colour) const
{
    write(name, pictureFile(name, size, colour));
}

// The old value is saved in the initialiser, before the body overwrites the variable.
UserFolderFixture::UserFolderFixture()
    : saved_(qgetenv("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
}

UserFolderFixture::~UserFolderFixture()
{
    qputenv("XDG_DATA_HOME", saved_);
}

// The folder itself is made by the first write(); until then the user has none.
QString UserFolderFixture::path() const
{
    return data_.filePath(QStringLiteral("pausa"));
}

void UserFolderFixture::write(const QString &name, const QByteArray &bytes) const
{
    QDir().mkpath(path());
    QFile out(path() + u'/' + name);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
}

BoxCatcher::BoxCatcher()
    : poll_(new QTimer(this))
{
    // Answered from a posted call, not inside the poll's own dispatch, so that
    // a box opened while whileOpen waits is answered too.
    connect(poll_, &QTimer::timeout, this,
            [this] { QMetaObject::invokeMethod(this, &BoxCatcher::answer, Qt::QueuedConnection); });
    // The timer also runs in the event loop of a modal box, which is how a box that blocks its
    // caller still gets its answer.
    poll_->start(5);
}

BoxCatcher::~BoxCatcher() = default;

void BoxCatcher::answer()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box || !box->isVisible() || box->property("caught").toBool())
            continue;
        // Marked before whileOpen runs: that may let events through and bring answer() in again
        // while this box is still visible, and the box would be recorded twice.
        box->setProperty("caught", true);
        boxes.append({ box->windowTitle(), box->text() });
        // Runs before the click, so that a test can look at the program while the box is still
        // open.
        if (whileOpen)
            whileOpen();
        box->button(QMessageBox::Ok)->click();
    }
}

void resetProgram()
{
    // The windows are collected first and unloaded afterwards, because unloading one form may take
    // others with it. A window destroyed on the way leaves a null pointer, which the loop skips.
    QList<QPointer<FormWindow>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<FormWindow *>(widget))
            windows.append(window);
    for (const QPointer<FormWindow> &window : windows)
        if (window)
            window->form().Unload();
    Form::destroyRetiredWindows();
    // Cleared last, so that anything stored during the unloading goes as well.
    QSettings(QSettings::IniFormat, QSettings::UserScope, ProductName(), ProductName()).clear();
}

// Turns a PausaError into a value that a test can compare. Other exceptions pass through, and a
// step that succeeds gives a default Failure.
Failure failureOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const PausaError &error) {
        return { error.number, error.description };
    }
    return {};
}

Decoded decodedBy(const QString &decoder, const QString &path, bool startedAhead)
{
    Decoded decoded;
    PictureDecoder picture(nullptr);
    if (startedAhead)
        picture.prepare(decoder);
    QSignalSpy finished(&picture, &PictureDecoder::finished);
    QTimer ticker;
    // Counts how often the event loop gets its turn during the decoding: one second leaves room
    // for about 20 ticks, while a decoder that blocked the program would leave hardly any.
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++decoded.ticks; });
    ticker.start(50);
    decoded.failure = failureOf([&] {
        picture.start(decoder, path, QSizeF(96, 96));
        // Waits five seconds longer than the decoder's own deadline, so that its own failure
        // arrives first. Only if no end comes at all is "no end" recorded.
        if (!finished.wait((PictureDecoder::DeadlineSeconds + 5) * 1000))
            raiseError(ErrorNumber::InternalError, QStringLiteral("no end"));
        // Taken inside the step, so that an error raised here is recorded too.
        decoded.picture = picture.takePicture();
    });
    return decoded;
}

QString buttonText()
{
    return frmPausa->cmdMinutesRemaining->text();
}

// The default text tells a position that was not stored from one that was.
QString storedPosition()
{
    return GetSetting(ProductName(), QStringLiteral("File"), QStringLiteral("File"),
                      QStringLiteral("<absent>"));
}

void storePosition(const QString &value)
{
    SaveSetting(ProductName(), QStringLiteral("File"), QStringLiteral("File"), value);
}

// Returns false if the decoding is still going after 15 seconds. A comic window that has been
// unloaded also ends the wait, since no picture is to come.
bool waitForPicture()
{
    const bool came = QTest::qWaitFor(
        [] { return !frmComic->isLoaded() || !frmComic->pictureDecoding(); }, 15000);
    // The step is over once what it left for after the change has run: the
    // stored index written, the next picture's decoding started.
    QCoreApplication::sendPostedEvents();
    return came;
}

// Returns an empty text when the window is centred, otherwise its measures for the failure
// message.
QString offCentre(const Form &form)
{
    const QRect frame = form.window()->frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Twice the centres, so that halves stay whole numbers.
    const QPoint off
        = (frame.topLeft() + frame.bottomRight()) - (screen.topLeft() + screen.bottomRight());
    // The offsets are doubled, so 2 means one pixel. On a screen 800 wide the edges add up to 0 +
    // 799 = 799; a frame of 301 at 250 gives 250 + 550 = 800, an offset of 1, which is half a
    // pixel.
    if (std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2)
        return {};
    return QStringLiteral("frame at %1,%2 %3 x %4 on a screen at %5,%6 %7 x %8")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(screen.x())
        .arg(screen.y())
        .arg(screen.width())
        .arg(screen.height());
}

// The order matters, because tests name these colours by index, from 0 to 5.
QList<QRgb> testPalette()
{
    return { qRgb(0, 0, 0),   qRgb(255, 0, 0),   qRgb(0, 255, 0),
             qRgb(0, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255) };
}

QImage indexedFrame(QSize size, int background, int square, QPoint at)
{
    QImage frame(size, QImage::Format_Indexed8);
    frame.setColorTable(testPalette());
    frame.fill(uint(background));
    // The square is 4 by 4 pixels and is cut off at the right and bottom edges only, so its corner
    // must not be negative. At (6, 2) it covers columns 6 to 9 and rows 2 to 5.
    for (int y = at.y(); y < at.y() + 4 && y < size.height(); ++y)
        for (int x = at.x(); x < at.x() + 4 && x < size.width(); ++x)
            frame.setPixel(x, y, uint(square));
    return frame;
}

namespace {

QByteArray encoded(QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

} // namespace

QByteArray bmp(QSize size)
{
    return encoded(size, "bmp");
}

QByteArray jpg(QSize size)
{
    return encoded(size, "jpg");
}

namespace {

QImage indexedImage(QSize size, int colour)
{
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(standard16Colours());
    image.fill(uint(colour));
    return image;
}

} // namespace

QByteArray gif(int frames)
{
    QList<QImage> images;
    // The colours run from 1 to 15 and start again: frame 14 has 15 and frame 15 has 1. Frames
    // that follow each other therefore differ.
    for (int i = 0; i < frames; ++i)
        images << indexedImage(QSize(30, 20), 1 + i % 15);
    return gifFile(images);
}

QByteArray ico(int images)
{
    QList<QImage> list;
    // The sizes go 16, 24, 32 and round again, so image 3 is 16 pixels wide with colour 3.
    for (int i = 0; i < images; ++i)
        list << indexedImage(QSize(16 + i % 3 * 8, 16 + i % 3 * 8), i % 16);
    return icoFile(list);
}

QByteArray wmf(int width, int height, int unitsPerInch)
{
    WmfWriter writer(width, height, unitsPerInch);
    writer.setColours(Qt::yellow, Qt::black);
    // The header takes the measures as given, even zero or negative ones; only the ellipse is held
    // to at least one unit each way.
    writer.ellipse(QRect(0, 0, qMax(1, width), qMax(1, height)));
    return writer.file();
}

// Overwrites bytes in a copy and leaves the caller's array alone. A four-byte replacement at 4
// changes bytes 4 to 7, and the length stays the same as long as the replacement ends within the
// array.
QByteArray withBytes(QByteArray bytes, qsizetype at, const QByteArray &replacement)
{
    bytes.replace(at, replacement.size(), replacement);
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes;
    put32(bytes, value);
    return bytes;
}

QByteArray le16(quint16 value)
{
    QByteArray bytes;
    put16(bytes, value);
    return bytes;
}
