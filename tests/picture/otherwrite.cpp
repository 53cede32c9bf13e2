// Loaded into the picture decoder by a test: the pixels written into their
// memfd through a system call the decoder's filter does not allow, as a C
// library other than the one the filter was written for might write them.

#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

extern "C" ssize_t pwrite64(int fd, const void *bytes, size_t size, off_t at)
{
    const iovec part{ const_cast<void *>(bytes), size };
    return ::syscall(SYS_pwritev2, fd, &part, 1, at, 0, 0);
}

extern "C" ssize_t pwrite(int fd, const void *bytes, size_t size, off_t at)
{
    return pwrite64(fd, bytes, size, at);
}
