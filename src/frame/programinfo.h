#pragma once

#include <QString>

// The folder that holds the running executable, without a trailing separator.
// Every media file is looked up here at the moment it is used.
QString ProgramFolder();

// A file of the program folder: the folder, the platform's separator, the name.
QString programFile(const QString &name);

// The user's own folder for pictures, a clip and cues, as the XDG base
// directory rules place it: $XDG_DATA_HOME/pausa, ~/.local/share/pausa where
// the variable is unset or empty. Pausa never creates it.
QString UserFolder();

// The file that plays this role for this user: the user's folder's if there
// is one of that name, otherwise the program folder's.
QString mediaFile(const QString &name);

// The product name of the program's version record: "Pausa".
QString ProductName();

// Tests run the windows over a temporary program folder of their own.
void setProgramFolderForTesting(const QString &folder);
