// A second program for the store durability tests: it writes the stored
// position over and over (`write`), or rotates it over a number of pictures
// the way the comic window does (`rotate COUNT STEPS`).

#include "numbertext.h"
#include "pausaerror.h"
#include "programinfo.h"
#include "settingsstore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString section = QStringLiteral("File");
    try {
        if (arguments.value(1) == QLatin1String("write")) {
            for (qint32 i = 1;; i = i % 1000000 + 1)
                SaveSetting(ProductName(), section, section, decimalText(i));
        }
        if (arguments.value(1) == QLatin1String("rotate")) {
            const qint32 count = arguments.value(2).toInt();
            const int steps = arguments.value(3).toInt();
            for (int step = 0; step < steps; ++step) {
                qint32 position = integerOfText(
                    GetSetting(ProductName(), section, section, QStringLiteral("0")));
                if (position >= count)
                    position = 0;
                SaveSetting(ProductName(), section, section, decimalText(position + 1));
            }
            return 0;
        }
    } catch (const PausaError &error) {
        std::fprintf(stderr, "storeworker: %s\n", qPrintable(error.description));
        return 1;
    }
    return 2;
}
