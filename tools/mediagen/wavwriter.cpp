/*
 * Synthesises a chime as 16-bit samples and wraps samples in a WAVE header. The two functions
 * share no state, so the caller must give both the same sample rate or the pitch and length
 * change.
 */
#include "wavwriter.h"

#include "bytewriter.h"

#include <QtEndian>

#include <cmath>
#include <numbers>

QByteArray wavFile(const QList<qint16> &samples, int sampleRate)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    // Counts what follows this field: 36 header bytes and the samples.
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, quint32(sampleRate));
    put32(out, quint32(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, dataBytes);
    for (qint16 sample : samples)
        put16(out, quint16(sample));
    return out;
}

QList<qint16> chime(const QList<double> &notesHz, double noteSeconds, int sampleRate)
{
    const int noteSamples = int(noteSeconds * sampleRate);
    // The last note rings on for longer.
    const int total = noteSamples * int(notesHz.size()) + sampleRate / 2;
    QList<double> mix(total, 0.0);
    for (qsizetype n = 0; n < notesHz.size(); ++n) {
        const int start = int(n) * noteSamples;
        // Each note runs to the end of the mix, so it overlaps later ones. At 0.22 seconds and
        // 22050 Hz, notes start 4851 samples apart.
        for (int i = 0; start + i < total; ++i) {
            const double t = double(i) / sampleRate;
            // The 5 ms rise avoids a click at the start of a note.
            const double envelope = std::exp(-3.5 * t) * std::min(1.0, t * 200.0);
            const double f = notesHz[n];
            const double tone = std::sin(2 * std::numbers::pi * f * t)
                + 0.35 * std::sin(2 * std::numbers::pi * 2.0 * f * t)
                + 0.12 * std::sin(2 * std::numbers::pi * 3.01 * f * t);
            mix[start + i] += 0.28 * envelope * tone;
        }
    }
    QList<qint16> samples;
    samples.reserve(total);
    for (int i = 0; i < total; ++i) {
        // The last 400 samples fade out, so the cut-off tail does not click.
        const double fade = i > total - 400 ? double(total - i) / 400.0 : 1.0;
        // Overlapping notes can add up past full scale; clamping keeps the conversion within 16
        // bits.
        samples.append(qint16(std::clamp(mix[i] * fade, -1.0, 1.0) * 32000));
    }
    return samples;
}
