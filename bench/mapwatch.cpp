// mapwatch NAME COMMAND...: starts COMMAND and prints the milliseconds until
// a top-level window titled NAME is mapped, then leaves the command running
// and prints its process id. Meant for an X server without a window manager,
// where top-level windows are mapped straight onto the root window.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: mapwatch NAME COMMAND...\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The command must not hold our output open: callers read it to its end.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        char *name = nullptr;
        if (XFetchName(display, event.xmap.window, &name) && name) {
            const bool match = std::strcmp(name, argv[1]) == 0;
            XFree(name);
            if (match)
                break;
        }
    }
    const auto elapsed
        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
    std::printf("%.1f %d\n", elapsed.count(), int(child));
    return 0;
}
