/*
 * Builds a small window that counts a break's notice down and records what the user chose. The
 * fields for seconds, minutes and postponing are read in Form_Load, so they must be set before it
 * runs. Form_Load lays the controts out, shows the window and only then starts the timer. From
 * there either a button or the last tick unloads the form, and the outcome stays in answer.
 */
#include "frmheadsup.h"

#include "alertrole.h"
#include "announcementtexts.h"
#include "errorpath.h"
#include "formwindow.h"
#include "timer.h"
#include "twips.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
// The layout, in twips.
constexpr double Margin = 120;
constexpr double Gap = 120;
constexpr double NoticeHeight = 660;
constexpr double ButtonHeight = 420;
constexpr double InnerWidth = 4560;
// Clear of the panels a desktop keeps along the screen's edges.
constexpr double FromTheEdges = 720;

} // namespace

// QT_TR_NOOP only marks the caption for translation and passes the English words on. The height
// comes to 120 + 660 + 120 + 420 + 120 = 1440 twips and stays so; Form_Load may widen the window
// beyond InnerWidth.
FrmHeadsUp::FrmHeadsUp()
    : Form(FormDesign{ QStringLiteral(QT_TR_NOOP("A break soon")), InnerWidth,
                       Margin + NoticeHeight + Gap + ButtonHeight + Margin, false, false })
{ }

void FrmHeadsUp::createControls(FormWindow &window)
{
    window.setObjectName(QStringLiteral("frmHeadsUp"));
    // Spoken once as it appears, though it never takes the focus.
    makeAnAlert(window);
    // The window owns the controls; the QPointer members turn null when it is destroyed.
    lblNotice = new QLabel(&window);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->setWordWrap(true);
    cmdPostpone = new QPushButton(&window);
    cmdPostpone->setObjectName(QStringLiteral("cmdPostpone"));
    cmdSkip = new QPushButton(AnnouncementTexts::skip(), &window);
    cmdSkip->setObjectName(QStringLiteral("cmdSkip"));
    tmrNotice = new Timer(&window, 1000);
    connect(cmdPostpone, &QPushButton::clicked, this, &FrmHeadsUp::cmdPostpone_Click);
    connect(cmdSkip, &QPushButton::clicked, this, &FrmHeadsUp::cmdSkip_Click);
    connect(tmrNotice, &Timer::tick, this, &FrmHeadsUp::tmrNotice_Timer);
}

void FrmHeadsUp::Form_Load()
{
    withErrorPath(*this, [&] {
        // Cleared on each load, so that a countdown that runs out leaves None and not an earlier
        // choice.
        answer = Answer::None;
        // The caption goes in before sizeHint() is asked, since the width follows from the words.
        cmdPostpone->setText(AnnouncementTexts::postpone(lngPostponeMinutes));
        cmdPostpone->setVisible(mayPostpone);
        // Each button as wide as its words need, the window with them.
        const double postponeWidth
            = mayPostpone ? Twips::fromPixelsX(cmdPostpone->sizeHint().width()) + 240 : 0;
        const double skipWidth = Twips::fromPixelsX(cmdSkip->sizeHint().width()) + 240;
        const double buttonsWidth = postponeWidth + (mayPostpone ? Gap : 0) + skipWidth;
        // With buttons of 1800 and 2400 twips, buttonsWidth is 4320 and inner stays 4560; longer
        // translations push it wider.
        const double inner = std::max(InnerWidth, buttonsWidth + 2 * Margin);
        window()->setFixedSize(Twips::toPixelsX(inner), window()->height());
        moveControl(lblNotice, Margin, Margin, inner - 2 * Margin, NoticeHeight);
        const double buttonsTop = Margin + NoticeHeight + Gap;
        // The buttons end at the right margin: in that example Postpone starts at 120 and Skip at
        // 2040, ending at 4440.
        double left = inner - Margin - buttonsWidth;
        if (mayPostpone) {
            moveControl(cmdPostpone, left, buttonsTop, postponeWidth, ButtonHeight);
            left += postponeWidth + Gap;
        }
        moveControl(cmdSkip, left, buttonsTop, skipWidth, ButtonHeight);
        // Fills the label before its text is copied into the window's description.
        showSecondsLeft();
        // Read with the alert as it appears; the seconds that follow change
        // only the label.
        window()->setAccessibleDescription(lblNotice->text());
        // The primary screen's lower right-hand corner.
        Move(Screen::Width() - Width() - FromTheEdges, Screen::Height() - Height() - FromTheEdges);
        Show();
        // Heard once by a screen reader, as an alert.
        QAccessibleEvent alert(window(), QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
        tmrNotice->setEnabled(true);
    });
}

void FrmHeadsUp::showSecondsLeft()
{
    // A count below zero is shown as 0.
    QString text = AnnouncementTexts::secondsLeft(std::max(lngSecondsLeft, 0));
    if (!mayPostpone)
        text += u' ' + AnnouncementTexts::noMorePostponing();
    lblNotice->setText(text);
}

void FrmHeadsUp::tmrNotice_Timer()
{
    withErrorPath(*this, [&] {
        // Starting from 60, the first tick shows 59 and the sixtieth unloads the window without
        // showing 0.
        if (--lngSecondsLeft <= 0) {
            Unload();
            return;
        }
        showSecondsLeft();
    });
}

void FrmHeadsUp::cmdPostpone_Click()
{
    withErrorPath(*this, [&] {
        // Set before Unload(), so that the choice is already there for whatever the unloading sets
        // off.
        answer = Answer::Postpone;
        Unload();
    });
}

void FrmHeadsUp::cmdSkip_Click()
{
    withErrorPath(*this, [&] {
        answer = Answer::Skip;
        Unload();
    });
}
