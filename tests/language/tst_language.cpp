// The user's language: which translation the environment asks for, every
// translation complete and right for its texts, and the windows in each
// language, their texts fitting and, written right to left, mirrored.

#include "fixtures.h"
#include "formwindow.h"
#include "frmbreaks.h"
#include "frmdialog.h"
#include "frmheadsup.h"
#include "frmpausa.h"
#include "frmshort.h"
#include "language.h"
#include "pausaerror.h"
#include "textbox.h"
#include "twips.h"

#include <QCheckBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <climits>

namespace {

// Builds the environment from "NAME=value" strings, split at the first '=' only, so a value may
// itself hold one: "LANGUAGE=ja:en" becomes LANGUAGE with the value "ja:en". The object starts
// empty and takes nothing from the process, so a row of test data describes everything the
// language choice gets to see.
QProcessEnvironment environment(const QStringList &variables)
{
    QProcessEnvironment environment;
    for (const QString &variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return environment;
}

// The folder is a compile-time definition from the build. The tests load the pausa_<tag>.qm files
// from it, and chosenLanguage looks there for what exists.
QString translationsFolder()
{
    return QStringLiteral(PAUSA_TRANSLATIONS_DIR);
}

// The placeholders of a text: %1, %n and the like.
QStringList placeholders(const QString &text)
{
    QStringList found;
    static const QRegularExpression pattern(QStringLiteral("%(n|L?[0-9])"));
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found << match.captured(0);
    // Sorted, so that two texts compare equal when they hold the same placeholders in another
    // order: a translation may put %2 before %1, but may not drop, add or repeat one. "%L1" and
    // "%1" count as different.
    found.sort();
    return found;
}

// The access key of a caption: the letter after its single '&'.
QChar accessKey(const QString &caption)
{
    // Without an '&', or with one as the last character, the result is a null QChar, which callers
    // test with isNull(). The letter is upper-cased because access keys ignore case: "&Pause for
    // an Hour" and a caption with "&p" would both give P and clash.
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toUpper() : QChar();
}

// Every control of the window whose text must be read whole.
bool textFits(const QWidget *control, QString *why)
{
    // Only the width is judged: the size hint is the room the control would like for its current
    // text, width() what the layout gave it. The reason is written to *why on failure alone, so a
    // caller may print it only after a false result.
    const QSize wanted = control->sizeHint();
    if (wanted.width() <= control->width())
        return true;
    *why = QStringLiteral("%1 needs %2 pixels, has %3")
               .arg(control->objectName())
               .arg(wanted.width())
               .arg(control->width());
    return false;
}

// The dialog's labels, each with its box.
QList<std::pair<QLabel *, QWidget *>> labelsAndBoxes()
{
    // The dialog must be loaded before its geometry is read through these pairs. The same pairs
    // serve the English measurement and the translated one, which keeps the two comparable.
    return { { frmDialog->lblRemaining, frmDialog->txtRemaining },
             { frmDialog->lblShow, frmDialog->txtShow },
             { frmDialog->lblComicInterval, frmDialog->txtComicInterval } };
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. English is the language of the source texts, so a test that installs no
// translator sees English. Tests that change the process environment put it back before their
// first check, because a failed check leaves the function at once.
class TestLanguage : public QObject
{
    Q_OBJECT

    QTranslator *translator_ = nullptr;

    // Puts the program into the language of the tag by installing its .qm file directly, without
    // going through the environment. It is called before the windows under test are loaded, so
    // that they take their texts and direction from the translator.
    void useLanguage(const QString &tag)
    {
        resetProgram();
        translator_ = new QTranslator(this);
        QVERIFY(translator_->load(translationsFolder() + QStringLiteral("/pausa_") + tag
                                  + QStringLiteral(".qm")));
        // Installing does not hand over ownership; the pointer stays in translator_ so that
        // cleanup() can take it out again.
        QCoreApplication::installTranslator(translator_);
    }

private slots:
    // Qt Test calls this after every test function and every data row, also after a failed one, so
    // no row inherits the language of the row before.
    void cleanup()
    {
        resetProgram();
        if (translator_) {
            QCoreApplication::removeTranslator(translator_);
            delete translator_;
            // The null pointer marks that no translator is installed. Tests that never call
            // useLanguage() skip this block, and a later cleanup does not delete twice.
            translator_ = nullptr;
        }
    }

    void theLanguagesTheUserAsksFor_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("wanted");
        // "wanted" is the ordered list read from the variables, "chosen" the tag of the
        // translation to load. An empty "chosen" means that the texts stay in English.
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing set") << QStringList{} << QStringList{} << "";
        QTest::newRow("LANG=C") << QStringList{ "LANG=C" } << QStringList{} << "";
        // LANGUAGE counts only when the locale is a real one: with C.UTF-8 the list stays empty
        // although "de" is asked for and a German translation exists.
        QTest::newRow("LANG=C.UTF-8 keeps LANGUAGE out")
            << QStringList{ "LANG=C.UTF-8", "LANGUAGE=de" } << QStringList{} << "";
        QTest::newRow("LANG=POSIX") << QStringList{ "LANG=POSIX" } << QStringList{} << "";
        // The encoding is dropped and the bare language follows the one with a country:
        // de_DE.UTF-8 gives "de_DE", then "de". The choice falls to the second.
        QTest::newRow("LANG=de_DE.UTF-8")
            << QStringList{ "LANG=de_DE.UTF-8" } << QStringList{ "de_DE", "de" } << "de";
        QTest::newRow("LANGUAGE=ja:en before LANG")
            << QStringList{ "LANG=de_DE.UTF-8", "LANGUAGE=ja:en" }
            << QStringList{ "ja", "en", "de_DE", "de" } << "ja";
        // English ends the search: "en" comes first and needs no translation, so nothing is chosen
        // even though "ja" follows and has one, as the row above shows.
        QTest::newRow("LANGUAGE=en:ja: English first")
            << QStringList{ "LANG=de_DE.UTF-8", "LANGUAGE=en:ja" }
            << QStringList{ "en", "ja", "de_DE", "de" } << "";
        QTest::newRow("LC_ALL before LANG")
            << QStringList{ "LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8" }
            << QStringList{ "fr_FR", "fr" } << "fr";
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList{ "LANG=C", "LC_MESSAGES=pt_BR.UTF-8" } << QStringList{ "pt_BR", "pt" }
            << "pt_BR";
        QTest::newRow("a modifier")
            << QStringList{ "LANG=sr_RS.UTF-8@latin" } << QStringList{ "sr_RS", "sr" } << "";
        QTest::newRow("a language there is no translation for")
            << QStringList{ "LANG=xx_YY.UTF-8" } << QStringList{ "xx_YY", "xx" } << "";
        QTest::newRow("a path for a language")
            << QStringList{ "LANG=../../etc" } << QStringList{} << "";
        // Entries that are not language tags drop out one by one and do not spoil the list: of
        // four entries only "de" remains, and the locale's own "en_US" and "en" follow it.
        QTest::newRow("paths and garbage in LANGUAGE are left out")
            << QStringList{ "LANG=en_US.UTF-8", "LANGUAGE=../x:/etc/passwd:de:%s" }
            << QStringList{ "de", "en_US", "en" } << "de";
    }
    void theLanguagesTheUserAsksFor()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QCOMPARE(Language::wantedLanguages(environment(variables)), wanted);
        // Reading the variables and choosing among the translations present are checked apart, so
        // a failure tells which of the two steps went wrong.
        QCOMPARE(Language::chosenLanguage(wanted, translationsFolder()), chosen);
    }

    void badTranslationFilesGiveEnglish_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("damaged") << QByteArray("\x3c\xb8\x64\x18\xca\xef\x9c\x95garbage");
        // Qt's own German file is a well-formed .qm, but its texts belong to Qt. It must be turned
        // down like a damaged one. Where it cannot be opened, the row carries empty bytes and
        // still expects English.
        QFile qt(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                 + QStringLiteral("/qtbase_de.qm"));
        QTest::newRow("another program's")
            << (qt.open(QIODevice::ReadOnly) ? qt.readAll() : QByteArray());
    }
    void badTranslationFilesGiveEnglish()
    {
        QFETCH(QByteArray, bytes);
        ProgramFolderFixture folder;
        QDir().mkpath(folder.file(QStringLiteral("translations")));
        // The bad file bears the name that the LANG set below leads to: de_DE.UTF-8 is looked for
        // as "de", hence pausa_de.qm.
        folder.write(QStringLiteral("translations/pausa_de.qm"), bytes);
        qputenv("LANG", "de_DE.UTF-8");
        // Must come before the call that warns. Qt Test also fails the test if the announced
        // message never arrives, so this line checks that the user is told.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "The translation .*pausa_de.qm cannot be read; the texts stay "
                                 "in English.")));
        const QString loaded
            = Language::loadTranslations(folder.file(QStringLiteral("translations")));
        // Unset before the first comparison, since a failing one returns at once and would leave
        // German set for the tests that follow.
        qunsetenv("LANG");
        QCOMPARE(loaded, QString());
        frmPausa->lngCountdown = 10;
        QCOMPARE(frmPausa->RemainingCaption(), QStringLiteral("10 Minutes Remaining"));
    }

    // The picture decoder is a process of its own: it reads the language
    // from the environment it is given and explains in it.
    void theDecoderExplainsInTheUserLanguage_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("reason");
        // Twelve bytes: the right signature, then zeros. A bitmap's file header alone takes 14, so
        // the data ends inside it and the decoder has to report a file cut short.
        const QByteArray cutShort = QByteArray("BM") + QByteArray(10, '\0');
        QTest::newRow("LANG=C, a bitmap cut short")
            << QStringList{ "LANG=C" } << ""
            << "cut.bmp" << cutShort << QByteArray("BitmapFile")
            << QByteArray("the file is cut short");
        QTest::newRow("LANG=de_DE.UTF-8, a bitmap cut short")
            << QStringList{ "LANG=de_DE.UTF-8" } << "de"
            << "cut.bmp" << cutShort << QByteArray("BitmapFile")
            << QByteArray("the file is cut short");
        QTest::newRow("LANGUAGE=ja:en, no metafile")
            << QStringList{ "LANG=en_US.UTF-8", "LANGUAGE=ja:en" } << "ja"
            << "text.wmf" << QByteArray("plain text, no metafile") << QByteArray("PictureLoader")
            << QByteArray("not a metafile");
        QTest::newRow("LANG=ar_EG.UTF-8, no metafile")
            << QStringList{ "LANG=ar_EG.UTF-8" } << "ar"
            << "text.wmf" << QByteArray("plain text, no metafile") << QByteArray("PictureLoader")
            << QByteArray("not a metafile");
    }
    void theDecoderExplainsInTheUserLanguage()
    {
        // The expected sentence is looked up in the same .qm file that the decoder should pick, by
        // context and English source text. Changing a reason's wording or its context in the
        // program therefore means changing the rows too.
        QFETCH(QStringList, variables);
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, reason);
        QString expected = QString::fromUtf8(reason);
        if (!tag.isEmpty()) {
            // This translator is only asked, never installed, so the test process itself stays in
            // English.
            QTranslator translation;
            QVERIFY(translation.load(translationsFolder() + QStringLiteral("/pausa_") + tag
                                     + QStringLiteral(".qm")));
            expected = translation.translate(context, reason);
            // Without this check a missing translation, or one equal to the English, would let a
            // decoder that ignores the language pass.
            QVERIFY(!expected.isEmpty() && expected != QString::fromUtf8(reason));
        }
        ProgramFolderFixture folder;
        folder.write(name, bytes);
        const QByteArrayList names{ "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES" };
        QHash<QByteArray, QByteArray> before;
        // All four variables that can decide the language are saved and cleared first. Otherwise
        // an LC_ALL set on the machine running the tests would outrank the LANG of the row.
        for (const QByteArray &variable : names) {
            before.insert(variable, qgetenv(variable));
            qunsetenv(variable);
        }
        for (const QString &variable : variables)
            qputenv(variable.section(u'=', 0, 0).toLatin1(), variable.section(u'=', 1).toUtf8());
        const Decoded decoded = decodedBy(folder.decoder(), folder.file(name));
        for (const QByteArray &variable : names) {
            // A null value means the variable was not set before, which differs from set but
            // empty; it is removed again and not left behind as an empty one.
            if (before.value(variable).isNull())
                qunsetenv(variable);
            else
                qputenv(variable, before.value(variable));
        }
        QCOMPARE(decoded.failure.number, qint32(ErrorNumber::InvalidPicture));
        // Only the end of the description is pinned: the file's path, a colon and the translated
        // reason. What stands before it may change freely.
        QVERIFY2(decoded.failure.description.endsWith(folder.file(name) + QStringLiteral(": ")
                                                      + expected),
                 qPrintable(decoded.failure.description));
    }

    void eachLanguage_data()
    {
        QTest::addColumn<QString>("tag");
        // One row per tag in the build's list, so a language added there is put through all of
        // eachLanguage() without a change here.
        for (const char *tag : { PAUSA_LANGUAGES })
            QTest::newRow(tag) << QString::fromLatin1(tag);
    }
    void eachLanguage()
    {
        QFETCH(QString, tag);
        // The translation file: complete, every placeholder kept, every
        // plural form there.
        QFile file(QStringLiteral(PAUSA_SOURCE_DIR "/translations/pausa_") + tag
                   + QStringLiteral(".ts"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&file));
        const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
        // A file without messages would pass the loop below without a single check.
        QVERIFY(messages.size() > 0);
        for (int i = 0; i < messages.size(); ++i) {
            const QDomElement message = messages.at(i).toElement();
            const QString source = message.firstChildElement(QStringLiteral("source")).text();
            const QDomElement translation
                = message.firstChildElement(QStringLiteral("translation"));
            // Qt Linguist marks a translation that is unfinished or no longer used with a "type"
            // attribute; a finished one has none.
            QVERIFY2(!translation.hasAttribute(QStringLiteral("type")), qPrintable(source));
            QStringList forms;
            // A message with a count holds one numerusform per plural kind of the language, any
            // other message a single text. Both end up in "forms", so the checks below treat them
            // alike.
            if (message.attribute(QStringLiteral("numerus")) == QLatin1String("yes")) {
                for (QDomElement form
                     = translation.firstChildElement(QStringLiteral("numerusform"));
                     !form.isNull(); form = form.nextSiblingElement(QStringLiteral("numerusform")))
                    forms << form.text();
            } else {
                forms << translation.text();
            }
            for (const QString &form : forms) {
                QVERIFY2(!form.isEmpty(), qPrintable(source));
                // QT_LAYOUT_DIRECTION is a key by which Qt learns the writing direction, not a
                // text shown to the user. Every other form must keep its placeholders, so a
                // singular that spells out "one" and drops %n fails.
                if (source != QLatin1String("QT_LAYOUT_DIRECTION"))
                    QVERIFY2(placeholders(form) == placeholders(source),
                             qPrintable(source + QStringLiteral(" → ") + form));
            }
        }

        // How far the English labels reach towards their boxes: as far as
        // a translation's may.
        BoxCatcher boxes; // the media are not beside the tests: boxes, not waits
        // Starts below any possible reach, since the reach is usually negative: a label whose
        // right edge is at 149 and a box starting at 160 give -11, and a positive value would be
        // an overlap. The largest of the three pairs becomes the limit for each translated label.
        int englishReach = INT_MIN;
        frmDialog->Load();
        for (const auto &[caption, box] : labelsAndBoxes())
            englishReach = std::max(englishReach, caption->geometry().right() - box->x());
        useLanguage(tag); // the media are not beside the tests: boxes, not waits
        // A further language written right to left has to be added here as well, or the checks on
        // direction and mirroring expect the wrong side. Qt sets the direction from the translated
        // QT_LAYOUT_DIRECTION when the translator is installed.
        const bool rightToLeft = tag == QLatin1String("ar") || tag == QLatin1String("he");
        QCOMPARE(QGuiApplication::layoutDirection(),
                 rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        // The rest window: the minutes in every plural kind, and the end.
        frmPausa->Load();
        QPushButton *button = frmPausa->cmdMinutesRemaining;
        QString why;
        // The counts reach the plural kinds of quite different languages. Russian, for one, treats
        // 1 and 21 alike, 2 and 22 alike, and 5, 11 and 25 alike; Arabic has kinds of its own for
        // 0, 1, 2, 3 to 10 and 11 to 99.
        for (const qint32 minutes : { 0, 1, 2, 3, 5, 10, 11, 21, 22, 25, 100, 101, 102 }) {
            frmPausa->lngCountdown = minutes;
            button->setText(frmPausa->RemainingCaption());
            // Every plural form has to show the number in the digits 0 to 9, also in Arabic and
            // also for one and two.
            QVERIFY2(button->text().contains(QString::number(minutes)), qPrintable(button->text()));
            QVERIFY2(textFits(button, &why), qPrintable(button->text() + u' ' + why));
        }
        button->setText(QCoreApplication::translate("FrmPausa", "Pausa Is Over!"));
        QVERIFY2(textFits(button, &why), qPrintable(why));
        qInfo().noquote() << QStringLiteral("button: \"%1\" %2 of %3 pixels")
                                 .arg(frmPausa->RemainingCaption())
                                 .arg(button->sizeHint().width())
                                 .arg(button->width());

        // The dialog: its texts fit, its access keys are unique, and written
        // right to left its labels stand right of their boxes, its buttons left.
        frmDialog->Load();
        QList<QChar> keys;
        QStringList widest;
        for (QWidget *control : QList<QWidget *>{ frmDialog->lblRemaining, frmDialog->lblShow,
                                                  frmDialog->lblComicInterval, frmDialog->cmdOK,
                                                  frmDialog->cmdCancel, frmDialog->cmdBreaks }) {
            QVERIFY2(textFits(control, &why), qPrintable(why));
            // A control that is not a label is taken to be a push button. Any other kind added to
            // the list would give a null pointer here.
            const QString caption = qobject_cast<QLabel *>(control)
                ? qobject_cast<QLabel *>(control)->text()
                : qobject_cast<QPushButton *>(control)->text();
            widest << QStringLiteral("%1 %2/%3")
                          .arg(caption)
                          .arg(control->sizeHint().width())
                          .arg(control->width());
            const QChar key = accessKey(caption);
            // In this dialog a caption may go without an access key; only those present must
            // differ. The Breaks window below is stricter and demands one from each caption it
            // checks.
            if (key.isNull())
                continue;
            QVERIFY2(!keys.contains(key), qPrintable(caption));
            keys << key;
        }
        qInfo().noquote() << QStringLiteral("dialog: ") + widest.join(QStringLiteral("; "));
        for (const auto &[caption, box] : labelsAndBoxes()) {
            // The mirror image of the English measure: with the box ending at 149 and the label
            // starting at 160, the reach is again -11. Both directions can thus be held against
            // the one English limit.
            const int reach = rightToLeft ? box->geometry().right() - caption->x()
                                          : caption->geometry().right() - box->x();
            QVERIFY2(reach <= englishReach, qPrintable(caption->text()));
            // Compares two truths: the label's centre lies right of the box's exactly when the
            // language is written right to left, so one line checks both directions.
            QCOMPARE(caption->geometry().center().x() > box->geometry().center().x(), rightToLeft);
            QCOMPARE(frmDialog->cmdOK->geometry().center().x() < box->geometry().center().x(),
                     rightToLeft);
        }

        // The Breaks window: every text whole, every access key once (the
        // pause button's two captions each apart from the rest), and written
        // right to left the minutes stand left of their check box.
        frmDialog->Unload();
        frmBreaks->Show();
        // Waits, with the event loop running, until the window has done its first reading;
        // captions and widths are judged only after that.
        QTRY_VERIFY(frmBreaks->hasReadOnce());
        QList<QChar> breaksKeys;
        const auto keyOnce = [&](const QString &caption) {
            const QChar key = accessKey(caption);
            QVERIFY2(!key.isNull(), qPrintable(caption));
            QVERIFY2(!breaksKeys.contains(key), qPrintable(caption));
            breaksKeys << key;
        };
        keyOnce(frmBreaks->chkBreaks->text());
        keyOnce(frmBreaks->lblMinutes->text());
        keyOnce(frmBreaks->cmdTakeBreak->text());
        keyOnce(frmBreaks->lblWeek->text());
        keyOnce(frmBreaks->cmdClose->text());
        // The button shows one of these two captions at a time, so both are translated directly
        // instead of being read from it. Both go into the same list and must differ from each
        // other as well.
        keyOnce(QCoreApplication::translate("FrmBreaks", "&Pause for an Hour"));
        keyOnce(QCoreApplication::translate("FrmBreaks", "&Resume"));
        keyOnce(frmBreaks->lblNotice->text());
        keyOnce(frmBreaks->lblPostpone->text());
        keyOnce(frmBreaks->lblPostpones->text());
        keyOnce(frmBreaks->chkHours->text());
        QList<QWidget *> whole{ frmBreaks->lblNoManager, frmBreaks->cmdTakeBreak,
                                frmBreaks->lblWeek,      frmBreaks->cmdClose,
                                frmBreaks->chkHours,     frmBreaks->lblTo,
                                frmBreaks->lblOn };
        for (QCheckBox *day : std::as_const(frmBreaks->chkDays))
            whole << day;
        // Here the bar is the minimum size hint, the least width the control can do with, and not
        // the preferred width that textFits() asks for.
        for (QWidget *control : std::as_const(whole))
            QVERIFY2(control->width() >= control->minimumSizeHint().width(),
                     qPrintable(control->objectName()));
        QTableWidget *table = frmBreaks->tblWeek;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString header = table->horizontalHeaderItem(column)->text();
            // Strictly wider than the bare text, because the measured advance leaves out the
            // margins of the header cell.
            QVERIFY2(table->columnWidth(column)
                         > table->horizontalHeader()->fontMetrics().horizontalAdvance(header),
                     qPrintable(header));
        }
        QCOMPARE(frmBreaks->cmdClose->geometry().center().x()
                     < frmBreaks->cmdTakeBreak->geometry().center().x(),
                 rightToLeft);
        frmBreaks->Unload();

        // The heads-up window: its words whole in every plural kind, both
        // buttons whole, and written right to left Skip stands leftmost.
        for (const int seconds : { 1, 2, 3, 5, 11, 21, 22, 25, 60, 101 }) {
            frmHeadsUp->lngSecondsLeft = seconds;
            // Keeps the minutes between 1 and 30 and apart from the seconds: 25 gives 26, and 101
            // gives 12.
            frmHeadsUp->lngPostponeMinutes = seconds % 30 + 1;
            // The round with 60 seconds is the one without postponing. It covers the window with a
            // single button, and the order of the buttons is not compared there.
            frmHeadsUp->mayPostpone = seconds != 60;
            // The fields are set before Load(), and the window is unloaded at the end of the
            // round, so each count starts from a newly loaded window.
            frmHeadsUp->Load();
            QLabel *notice = frmHeadsUp->lblNotice;
            QVERIFY2(notice->text().contains(QString::number(seconds)), qPrintable(notice->text()));
            // The height the wrapped text needs at the label's present width must not exceed the
            // height it has, or the last line would be cut off.
            QVERIFY2(notice->heightForWidth(notice->width()) <= notice->height(),
                     qPrintable(notice->text()));
            for (QPushButton *button :
                 { frmHeadsUp->cmdPostpone.data(), frmHeadsUp->cmdSkip.data() })
                if (!button->isHidden())
                    QVERIFY2(textFits(button, &why), qPrintable(button->text() + u' ' + why));
            if (frmHeadsUp->mayPostpone)
                QCOMPARE(frmHeadsUp->cmdSkip->geometry().center().x()
                             < frmHeadsUp->cmdPostpone->geometry().center().x(),
                         rightToLeft);
            frmHeadsUp->Unload();
        }

        // The short break: its texts whole at every count, its button too,
        // and written right to left the picture stands right of the words.
        for (const int seconds : { 1, 2, 5, 20, 22, 120 }) {
            frmShort->lngSecondsLeft = seconds;
            frmShort->Load();
            // The words are fitted to the window some time after Load(); measuring earlier would
            // judge sizes that are not final.
            QTRY_VERIFY(frmShort->wordsFitted());
            for (QLabel *label : { frmShort->lblLook.data(), frmShort->lblSeconds.data() })
                QVERIFY2(label->heightForWidth(label->width()) <= label->height()
                             && label->sizeHint().width() <= label->width() * 3,
                         qPrintable(label->text()));
            QVERIFY2(frmShort->lblSeconds->text().contains(QString::number(seconds)),
                     qPrintable(frmShort->lblSeconds->text()));
            // A wrapped text cannot become narrower than its longest word, so this catches a
            // single word wider than the label, which the height check would miss.
            QVERIFY2(frmShort->lblSeconds->minimumSizeHint().width()
                         <= frmShort->lblSeconds->width(),
                     qPrintable(frmShort->lblSeconds->text()));
            QVERIFY2(textFits(frmShort->cmdEnd, &why),
                     qPrintable(frmShort->cmdEnd->text() + u' ' + why));
            QCOMPARE(frmShort->picStill->geometry().center().x()
                         > frmShort->lblLook->geometry().center().x(),
                     rightToLeft);
            frmShort->Unload();
        }
    }

    // Guards the English layout against changes made to give translations room. The figures are in
    // twips, 1440 to the inch: at 15 twips a pixel, 3975 by 1755 is a window of 265 by 117 pixels.
    void englishKeepsItsLayoutExactly()
    {
        resetProgram();
        BoxCatcher boxes;
        frmDialog->Load();
        QCOMPARE(frmDialog->window()->size(),
                 QSize(Twips::toPixelsX(3975), Twips::toPixelsY(1755)));
        QCOMPARE(frmDialog->txtRemaining->geometry(),
                 QRect(Twips::toPixelsX(1860), Twips::toPixelsY(180), Twips::toPixelsX(435),
                       Twips::toPixelsY(375)));
        QCOMPARE(frmDialog->cmdOK->geometry(),
                 QRect(Twips::toPixelsX(2520), Twips::toPixelsY(180), Twips::toPixelsX(1280),
                       Twips::toPixelsY(330)));
        frmPausa->lngCountdown = 1;
        QCOMPARE(frmPausa->RemainingCaption(), QStringLiteral("1 Minute Remaining"));
        // A countdown below zero keeps its sign and takes the plural; only 1 takes the singular.
        frmPausa->lngCountdown = -3;
        QCOMPARE(frmPausa->RemainingCaption(), QStringLiteral("-3 Minutes Remaining"));
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
