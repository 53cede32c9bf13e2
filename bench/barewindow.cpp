// A bare Qt window with one button, the yardstick for start-up and memory.
// With --sized-by-text the window takes the size its text needs, as a
// window laid out by its texts does: the fonts are then set up before the
// window maps, not at its first paint.

#include <QApplication>
#include <QPushButton>

#include <cstring>

int main(int argc, char *argv[])
{
    const bool sizedByText = argc == 2 && std::strcmp(argv[1], "--sized-by-text") == 0;
    QApplication app(argc, argv);
    QPushButton button(QStringLiteral("10 Minutes Remaining"));
    button.setWindowTitle(QStringLiteral("Bare"));
    button.resize(sizedByText ? button.sizeHint().expandedTo(QSize(245, 172)) : QSize(245, 172));
    button.show();
    return QApplication::exec();
}
