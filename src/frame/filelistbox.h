#pragma once

#include <QObject>
#include <QStringList>

// A file list that is never shown: the names of the plain files of one
// folder that match a pattern list such as "*.bmp;*.gif", letters compared
// without regard to case, hidden files left out, in ascending order without
// regard to case. Filled once when its folder is set.
//
// Count and positions are signed 16-bit numbers, as the windows use them;
// a folder with more matching files lists the first 32767 in that order.
class FileListBox : public QObject
{
    Q_OBJECT

public:
    explicit FileListBox(QObject *parent);

    void setPattern(const QString &pattern) { pattern_ = pattern; }

    // Lists the folder's matching files. Fails with a PausaError when the folder cannot be listed.
    void setPath(const QString &folder);

    qint16 ListCount() const { return qint16(names_.size()); }
    // An empty name for a position outside 0 .. ListCount() - 1.
    QString List(qint16 position) const;

private:
    QString pattern_ = QStringLiteral("*.*");
    QStringList names_;
};
