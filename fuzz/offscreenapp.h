#pragma once

#include <QGuiApplication>

// The picture readers and the SVG renderer need a GUI application; no window
// is ever shown, so it runs on the offscreen platform.
inline void startOffscreenApplication(const char *name)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static QByteArray program(name);
    static char *argv[] = { program.data(), nullptr };
    static QGuiApplication app(argc, argv);
}
