/*
 * Plays WAV cues through libcanberra, driven by the text commands given to setCommand(). "Open"
 * checks the file and keeps its path, "Sound" hands that path to libcanberra, and "Close" forgets
 * it, so "Sound" needs a successful "Open" before it. The libcanberra context is created by the
 * first "Sound" that has a file open, then kept for later ones until the destructor.
 */
#include "soundcontrol.h"

#include "pausaerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <canberra.h>

SoundControl::SoundControl(QObject *parent)
    : QObject(parent)
{ }

SoundControl::~SoundControl()
{
    if (context_)
        ca_context_destroy(context_);
}

void SoundControl::setCommand(const QString &command)
{
    bool played = false;
    if (command.compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0)
        open();
    else if (command.compare(QLatin1String("Sound"), Qt::CaseInsensitive) == 0)
        played = sound();
    else if (command.compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0)
        openFile_.clear();
    else
        raiseError(
            ErrorNumber::InvalidPropertyValue,
            QCoreApplication::translate("SoundControl", "sound command \"%1\"").arg(command));
    emit commandDone(command, played);
}

void SoundControl::warn(const QString &why)
{
    // Both texts go into one arg() call, so a %2 within the file name is not taken for a
    // placeholder.
    qWarning().noquote() << QCoreApplication::translate("SoundControl", "cue not played: %1: %2")
                                .arg(fileName_, why);
}

void SoundControl::open()
{
    // Cleared first, so that a failed "Open" leaves nothing for "Sound" to play, not even the file
    // opened before.
    openFile_.clear();
    const QFileInfo info(fileName_);
    if (!info.exists()) {
        warn(QCoreApplication::translate("SoundControl", "no such file"));
        return;
    }
    if (!info.isFile()) {
        warn(QCoreApplication::translate("SoundControl", "not a plain file"));
        return;
    }
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(file.errorString());
        return;
    }
    const QByteArray head = file.read(12);
    // A WAV file begins with RIFF, four bytes of size, then WAVE at offset 8; no more than these
    // 12 bytes is checked.
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
        warn(QCoreApplication::translate("SoundControl", "not a WAV file"));
        return;
    }
    openFile_ = fileName_;
}

bool SoundControl::sound()
{
    if (openFile_.isEmpty())
        return false; // already warned at "Open"
    if (!context_) {
        int result = ca_context_create(&context_);
        // The sound server lists the cue under the application's name,
        // which the program sets to its product name at start.
        if (result == CA_SUCCESS)
            result = ca_context_change_props(
                context_, CA_PROP_APPLICATION_NAME,
                QCoreApplication::applicationName().toUtf8().constData(), nullptr);
        if (result != CA_SUCCESS) {
            warn(QString::fromUtf8(ca_strerror(result)));
            if (context_)
                ca_context_destroy(context_);
            // Back to null, so that the next "Sound" tries to create a context again.
            context_ = nullptr;
            return false;
        }
    }
    const QByteArray path = QFile::encodeName(openFile_);
    // libcanberra takes the volume in decibels, as text.
    const QByteArray volume = QByteArray::number(volumeDecibels_, 'f', 1);
    // The properties are pairs of name and value, ended by a null pointer; path and volume are
    // locals because their bytes must last through the call.
    const int result
        = ca_context_play(context_, nextSoundId_++, CA_PROP_MEDIA_FILENAME, path.constData(),
                          CA_PROP_MEDIA_ROLE, "event", CA_PROP_CANBERRA_CACHE_CONTROL, "never",
                          CA_PROP_CANBERRA_VOLUME, volume.constData(), nullptr);
    if (result != CA_SUCCESS) {
        warn(QString::fromUtf8(ca_strerror(result)));
        return false;
    }
    return true;
}
