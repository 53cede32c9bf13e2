#include "xwaylandprocess.h"

// No process list to read: a Wayland session's X server is never asked.
bool xwaylandServes(const QString &)
{
    return false;
}
