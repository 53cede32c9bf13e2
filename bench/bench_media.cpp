// In-process figures: a comic step, from the timer to the picture shown, on
// each default picture and on a 24-megapixel JPEG beside Qt's reader alone,
// the same photo in Adobe RGB and stored sideways, and the colour conversion
// alone;
// the longest pause of a playing clip while the comic window loads a
// 32-megapixel photo; filling the file list from 20 000 files; and the clip
// reader on a 320 × 240 RLE8 clip, with its memory over 100 000 frames.

#include "animationcontrol.h"
#include "avireader.h"
#include "aviwriter.h"
#include "filelistbox.h"
#include "form.h"
#include "frmcomic.h"
#include "picturefile.h"
#include "pictureloader.h"
#include "programinfo.h"
#include "twips.h"
#include "wmfrenderer.h"
#include "wmfwriter.h"

#include <QApplication>
#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The photo is stored with an ICC profile or an EXIF orientation, if given.
struct PhotoTags
{
    QColorSpace colourSpace;
    quint16 orientation = 0;
};

// A little-endian EXIF segment that holds only an orientation tag.
QByteArray exifSegment(quint16 orientation)
{
    QByteArray exif("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 22);
    exif += char(orientation & 0xff);
    exif += char(orientation >> 8);
    exif += QByteArray(6, '\0');
    const int length = int(exif.size()) + 2;
    return QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + exif;
}

QImage photoLikePicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 200; ++i)
        painter.drawEllipse(QPoint(i * 29 % size.width(), i * 53 % size.height()), 150, 90);
    painter.end();
    return image;
}

// A photo-like JPEG of the given size, alone in a folder of its own with
// the picture decoder the build made.
QString photo(const QString &folder, QSize size, const PhotoTags &tags = {})
{
    QDir().mkpath(scratch().filePath(folder));
    QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/pausa-decoder"),
                scratch().filePath(folder + QStringLiteral("/pausa-decoder")));
    const QString file = scratch().filePath(folder + QStringLiteral("/photo.jpg"));
    if (QFile::exists(file))
        return file;
    QImage image = photoLikePicture(size);
    image.setColorSpace(tags.colourSpace);
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    QImageWriter(&jpeg, "jpg").write(image);
    QByteArray bytes = jpeg.data();
    if (tags.orientation != 0)
        bytes.insert(2, exifSegment(tags.orientation));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    return file;
}

QColorSpace adobeRgb()
{
    QFile profile(QStringLiteral("/usr/share/color/icc/colord/AdobeRGB1998.icc"));
    profile.open(QIODevice::ReadOnly);
    return QColorSpace::fromIccProfile(profile.readAll());
}

QString bigJpeg()
{
    return photo(QStringLiteral("comic"), QSize(6000, 4000));
}

// One comic step, from the call to the picture on the window: where the
// picture is decoded elsewhere, the events run until it is shown.
void stepToPicture()
{
    const qint64 before = frmComic->Picture().cacheKey();
    frmComic->GetNext();
    QElapsedTimer waited;
    waited.start();
    while (frmComic->Picture().cacheKey() == before && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// How a step finds its picture: decoded ahead while the one before showed,
// as in use, or decoded at the step, which measures the decoding itself.
enum class Decoded { Ahead, AtTheStep };

// Lets the events run for a while, outside the measured time, as between
// two steps of the comic window: the next picture is decoded meanwhile, and
// is there for the step, or is dropped to be decoded at the step.
void pauseBetweenSteps(benchmark::State &state, Decoded decoded)
{
    state.PauseTiming();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 300 || (!frmComic->pictureAheadDecoded() && waited.elapsed() < 30000))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (decoded == Decoded::AtTheStep)
        frmComic->dropPicture();
    state.ResumeTiming();
}

void runComicSteps(benchmark::State &state, const QString &folder,
                   Decoded decoded = Decoded::AtTheStep)
{
    setProgramFolderForTesting(folder);
    frmComic->lngComicInterval = 3600;
    frmComic->Show();
    stepToPicture();
    for (auto _ : state) {
        pauseBetweenSteps(state, decoded);
        stepToPicture();
    }
    frmComic->Unload();
}

qint64 residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    statm.open(QIODevice::ReadOnly);
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE) / 1024;
}

void QtReaderAlone(benchmark::State &state)
{
    const QString file = bigJpeg();
    for (auto _ : state) {
        QImageReader reader(file);
        benchmark::DoNotOptimize(reader.read());
    }
}
BENCHMARK(QtReaderAlone)->Unit(benchmark::kMillisecond);

void ComicStep(benchmark::State &state)
{
    bigJpeg();
    runComicSteps(state, scratch().filePath(QStringLiteral("comic")));
}
BENCHMARK(ComicStep)->Unit(benchmark::kMillisecond);

// The same photo at its step as in use, decoded while the one before showed.
void ComicStepDecodedAhead(benchmark::State &state)
{
    bigJpeg();
    runComicSteps(state, scratch().filePath(QStringLiteral("comic")), Decoded::Ahead);
}
BENCHMARK(ComicStepDecodedAhead)->Unit(benchmark::kMillisecond);

// The same photo in Adobe RGB: decoded, then converted to screen colours.
void ComicStepAdobeRgb(benchmark::State &state)
{
    photo(QStringLiteral("adobe"), QSize(6000, 4000), { adobeRgb(), 0 });
    runComicSteps(state, scratch().filePath(QStringLiteral("adobe")));
}
BENCHMARK(ComicStepAdobeRgb)->Unit(benchmark::kMillisecond);

// The same photo stored sideways: decoded, then turned upright.
void ComicStepTurned(benchmark::State &state)
{
    photo(QStringLiteral("turned"), QSize(6000, 4000), { QColorSpace(), 6 });
    runComicSteps(state, scratch().filePath(QStringLiteral("turned")));
}
BENCHMARK(ComicStepTurned)->Unit(benchmark::kMillisecond);

// The conversion alone, of 24 megapixels from Adobe RGB to sRGB.
void ColourConversion24MP(benchmark::State &state)
{
    QImage image = photoLikePicture(QSize(6000, 4000));
    image.setColorSpace(adobeRgb());
    for (auto _ : state)
        benchmark::DoNotOptimize(image.convertedToColorSpace(QColorSpace::SRgb));
}
BENCHMARK(ColourConversion24MP)->Unit(benchmark::kMillisecond);

// The default pictures, from the program's own folder, one step each.
void ComicStepDefaultPictures(benchmark::State &state)
{
    runComicSteps(state, QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"),
                  Decoded::Ahead);
}
BENCHMARK(ComicStepDefaultPictures)->Unit(benchmark::kMillisecond);

// The same steps with the pictures loaded in the program itself, as the
// comic window did before it had a decoder process: the cost of the
// process, side by side.
void DefaultPicturesInProcess(benchmark::State &state)
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    const QStringList pictures
        = folder.entryList(QString::fromLatin1(PicturePattern).split(u';'), QDir::Files);
    const QSize room = Screen::centredRoom();
    qsizetype next = 0;
    for (auto _ : state) {
        const Picture picture = fittedPicture(
            LoadPicture(folder.filePath(pictures[next++ % pictures.size()]), QSizeF(96, 96)), room,
            QSizeF(96, 96));
        benchmark::DoNotOptimize(picture.image.constBits());
    }
}
BENCHMARK(DefaultPicturesInProcess)->Unit(benchmark::kMillisecond);

// A 12-megapixel phone photo as HEIC (made by libheif's own encoder) beside
// the same photo as JPEG.
QString heicPhoto()
{
    const QString jpeg = photo(QStringLiteral("jpeg12"), QSize(4000, 3000));
    QDir().mkpath(scratch().filePath(QStringLiteral("heic12")));
    QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/pausa-decoder"),
                scratch().filePath(QStringLiteral("heic12/pausa-decoder")));
    const QString heic = scratch().filePath(QStringLiteral("heic12/photo.heic"));
    if (!QFile::exists(heic))
        QProcess::execute(
            QStringLiteral("heif-enc"),
            { QStringLiteral("-q"), QStringLiteral("85"), jpeg, QStringLiteral("-o"), heic });
    return heic;
}

void ComicStepJpeg12MP(benchmark::State &state)
{
    runComicSteps(state, QFileInfo(photo(QStringLiteral("jpeg12"), QSize(4000, 3000))).path());
}
BENCHMARK(ComicStepJpeg12MP)->Unit(benchmark::kMillisecond);

void ComicStepHeic12MP(benchmark::State &state)
{
    runComicSteps(state, QFileInfo(heicPhoto()).path());
}
BENCHMARK(ComicStepHeic12MP)->Unit(benchmark::kMillisecond);

// The longest time between two frames of the default clip, playing in a
// window of its own, while the comic window loads a photo: 32 megapixels,
// the largest allowed, and a 12-megapixel phone photo.
void ClipPauseDuringComicStep(benchmark::State &state, QSize size)
{
    const QString file
        = photo(QStringLiteral("photo%1").arg(size.width() * size.height() / 1000000), size);
    QWidget window;
    window.resize(240, 140);
    AnimationControl player(&window);
    player.setGeometry(window.rect());
    player.setAutoPlay(true);
    player.Open(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/pausa.avi"));
    window.show();
    QElapsedTimer clock;
    qint64 lastFrame = 0;
    qint64 longest = 0;
    qint64 longestOfAll = 0;
    QObject::connect(&player, &AnimationControl::frameShown, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastFrame);
        lastFrame = now;
    });
    setProgramFolderForTesting(QFileInfo(file).path());
    frmComic->lngComicInterval = 3600;
    for (auto _ : state) {
        frmComic->Unload();
        Form::destroyRetiredWindows();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300) // the clip plays, then the step begins
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        clock.start();
        lastFrame = 0;
        longest = 0;
        frmComic->Show();
        stepToPicture();
        QElapsedTimer after;
        after.start();
        // And the frames after it, while the next picture is decoded ahead.
        while (after.elapsed() < 300
               || (!frmComic->pictureAheadDecoded() && after.elapsed() < 30000))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        longestOfAll = std::max(longestOfAll, longest);
    }
    frmComic->Unload();
    state.counters["longest_pause_ms"] = double(longestOfAll) / 1e6;
}
BENCHMARK_CAPTURE(ClipPauseDuringComicStep, photo32, QSize(8000, 4000))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(ClipPauseDuringComicStep, photo12, QSize(4000, 3000))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Memory the program holds: what malloc has handed out (freed memory it
// keeps for later would hide a drop in the resident size) and the shared
// memory it maps, where a decoder's pixels arrive, all of it whether or
// not it has been touched yet.
qint64 memoryInUseKb()
{
    const struct mallinfo2 heap = ::mallinfo2();
    QFile maps(QStringLiteral("/proc/self/smaps"));
    maps.open(QIODevice::ReadOnly);
    qint64 sharedKb = 0;
    bool inShared = false;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (!line.isEmpty() && std::isxdigit(uchar(line.at(0))))
            inShared = line.contains("/memfd:");
        else if (inShared && line.startsWith("Size:"))
            sharedKb += line.mid(5).trimmed().split(' ').value(0).toLongLong();
    }
    return qint64(heap.uordblks + heap.hblkhd) / 1024 + sharedKb;
}

// What the picture decoded ahead costs in memory, beside the picture shown:
// two 32-megapixel photos, one shown and the other decoded for the next
// step, and the resident memory with that one dropped.
void ComicMemoryAhead(benchmark::State &state)
{
    const QString first = photo(QStringLiteral("two32"), QSize(8000, 4000));
    QFile::copy(first, QFileInfo(first).path() + QStringLiteral("/photo-b.jpg"));
    setProgramFolderForTesting(QFileInfo(first).path());
    frmComic->lngComicInterval = 3600;
    qint64 heldKb = 0;
    qint64 shownKb = 0;
    for (auto _ : state) {
        frmComic->Show();
        stepToPicture();
        QElapsedTimer waited;
        waited.start();
        while (!frmComic->pictureAheadDecoded() && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        const qint64 withAhead = memoryInUseKb();
        frmComic->dropPicture();
        heldKb = withAhead - memoryInUseKb();
        shownKb = frmComic->Picture().sizeInBytes() / 1024;
        frmComic->Unload();
        Form::destroyRetiredWindows();
    }
    state.counters["held_kb"] = double(heldKb);
    state.counters["picture_kb"] = double(shownKb);
}
BENCHMARK(ComicMemoryAhead)->Unit(benchmark::kMillisecond)->Iterations(1);

void FileListOf20000(benchmark::State &state)
{
    const QString folder = scratch().filePath(QStringLiteral("many"));
    if (!QDir(folder).exists()) {
        QDir().mkpath(folder);
        QFile(folder + QStringLiteral("/00000.bmp")).open(QIODevice::WriteOnly);
        for (int i = 1; i < 20000; ++i)
            link(QFile::encodeName(folder + QStringLiteral("/00000.bmp")).constData(),
                 QFile::encodeName(folder + QStringLiteral("/%1.bmp").arg(i, 5, 10, QChar(u'0')))
                     .constData());
    }
    FileListBox list(nullptr);
    list.setPattern(QStringLiteral("*.bmp;*.ico;*.wmf;*.jpg;*.gif"));
    for (auto _ : state) {
        list.setPath(folder);
        benchmark::DoNotOptimize(list.ListCount());
    }
}
BENCHMARK(FileListOf20000)->Unit(benchmark::kMillisecond);

QString clip320()
{
    const QString file = scratch().filePath(QStringLiteral("clip.avi"));
    if (!QFile::exists(file)) {
        QList<QImage> frames;
        for (int i = 0; i < 32; ++i) {
            QImage art(320, 240, QImage::Format_RGB32);
            art.fill(QColor(230, 230, 230));
            QPainter painter(&art);
            painter.setBrush(QColor(200, 60, 60));
            painter.drawEllipse(QPoint(40 + i * 8, 120), 40, 40);
            painter.setBrush(QColor(60, 60, 200));
            painter.drawRect(10, 10 + i * 6, 60, 30);
            painter.end();
            frames << art.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        }
        // One colour table for all frames.
        for (QImage &frame : frames)
            frame = frame.convertToFormat(QImage::Format_RGB32)
                        .convertToFormat(QImage::Format_Indexed8, frames[0].colorTable());
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(aviFile(frames, AviEncoding::Rle8, 15));
    }
    return file;
}

void ClipFrame320x240(benchmark::State &state)
{
    AviReader reader;
    reader.open(clip320());
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.nextFrame().constBits());
}
BENCHMARK(ClipFrame320x240)->Unit(benchmark::kMicrosecond);

// One small metafile through libwmf and QtSvg, and libwmf's start alone.
void MetafileSmall(benchmark::State &state)
{
    WmfWriter wmf(1000, 1000, 1000);
    wmf.setColours(Qt::red, Qt::blue);
    wmf.rectangle(QRect(100, 100, 500, 300));
    wmf.text(QPoint(100, 800), "Pausa", "Arial", 100, 0, Qt::black);
    const QByteArray bytes = wmf.file();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            renderMetafile(bytes, QSize(96, 96), QStringLiteral("shapes.wmf")));
}
BENCHMARK(MetafileSmall)->Unit(benchmark::kMicrosecond);

void ClipMemoryOver100000Frames(benchmark::State &state)
{
    AviReader reader;
    reader.open(clip320());
    for (int i = 0; i < 1000; ++i)
        reader.nextFrame();
    const qint64 before = residentKb();
    for (auto _ : state)
        for (int i = 0; i < 100000; ++i)
            benchmark::DoNotOptimize(reader.nextFrame().constBits());
    state.counters["rss_drift_kb"] = double(residentKb() - before);
}
BENCHMARK(ClipMemoryOver100000Frames)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless a platform is chosen: the clip's pauses are also
    // measured under a real X server (scripts/bench.sh).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", scratch().filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
