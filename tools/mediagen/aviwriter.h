#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Raw16 is 5-5-5 RGB, 16 bits a pixel.
enum class AviEncoding { Rle8, Rle4, Raw8, Raw16, Raw24, Raw32 };

// A RIFF AVI file with one video stream holding the given frames. For the
// palette kinds the frames must be Format_Indexed8 with one colour table
// (at most 16 colours for RLE4). A frame whose colour table differs from the
// one before it gets a palette-change chunk before it, as ffmpeg writes them.
QByteArray aviFile(const QList<QImage> &frames, AviEncoding encoding, int framesPerSecond);

// One frame's bytes as they stand in the file; for the fixtures of the tests.
QByteArray rle8Frame(const QImage &frame);
