// Loaded into the picture decoder by a test: memfds made through a system
// call the decoder's filter does not allow, as a C library other than the
// one the filter was written for might make them.

#include <sys/syscall.h>
#include <unistd.h>

#ifndef SYS_memfd_secret
#define SYS_memfd_secret 447
#endif

extern "C" int memfd_create(const char *, unsigned int)
{
    return int(::syscall(SYS_memfd_secret, 0));
}
