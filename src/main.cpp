#include "contrastpalette.h"
#include "form.h"
#include "formwindow.h"
#include "frmcomic.h"
#include "frmdialog.h"
#include "frmpausa.h"
#include "language.h"
#include "platformchoice.h"
#include "programicon.h"
#include "programinfo.h"
#include "versionrecord.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    preferX11ForWindowPlacement(argc, argv);
    sendPaintsOverTheConnection();
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProductName());
    QApplication::setApplicationVersion(QString::fromLatin1(VersionRecord::FileVersion));
    QApplication::setWindowIcon(programIcon());
    // The user's language, where there is a translation for it.
    Language::loadTranslations(ProgramFolder() + QStringLiteral("/translations"));
    // Dark, light or higher contrast, as the user asked the desktop.
    followDesktopAppearance();

    // The program ends when none of its windows is loaded, not when the
    // last visible one closes.
    QApplication::setQuitOnLastWindowClosed(false);
    Form::setLastUnloadedHandler([] { QCoreApplication::quit(); });

    // The rest window is the startup window: loading it runs the period.
    frmPausa->Load();
    if (frmPausa->isLoaded() && !frmPausa->window()->isVisible())
        frmPausa->Show();

    int result = 0;
    if (Form::loadedCount() > 0)
        result = QApplication::exec();

    // No window may outlive the application object.
    frmDialog->Unload();
    frmComic->Unload();
    frmPausa->Unload();
    Form::destroyRetiredWindows();
    return result;
}
