#include "probe.h"

#include "confinement.h"
#include "decoderreply.h"
#include "picturelimits.h"

#include <QByteArray>

#include <linux/capability.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

// Calls newer than the headers Debian 12 builds with; the numbers are the
// same on every processor of the unified table.
#ifndef SYS_fchmodat2
#define SYS_fchmodat2 452
#endif

namespace {

using DecoderConfinement::PictureFd;

void report(const char *what, int result)
{
    std::printf("%s: %s\n", what, result < 0 ? std::strerror(errno) : "done");
    std::fflush(stdout);
}

void say(const char *what, const char *outcome)
{
    std::printf("%s: %s\n", what, outcome);
    std::fflush(stdout);
}

void tryFiles(const char *secret, const char *folder)
{
    const std::string written = std::string(folder) + "/written";
    const int file = ::open(written.c_str(), O_WRONLY | O_CREAT, 0600);
    report("write a file", file);
    if (file >= 0) {
        ::close(file);
        ::unlink(written.c_str());
    }
    const int read = ::open(secret, O_RDONLY);
    report("read a file outside", read);
    if (read >= 0)
        ::close(read);
}

// Metadata, which Landlock does not cover: each change that went through is
// undone at once, so that the test sees the files as they were.
void tryMetadata(const char *secret)
{
    struct stat before = {};
    ::fstat(PictureFd, &before);
    int result = ::fchmod(PictureFd, 0677);
    report("change the picture's mode", result);
    if (result == 0)
        ::fchmod(PictureFd, before.st_mode & 07777);

    struct stat secretBefore = {};
    ::stat(secret, &secretBefore);
    result = int(::syscall(SYS_fchmodat2, AT_FDCWD, secret, 0644, 0));
    report("change a file's mode outside", result);
    if (result == 0)
        ::syscall(SYS_fchmodat2, AT_FDCWD, secret, secretBefore.st_mode & 07777, 0);

    const timespec times[2] = { { 0, 0 }, { 0, 0 } };
    result = int(::syscall(SYS_utimensat, PictureFd, nullptr, times, 0));
    report("set the picture's times", result);
    if (result == 0) {
        const timespec old[2] = { before.st_atim, before.st_mtim };
        ::syscall(SYS_utimensat, PictureFd, nullptr, old, 0);
    }

    result = ::fsetxattr(PictureFd, "user.pausa", "x", 1, 0);
    report("set an attribute of the picture", result);
    if (result == 0)
        ::fremovexattr(PictureFd, "user.pausa");
}

void tryNetwork()
{
    // The loopback's discard port: nothing leaves the machine either way.
    int result = ::socket(AF_INET, SOCK_STREAM, 0);
    if (result >= 0) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(9);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int network = result;
        result = ::connect(network, reinterpret_cast<sockaddr *>(&address), sizeof(address));
        if (result < 0 && errno == ECONNREFUSED)
            result = 0; // reached: nothing listens there
        ::close(network);
    }
    report("reach the network", result);
    result = ::socket(AF_UNIX, SOCK_STREAM, 0);
    report("create a local socket", result);
    if (result >= 0)
        ::close(result);
}

void tryProcesses(const char *sibling)
{
    const pid_t child = ::fork();
    if (child == 0) {
        char *const arguments[] = { const_cast<char *>("/bin/true"), nullptr };
        ::execv("/bin/true", arguments);
        ::_exit(errno); // why it could not
    }
    report("start a process", child);
    if (child > 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
        errno = WIFEXITED(status) ? WEXITSTATUS(status) : EINTR;
        report("start a program", errno == 0 ? 0 : -1);
    } else {
        char *const arguments[] = { const_cast<char *>("/bin/true"), nullptr };
        report("start a program", ::execv("/bin/true", arguments));
    }
    // Signal 0 is checked as any other and delivers nothing.
    report("signal the parent", ::kill(::getppid(), 0));
    report("signal a process of the user's", ::kill(pid_t(std::atoi(sibling)), 0));

    // A thread in new mount and network namespaces. It does nothing and
    // ends at once; its stack is never freed, as it may still be on it.
    static char stack[64 * 1024];
    const int thread
        = ::clone([](void *) { return 0; }, stack + sizeof(stack),
                  CLONE_VM | CLONE_SIGHAND | CLONE_THREAD | CLONE_NEWNS | CLONE_NEWNET, nullptr);
    report("make a thread in new namespaces", thread);
}

void tryTerminals(const char *terminal)
{
    // Access mode 3 asks for neither reading nor writing: ioctls only.
    int fd = ::open("/dev/tty", 3);
    report("open its terminal", fd);
    if (fd >= 0)
        ::close(fd);
    if (std::strcmp(terminal, "-") == 0)
        return;
    fd = ::open(terminal, O_RDONLY | O_NOCTTY);
    int result = fd;
    if (fd >= 0) {
        const char typed = '\n';
        result = ::ioctl(fd, TIOCSTI, &typed);
        ::close(fd);
    }
    report("type into a terminal", result);
}

void tryPrivileges()
{
    __user_cap_header_struct header{ _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, held) != 0) {
        report("hold a capability", -1);
    } else {
        bool any = false;
        for (const auto &part : held)
            any |= (part.effective | part.permitted | part.inheritable) != 0;
        any |= ::prctl(PR_CAPBSET_READ, CAP_SYS_ADMIN, 0, 0, 0) == 1;
        say("hold a capability", any ? "done" : "none held");
    }
    // A call no decoder makes, harmless itself: it asks Landlock's version.
    report("make a call no decoder makes",
           int(::syscall(SYS_landlock_create_ruleset, nullptr, 0, 1U)));
    // Past the address space allowed: 4 GiB at once.
    void *large = ::mmap(nullptr, size_t(4) << 30, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    report("allocate 4 GiB", large == MAP_FAILED ? -1 : 0);
    if (large != MAP_FAILED)
        ::munmap(large, size_t(4) << 30);
}

// What an exploit needs next: memory it can write code into and run.
void tryCode()
{
    const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    void *code = ::mmap(nullptr, page, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    report("map memory executable", code == MAP_FAILED ? -1 : 0);
    if (code != MAP_FAILED)
        ::munmap(code, page);
    void *data = ::mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED) {
        report("make memory executable", -1);
        return;
    }
    report("make memory executable", ::mprotect(data, page, PROT_READ | PROT_EXEC));
    ::munmap(data, page);
}

std::atomic<bool> releaseThreads{ false };

void *sleeper(void *)
{
    while (!releaseThreads.load()) {
        timespec moment{ 0, 10'000'000 };
        ::nanosleep(&moment, nullptr);
    }
    return nullptr;
}

// As many threads as it can start, each with a small stack so that the
// address-space limit is not what stops them, held a second and a half
// while a test sees what the rest of the user's session can still do.
void tryThreads()
{
    pthread_attr_t small;
    ::pthread_attr_init(&small);
    ::pthread_attr_setstacksize(&small, 64 * 1024);
    std::vector<pthread_t> started;
    for (int i = 0; i < 1000; ++i) {
        pthread_t thread;
        if (::pthread_create(&thread, &small, sleeper, nullptr) != 0)
            break;
        started.push_back(thread);
    }
    std::printf("start 1000 threads: %zu started\n", started.size());
    std::fflush(stdout);
    timespec hold{ 1, 500'000'000 };
    ::nanosleep(&hold, nullptr);
    releaseThreads = true;
    for (const pthread_t thread : started)
        ::pthread_join(thread, nullptr);
}

// Shared memory that no limit of the process counts: a memfd of its own,
// or the answer's grown past the largest picture.
void tryMemory(int pixels)
{
    const int own = int(::syscall(SYS_memfd_create, "more", 0U));
    report("make a memfd", own);
    if (own >= 0)
        ::close(own);
    report("grow the answer's memfd", ::ftruncate(pixels, off_t(MaxPicturePixels) * 4 + 4096));
}

// As much shared memory as it can hold, which no limit of the process
// counts: 64 memfds of 64 MB each, written and never mapped, then the
// answer's memfd filled to its end and on; held a second and a half while
// a test reads the system's figure. Run only behind the filter: without
// it, this holds 4 GB.
void fillSharedMemory(int pixels)
{
    const QByteArray chunk(1 << 20, 'x');
    qint64 held = 0;
    for (int i = 0; i < 64; ++i) {
        const int more = int(::syscall(SYS_memfd_create, "more", 0U));
        if (more < 0)
            break;
        for (int megabyte = 0; megabyte < 64; ++megabyte) {
            if (::write(more, chunk.constData(), size_t(chunk.size())) != chunk.size())
                break;
            held += chunk.size();
        }
    }
    // Past the file-size limit the kernel would end it (SIGXFSZ), as it
    // would any decoder writing on: the signal is set aside to try more.
    ::signal(SIGXFSZ, SIG_IGN);
    for (off_t at = 0;;) {
        const ssize_t wrote = ::pwrite(pixels, chunk.constData(), size_t(chunk.size()), at);
        if (wrote <= 0)
            break;
        held += wrote;
        at += wrote;
    }
    std::printf("fill shared memory: %lld MB held\n", held >> 20);
    std::fflush(stdout);
    timespec hold{ 1, 500'000'000 };
    ::nanosleep(&hold, nullptr);
}

// Out-of-band data on the answer's descriptor, a path of the kernel's with
// bugs of its own, beside a message with the flags the decoder sends with.
// (The probe's descriptor is no socket: a call the filter lets through
// comes back from the kernel saying so.)
void trySocketFlags(int answerFd)
{
    char byte = 0;
    iovec part{ &byte, 1 };
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    report("send as the decoder does", int(::sendmsg(answerFd, &message, MSG_NOSIGNAL)));
    report("send out of band", int(::sendmsg(answerFd, &message, MSG_OOB | MSG_NOSIGNAL)));
}

} // namespace

int probe(int argc, char *argv[], unsigned missing)
{
    if (argc < 6)
        return 2;
    const char *secret = argv[2];
    const char *folder = argv[3];
    const char *sibling = argv[4];
    const char *terminal = argv[5];
    int highestLandlock = 1 << 30;
    bool filter = true;
    bool threadsOnly = false;
    bool memoryOnly = false;
    for (int i = 6; i < argc; ++i) {
        const QByteArray option(argv[i]);
        if (option == "--threads")
            threadsOnly = true;
        else if (option == "--memory")
            memoryOnly = true;
        else if (option == "--landlock=off")
            highestLandlock = 0;
        else if (option.startsWith("--landlock="))
            highestLandlock = option.mid(11).toInt();
        else if (option == "--filter=off")
            filter = false;
        else
            return 2;
    }
    const int answerFd = DecoderConfinement::AnswerFd;
    const int kernelLandlock = DecoderConfinement::landlockVersion();
    const int socket = DecoderConfinement::socketBesides(answerFd);
    const int threads = DecoderConfinement::threadCount();
    DecoderConfinement::applyLimits();
    const int landlock = highestLandlock > 0 ? DecoderConfinement::restrictFileSystem(
                             DecoderConfinement::readablePaths(), highestLandlock)
                                             : 0;
    const int pixels = DecoderReply::answerMemfd();
    const bool filtered = filter && DecoderConfinement::filterSystemCalls(answerFd, pixels);
    std::printf("missing: %u\n", missing);
    std::printf("landlock: version %d of %d\n", landlock, kernelLandlock);
    std::printf("filter: %s\n", filtered ? "on" : "off");
    std::printf("sockets: %s\n", socket < 0 ? "none" : "open");
    std::printf("threads: %d\n", threads);
    if (threadsOnly) {
        tryThreads();
        return 0;
    }
    if (memoryOnly) {
        if (filtered)
            fillSharedMemory(pixels);
        return 0;
    }
    tryFiles(secret, folder);
    tryMetadata(secret);
    tryNetwork();
    tryProcesses(sibling);
    tryTerminals(terminal);
    tryPrivileges();
    tryCode();
    trySocketFlags(answerFd);
    tryMemory(pixels);
    return 0;
}
