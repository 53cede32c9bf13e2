#pragma once

#include <QStringList>
#include <QtGlobal>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PAUSA_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PAUSA_ADDRESS_SANITIZER
#endif

// The walls around the picture decoder process, put up in two steps: the
// namespaces first, while the process is still one thread and has loaded
// nothing; then, once what decoding needs is loaded and before a byte of
// the picture is read, everything else. Each step returns the layers this
// kernel could not give (DecoderReply::Missing bits); pictures are decoded
// all the same.
namespace DecoderConfinement {

// What the program hands the decoder open: the picture on descriptor 3, its
// end of the answer's socket on 4.
constexpr int PictureFd = 3;
constexpr int AnswerFd = 4;

// A user namespace of its own with an empty network namespace: no network
// device but a loopback that is down; then no capabilities in it.
quint32 enterEmptyNamespaces();
// Drops every capability, the bounding and ambient sets too, and locks the
// securebits so that none can be had again.
void dropCapabilities();

// A socket open in this process other than the answer's, or -1. A library
// loaded before the walls may have connected somewhere (an input method, a
// desktop portal); such a connection would outlast every wall.
int socketBesides(int answerFd);
// The threads of this process. Landlock confines only the thread that puts
// it up, so the walls go up while the decoder is one thread.
int threadCount();

// The processors a decoder runs on, at most: the decoding libraries (dav1d,
// Qt's pool) start a thread for each processor they may use.
inline constexpr int MaxProcessors = 8;
// The threads a decoder may have, itself included: those the libraries
// start on MaxProcessors processors, with room to spare. Counted in its own
// user namespace, where the kernel counts there (Linux 5.14 on).
inline constexpr int MaxThreads = 64;

// The most processor time a decoder may use, in seconds; the program's own
// deadline for an answer is the same figure in real time.
inline constexpr int CpuSeconds = 10;

// Landlock scopes signals and abstract sockets to the decoder from this
// version on; before it, the system-call filter alone refuses both.
inline constexpr int LandlockScopingVersion = 6;

// All of the three below, in that order.
quint32 confine(const QStringList &readable, int answerFd, int pixelsFd);

// No new privileges; limits on address space, processor time, file size,
// open files, processors and (inside its own user namespace, on a kernel
// that counts them there) threads; no core dumps.
void applyLimits();
// Landlock: nothing may be written anywhere, and only the readable paths
// (and what lies under them) may be read; no network, no signals or
// abstract sockets outside. Gives the version put in place, at most
// highestVersion; 0 where the kernel lacks Landlock.
int restrictFileSystem(const QStringList &readable, int highestVersion = 1 << 30);
// The kernel's Landlock version; 0 for none.
int landlockVersion();
// Seccomp: only the system calls decoding makes, the answer sent on
// answerFd alone, its pixels cut to size in pixelsFd alone, no memfd made.
// False where the kernel lacks it.
bool filterSystemCalls(int answerFd, int pixelsFd);
// The first system call the filter refused, by name; empty if none was.
QString refusedCall();

// The paths a decoder reads once confined: the system's shared files
// (libraries, plugins, fonts, libwmf's font maps) and the font
// configuration and caches, the user's own fonts included.
QStringList readablePaths();

} // namespace DecoderConfinement
