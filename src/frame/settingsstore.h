#pragma once

#include <QString>

// The per-user settings store: entries named by application, section and key,
// each holding a text. Kept in an INI file under the user's configuration
// folder (~/.config/<application>/<application>.ini on Linux), written
// atomically, and read afresh at every call so that two running copies share
// one value.
QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue);
void SaveSetting(const QString &application, const QString &section, const QString &key,
                 const QString &value);

// Where an application's entries live; for the user guide and the tests.
QString settingsFilePath(const QString &application);
