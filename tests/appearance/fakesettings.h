#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

using Namespaces = QMap<QString, QVariantMap>;

// The settings a fake portal holds: org.freedesktop.appearance's values
// alone. Served through the adaptor made from the portal's published
// interface.
class FakeSettings : public QObject
{
    Q_OBJECT

public:
    QVariantMap values;

    void change(const QString &key, uint value);

    Namespaces ReadAll(const QStringList &namespaces) const;

signals:
    void SettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);
};
