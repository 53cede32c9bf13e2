#pragma once

#include <QString>

// The folder that holds the running executable, without a trailing separator.
// Every media file is looked up here at the moment it is used.
QString ProgramFolder();

// A file of the program folder: the folder, the platform's separator, the name.
QString programFile(const QString &name);

// The product name of the program's version record: "Pausa".
QString ProductName();

// Tests run the windows over a temporary program folder of their own.
void setProgramFolderForTesting(const QString &folder);
