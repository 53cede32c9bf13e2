#include "settingsstore.h"

#include "pausaerror.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

QString entryName(const QString &section, const QString &key)
{
    return section + u'/' + key;
}

} // namespace

QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    // Another running copy may have written since this process last looked.
    store.sync();
    const QVariant value = store.value(entryName(section, key));
    if (!value.isValid())
        return defaultValue;
    // The INI reader turns a text with commas into a list; give it back whole.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void SaveSetting(const QString &application, const QString &section, const QString &key,
                 const QString &value)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    store.setValue(entryName(section, key), value);
    store.sync();
    // A format error is about what was read: a store of garbage is replaced
    // by a clean one. Only a failed write is a failure here.
    if (store.status() == QSettings::AccessError)
        raiseError(ErrorNumber::PathFileAccessError,
                   QCoreApplication::translate("SettingsStore", "cannot write the settings file %1")
                       .arg(store.fileName()));
}

QString settingsFilePath(const QString &application)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, application, application)
        .fileName();
}
