#include "announcementtexts.h"

#include <QCoreApplication>

namespace AnnouncementTexts {

namespace {

// A text with a count in each language's plural forms; in English, where
// no translation is loaded, the singular for one.
QString counted(const char *text, const char *englishSingular, int n)
{
    const QString translated = QCoreApplication::translate("Announcement", text, nullptr, n);
    if (n == 1
        && translated == QString::fromUtf8(text).replace(QStringLiteral("%n"), QStringLiteral("1")))
        return QString::fromUtf8(englishSingular);
    return translated;
}

} // namespace

QString title()
{
    return QCoreApplication::translate("Announcement", "A break soon");
}

QString secondsLeft(int seconds)
{
    return counted(QT_TRANSLATE_N_NOOP("Announcement", "Your break begins in %n seconds."),
                   "Your break begins in 1 second.", seconds);
}

QString postpone(int minutes)
{
    //: a button: puts the break off by this many minutes
    return counted(QT_TRANSLATE_N_NOOP("Announcement", "Postpone %n Minutes"), "Postpone 1 Minute",
                   minutes);
}

QString skip()
{
    return QCoreApplication::translate("Announcement", "Skip This Break");
}

QString noMorePostponing()
{
    return QCoreApplication::translate("Announcement", "This break can be put off no more.");
}

} // namespace AnnouncementTexts
