#include "confinement.h"

#include "decoderreply.h"
#include "picturelimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <linux/capability.h>
#include <linux/securebits.h>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace DecoderConfinement {

namespace {

using DecoderReply::Missing;

void limit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit value{ soft, hard };
    ::setrlimit(resource, &value);
}

// Set once the decoder is in a user namespace of its own.
bool ownUserNamespace = false;

// Linux counts a user's processes and threads per user namespace from 5.14
// on; before, the count is the user's whole session's, which no decoder's
// limit may cut short.
bool threadsCountedPerNamespace()
{
    utsname system = {};
    if (::uname(&system) != 0)
        return false;
    int major = 0;
    int minor = 0;
    return std::sscanf(system.release, "%d.%d", &major, &minor) == 2
        && (major > 5 || (major == 5 && minor >= 14));
}

// The first MaxProcessors of the processors it may run on.
void capProcessors()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0
        || CPU_COUNT(&allowed) <= MaxProcessors)
        return;
    cpu_set_t kept;
    CPU_ZERO(&kept);
    for (int cpu = 0, count = 0; cpu < CPU_SETSIZE && count < MaxProcessors; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &kept);
            ++count;
        }
    }
    ::sched_setaffinity(0, sizeof kept, &kept);
}

} // namespace

quint32 enterEmptyNamespaces()
{
    const uid_t user = ::getuid();
    const gid_t group = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWIPC) != 0)
        return Missing::NoNamespaces;
    // The same user and group inside as outside, so that the files the
    // decoder may read are still its user's; no other ids exist in there.
    const auto write = [](const char *file, const QByteArray &text) {
        QFile map(QString::fromLatin1(file));
        return map.open(QIODevice::WriteOnly) && map.write(text) == text.size();
    };
    write("/proc/self/setgroups", "deny");
    write("/proc/self/uid_map", QByteArray::number(user) + ' ' + QByteArray::number(user) + " 1");
    write("/proc/self/gid_map", QByteArray::number(group) + ' ' + QByteArray::number(group) + " 1");
    dropCapabilities();
    ownUserNamespace = true;
    return 0;
}

void dropCapabilities()
{
    // The new user namespace gave every capability inside it. First the
    // securebits, locked, so that none comes back through a change of ids
    // or a program (setting them takes CAP_SETPCAP, so they go first), then
    // the bounding set, the ambient set, and the sets the process holds.
    ::prctl(PR_SET_SECUREBITS,
            SECBIT_KEEP_CAPS_LOCKED | SECBIT_NO_SETUID_FIXUP | SECBIT_NO_SETUID_FIXUP_LOCKED
                | SECBIT_NOROOT | SECBIT_NOROOT_LOCKED | SECBIT_NO_CAP_AMBIENT_RAISE
                | SECBIT_NO_CAP_AMBIENT_RAISE_LOCKED,
            0, 0, 0);
    for (int capability = 0; capability < 64; ++capability)
        if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0 && errno == EINVAL)
            break; // past the last capability this kernel knows
    ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    __user_cap_header_struct header{ _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    ::syscall(SYS_capset, &header, none);
}

int socketBesides(int answerFd)
{
    // Every open descriptor, as the kernel lists them.
    DIR *folder = ::opendir("/proc/self/fd");
    if (!folder)
        return -1;
    int found = -1;
    const int listing = ::dirfd(folder);
    while (const dirent *entry = ::readdir(folder)) {
        bool number = false;
        const int fd = QByteArray(entry->d_name).toInt(&number);
        struct stat status = {};
        if (number && fd != listing && fd != answerFd && ::fstat(fd, &status) == 0
            && S_ISSOCK(status.st_mode)) {
            found = fd;
            break;
        }
    }
    ::closedir(folder);
    return found;
}

void applyLimits()
{
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    limit(RLIMIT_CORE, 0, 0);
    // The kernel ends a decoder that computes too long even if the program
    // that waits for it has gone: a warning signal first, then the end.
    limit(RLIMIT_CPU, CpuSeconds, CpuSeconds + 1);
    // What may be written: the pixels of the largest picture, into the memfd.
    const rlim_t largestAnswer = rlim_t(MaxPicturePixels) * 4 + 4096;
    limit(RLIMIT_FSIZE, largestAnswer, largestAnswer);
    limit(RLIMIT_NOFILE, 64, 64);
    capProcessors();
    if (ownUserNamespace && threadsCountedPerNamespace())
        limit(RLIMIT_NPROC, MaxThreads, MaxThreads);
#if !defined(PAUSA_ADDRESS_SANITIZER)
    // The file held in memory, the picture, a converted copy and the
    // libraries, with room to spare; AddressSanitizer reserves far more
    // address space than it uses, so its builds go without this limit.
    const rlim_t addressSpace = rlim_t(2) << 30;
    limit(RLIMIT_AS, addressSpace, addressSpace);
#endif
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

quint32 confine(const QStringList &readable, int answerFd, int pixelsFd)
{
    quint32 missing = 0;
    applyLimits();
    const int landlock = restrictFileSystem(readable);
    if (landlock == 0)
        missing |= Missing::NoLandlock;
    else if (landlock < LandlockScopingVersion)
        missing |= Missing::NoLandlockScoping;
    if (!filterSystemCalls(answerFd, pixelsFd))
        missing |= Missing::NoSeccomp;
    return missing;
}

QStringList readablePaths()
{
    const QString home = QDir::homePath();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return { QStringLiteral("/usr"), QStringLiteral("/etc/fonts"),
             QStringLiteral("/etc/ld.so.cache"), QStringLiteral("/var/cache/fontconfig"),
             // libwmf's font map, which it reads as it draws text
             QStringLiteral("/var/lib/ghostscript/fonts"), cache + QStringLiteral("/fontconfig"),
             data + QStringLiteral("/fonts"), home + QStringLiteral("/.fonts") };
}

} // namespace DecoderConfinement
