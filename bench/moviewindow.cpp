// The yardstick for the animation: the same window as the bare one, with
// the default clip as a GIF played by QMovie in a QLabel of the animation
// area's size, what a developer would reach for to show a looping clip.

#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Movie"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(new QPushButton(QStringLiteral("10 Minutes Remaining")));
    auto *label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(237, 129); // 3555 × 1935 twips at 96 dots per inch
    layout->addWidget(label, 0, Qt::AlignHCenter);
    QMovie movie(QString::fromLocal8Bit(argv[1]));
    label->setMovie(&movie);
    movie.start();
    window.resize(245, 172);
    window.show();
    return QApplication::exec();
}
