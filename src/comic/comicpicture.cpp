/*
 * Describes a chosen picture together with its file's size and times, so that comparing two
 * descriptions also notices a changed file.
 */
#include "comicpicture.h"

#include <QDir>
#include <QFileInfo>

ComicPicture ComicPicture::of(const QString &folder, const QString &name, qint32 position,
                              QSize room, QSizeF dotsPerInch)
{
    ComicPicture picture{ folder, name, position, room, dotsPerInch };
    const QFileInfo file(picture.path());
    // A missing file keeps size -1 and null times.
    if (file.exists()) {
        picture.size = file.size();
        picture.modified = file.lastModified();
        picture.changed = file.metadataChangeTime();
    }
    return picture;
}

QString ComicPicture::path() const
{
    return folder + QDir::separator() + name;
}
