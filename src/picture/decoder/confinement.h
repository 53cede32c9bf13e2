#pragma once

#include <QStringList>
#include <QtGlobal>

// The walls around the picture decoder process, put up in two steps: the
// namespaces first, while the process is still one thread and has loaded
// nothing; then, once what decoding needs is loaded and before a byte of
// the picture is read, everything else. Each step returns the layers this
// kernel could not give (DecoderReply::Missing bits); pictures are decoded
// all the same.
namespace DecoderConfinement {

// A user namespace of its own with an empty network namespace: no network
// device but a loopback that is down.
quint32 enterEmptyNamespaces();

// The most processor time a decoder may use, in seconds; the program's own
// deadline for an answer is the same figure in real time.
inline constexpr int CpuSeconds = 10;

// All of the three below, in that order.
quint32 confine(const QStringList &readable);

// No new privileges; limits on address space, processor time, file size and
// open files, and no core dumps.
void applyLimits();
// Landlock: nothing may be written anywhere, and only the readable paths
// (and what lies under them) may be read; no network, no signals or
// abstract sockets outside. False where the kernel lacks it.
bool restrictFileSystem(const QStringList &readable);
// Seccomp: no new processes or programs, no sockets, no opening for
// writing, no changes to the file system. False where the kernel lacks it.
bool filterSystemCalls();

// The paths a decoder reads once confined: the system's shared files
// (libraries, plugins, fonts, libwmf's font maps) and the font
// configuration and caches, the user's own fonts included.
QStringList readablePaths();

} // namespace DecoderConfinement
