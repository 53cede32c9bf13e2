#pragma once

#include <QObject>
#include <QString>

struct ca_context;

// The sound device control: set FileName, then the commands "Open" (the
// device on that file), "Sound" (play it once) and "Close". Playing goes
// through the desktop's sound server and does not wait for the sound: a cue
// plays to its end after "Close".
//
// A missing or unplayable file, or no sound server, is not an error of the
// program: the cue stays silent and one warning goes to stderr. A rest period
// must never stop for want of a chime.
class SoundControl : public QObject
{
    Q_OBJECT

public:
    explicit SoundControl(QObject *parent);
    ~SoundControl() override;

    QString FileName() const { return fileName_; }
    void setFileName(const QString &fileName) { fileName_ = fileName; }
    // Below the file's own level, for a softer cue; 0, as recorded.
    void setVolumeDecibels(double decibels) { volumeDecibels_ = decibels; }

    // "Open", "Sound" or "Close"; any other command is an invalid property value.
    void setCommand(const QString &command);

signals:
    // Emitted after each command has been carried out, with whether a sound
    // was handed to the sound server ("Sound" only).
    void commandDone(const QString &command, bool played);

private:
    void open();
    bool sound();
    void warn(const QString &why);

    QString fileName_;
    QString openFile_;
    ca_context *context_ = nullptr;
    quint32 nextSoundId_ = 1;
    double volumeDecibels_ = 0;
};
