#include "frmpausa.h"

#include "frmdialog.h"

#include "errorpath.h"

#include <QPushButton>

// The rest window's button opens the options dialog; once it has closed,
// whichever way, the button shows the count of that moment.
void FrmPausa::cmdMinutesRemaining_Click()
{
    withErrorPath(*this, [&] {
        frmDialog->period = this;
        frmDialog->Show(Modal, this);
        cmdMinutesRemaining->setText(RemainingCaption());
        // The values may have brought the comic point to the next tick.
        if (!periodOver)
            decodeComicAhead();
    });
}
