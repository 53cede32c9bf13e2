// Placing windows where the compositor is sway: what the program asks of a
// fake sway on its IPC socket when a window starts centred and moves to the
// corner, and how it goes on when sway refuses, never answers, closes the
// socket or answers with no header of the protocol. Runs on a bare X server
// (ctest starts one): like sway, it publishes no frame extents.

#include "compositoripc.h"
#include "form.h"
#include "formwindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <optional>

#include <cstring>

namespace {

// The frame the fake compositor draws: a 2-pixel border and a title bar.
const QMargins SwayFrame{ 2, 25, 2, 2 };

enum class Behaviour { Answers, Refuses, NeverAnswers, Closes, BadHeader };

// A stand-in for sway's IPC socket, in a thread of its own, since the
// program waits for its answers with its own thread blocked. It carries out
// move commands on a window of the inner size it is told, and lists that
// window, with SwayFrame around it, where the last move put it.
class FakeSway : public QObject
{
    Q_OBJECT

public:
    FakeSway(Behaviour behaviour, quint64 window, QSize inner)
        : behaviour_(behaviour)
        , window_(window)
        , inner_(inner)
    {
        moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(this, &FakeSway::listen, Qt::BlockingQueuedConnection);
    }
    ~FakeSway() override
    {
        QMetaObject::invokeMethod(this, &FakeSway::stop, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    QString path() const { return dir_.filePath(QStringLiteral("sway-ipc.sock")); }
    QList<QByteArray> commands() const
    {
        QMutexLocker lock(&mutex_);
        return commands_;
    }

private:
    void listen()
    {
        server_ = new QLocalServer(this);
        server_->listen(path());
        connect(server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *client = server_->nextPendingConnection())
                connect(client, &QLocalSocket::readyRead, this, [this, client] { read(client); });
        });
    }
    void stop() { delete server_; }

    void read(QLocalSocket *client)
    {
        QByteArray &bytes = pending_[client];
        bytes += client->readAll();
        while (bytes.size() >= 14) {
            quint32 length = 0;
            quint32 type = 0;
            std::memcpy(&length, bytes.constData() + 6, 4);
            std::memcpy(&type, bytes.constData() + 10, 4);
            if (bytes.size() < 14 + qsizetype(length))
                return;
            const QByteArray payload = bytes.mid(14, length);
            bytes.remove(0, 14 + length);
            answer(client, type, payload);
        }
    }

    void answer(QLocalSocket *client, quint32 type, const QByteArray &payload)
    {
        if (type == CompositorIpc::RunCommand) {
            QMutexLocker lock(&mutex_);
            commands_.append(payload);
        }
        switch (behaviour_) {
        case Behaviour::NeverAnswers:
            return;
        case Behaviour::Closes:
            client->disconnectFromServer();
            return;
        case Behaviour::BadHeader:
            client->write(QByteArray("i3-ipx\x02\0\0\0\0\0\0\0[]", 16));
            return;
        case Behaviour::Refuses:
            if (type == CompositorIpc::RunCommand) {
                send(client, type,
                     R"([{"success": false, "parse_error": false, "error": "No matching node."}])");
                return;
            }
            break;
        case Behaviour::Answers:
            if (type == CompositorIpc::RunCommand) {
                const QList<QByteArray> words = payload.split(' ');
                if (words.size() == 8 && words[0] == "[id=" + QByteArray::number(window_) + ']')
                    at_ = QPoint(words[4].toInt(), words[6].toInt());
                send(client, type, R"([{"success": true}])");
                return;
            }
            break;
        }
        send(client, type, tree());
    }

    QByteArray tree() const
    {
        const auto rect = [](int x, int y, int width, int height) {
            return QJsonObject{ { "x", x }, { "y", y }, { "width", width }, { "height", height } };
        };
        // As sway lists it: the container's rect leaves the title bar out.
        const int width = inner_.width() + SwayFrame.left() + SwayFrame.right();
        const int height = inner_.height() + SwayFrame.bottom();
        const QJsonObject container{
            { "type", "floating_con" },
            { "window", qint64(window_) },
            { "rect", rect(at_.x(), at_.y() + SwayFrame.top(), width, height) },
            { "deco_rect", rect(at_.x(), at_.y(), width, SwayFrame.top()) },
            { "window_rect", rect(SwayFrame.left(), 0, inner_.width(), inner_.height()) },
        };
        const QJsonObject workspace{ { "type", "workspace" },
                                     { "nodes", QJsonArray() },
                                     { "floating_nodes", QJsonArray{ container } } };
        return QJsonDocument(
                   QJsonObject{ { "type", "root" }, { "nodes", QJsonArray{ workspace } } })
            .toJson(QJsonDocument::Compact);
    }

    void send(QLocalSocket *client, quint32 type, const QByteArray &payload)
    {
        client->write(CompositorIpc::message(type, payload));
    }

    Behaviour behaviour_;
    quint64 window_;
    QSize inner_;
    QPoint at_{ 500, 400 }; // where sway first puts the window
    QThread thread_;
    QTemporaryDir dir_;
    QLocalServer *server_ = nullptr;
    QHash<QLocalSocket *, QByteArray> pending_;
    mutable QMutex mutex_;
    QList<QByteArray> commands_;
};

class TestForm : public Form
{
    Q_OBJECT

public:
    TestForm()
        : Form(FormDesign{ QStringLiteral("Test"), 3600, 1800, true, true })
    { }

protected:
    void createControls(FormWindow &) override { }
};

// Runs events until the fake compositor has had the given number of
// commands, or a second has passed.
void waitForCommands(const FakeSway &sway, int count)
{
    QElapsedTimer waited;
    waited.start();
    while (sway.commands().size() < count && waited.elapsed() < 1000)
        QTest::qWait(20);
}

} // namespace

class TestCompositor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (ctest starts one)");
    }
    void cleanup() { qunsetenv("SWAYSOCK"); }

    void windowsAreCentredAndMovedThroughSway()
    {
        TestForm form;
        form.Load();
        FakeSway sway(Behaviour::Answers, form.window()->winId(), form.window()->size());
        qputenv("SWAYSOCK", sway.path().toLocal8Bit());
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

        form.Show();
        // Centred on the primary screen by its outer frame, which sway's
        // tree gives: the only way to know it, as sway publishes no extents.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize outer = form.window()->size().grownBy(SwayFrame);
        const QPoint centre = screen.topLeft()
            + QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
        waitForCommands(sway, 1);
        QCOMPARE(sway.commands().value(0),
                 CompositorIpc::moveCommand(form.window()->winId(), centre));

        form.Move(0, 0);
        waitForCommands(sway, 2);
        QCOMPARE(sway.commands().value(1),
                 CompositorIpc::moveCommand(form.window()->winId(), screen.topLeft()));
        QTest::qWait(200);
        QCOMPARE(sway.commands().size(), 2); // each move held at once: asked once
        form.Unload();
    }

    void problemsAreSaidOnceAndTheProgramGoesOn_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QString>("says");
        QTest::newRow("success false")
            << int(Behaviour::Refuses) << "window not placed by sway: No matching node.";
        QTest::newRow("never answers") << int(Behaviour::NeverAnswers)
                                       << "window not placed by sway: no answer within 1000 ms";
        QTest::newRow("closes the socket")
            << int(Behaviour::Closes)
            << "window not placed by sway: the compositor closed the socket without an answer";
        QTest::newRow("a malformed header")
            << int(Behaviour::BadHeader)
            << "window not placed by sway: the answer is damaged: it has no header of this "
               "protocol for a message of type 0";
    }
    void problemsAreSaidOnceAndTheProgramGoesOn()
    {
        QFETCH(int, behaviour);
        QFETCH(QString, says);
        TestForm form;
        form.Load();
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window()));
        FakeSway sway(Behaviour(behaviour), form.window()->winId(), form.window()->size());
        qputenv("SWAYSOCK", sway.path().toLocal8Bit());

        // The request alone: each kind of failure within the bounded wait,
        // the event loop running all the while.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(50);
        QElapsedTimer took;
        took.start();
        std::optional<CompositorIpc::Answer> answer;
        CompositorIpc::Request request(
            sway.path(), CompositorIpc::RunCommand,
            CompositorIpc::moveCommand(form.window()->winId(), QPoint(0, 0)),
            [&](const CompositorIpc::Answer &got) { answer = got; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 3 * CompositorIpc::WaitMilliseconds);
        const QString problem = answer->problem.isEmpty()
            ? CompositorIpc::commandProblem(answer->payload)
            : answer->problem;
        QCOMPARE(QStringLiteral("window not placed by sway: ") + problem, says);
        QCOMPARE_LE(took.elapsed(), CompositorIpc::WaitMilliseconds + 300);
        QCOMPARE_GE(ticks, int(took.elapsed() / 50) - 3);

        // Through the window: said once a run on stderr, however often it
        // happens; the window stays usable where it is.
        static bool saidBefore = false;
        if (!saidBefore)
            QTest::ignoreMessage(QtWarningMsg, "window not placed by sway: No matching node.");
        saidBefore = true;
        QTest::failOnWarning(QRegularExpression(QStringLiteral("window not placed")));
        form.Move(0, 0);
        form.Move(1440, 1440);
        QTest::qWait(CompositorIpc::WaitMilliseconds + 300);
        QVERIFY(form.window()->isVisible());
        form.Unload();
    }

    void commandsNameTheWindowByItsIdAlone()
    {
        // A picture's file name becomes a window's title: it never reaches
        // the command line, whatever it holds.
        const QByteArray command = CompositorIpc::moveCommand(4194309, QPoint(-1280, 200));
        QCOMPARE(command, QByteArray("[id=4194309] move absolute position -1280 px 200 px"));
    }
};

QTEST_MAIN(TestCompositor)
#include "tst_compositor.moc"
