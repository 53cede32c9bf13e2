#include "frmcomic.h"
#include "frmpausa.h"

#include "animationcontrol.h"
#include "errorpath.h"
#include "numbertext.h"
#include "timer.h"
#include "twips.h"

#include <QPushButton>

void FrmPausa::tmrCountdown_Timer()
{
    withErrorPath(*this, [&] {
        const quint64 thisRun = ++tickRuns_;
        lngCountdown = checkedAdd(lngCountdown, -1);

        // The comic point is tested first: with a comic point of 0 the
        // period never ends.
        if (lngCountdown == lngShowComic) {
            Move(0, 0);
            frmComic->lngComicInterval = lngComicInterval;
            frmComic->Show(Modeless, this);
            // The comic window's loading may have waited on a warning box
            // while later ticks ran, even the one that ended the period: the
            // button already shows their newer text.
            if (tickRuns_ != thisRun || !isLoaded())
                return;
            cmdMinutesRemaining->setText(RemainingCaption());
            return;
        }

        if (lngCountdown == 0) {
            frmComic->Unload();
            frmComic->dropPicture();
            Move(Screen::centred(Screen::Width(), Width()),
                 Screen::centred(Screen::Height(), Height()));
            cmdMinutesRemaining->setText(tr("Pausa Is Over!"));
            tmrCountdown->setEnabled(false);
            PlayCue(QStringLiteral("endpau.wav"));
            aniMovement->setAutoPlay(false);
            periodOver = true;
            return;
        }

        cmdMinutesRemaining->setText(RemainingCaption());
        decodeComicAhead();
    });
}

void FrmPausa::decodeComicAhead()
{
    // A minute ahead: the comic window opens on a picture already decoded.
    if (qint64(lngCountdown) - 1 == lngShowComic)
        frmComic->decodeAhead();
}
