// How Pausa follows what the user asked the desktop for: less motion, dark
// or light, higher contrast. A private session bus with a fake portal;
// GNOME's settings in a key file; KDE's in its own file.

#include "animationcontrol.h"
#include "contrastpalette.h"
#include "desktoppreferences.h"
#include "fixtures.h"
#include "formwindow.h"
#include "frmdialog.h"
#include "frmheadsup.h"
#include "frmpausa.h"
#include "frmshort.h"
#include "textbox.h"
#include "textcontrast.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QTranslator>

// Sets the desktop's wishes in a fake portal, in GNOME's settings and in KDE's file, then checks
// how each is read, how they are combined, and what the program does with them: its palette, its
// clip and the contrast of its texts. The bus and the configuration folder are set up once, before
// the tests. DesktopPreferences::instance() is shared by the whole process, so it is thrown away
// before each row. Changes arrive from other processes, so most checks on them retry until they
// hold. The two declarations let optional values be columns of a test table.
Q_DECLARE_METATYPE(std::optional<ColorScheme>)
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// A portal as the test wants it, until the object goes.
class FakePortal
{
public:
    // Keeps the outcome for isReady instead of failing here. "ready" means only that the portal
    // has its name on the bus: one started with --hang says it too, and then answers nothing.
    explicit FakePortal(const QStringList &arguments)
    {
        process_.start(QStringLiteral(FAKE_PORTAL), arguments);
        ready_ = process_.waitForReadyRead(10000) && process_.readLine().trimmed() == "ready";
    }
    // Killing the process closes its connection, and the bus gives up the name. The wait keeps the
    // next portal from finding the name still taken, in which case it would exit without saying
    // "ready".
    ~FakePortal()
    {
        process_.kill();
        process_.waitForFinished();
    }
    bool isReady() const { return ready_; }
    // Sets one value, which the portal announces.
    bool set(const QString &key, uint value)
    {
        // One line for each value, such as "color-scheme 1". The portal answers "set" after
        // sending its signal, but this process has yet to handle that signal, so callers must
        // still wait for the effect.
        process_.write(QStringLiteral("%1 %2\n").arg(key).arg(value).toLatin1());
        return process_.waitForReadyRead(10000) && process_.readLine().trimmed() == "set";
    }

private:
    // Makes the class impossible to copy or move, so an optional portal has to be built in place.
    QProcess process_;
    bool ready_ = false;
};

// Forgets what the desktop said: the next reference reads it afresh, as a
// new run would.
void freshPreferences()
{
    // References and signal spies taken before this call no longer have an object behind them; ask
    // instance() again afterwards.
    delete &DesktopPreferences::instance();
}

QImage clipOnScreen()
{
    // Draws the window afresh into a picture and cuts out the clip's place, so other windows on
    // the screen cannot get into it.
    return frmPausa->window()->grab(frmPausa->aniMovement->geometry()).toImage();
}

} // namespace

class TestAppearance : public QObject
{
    Q_OBJECT

    QProcess bus_;
    // Holds the configuration folder, so the settings of whoever runs the tests are neither read
    // nor changed. It is deleted with the test object.
    QTemporaryDir home_;

    // Null contents remove the file, which is not the same as empty contents: those would leave an
    // empty file behind.
    void writeKdeGlobals(const QByteArray &contents)
    {
        const QString folder
            = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // The folder lies under this test's XDG_CONFIG_HOME and does not exist until something
        // makes it.
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/kdeglobals"));
        if (contents.isNull()) {
            file.remove();
            return;
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file object closes at the end of the function, so the text is on disk before the
        // caller reads it.
        file.write(contents);
    }

    // The tool inherits this process's environment and so writes to the same key file. This
    // process hears of the change only later, when it notices that the file is different, so
    // callers retry their reads.
    void gsettings(const QStringList &arguments)
    {
        QProcess tool;
        tool.start(QStringLiteral("gsettings"), arguments);
        QVERIFY(tool.waitForFinished(10000));
        // An unknown schema or key gives an exit code other than zero, and the tool's own message
        // explains the failure.
        QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
    }

private slots:
    void initTestCase()
    {
        // GNOME's settings in a key file of this test's own configuration
        // folder, which gsettings writes as a user's desktop would.
        QVERIFY(home_.isValid());
        // QStandardPaths follows this variable too, so kdeglobals and GNOME's key file both end up
        // in the temporary folder.
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
        qputenv("GSETTINGS_BACKEND", "keyfile");
        // A list parted by colons; GNOME counts wherever it stands in it.
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        bus_.start(QStringLiteral("dbus-daemon"),
                   { QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1") });
        QVERIFY2(bus_.waitForReadyRead(10000), "dbus-daemon did not start");
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.readLine().trimmed());
    }

    void cleanupTestCase()
    {
        bus_.kill();
        bus_.waitForFinished();
    }

    void init()
    {
        // A row may have left KDE, sway or nothing here. The name goes back first, so that
        // preferences made after the next line are read for the right desktop.
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        freshPreferences();
    }
    void cleanup() { resetProgram(); }

    // Each desktop's settings count only in its own session; the portal,
    // where it says something, before them all.
    void eachDesktopsSettingsInItsOwnSession_data()
    {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QStringList>("portal"); // the fake portal's values; none: no portal
        // The enum travels as an int, so a failed comparison can print both numbers.
        QTest::addColumn<int>("colorScheme"); // ColorScheme
        QTest::addColumn<bool>("higherContrast");
        QTest::addColumn<bool>("reducedMotion");
        const int none = int(ColorScheme::NoPreference);
        const int dark = int(ColorScheme::Dark);
        const int light = int(ColorScheme::Light);
        // GNOME's settings say dark and higher contrast, KDE's instant
        // animations.
        QTest::newRow("GNOME") << QByteArray("ubuntu:GNOME") << QStringList() << dark << true
                               << false;
        // The same three settings are in place as for GNOME, but only KDE's own file counts: a
        // factor of 0 gives reduced motion, and GNOME's dark and higher contrast are passed over.
        QTest::newRow("KDE Plasma") << QByteArray("KDE") << QStringList() << none << false << true;
        QTest::newRow("sway") << QByteArray("sway") << QStringList() << none << false << false;
        QTest::newRow("none named") << QByteArray() << QStringList() << none << false << false;
        // The portal speaks of the colour scheme alone, 2 being light, and overrules GNOME's dark.
        // It says nothing of contrast, so GNOME's higher contrast stands.
        QTest::newRow("GNOME, a portal that says light")
            << QByteArray("GNOME") << QStringList{ "--color-scheme", "2" } << light << true
            << false;
        // Each 0 is an answer, unlike a missing value, and so hides GNOME's dark and higher
        // contrast.
        QTest::newRow("GNOME, a portal with no preference at all")
            << QByteArray("GNOME")
            << QStringList{ "--color-scheme", "0", "--contrast", "0", "--reduced-motion", "0" }
            << none << false << false;
        // Two places at once: dark from the portal, reduced motion from KDE's file.
        QTest::newRow("KDE Plasma, a portal that says dark")
            << QByteArray("KDE") << QStringList{ "--color-scheme", "1" } << dark << false << true;
    }
    void eachDesktopsSettingsInItsOwnSession()
    {
        QFETCH(QByteArray, desktop);
        QFETCH(QStringList, portal);
        QFETCH(int, colorScheme);
        QFETCH(bool, higherContrast);
        QFETCH(bool, reducedMotion);
        // Every row gets the same settings, so only the desktop's name and the portal can make a
        // difference.
        gsettings({ QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"),
                    QStringLiteral("color-scheme"), QStringLiteral("prefer-dark") });
        gsettings({ QStringLiteral("set"), QStringLiteral("org.gnome.desktop.a11y.interface"),
                    QStringLiteral("high-contrast"), QStringLiteral("true") });
        writeKdeGlobals("[KDE]\nAnimationDurationFactor=0\n");
        // Runs on a failed check too, as that returns from the function early. It waits until this
        // process sees the settings gone; otherwise the next test could still read dark and higher
        // contrast.
        const auto reset = qScopeGuard([this] {
            gsettings({ QStringLiteral("reset"), QStringLiteral("org.gnome.desktop.interface"),
                        QStringLiteral("color-scheme") });
            gsettings({ QStringLiteral("reset"), QStringLiteral("org.gnome.desktop.a11y.interface"),
                        QStringLiteral("high-contrast") });
            writeKdeGlobals(QByteArray());
            QTRY_VERIFY(!GnomeAppearance::read().colorScheme
                        && !GnomeAppearance::read().higherContrast);
        });
        // Until this process's GSettings has seen the key file change.
        QTRY_VERIFY(GnomeAppearance::read().colorScheme == ColorScheme::Dark
                    && GnomeAppearance::read().higherContrast == true);
        // Stays empty in rows without a portal. Declared after the guard, it goes first, so the
        // portal is gone before the settings are reset.
        std::optional<FakePortal> running;
        if (!portal.isEmpty()) {
            running.emplace(portal);
            QVERIFY(running->isReady());
        }
        // The name and the portal must be in place before the preferences are made anew. For the
        // row that names no desktop, the variable is set but empty.
        qputenv("XDG_CURRENT_DESKTOP", desktop);
        freshPreferences();
        // Compared without retrying: the first call must already give the combined answer, not
        // defaults that are put right later.
        const Appearance now = DesktopPreferences::instance().current();
        QCOMPARE(int(now.colorScheme), colorScheme);
        QCOMPARE(now.higherContrast, higherContrast);
        QCOMPARE(now.reducedMotion, reducedMotion);
    }

    // A portal that goes takes its wishes with it; one that starts again
    // is read again, and the palette follows from the desktop's own.
    void portalRestartsAreFollowed()
    {
        followDesktopAppearance();
        // Built inside the optional, so that reset() can end the portal halfway through the test
        // and emplace() can start another.
        std::optional<FakePortal> portal(std::in_place, QStringList{ "--color-scheme", "1" });
        QVERIFY(portal->isReady());
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        folder.addDefaultCues();
        BoxCatcher catcher;
        frmPausa->Load();
        // Asked of the style, because the application's palette is already the dark one here and
        // could not serve as the measure for the way back.
        const QColor desktopsWindow
            = QApplication::style()->standardPalette().color(QPalette::Window);
        QCOMPARE(DesktopPreferences::instance().current().colorScheme, ColorScheme::Dark);
        QVERIFY(QApplication::palette().color(QPalette::Window).lightnessF() < 0.5);

        // Ends the process and with it the name on the bus. Nothing announces a changed value, so
        // the program has to notice that the portal itself has gone.
        portal.reset();
        QTRY_COMPARE(DesktopPreferences::instance().current().colorScheme,
                     ColorScheme::NoPreference);
        // Back to the desktop's palette, not a dark one turned light.
        QTRY_COMPARE(QApplication::palette().color(QPalette::Window), desktopsWindow);

        portal.emplace(QStringList{ "--color-scheme", "1", "--contrast", "1" });
        QVERIFY(portal->isReady());
        // Only the contrast is waited for. Both values belong to the portal's one answer, so the
        // colour scheme must be there at the same moment.
        QTRY_VERIFY(DesktopPreferences::instance().current().higherContrast);
        QCOMPARE(DesktopPreferences::instance().current().colorScheme, ColorScheme::Dark);
        // Dark with higher contrast gives full black, where dark alone need only be below half
        // lightness.
        QTRY_COMPARE(QApplication::palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(catcher.boxes.size(), 0);
    }

    void eachWishFromTheFirstPlaceThatHasOne()
    {
        const AppearanceWishes none;
        AppearanceWishes portal;
        // Set, though it wishes for nothing: an optional that holds NoPreference is not an empty
        // one.
        portal.colorScheme = ColorScheme::NoPreference;
        AppearanceWishes gnome;
        gnome.colorScheme = ColorScheme::Dark;
        gnome.higherContrast = true;
        gnome.reducedMotion = false;
        AppearanceWishes kde;
        kde.reducedMotion = true;

        // The portal's "no preference" is an answer; GNOME's other wishes
        // stand, and KDE's only where GNOME says nothing.
        Appearance expected;
        // The rest stays at its defaults, for two reasons: the portal's "no preference" hides
        // GNOME's dark, and GNOME's false for reduced motion hides KDE's true.
        expected.higherContrast = true;
        QCOMPARE(combinedAppearance(portal, gnome, kde), expected);
        expected = {};
        expected.colorScheme = ColorScheme::Dark;
        expected.higherContrast = true;
        expected.reducedMotion = true;
        // Here the second place leaves reduced motion empty, so the question goes on to KDE, whose
        // true is taken.
        QCOMPARE(combinedAppearance(none, AppearanceWishes{ ColorScheme::Dark, true, {} }, kde),
                 expected);
        QCOMPARE(combinedAppearance(none, none, none), Appearance{});
    }

    void portalAnswers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<ColorScheme>>("colorScheme");
        QTest::addColumn<std::optional<bool>>("higherContrast");
        QTest::addColumn<std::optional<bool>>("reducedMotion");
        const std::optional<bool> nothing;
        const auto numbers = [](int scheme, int contrast, int motion) {
            return QStringList{ QStringLiteral("--color-scheme"),   QString::number(scheme),
                                QStringLiteral("--contrast"),       QString::number(contrast),
                                QStringLiteral("--reduced-motion"), QString::number(motion) };
        };
        // A marker for the test function, never passed to the fake. An empty list could not serve,
        // as it would mean a portal that runs and holds no values.
        QTest::newRow("no portal") << QStringList{ QStringLiteral("(none)") }
                                   << std::optional<ColorScheme>() << nothing << nothing;
        QTest::newRow("dark, higher contrast, reduced motion")
            << numbers(1, 1, 1) << std::optional(ColorScheme::Dark) << std::optional(true)
            << std::optional(true);
        QTest::newRow("light, no preferences")
            << numbers(2, 0, 0) << std::optional(ColorScheme::Light) << std::optional(false)
            << std::optional(false);
        // What the portal does not mention stays empty and does not become false, so that GNOME or
        // KDE can still answer it.
        QTest::newRow("an older portal: the colour scheme alone")
            << QStringList{ QStringLiteral("--color-scheme"), QStringLiteral("1") }
            << std::optional(ColorScheme::Dark) << nothing << nothing;
        // Numbers the program does not know, 7, 9 and 2, count as no preference. They are still
        // answers, so all three optionals are filled.
        QTest::newRow("values of a newer portal")
            << numbers(7, 9, 2) << std::optional(ColorScheme::NoPreference) << std::optional(false)
            << std::optional(false);
        // The numbers are given as well, to show that nothing is taken from an answer that cannot
        // be read.
        QTest::newRow("an answer of another shape")
            << (numbers(1, 1, 1) << QStringLiteral("--wrong-shape")) << std::optional<ColorScheme>()
            << nothing << nothing;
        // The name is on the bus but the call is never answered, so the read has to give up by
        // itself. The one-second limit below is meant for this row above all.
        QTest::newRow("a portal that never answers")
            << (numbers(1, 1, 1) << QStringLiteral("--hang")) << std::optional<ColorScheme>()
            << nothing << nothing;
    }
    void portalAnswers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(std::optional<ColorScheme>, colorScheme);
        QFETCH(std::optional<bool>, higherContrast);
        QFETCH(std::optional<bool>, reducedMotion);
        std::optional<FakePortal> portal;
        if (arguments != QStringList{ QStringLiteral("(none)") }) {
            portal.emplace(arguments);
            QVERIFY(portal->isReady());
        }
        QElapsedTimer clock;
        clock.start();
        // Read directly, past the shared preferences, so that neither GNOME nor KDE can fill in
        // what the portal left out.
        const AppearanceWishes wishes = PortalSettings::read();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(wishes.colorScheme, colorScheme);
        QCOMPARE(wishes.higherContrast, higherContrast);
        QCOMPARE(wishes.reducedMotion, reducedMotion);
    }

    void kdeAnimationSpeed_data()
    {
        QTest::addColumn<QByteArray>("kdeglobals");
        QTest::addColumn<std::optional<bool>>("reducedMotion");
        // A null array makes writeKdeGlobals remove the file.
        QTest::newRow("no file") << QByteArray() << std::optional<bool>();
        // Read where the session is KDE's; the gate is the preferences'.
        QTest::newRow("instant") << QByteArray(
            "[General]\nColorScheme=BreezeDark\n\n[KDE]\nAnimationDurationFactor=0\n")
                                 << std::optional(true);
        // Slower animations are still animations, so the answer is false and not empty.
        QTest::newRow("slower") << QByteArray("[KDE]\nAnimationDurationFactor=2\n")
                                << std::optional(false);
        // Turning "fast" into a number fails and yields 0, which would look like instant
        // animations; the failure itself has to be noticed.
        QTest::newRow("not a number")
            << QByteArray("[KDE]\nAnimationDurationFactor=fast\n") << std::optional<bool>();
    }
    void kdeAnimationSpeed()
    {
        QFETCH(QByteArray, kdeglobals);
        QFETCH(std::optional<bool>, reducedMotion);
        writeKdeGlobals(kdeglobals);
        QCOMPARE(KdeAppearance::read().reducedMotion, reducedMotion);
        writeKdeGlobals(QByteArray());
    }

    // The first reference to the desktop's preferences: the portal asks for
    // reduced motion from the start.
    void theClipHoldsStillWhenAsked()
    {
        FakePortal portal({ QStringLiteral("--reduced-motion"), QStringLiteral("1") });
        QVERIFY(portal.isReady());
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        folder.addDefaultCues();
        BoxCatcher catcher;
        frmPausa->Load();
        AnimationControl *clip = frmPausa->aniMovement;
        QVERIFY(clip->isOpen());
        // The clip is set to play by itself, so its standing still below can only come from the
        // wish for less motion.
        QVERIFY(clip->AutoPlay());

        // Still for three seconds: no frame shown, the same pixels.
        const auto unchangedFor = [&](int milliseconds) {
            // Two witnesses: the signal catches a frame that looks like the last one, and the
            // pictures catch a change that no signal tells of.
            QSignalSpy frames(clip, &AnimationControl::frameShown);
            const QImage first = clipOnScreen();
            bool same = true;
            // For 3000 ms this makes twelve looks, 250 ms apart. qWait keeps the event loop
            // running, without which no clip could move and the test would prove nothing.
            for (int waited = 0; waited < milliseconds; waited += 250) {
                QTest::qWait(250);
                same = same && clipOnScreen() == first;
            }
            return same && frames.isEmpty();
        };
        QVERIFY(!clip->isPlaying());
        QVERIFY(unchangedFor(3000));

        // Asked no more: it moves again.
        QVERIFY(portal.set(QStringLiteral("reduced-motion"), 0));
        // Waits for the portal's signal to arrive; only then does the next check see a moving
        // clip.
        QTRY_VERIFY(clip->isPlaying());
        QVERIFY(!unchangedFor(3000));

        // Asked again while it plays: it stops on the frame it shows.
        QVERIFY(portal.set(QStringLiteral("reduced-motion"), 1));
        // The clip must have stopped before the three seconds begin, or a last frame would count
        // as movement.
        QTRY_VERIFY(!clip->isPlaying());
        QVERIFY(unchangedFor(3000));
        QCOMPARE(catcher.boxes.size(), 0);
    }

    // Where no portal answers, GNOME's own settings do, and their changes
    // are followed.
    void gnomeSettingsAnswerWithoutAPortal()
    {
        // An untouched enable-animations is no wish at all, not a wish for full motion, so it is
        // empty and not false.
        QCOMPARE(GnomeAppearance::read().reducedMotion, std::optional<bool>());
        // The first use of the preferences in this test, so they are made before the settings
        // change and have to follow the changes.
        QSignalSpy changes(&DesktopPreferences::instance(), &DesktopPreferences::changed);
        gsettings({ QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"),
                    QStringLiteral("enable-animations"), QStringLiteral("false") });
        // The sense is turned round: animations switched off are read as reduced motion wished
        // for.
        QTRY_COMPARE(GnomeAppearance::read().reducedMotion, std::optional(true));
        gsettings({ QStringLiteral("set"), QStringLiteral("org.gnome.desktop.a11y.interface"),
                    QStringLiteral("high-contrast"), QStringLiteral("true") });
        gsettings({ QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"),
                    QStringLiteral("color-scheme"), QStringLiteral("prefer-dark") });
        QTRY_COMPARE(GnomeAppearance::read().colorScheme, std::optional(ColorScheme::Dark));
        QTRY_COMPARE(GnomeAppearance::read().higherContrast, std::optional(true));
        // The reads above asked GNOME's settings directly. This asks whether the shared
        // preferences took the change over and told their listeners.
        QTRY_VERIFY(!changes.isEmpty()
                    && DesktopPreferences::instance().current().colorScheme == ColorScheme::Dark
                    && DesktopPreferences::instance().current().higherContrast);
        // Reset and not set to another value, as the last check wants the key to say nothing
        // again.
        for (const char *key : { "enable-animations", "color-scheme" })
            gsettings({ QStringLiteral("reset"), QStringLiteral("org.gnome.desktop.interface"),
                        QString::fromLatin1(key) });
        gsettings({ QStringLiteral("reset"), QStringLiteral("org.gnome.desktop.a11y.interface"),
                    QStringLiteral("high-contrast") });
        QTRY_VERIFY(DesktopPreferences::instance().current().colorScheme
                        == ColorScheme::NoPreference
                    && !DesktopPreferences::instance().current().higherContrast);
        QCOMPARE(GnomeAppearance::read().reducedMotion, std::optional<bool>());
    }

    // Every text of the rest window and the dialog against its background,
    // measured from the pixels, in each style the portal can ask for.
    void textsKeepTheirContrast_data()
    {
        QTest::addColumn<uint>("colorScheme");
        QTest::addColumn<uint>("contrast");
        QTest::addColumn<QString>("language");
        // Each pair is the portal's colour scheme and contrast. "light" uses 0, no preference, and
        // not the portal's 2 for light.
        const std::pair<const char *, std::pair<uint, uint>> styles[]
            = { { "light", { 0, 0 } },
                { "dark", { 1, 0 } },
                { "higher contrast", { 0, 1 } },
                { "dark, higher contrast", { 1, 1 } } };
        // Four styles in four languages make sixteen rows, with names such as "dark, ar".
        for (const auto &[style, values] : styles)
            for (const char *language : { "en", "de", "ar", "ja" })
                QTest::addRow("%s, %s", style, language)
                    << values.first << values.second << QString::fromLatin1(language);
    }
    void textsKeepTheirContrast()
    {
        QFETCH(uint, colorScheme);
        QFETCH(uint, contrast);
        QFETCH(QString, language);
        followDesktopAppearance();
        // Starts with no values and is then told them one by one, so the style comes through the
        // portal's change signals and not from a first read.
        FakePortal portal(QStringList{});
        QVERIFY(portal.isReady());
        QVERIFY(portal.set(QStringLiteral("color-scheme"), colorScheme));
        QVERIFY(portal.set(QStringLiteral("contrast"), contrast));
        // Each side is compared as a yes or no, so rows that ask for nothing also wait until
        // nothing is asked. Both must match before the appearance is copied below, as the contrast
        // limit comes from that copy.
        QTRY_VERIFY(DesktopPreferences::instance().current().higherContrast == (contrast == 1)
                    && (DesktopPreferences::instance().current().colorScheme == ColorScheme::Dark)
                        == (colorScheme == 1));
        const Appearance appearance = DesktopPreferences::instance().current();

        QTranslator translator;
        // English is the language of the source texts and needs no file.
        if (language != QLatin1String("en")) {
            QVERIFY(translator.load(QStringLiteral(PAUSA_TRANSLATIONS_DIR "/pausa_") + language
                                    + QStringLiteral(".qm")));
            // Before any window loads, so that their words are already made in the row's language.
            QCoreApplication::installTranslator(&translator);
        }
        ProgramFolderFixture folder;
        folder.addDefaultClip();
        folder.addDefaultCues();
        BoxCatcher catcher;
        frmPausa->Load();
        // Higher contrast must not change which way round the colours are: the window is dark just
        // where dark was asked for.
        QCOMPARE(QApplication::palette().color(QPalette::Window).lightnessF() < 0.5,
                 colorScheme == 1);
        // The dialog is given its period before Load. The arrow operator is called by name to get
        // the plain pointer out of frmPausa.
        frmDialog->period = frmPausa.operator->();
        frmDialog->Load();
        // Sixty seconds here and twenty for the short break, long enough for both windows to be
        // still there when they are measured.
        frmHeadsUp->lngSecondsLeft = 60;
        frmHeadsUp->mayPostpone = true;
        frmHeadsUp->Load();
        frmShort->lngSecondsLeft = 20;
        frmShort->Load();
        // The words get their size some time after Load; measured sooner, they might not be in
        // their final form.
        QTRY_VERIFY(frmShort->wordsFitted());
        const std::pair<const char *, QWidget *> texts[] = {
            { "button", frmPausa->cmdMinutesRemaining },
            { "label", frmDialog->lblRemaining },
            { "box", static_cast<QWidget *>(frmDialog->txtRemaining) },
            { "OK", frmDialog->cmdOK },
            { "heads-up", frmHeadsUp->lblNotice },
            { "Postpone", frmHeadsUp->cmdPostpone },
            { "short break", frmShort->lblLook },
            { "its seconds", frmShort->lblSeconds },
        };
        QStringList table;
        for (const auto &[name, control] : texts) {
            const MeasuredText measured = measuredText(control);
            // Gives an entry such as "label #000000 on #f0f3f5 18.8:1". It is added before the
            // checks, so that a failure can quote the figures of the control that failed.
            table << QStringLiteral("%1 %2 on %3 %4:1")
                         .arg(QLatin1String(name), measured.text.name(), measured.background.name())
                         .arg(measured.ratio, 0, 'f', 1);
            // Guards the ratio: a control with no words, or nearly none, would give a number that
            // says nothing about readable text.
            QVERIFY2(measured.textPixels > 20, name);
            // The limit depends on the appearance, so higher contrast can be held to a stricter
            // one than the plain styles.
            QVERIFY2(measured.ratio >= contrastAsked(appearance), qPrintable(table.last()));
        }
        // Printed for rows that pass as well, so the measured ratios can be read in the log.
        qInfo().noquote() << table.join(QStringLiteral(" | "));
        // In the reverse order of loading. The main window stays loaded and is left to cleanup.
        frmShort->Unload();
        frmHeadsUp->Unload();
        frmDialog->Unload();
        QCoreApplication::removeTranslator(&translator);
    }
};

// The test object is made after the application and so is destroyed before it. The result of qExec
// becomes the exit code, which is 0 only if no test failed.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestAppearance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appearance.moc"
