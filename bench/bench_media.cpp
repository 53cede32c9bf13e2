// In-process figures: one comic step on a 24-megapixel JPEG beside Qt's
// reader alone, filling the file list from 20 000 files, and the clip reader
// on a 320 × 240 RLE8 clip, with its memory over 100 000 frames.

#include "avireader.h"
#include "aviwriter.h"
#include "filelistbox.h"
#include "frmcomic.h"
#include "programinfo.h"
#include "wmfrenderer.h"
#include "wmfwriter.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

QString bigJpeg()
{
    static const QString path = [] {
        QDir().mkpath(scratch().filePath(QStringLiteral("comic")));
        const QString file = scratch().filePath(QStringLiteral("comic/big.jpg"));
        QImage image(6000, 4000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 6000, 4000);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        painter.fillRect(image.rect(), gradient);
        for (int i = 0; i < 200; ++i)
            painter.drawEllipse(QPoint(i * 29 % 6000, i * 53 % 4000), 150, 90);
        painter.end();
        QImageWriter(file, "jpg").write(image);
        return file;
    }();
    return path;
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
    setProgramFolderForTesting(scratch().filePath(QStringLiteral("comic")));
    frmComic->lngComicInterval = 3600;
    frmComic->Show();
    for (auto _ : state)
        frmComic->GetNext();
    frmComic->Unload();
}
BENCHMARK(ComicStep)->Unit(benchmark::kMillisecond);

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", scratch().filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
