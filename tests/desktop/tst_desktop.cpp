// What the program reads in sway's layout tree: whether the focused window
// fills the screen, and which application it is. Trees cut down from what
// sway 1.7 lists (swaymsg -t get_tree).

#include "compositoripc.h"

#include <QTest>

// Feeds layout trees, written as JSON text, to CompositorIpc::focusedFullScreen and checks the
// optional name that comes back. Each data row pairs a tree with two expectations: whether there
// is a result at all, and which application it names. The test function runs once per row. No
// compositor and no window takes part, so the text alone decides the outcome.
class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void focusedFullScreen_data()
    {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<bool>("fillsTheScreen");
        QTest::addColumn<QString>("application");
        // sway lists every workspace with a fullscreen_mode of 1.
        const QByteArray emptyWorkspace = R"({"type":"root","nodes":[{"type":"output","nodes":[
            {"type":"workspace","name":"1","focused":true,"fullscreen_mode":1}]}]})";
        // Puts the given text inside the nodes array of a workspace. Since it lands in an array,
        // it may hold several windows separated by a comma, as the row with mpv and foot does.
        const auto oneWindow = [](const char *window) {
            return QByteArray(R"({"type":"root","nodes":[{"type":"output","nodes":[
                {"type":"workspace","name":"1","fullscreen_mode":1,"nodes":[)")
                + window + "]}]}]}";
        };
        QTest::newRow("an empty workspace focused") << emptyWorkspace << false << QString();
        QTest::newRow("a native window, windowed") << oneWindow(
            R"({"type":"con","focused":true,"fullscreen_mode":0,"app_id":"org.gnome.Totem"})")
                                                   << false << QString();
        QTest::newRow("a native window, full screen") << oneWindow(
            R"({"type":"con","focused":true,"fullscreen_mode":1,"app_id":"org.gnome.Totem","name":"Videos"})")
                                                      << true << QStringLiteral("org.gnome.Totem");
        // Mode 2 counts as full screen just as 1 does. With a null app_id the name comes from the
        // window's class, not from its title "Slides".
        QTest::newRow("an X11 window, full screen on every output")
            << oneWindow(R"({"type":"con","focused":true,"fullscreen_mode":2,"app_id":null,
                "window_properties":{"class":"libreoffice-impress"},"name":"Slides"})")
            << true << QStringLiteral("libreoffice-impress");
        // The focused window's own mode is 0; the mode 1 of the container around it makes the
        // result true.
        QTest::newRow("a window inside a full-screen container")
            << oneWindow(R"({"type":"con","fullscreen_mode":1,"nodes":[
                {"type":"con","focused":true,"fullscreen_mode":0,"app_id":"firefox"}]})")
            << true << QStringLiteral("firefox");
        QTest::newRow("a full-screen window not focused")
            << oneWindow(R"({"type":"con","fullscreen_mode":1,"app_id":"mpv"},
                {"type":"floating_con","focused":true,"fullscreen_mode":0,"app_id":"foot"})")
            << false << QString();
        QTest::newRow("a window with no name at all")
            << oneWindow(R"({"type":"con","focused":true,"fullscreen_mode":1})") << true
            << QString();
        QTest::newRow("nothing focused")
            << oneWindow(R"({"type":"con","fullscreen_mode":1,"app_id":"mpv"})") << false
            << QString();
        QTest::newRow("no tree") << QByteArray("[1, 2") << false << QString();
    }
    void focusedFullScreen()
    {
        QFETCH(QByteArray, tree);
        QFETCH(bool, fillsTheScreen);
        QFETCH(QString, application);
        const std::optional<QString> found = CompositorIpc::focusedFullScreen(tree);
        // Compared before the name, because a full-screen window without a name gives a present
        // but empty string, which differs from no result.
        QCOMPARE(found.has_value(), fillsTheScreen);
        if (found)
            QCOMPARE(*found, application);
    }
};

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
