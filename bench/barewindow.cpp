// A bare Qt window with one button, the yardstick for start-up and memory.

#include <QApplication>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPushButton button(QStringLiteral("10 Minutes Remaining"));
    button.setWindowTitle(QStringLiteral("Bare"));
    button.resize(245, 172);
    button.show();
    return QApplication::exec();
}
