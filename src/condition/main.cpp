// pausa-condition: whether a break may come now. The user service runs it
// before Pausa (ExecCondition=): exit 0 lets Pausa start; exit 1, with one
// line on stderr that the journal keeps, skips this break. It objects when
// a Pausa is already open, when the screen is locked, when nobody has used
// the computer for as long as a break, when the active window fills the
// screen, and when the desktop's do-not-disturb is on. A source that is
// missing or silent objects to nothing, and the answer comes within a
// second whatever hangs.

#include "desktopservices.h"
#include "gnomesettings.h"
#include "language.h"
#include "openpausa.h"
#include "periodvalues.h"
#include "verdict.h"
#include "x11session.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace std::chrono_literals;

// From the start of the process: Qt and the translation load within it.
constexpr auto Bound = 700ms;
// Each question on a bus; a bus that does not answer is given up on sooner
// by the bound.
constexpr int CallTimeoutMs = 500;

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

int main(int argc, char *argv[])
{
    const auto deadline = std::chrono::steady_clock::now() + Bound;
    // The answer is the one line; Qt's own words about a bus it cannot reach
    // stay out of the journal.
    qInstallMessageHandler(dropMessage);
    QCoreApplication application(argc, argv);
    Language::loadTranslations(QCoreApplication::applicationDirPath()
                               + QStringLiteral("/translations"));

    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/pausa");
    constexpr qint64 breakMs = qint64(RestPeriodMinutes) * 60 * 1000;
    const Objection objection = firstObjection(
        {
            [program] { return OpenPausa::alreadyOpen(program); },
            [] { return DesktopServices::screenLocked(CallTimeoutMs); },
            [] { return DesktopServices::gnomeIdle(breakMs, CallTimeoutMs); },
            [] { return DesktopServices::screenSaverIdle(breakMs, CallTimeoutMs); },
            [] { return X11Session::idle(breakMs); },
            [] { return X11Session::activeWindowFullScreen(); },
            [] { return GnomeSettings::bannersOff(); },
            [] { return DesktopServices::notificationsInhibited(CallTimeoutMs); },
        },
        deadline);

    if (objection)
        std::fprintf(stderr, "%s\n", objection->toUtf8().constData());
    std::fflush(stderr);
    // A thread may still wait on a bus or an X server that never answers:
    // the process ends without waiting for it or tearing anything down.
    std::_Exit(objection ? 1 : 0);
}
