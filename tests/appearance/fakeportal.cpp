// The XDG desktop portal's settings as a test wants them, on the bus of
// DBUS_SESSION_BUS_ADDRESS: org.freedesktop.portal.Desktop with
// org.freedesktop.portal.Settings as the portal publishes it, cut to what
// Pausa asks of a portal (ReadAll and the SettingChanged signal), holding
// only the org.freedesktop.appearance values it is given. "ready" on stdout
// once the name is taken; each line "KEY VALUE" on stdin sets a value and
// announces it, and is answered "set" once sent.
//
//   fakeportal [--color-scheme N] [--contrast N] [--reduced-motion N]
//              [--hang] [--wrong-shape]
//
// --hang: the name is taken, and no question is ever answered.
// --wrong-shape: ReadAll answers a string, as no portal does.

#include "fakesettings.h"
#include "portalsettingsadaptor.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

const QString Namespace = QStringLiteral("org.freedesktop.appearance");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// An answer of the wrong shape, outside the interface.
class WrongShape : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public slots:
    QString ReadAll(const QStringList &) { return QStringLiteral("not a map"); }
};

} // namespace

void FakeSettings::change(const QString &key, uint value)
{
    values.insert(key, value);
    emit SettingChanged(Namespace, key, QDBusVariant(value));
}

Namespaces FakeSettings::ReadAll(const QStringList &namespaces) const
{
    Namespaces all;
    if (namespaces.isEmpty() || namespaces.contains(Namespace))
        all.insert(Namespace, values);
    return all;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<Namespaces>();
    qRegisterMetaType<QDBusVariant>();
    QCommandLineParser parser;
    const QStringList keys{ QStringLiteral("color-scheme"), QStringLiteral("contrast"),
                            QStringLiteral("reduced-motion") };
    for (const QString &key : keys)
        parser.addOption(QCommandLineOption(key, {}, QStringLiteral("N")));
    const QCommandLineOption hang(QStringLiteral("hang"));
    const QCommandLineOption wrongShape(QStringLiteral("wrong-shape"));
    parser.addOptions({ hang, wrongShape });
    parser.process(app);

    QDBusConnection bus = QDBusConnection::sessionBus();
    FakeSettings settings;
    new PortalSettingsAdaptor(&settings);
    WrongShape wrong;
    for (const QString &key : keys)
        if (parser.isSet(key))
            settings.values.insert(key, parser.value(key).toUInt());
    if (parser.isSet(wrongShape))
        bus.registerObject(PortalPath, &wrong, QDBusConnection::ExportAllSlots);
    else if (!parser.isSet(hang))
        bus.registerObject(PortalPath, &settings, QDBusConnection::ExportAdaptors);
    if (!bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")))
        return 1;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char line[256];
        if (!std::fgets(line, sizeof line, stdin)) {
            input.setEnabled(false); // nothing more to set: it serves on
            return;
        }
        const QStringList words = QString::fromLatin1(line).simplified().split(u' ');
        if (words.size() == 2)
            settings.change(words[0], words[1].toUInt());
        std::printf("set\n");
        std::fflush(stdout);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    if (parser.isSet(hang))
        ::pause();
    return app.exec();
}

#include "fakeportal.moc"
