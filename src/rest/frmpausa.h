#pragma once

#include "form.h"
#include "periodvalues.h"

#include <QPointer>

class AnimationControl;
class QPushButton;
class SoundControl;
class Timer;

// The rest window: the startup window and the owner of the rest period,
// whose values (lngCountdown, lngShowComic, lngComicInterval) are its own.
class FrmPausa : public Form, public PeriodValues
{
    Q_OBJECT

public:
    FrmPausa();

    // The button's text for the current count, e.g. "10 Minutes Remaining".
    QString RemainingCaption() const;
    // Plays a WAV file of the program folder once, on mciWakeup.
    void PlayCue(const QString &fileName);

    void Form_Load() override;
    void Form_Unload() override;
    void cmdMinutesRemaining_Click();
    void tmrCountdown_Timer();

    // Whether the period has run to its end ("Pausa Is Over!"), for the
    // history: a window closed before then cut the break short.
    bool periodOver = false;

    // The controls, while the window is loaded.
    QPointer<QPushButton> cmdMinutesRemaining;
    QPointer<SoundControl> mciWakeup;
    QPointer<AnimationControl> aniMovement;
    QPointer<Timer> tmrCountdown;

protected:
    void createControls(FormWindow &window) override;

private:
    // Where the next tick opens the comic window, has its first picture
    // decoded now.
    void decodeComicAhead();

    // Counts the runs of the tick handler, so that a run that waited on the
    // comic window's loading can tell that later ticks have run meanwhile.
    quint64 tickRuns_ = 0;
};

inline constexpr SingleForm<FrmPausa> frmPausa{};
