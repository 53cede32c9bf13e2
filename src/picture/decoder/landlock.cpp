/*
 * Builds a Landlock ruleset and puts it on the calling thread. The kernel is asked its version
 * first, and that version, capped by the caller, decides which rights are named and how much of
 * the attribute struct is passed. A right named there is denied everywhere unless a rule grants it
 * back, and the rules grant only reading.
 */
#include "confinement.h"

#include <QFile>
#include <QFileInfo>

#include <linux/landlock.h>

#include <fcntl.h>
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

// The ruleset attribute as kernels of Landlock's version 6 read it; older
// ones are handed the part they know.
struct RulesetAttributes
{
    quint64 handledAccessFs = 0;
    quint64 handledAccessNet = 0;
    quint64 scoped = 0;
};

// The kernel refuses, with EINVAL, a rule that gives a plain file the directory right, so this
// pair is for folders alone.
constexpr quint64 ReadRights = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR;

// Gathers the rights to deny by default. Naming one the kernel does not know makes it refuse the
// whole ruleset, so later rights are added by version: 3 gets REFER and TRUNCATE but not
// IOCTL_DEV.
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

int landlockVersion()
{
    const long version
        = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    // A failed call gives -1, which becomes 0 here.
    return version < 1 ? 0 : int(version);
}

int restrictFileSystem(const QStringList &readable, int highestVersion)
{
    const int version = qMin(landlockVersion(), highestVersion);
    if (version < 1)
        return 0;
    RulesetAttributes attributes;
    attributes.handledAccessFs = fileSystemRights(int(version));
    // The size grows with the fields filled in: 8 bytes up to version 3, 16 for 4 and 5, 24 from 6
    // on.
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
        return 0;
    // Rules only add to what is allowed, so a path skipped here stays unreadable.
    for (const QString &path : readable) {
        // O_PATH is enough, as the descriptor only identifies the file or folder.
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
    // Without CAP_SYS_ADMIN the kernel demands no_new_privs here, so applyLimits() has to come
    // first.
    const bool restricted = ::syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    ::close(ruleset);
    return restricted ? version : 0;
}

} // namespace DecoderConfinement
