/*
 * Works out afresh at each call where the program's and the user's files lie. Media files are
 * looked for in the user's folder first, then in the program folder, which an override can
 * replace.
 */
#include "programinfo.h"

#include "versionrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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
    // programFile adds its own separator, so trailing ones go; the size check keeps a bare root
    // from becoming empty.
    while (folder.size() > 1 && folder.endsWith(QDir::separator()))
        folder.chop(1);
    return folder;
}

QString programFile(const QString &name)
{
    return ProgramFolder() + QDir::separator() + name;
}

QString UserFolder()
{
    return QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/pausa"));
}

QString mediaFile(const QString &name)
{
    // A folder of that name counts as existing too, while a link whose target is gone does not.
    const QString users = UserFolder() + QDir::separator() + name;
    // Whatever stands there is the user's: a file that cannot be used gets
    // its box, as the program folder's would.
    return QFileInfo(users).exists() ? users : programFile(name);
}

QString ProductName()
{
    return QString::fromLatin1(VersionRecord::ProductName);
}

void setProgramFolderForTesting(const QString &folder)
{
    folderOverride() = folder;
}
