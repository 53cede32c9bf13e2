#include "programinfo.h"

#include "versionrecord.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder()
{
    QString folder
        = folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
    folder = QDir::toNativeSeparators(folder);
    while (folder.size() > 1 && folder.endsWith(QDir::separator()))
        folder.chop(1);
    return folder;
}

QString programFile(const QString &name)
{
    return ProgramFolder() + QDir::separator() + name;
}

QString ProductName()
{
    return QString::fromLatin1(VersionRecord::ProductName);
}

void setProgramFolderForTesting(const QString &folder)
{
    folderOverride() = folder;
}
