#include "filelistbox.h"

#include "pausaerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <limits>

FileListBox::FileListBox(QObject *parent)
    : QObject(parent)
{ }

void FileListBox::setPath(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        raiseError(ErrorNumber::PathNotFound, folder);
    if (!info.isReadable() || !info.isExecutable())
        raiseError(ErrorNumber::PathFileAccessError,
                   QStringLiteral("%1 cannot be listed").arg(folder));

    path_ = folder;
    QDir dir(folder);
    dir.setNameFilters(pattern_.split(u';', Qt::SkipEmptyParts));
    // Plain files only (no folders, pipes or devices), hidden ones left out;
    // name filters without CaseSensitive compare without regard to case.
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    names_ = dir.entryList();
    // Qt counts devices and pipes reached through a link as files; only
    // plain files are pictures.
    names_.removeIf([&](const QString &name) {
        std::error_code error;
        return !std::filesystem::is_regular_file(
            QFile::encodeName(dir.filePath(name)).toStdString(), error);
    });
    constexpr qsizetype limit = std::numeric_limits<qint16>::max();
    if (names_.size() > limit)
        names_.resize(limit);
}

QString FileListBox::List(qint16 position) const
{
    if (position < 0 || position >= names_.size())
        return {};
    return names_.at(position);
}
