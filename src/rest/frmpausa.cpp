#include "frmpausa.h"

#include "animationcontrol.h"
#include "desktoppreferences.h"
#include "errorpath.h"
#include "formwindow.h"
#include "numbertext.h"
#include "programinfo.h"
#include "soundcontrol.h"
#include "timer.h"

#include <QPushButton>

FrmPausa::FrmPausa()
    : Form(FormDesign{ QStringLiteral("Pausa"), 3675, 2580, true, true })
{ }

void FrmPausa::createControls(FormWindow &window)
{
    cmdMinutesRemaining = new QPushButton(&window);
    cmdMinutesRemaining->setObjectName(QStringLiteral("cmdMinutesRemaining"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    cmdMinutesRemaining->setFont(font);
    // The focused push button takes Enter as well as Space, as on the
    // desktop the program was designed for; it is the window's only button.
    cmdMinutesRemaining->setAutoDefault(true);
    // Its accessible name is its text, which always tells the minutes left.
    cmdMinutesRemaining->setAccessibleDescription(tr("Opens the options of the rest period"));
    moveControl(cmdMinutesRemaining, 60, 60, 3555, 495);

    mciWakeup = new SoundControl(&window);
    mciWakeup->setObjectName(QStringLiteral("mciWakeup"));

    aniMovement = new AnimationControl(&window);
    aniMovement->setObjectName(QStringLiteral("aniMovement"));
    aniMovement->setAccessibleName(tr("Animation"));
    aniMovement->setAccessibleDescription(tr("A looping animation while the rest period runs"));
    moveControl(aniMovement, 60, 600, 3555, 1935);

    tmrCountdown = new Timer(&window, 60000);
    tmrCountdown->setObjectName(QStringLiteral("tmrCountdown"));

    connect(cmdMinutesRemaining, &QPushButton::clicked, this, &FrmPausa::cmdMinutesRemaining_Click);
    connect(tmrCountdown, &Timer::tick, this, &FrmPausa::tmrCountdown_Timer);
}

QString FrmPausa::RemainingCaption() const
{
    // English is written out, exactly; another language has a form for
    // each of its plural kinds.
    const QString english = decimalText(lngCountdown) + QStringLiteral(" Minute")
        + (lngCountdown == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" Remaining");
    const char *source = QT_TR_N_NOOP("%n Minutes Remaining");
    // Qt fills in %n only for a count that is not negative.
    const QString count = decimalText(lngCountdown);
    const QString translated
        = tr(source, nullptr, lngCountdown).replace(QLatin1String("%n"), count);
    return translated == QString::fromLatin1(source).replace(QLatin1String("%n"), count)
        ? english
        : translated;
}

void FrmPausa::PlayCue(const QString &fileName)
{
    mciWakeup->setFileName(mediaFile(fileName));
    mciWakeup->setCommand(QStringLiteral("Open"));
    mciWakeup->setCommand(QStringLiteral("Sound"));
    mciWakeup->setCommand(QStringLiteral("Close"));
}

void FrmPausa::Form_Load()
{
    withErrorPath(*this, [&] {
        // The values first: whatever fails later, they hold their defaults.
        lngCountdown = RestPeriodMinutes;
        lngShowComic = 3;
        lngComicInterval = 30;
        tmrCountdown->setInterval(60000);
        cmdMinutesRemaining->setText(RemainingCaption());
        moveControl(cmdMinutesRemaining, 0, 0, ScaleWidth());
        Show();
        // Draw the window before the cue and the clip start.
        DoEvents();
        PlayCue(QStringLiteral("startpau.wav"));
        tmrCountdown->setEnabled(true);
        decodeComicAhead();
        // Where the user has asked the desktop for less motion the clip
        // holds one frame for the whole period, and moves again once they
        // no longer ask it.
        DesktopPreferences &preferences = DesktopPreferences::instance();
        aniMovement->setStill(preferences.current().reducedMotion);
        connect(&preferences, &DesktopPreferences::changed, aniMovement,
                [clip = aniMovement.data()](const Appearance &now) {
                    clip->setStill(now.reducedMotion);
                });
        aniMovement->setAutoPlay(true);
        aniMovement->Open(mediaFile(QStringLiteral("pausa.avi")));
    });
}

void FrmPausa::Form_Unload()
{
    withErrorPath(*this, [&] { aniMovement->Close(); });
}
