#include "filelistbox.h"

#include "pausaerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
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
                   QCoreApplication::translate("FileListBox", "%1 cannot be listed").arg(folder));

    names_.clear();

    // Patterns of the form "*.ext" are matched by their ending; anything
    // else by a wildcard expression. Letters never count their case.
    QStringList endings;
    QList<QRegularExpression> wildcards;
    for (const QString &pattern : pattern_.split(u';', Qt::SkipEmptyParts)) {
        const QString tail = pattern.mid(1);
        if (pattern.startsWith(u'*') && !tail.contains(u'*') && !tail.contains(u'?')
            && !tail.contains(u'['))
            endings << tail;
        else
            wildcards << QRegularExpression(
                QRegularExpression::wildcardToRegularExpression(pattern),
                QRegularExpression::CaseInsensitiveOption);
    }
    auto matches = [&](const QString &name) {
        for (const QString &ending : endings)
            if (name.size() > ending.size() && name.endsWith(ending, Qt::CaseInsensitive))
                return true;
        for (const QRegularExpression &wildcard : wildcards)
            if (wildcard.match(name).hasMatch())
                return true;
        return false;
    };

    // Plain files only, reached directly or through a link: no folders,
    // pipes or devices. Names starting with a dot are hidden. The entry's
    // type comes with the listing, so most files need no look-up of their own.
    std::error_code error;
    for (const auto &entry :
         std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString(), error)) {
        const QByteArray bytes = QByteArray::fromStdString(entry.path().filename().native());
        const QString name = QFile::decodeName(bytes);
        // A name that cannot be written in Unicode could not be opened by it.
        if (QFile::encodeName(name) != bytes)
            continue;
        if (name.startsWith(u'.') || !matches(name))
            continue;
        std::error_code typeError;
        if (entry.is_regular_file(typeError))
            names_ << name;
    }
    if (error)
        raiseError(ErrorNumber::PathFileAccessError,
                   QCoreApplication::translate("FileListBox", "%1 cannot be listed").arg(folder));
    std::sort(names_.begin(), names_.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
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
