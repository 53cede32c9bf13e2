#include "announcement.h"

#include "announcementtexts.h"
#include "frmheadsup.h"
#include "notification.h"

#include <QEventLoop>
#include <QTimer>

namespace Announcement {

namespace {

// How long the notification server is given to answer before the heads-up
// window stands in for it.
constexpr int ServerWaitMs = 1000;

const QString PostponeAction = QStringLiteral("postpone");
const QString SkipAction = QStringLiteral("skip");

Choice inHeadsUpWindow(const Notice &notice, int secondsLeft)
{
    frmHeadsUp->lngSecondsLeft = secondsLeft;
    frmHeadsUp->lngPostponeMinutes = notice.postponeMinutes;
    frmHeadsUp->mayPostpone = notice.mayPostpone;
    QEventLoop loop;
    QObject::connect(&*frmHeadsUp, &Form::unloaded, &loop, &QEventLoop::quit);
    frmHeadsUp->Load();
    if (frmHeadsUp->isLoaded())
        loop.exec();
    // Closed without a choice, as a notification is dismissed: the break
    // comes as announced, once the seconds left are over.
    if (frmHeadsUp->answer == FrmHeadsUp::Answer::None && frmHeadsUp->lngSecondsLeft > 0) {
        QEventLoop rest;
        QTimer::singleShot(frmHeadsUp->lngSecondsLeft * 1000, Qt::PreciseTimer, &rest,
                           &QEventLoop::quit);
        rest.exec();
    }
    switch (frmHeadsUp->answer) {
    case FrmHeadsUp::Answer::Postpone:
        return Choice::Postpone;
    case FrmHeadsUp::Answer::Skip:
        return Choice::Skip;
    case FrmHeadsUp::Answer::None:
        break;
    }
    return Choice::BreakComes;
}

} // namespace

Choice run(const Notice &notice)
{
    QEventLoop loop;
    Choice choice = Choice::BreakComes;
    bool inWindow = false;
    QTimer end;
    // On time to the second: a coarse timer may run a twentieth long.
    end.setTimerType(Qt::PreciseTimer);
    end.setSingleShot(true);
    end.setInterval(notice.seconds * 1000);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start();

    QStringList actions;
    QString body = AnnouncementTexts::secondsLeft(notice.seconds);
    if (notice.mayPostpone)
        actions << PostponeAction << AnnouncementTexts::postpone(notice.postponeMinutes);
    else
        body += u' ' + AnnouncementTexts::noMorePostponing();
    actions << SkipAction << AnnouncementTexts::skip();

    Notification notification;
    QObject::connect(&notification, &Notification::actionInvoked, &loop,
                     [&](const QString &action) {
                         if (!end.isActive())
                             return; // the notice is over: the break comes
                         if (action == PostponeAction && notice.mayPostpone)
                             choice = Choice::Postpone;
                         else if (action == SkipAction)
                             choice = Choice::Skip;
                         else
                             return;
                         loop.quit();
                     });
    // Without a server that shows actions, the window of our own, for the
    // seconds still left.
    QObject::connect(&notification, &Notification::unavailable, &loop, [&] {
        if (!end.isActive())
            return;
        inWindow = true;
        loop.quit();
    });
    notification.show(AnnouncementTexts::title(), body, actions, notice.seconds * 1000,
                      ServerWaitMs);
    loop.exec();
    notification.close();
    if (inWindow) {
        const int left = std::max(1, (end.remainingTime() + 500) / 1000);
        return inHeadsUpWindow(notice, left);
    }
    return choice;
}

} // namespace Announcement
