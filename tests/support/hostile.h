#pragma once

#include <QByteArray>
#include <QElapsedTimer>

// Bounds every hostile input must stay within: the program answers within
// two seconds and its memory stays under 256 MB.
inline constexpr qint64 MaxAnswerMs = 2000;
inline constexpr qint64 MaxResidentBytes = 256ll * 1024 * 1024;

// The resident memory of this process now, from /proc.
qint64 residentBytes();

// Whether this process stays within MaxResidentBytes. Under AddressSanitizer
// freed memory is held back on purpose, so there the bound says nothing.
bool withinMemoryBound();

// Bytes that look like nothing in particular, the same every run.
QByteArray noise(int size, quint32 seed = 1);
