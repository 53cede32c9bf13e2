#include "language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QtDebug>

namespace Language {

namespace {

// A language and perhaps a territory: de, de_DE, pt_BR, zh_CN, es_419.
const QRegularExpression &tagPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z]{2,3}(_([A-Z]{2}|[0-9]{3}))?$"));
    return pattern;
}

// A locale name as the C library writes it (de_DE.UTF-8@euro) as the tags
// a translation file may have, most particular first.
QStringList tagsOf(QString name)
{
    name = name.section(u'@', 0, 0).section(u'.', 0, 0);
    if (!tagPattern().match(name).hasMatch())
        return {};
    QStringList tags{ name };
    if (name.contains(u'_'))
        tags << name.section(u'_', 0, 0);
    return tags;
}

bool isEnglish(const QString &tag)
{
    return tag == QLatin1String("en") || tag.startsWith(QLatin1String("en_"));
}

QString translationFile(const QString &folder, const QString &tag)
{
    return folder + QStringLiteral("/pausa_") + tag + QStringLiteral(".qm");
}

// Read by Qt from the translation loaded: the direction of the language's
// writing, which mirrors every window's layout.
//: LTR for languages written left to right, RTL for those written right to left
[[maybe_unused]] const char *const LayoutDirection
    = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace

QStringList wantedLanguages(const QProcessEnvironment &environment)
{
    QString locale;
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        locale = environment.value(QString::fromLatin1(variable));
        if (!locale.isEmpty())
            break;
    }
    const QString base = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    if (base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX"))
        return {}; // the C library reads no LANGUAGE list for the C locale
    QStringList wanted;
    const QStringList entries
        = environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts) << locale;
    for (const QString &entry : entries)
        for (const QString &tag : tagsOf(entry))
            if (!wanted.contains(tag))
                wanted << tag;
    return wanted;
}

QString chosenLanguage(const QStringList &wanted, const QString &folder)
{
    for (const QString &tag : wanted) {
        if (isEnglish(tag))
            return {};
        if (QFileInfo(translationFile(folder, tag)).isFile())
            return tag;
    }
    return {};
}

QString loadTranslations(const QString &folder)
{
    const QString tag
        = chosenLanguage(wantedLanguages(QProcessEnvironment::systemEnvironment()), folder);
    if (tag.isEmpty())
        return {};
    auto *program = new QTranslator(QCoreApplication::instance());
    // Every translation of the program translates its closing words; a file
    // that does not is empty, damaged or another program's.
    if (!program->load(translationFile(folder, tag))
        || program->translate("FrmPausa", "Pausa Is Over!").isEmpty()) {
        qWarning().noquote() << QStringLiteral(
                                    "The translation %1 cannot be read; the texts stay in English.")
                                    .arg(translationFile(folder, tag));
        delete program;
        return {};
    }
    QCoreApplication::installTranslator(program);
    // Qt's own, for the texts of its standard parts; where it is missing,
    // those stay in English.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + tag,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return tag;
}

} // namespace Language
