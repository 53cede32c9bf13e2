#include "confinement.h"

#include "decoderreply.h"
#include "picturelimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <linux/landlock.h>
#include <seccomp.h>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// Rights and fields of newer kernels than the headers Debian 12 builds with;
// the values are the kernel's.
#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)
#endif
#ifndef LANDLOCK_ACCESS_FS_IOCTL_DEV
#define LANDLOCK_ACCESS_FS_IOCTL_DEV (1ULL << 15)
#endif
#ifndef LANDLOCK_ACCESS_NET_BIND_TCP
#define LANDLOCK_ACCESS_NET_BIND_TCP (1ULL << 0)
#define LANDLOCK_ACCESS_NET_CONNECT_TCP (1ULL << 1)
#endif
#ifndef LANDLOCK_SCOPE_ABSTRACT_UNIX_SOCKET
#define LANDLOCK_SCOPE_ABSTRACT_UNIX_SOCKET (1ULL << 0)
#define LANDLOCK_SCOPE_SIGNAL (1ULL << 1)
#endif

namespace DecoderConfinement {

namespace {

using DecoderReply::Missing;

// The ruleset attribute as kernels of Landlock's version 6 read it; older
// ones are handed the part they know.
struct RulesetAttributes
{
    quint64 handledAccessFs = 0;
    quint64 handledAccessNet = 0;
    quint64 scoped = 0;
};

constexpr quint64 ReadRights = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR;

quint64 fileSystemRights(int version)
{
    quint64 rights = LANDLOCK_ACCESS_FS_EXECUTE | LANDLOCK_ACCESS_FS_WRITE_FILE
        | LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR | LANDLOCK_ACCESS_FS_REMOVE_DIR
        | LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR
        | LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_MAKE_SOCK
        | LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_BLOCK
        | LANDLOCK_ACCESS_FS_MAKE_SYM;
    if (version >= 2)
        rights |= LANDLOCK_ACCESS_FS_REFER;
    if (version >= 3)
        rights |= LANDLOCK_ACCESS_FS_TRUNCATE;
    if (version >= 5)
        rights |= LANDLOCK_ACCESS_FS_IOCTL_DEV;
    return rights;
}

} // namespace

bool restrictFileSystem(const QStringList &readable)
{
    const long version
        = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (version < 1)
        return false;
    RulesetAttributes attributes;
    attributes.handledAccessFs = fileSystemRights(int(version));
    size_t size = sizeof(quint64);
    if (version >= 4) {
        attributes.handledAccessNet
            = LANDLOCK_ACCESS_NET_BIND_TCP | LANDLOCK_ACCESS_NET_CONNECT_TCP;
        size = 2 * sizeof(quint64);
    }
    if (version >= 6) {
        attributes.scoped = LANDLOCK_SCOPE_ABSTRACT_UNIX_SOCKET | LANDLOCK_SCOPE_SIGNAL;
        size = 3 * sizeof(quint64);
    }
    const int ruleset = int(::syscall(SYS_landlock_create_ruleset, &attributes, size, 0));
    if (ruleset < 0)
        return false;
    for (const QString &path : readable) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
        if (fd < 0)
            continue; // not on this machine
        landlock_path_beneath_attr rule{};
        rule.parent_fd = fd;
        // A file takes the right to be read; a folder that to be listed too.
        rule.allowed_access = QFileInfo(path).isDir() ? ReadRights : LANDLOCK_ACCESS_FS_READ_FILE;
        ::syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0);
        ::close(fd);
    }
    const bool restricted = ::syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    ::close(ruleset);
    return restricted;
}

bool filterSystemCalls()
{
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (!filter)
        return false;
    const auto refuse = [&](int call, int error = EPERM) {
        return seccomp_rule_add(filter, SCMP_ACT_ERRNO(error), call, 0) == 0;
    };
    bool built = true;
    // No new programs or processes; threads only.
    for (int call : { SCMP_SYS(execve), SCMP_SYS(execveat), SCMP_SYS(fork), SCMP_SYS(vfork) })
        built &= refuse(call);
    built &= seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(clone), 1,
                              SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0))
        == 0;
    // clone3's flags lie in memory the filter cannot read: the C library
    // falls back to clone, which it can.
    built &= refuse(SCMP_SYS(clone3), ENOSYS);
    // No network and no other way out: the answer goes on the socket it was given.
    for (int call : { SCMP_SYS(socket), SCMP_SYS(socketpair), SCMP_SYS(connect), SCMP_SYS(bind),
                      SCMP_SYS(listen), SCMP_SYS(accept), SCMP_SYS(accept4) })
        built &= refuse(call);
    // Nothing opened for writing, nothing created, and openat2, whose flags
    // lie in memory, not at all.
    // The flags are open's second argument and openat's third.
    const auto refuseOpening = [&](scmp_datum_t mask, scmp_datum_t value) {
        built &= seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(open), 1,
                                  SCMP_A1(SCMP_CMP_MASKED_EQ, mask, value))
            == 0;
        built &= seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(openat), 1,
                                  SCMP_A2(SCMP_CMP_MASKED_EQ, mask, value))
            == 0;
    };
    refuseOpening(O_ACCMODE, O_WRONLY);
    refuseOpening(O_ACCMODE, O_RDWR);
    refuseOpening(O_CREAT, O_CREAT);
    refuseOpening(O_TRUNC, O_TRUNC);
    built &= refuse(SCMP_SYS(openat2), ENOSYS);
    // No changes to the file system, no other process's memory, no new
    // namespaces, keys or kernel programs.
    for (int call : { SCMP_SYS(creat),
                      SCMP_SYS(truncate),
                      SCMP_SYS(unlink),
                      SCMP_SYS(unlinkat),
                      SCMP_SYS(rename),
                      SCMP_SYS(renameat),
                      SCMP_SYS(renameat2),
                      SCMP_SYS(mkdir),
                      SCMP_SYS(mkdirat),
                      SCMP_SYS(rmdir),
                      SCMP_SYS(link),
                      SCMP_SYS(linkat),
                      SCMP_SYS(symlink),
                      SCMP_SYS(symlinkat),
                      SCMP_SYS(mknod),
                      SCMP_SYS(mknodat),
                      SCMP_SYS(chmod),
                      SCMP_SYS(fchmodat),
                      SCMP_SYS(chown),
                      SCMP_SYS(lchown),
                      SCMP_SYS(fchownat),
                      SCMP_SYS(setxattr),
                      SCMP_SYS(lsetxattr),
                      SCMP_SYS(removexattr),
                      SCMP_SYS(lremovexattr),
                      SCMP_SYS(mount),
                      SCMP_SYS(umount2),
                      SCMP_SYS(pivot_root),
                      SCMP_SYS(chroot),
                      SCMP_SYS(unshare),
                      SCMP_SYS(setns),
                      SCMP_SYS(ptrace),
                      SCMP_SYS(process_vm_readv),
                      SCMP_SYS(process_vm_writev),
                      SCMP_SYS(keyctl),
                      SCMP_SYS(add_key),
                      SCMP_SYS(request_key),
                      SCMP_SYS(bpf),
                      SCMP_SYS(perf_event_open),
                      SCMP_SYS(userfaultfd),
                      SCMP_SYS(io_uring_setup),
                      SCMP_SYS(memfd_secret) })
        built &= refuse(call);
    const bool loaded = built && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return loaded;
}

namespace {

void limit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit value{ soft, hard };
    ::setrlimit(resource, &value);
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
    return 0;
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
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PAUSA_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PAUSA_ADDRESS_SANITIZER
#endif
#if !defined(PAUSA_ADDRESS_SANITIZER)
    // The file held in memory, the picture, a converted copy and the
    // libraries, with room to spare; AddressSanitizer reserves far more
    // address space than it uses, so its builds go without this limit.
    const rlim_t addressSpace = rlim_t(2) << 30;
    limit(RLIMIT_AS, addressSpace, addressSpace);
#endif
}

quint32 confine(const QStringList &readable)
{
    quint32 missing = 0;
    applyLimits();
    if (!restrictFileSystem(readable))
        missing |= Missing::NoLandlock;
    if (!filterSystemCalls())
        missing |= Missing::NoSeccomp;
    return missing;
}

QStringList readablePaths()
{
    const QString home = QDir::homePath();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return { QStringLiteral("/usr"),
             QStringLiteral("/etc/fonts"),
             QStringLiteral("/etc/ld.so.cache"),
             QStringLiteral("/var/cache/fontconfig"),
             cache + QStringLiteral("/fontconfig"),
             data + QStringLiteral("/fonts"),
             home + QStringLiteral("/.fonts") };
}

} // namespace DecoderConfinement
