#include "confinement.h"

#include <seccomp.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <ucontext.h>
#include <unistd.h>

// The decoder's system calls are an allow-list: what decoding was seen to
// make (strace -f over every picture kind, large photos with colour profiles
// among them, and the fuzz seeds), the calls of threads and of the C
// library's memory, and nothing else. Any other call traps: the handler
// notes its number, says it on stderr and makes the call fail with EPERM, so
// that a call another C library or Qt needs shows up, by name, in the box of
// the picture it broke instead of passing silently. To let one through, add
// it to the list below, with why.

namespace DecoderConfinement {

namespace {

std::atomic<int> firstRefusedCall{ -1 };

// Writes a number in decimal without anything a signal handler may not call.
void writeNumber(int fd, long number)
{
    char digits[24];
    int at = sizeof(digits);
    const bool negative = number < 0;
    unsigned long value = negative ? 0UL - static_cast<unsigned long>(number) : number;
    do {
        digits[--at] = char('0' + value % 10);
        value /= 10;
    } while (value != 0 && at > 1);
    if (negative)
        digits[--at] = '-';
    [[maybe_unused]] const ssize_t written = ::write(fd, digits + at, sizeof(digits) - at);
}

void refused(int, siginfo_t *info, void *context)
{
    const int savedErrno = errno;
    int expected = -1;
    firstRefusedCall.compare_exchange_strong(expected, info->si_syscall);
    static const char said[] = "refused system call ";
    [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, said, sizeof(said) - 1);
    writeNumber(STDERR_FILENO, info->si_syscall);
    written = ::write(STDERR_FILENO, "\n", 1);
    // The call returns EPERM, as if the kernel had refused it.
    auto *machine = static_cast<ucontext_t *>(context);
#if defined(__x86_64__)
    machine->uc_mcontext.gregs[REG_RAX] = -EPERM;
#elif defined(__aarch64__)
    machine->uc_mcontext.regs[0] = static_cast<unsigned long>(-EPERM);
#else
    (void)machine;
#endif
    errno = savedErrno;
}

// Where the register a call returns in is not known here, a refused call
// fails with EPERM straight from the kernel, unnamed.
#if defined(__x86_64__) || defined(__aarch64__)
constexpr uint32_t RefusedAction = SCMP_ACT_TRAP;
#else
constexpr uint32_t RefusedAction = SCMP_ACT_ERRNO(EPERM);
#endif

// The flags a thread is made with that matter: it shares the memory and
// signal handlers, and makes no namespace or process of its own.
constexpr scmp_datum_t ThreadMask = CLONE_VM | CLONE_SIGHAND | CLONE_THREAD | CLONE_PARENT
    | CLONE_VFORK | CLONE_PTRACE | CLONE_UNTRACED | CLONE_NEWNS | CLONE_NEWCGROUP | CLONE_NEWUTS
    | CLONE_NEWIPC | CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNET | CLONE_IO;
constexpr scmp_datum_t ThreadFlags = CLONE_VM | CLONE_SIGHAND | CLONE_THREAD;

} // namespace

QString refusedCall()
{
    const int call = firstRefusedCall.load();
    if (call < 0)
        return {};
    char *name = seccomp_syscall_resolve_num_arch(SCMP_ARCH_NATIVE, call);
    const QString said = name ? QString::fromLatin1(name) : QString::number(call);
    std::free(name);
    return said;
}

bool filterSystemCalls(int answerFd, int pixelsFd)
{
    struct sigaction action = {};
    action.sa_sigaction = refused;
    action.sa_flags = SA_SIGINFO;
    if (::sigaction(SIGSYS, &action, nullptr) != 0)
        return false;
    // Other processors' calls (x32's among them) end the process.
    scmp_filter_ctx filter = seccomp_init(RefusedAction);
    if (!filter)
        return false;
    bool built = seccomp_attr_set(filter, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS) == 0;
    // Every thread, should a library have started one while loading.
    built &= seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) == 0;
    const auto allow = [&](int call, std::initializer_list<scmp_arg_cmp> conditions = {}) {
        built &= seccomp_rule_add_array(filter, SCMP_ACT_ALLOW, call, unsigned(conditions.size()),
                                        conditions.begin())
            == 0;
    };
    const auto answer = [&](int call, int error) {
        built &= seccomp_rule_add(filter, SCMP_ACT_ERRNO(error), call, 0) == 0;
    };

    // Reading: the picture on its descriptor, the font files libwmf opens
    // as it draws text. Opening is for reading only.
    for (int call : { SCMP_SYS(read), SCMP_SYS(readv), SCMP_SYS(pread64), SCMP_SYS(lseek),
                      SCMP_SYS(close), SCMP_SYS(fstat), SCMP_SYS(newfstatat), SCMP_SYS(statx) })
        allow(call);
    constexpr scmp_datum_t OpeningMask = O_ACCMODE | O_CREAT | O_TRUNC;
    allow(SCMP_SYS(openat), { SCMP_A2(SCMP_CMP_MASKED_EQ, OpeningMask, O_RDONLY) });
    allow(SCMP_SYS(open), { SCMP_A1(SCMP_CMP_MASKED_EQ, OpeningMask, O_RDONLY) });
    // openat2's flags lie in memory the filter cannot read: the C library
    // falls back to openat, whose it can.
    answer(SCMP_SYS(openat2), ENOSYS);
    // Writing: the pixels into the memfd made for them before the walls
    // (no other: a memfd made now could hold memory no limit counts), cut
    // to their size; warnings on stderr; the answer on its socket and
    // nowhere else.
    for (int call : { SCMP_SYS(write), SCMP_SYS(writev), SCMP_SYS(pwrite64) })
        allow(call);
    allow(SCMP_SYS(ftruncate), { SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(pixelsFd)) });
    // With the flags the decoder sends and receives with and no other: not
    // MSG_OOB, which reaches the kernel's out-of-band code for local sockets.
    allow(SCMP_SYS(sendmsg),
          { SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(answerFd)), SCMP_A2(SCMP_CMP_EQ, MSG_NOSIGNAL) });
    // A decoder started ahead of time is asked for its picture on the same socket.
    allow(SCMP_SYS(recvmsg),
          { SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(answerFd)), SCMP_A2(SCMP_CMP_EQ, MSG_CMSG_CLOEXEC) });
    // Descriptor flags and the memfd's seals; not F_SETOWN, which would
    // have the kernel signal another process.
    for (int command :
         { F_GETFD, F_SETFD, F_GETFL, F_SETFL, F_ADD_SEALS, F_GET_SEALS, F_DUPFD_CLOEXEC })
        allow(SCMP_SYS(fcntl), { SCMP_A1(SCMP_CMP_EQ, scmp_datum_t(command)) });
    // Memory, but no new code: every library is loaded before the walls
    // (and bound at once, the program being linked with -z now), and
    // nothing the decoder runs compiles code as it goes, so memory is never
    // made executable once the walls are up.
    for (int call : { SCMP_SYS(brk), SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(madvise) })
        allow(call);
    for (int call : { SCMP_SYS(mmap), SCMP_SYS(mprotect) })
        allow(call, { SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0) });
    // Threads (Qt converts colours on a pool of them) and waiting for them.
    allow(SCMP_SYS(clone), { SCMP_A0(SCMP_CMP_MASKED_EQ, ThreadMask, ThreadFlags) });
    // clone3's flags lie in memory: the C library falls back to clone.
    answer(SCMP_SYS(clone3), ENOSYS);
    for (int call :
         { SCMP_SYS(futex), SCMP_SYS(set_robust_list), SCMP_SYS(rseq), SCMP_SYS(sched_getaffinity),
           SCMP_SYS(sched_yield), SCMP_SYS(eventfd2), SCMP_SYS(exit), SCMP_SYS(exit_group) })
        allow(call);
    allow(SCMP_SYS(prctl), { SCMP_A0(SCMP_CMP_EQ, PR_SET_NAME) }); // a pool thread's name
    allow(SCMP_SYS(prctl), { SCMP_A0(SCMP_CMP_EQ, PR_GET_NAME) });
    // Its own signals only: abort() and a thread's signal reach this process.
    for (int call : { SCMP_SYS(rt_sigaction), SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigreturn),
                      SCMP_SYS(sigaltstack), SCMP_SYS(restart_syscall) })
        allow(call);
    const auto self = scmp_datum_t(::getpid());
    allow(SCMP_SYS(kill), { SCMP_A0(SCMP_CMP_EQ, self) });
    allow(SCMP_SYS(tgkill), { SCMP_A0(SCMP_CMP_EQ, self) });
    // What the C library asks of the system: who and where it is, the time,
    // the memory and random numbers.
    for (int call : { SCMP_SYS(getpid), SCMP_SYS(gettid), SCMP_SYS(getuid), SCMP_SYS(geteuid),
                      SCMP_SYS(getgid), SCMP_SYS(getegid), SCMP_SYS(sysinfo),
                      SCMP_SYS(clock_gettime), SCMP_SYS(clock_getres), SCMP_SYS(gettimeofday),
                      SCMP_SYS(nanosleep), SCMP_SYS(clock_nanosleep), SCMP_SYS(getrandom) })
        allow(call);
#if defined(PAUSA_ADDRESS_SANITIZER)
    // AddressSanitizer's runtime tests whether memory can be read by
    // writing it into a pipe, and reads its own program's name.
    for (int call : { SCMP_SYS(pipe2), SCMP_SYS(readlink), SCMP_SYS(readlinkat) })
        allow(call);
#endif
    // No device or terminal control at all: asked whether a descriptor is a
    // terminal, the answer is no.
    answer(SCMP_SYS(ioctl), ENOTTY);

    const bool loaded = built && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return loaded;
}

} // namespace DecoderConfinement
