#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A GIF89a file of one or more Format_Indexed8 images sharing one colour
// table (more than one makes an animated GIF).
QByteArray gifFile(const QList<QImage> &images, int delayHundredths = 50);
