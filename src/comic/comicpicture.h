#pragma once

#include <QDateTime>
#include <QSize>
#include <QSizeF>
#include <QString>

// One step's picture as the comic window chose it: the file at a position
// of one folder's list, to be fitted to a room. A picture decoded for one
// step is shown at another only where both chose the same, and the file is
// as it was when its decoding began.
struct ComicPicture
{
    QString folder;
    QString name;
    qint32 position = 0;
    QSize room; // pixels
    QSizeF dotsPerInch; // the screen's, which its size in millimetres follows
    // The file as its decoding began: replaced or rewritten since, it is
    // another picture under the same name.
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed; // its metadata, which a replacing rename sets

    // The picture chosen now, its file as it is now.
    static ComicPicture of(const QString &folder, const QString &name, qint32 position, QSize room,
                           QSizeF dotsPerInch);
    QString path() const;

    bool operator==(const ComicPicture &) const = default;
};
