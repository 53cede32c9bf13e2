#include "filelistbox.h"

#include "pausaerror.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

FileListBox::FileListBox(QObject *parent)
    : QObject(parent)
{
}

void FileListBox::setPath(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        raiseError(ErrorNumber::PathNotFound, folder);
    if (!info.isReadable() || !info.isExecutable())
        raiseError(ErrorNumber::PathFileAccessError, QStringLiteral("%1 cannot be listed").arg(folder));

    path_ = folder;
    QDir dir(folder);
    dir.setNameFilters(pattern_.split(u';', Qt::SkipEmptyParts));
    // Plain files only (no folders, pipes or devices), hidden ones left out;
    // name filters without CaseSensitive compare without regard to case.
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    names_ = dir.entryList();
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
