#pragma once

#include <QByteArray>
#include <QList>

// A RIFF WAVE file of 16-bit mono samples.
QByteArray wavFile(const QList<qint16> &samples, int sampleRate);

// A short bell-like chime: partials that ring and fade, one note after another.
QList<qint16> chime(const QList<double> &notesHz, double noteSeconds, int sampleRate);
