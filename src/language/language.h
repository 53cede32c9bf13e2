#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The program speaks its user's language where it has a translation for it,
// and English, exactly as its texts are written, everywhere else.
namespace Language {

// The languages the user asks for, most wanted first, read as the C library
// reads them: LC_ALL, else LC_MESSAGES, else LANG names the locale; where
// that is neither empty nor C/POSIX, the list in LANGUAGE comes before it.
// Each entry as a translation file is named (de_DE, then de); entries that
// are not language tags (a path, garbage) are left out, so that none can
// ever name a file outside the translations folder.
QStringList wantedLanguages(const QProcessEnvironment &environment);

// The translation to use out of those in the folder (files pausa_<tag>.qm):
// the first wanted language that has one, or empty for English, where the
// user's list reaches English (or nothing the folder has) first.
QString chosenLanguage(const QStringList &wanted, const QString &folder);

// Loads and installs the program's translation of the user's language from
// the folder, and Qt's own for its standard texts; English otherwise. A
// translation file that is empty, damaged or not the program's is passed
// over with one warning. Returns the language loaded, empty for English.
QString loadTranslations(const QString &folder);

} // namespace Language
