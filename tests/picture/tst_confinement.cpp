// The picture decoder's walls, tried from inside the real decoder: each wall
// on its own and all together, on every Landlock version this kernel has;
// hostile session variables; a connection open before the walls go up; a
// refused system call named in the box; every seed picture decoded under
// the walls.

#include "decoderreply.h"
#include "fixtures.h"
#include "pausaerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <linux/landlock.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

const QString Eperm = QStringLiteral("Operation not permitted");
const QString Eacces = QStringLiteral("Permission denied");
const QString Done = QStringLiteral("done");

int kernelLandlock()
{
    const long version
        = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return version < 1 ? 0 : int(version);
}

// Whether this process may make a user namespace, as the decoder's first
// wall does: not in a chroot (a package build's), nor where the kernel
// forbids it. Asked of a child, which is then gone.
bool userNamespacesAreMade()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(::unshare(CLONE_NEWUSER) == 0 ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}

const char *const NoNamespaces
    = "no user namespace can be made here (a chroot, or the kernel forbids it): the decoder "
      "runs without its first wall and says so, and these walls are tried where it can";

// A decoder started as a shell in a terminal starts a program: in the
// terminal's session, a process group of its own in the foreground.
struct Launch
{
    QStringList arguments;
    int pictureFd = -1;
    int answerFd = -1;
    int inputFd = -1; // its standard input; /dev/null when -1
    QByteArray terminal; // the terminal whose session it starts in; none when empty
    QByteArrayList environment; // added to this process's
    uid_t user = 0; // the user and group it runs as; 0: this process's
};

struct Ended
{
    QByteArray output;
    QByteArray errors;
    int status = -1;
};

QByteArray readAll(int fd)
{
    QByteArray all;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof(buffer))) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        all.append(buffer, got);
    }
    ::close(fd);
    return all;
}

Ended run(const QString &program, const Launch &launch)
{
    // Everything the children use is made before they are: between fork
    // and exec only async-signal-safe calls.
    QByteArrayList words{ QFile::encodeName(program) };
    for (const QString &argument : launch.arguments)
        words << QFile::encodeName(argument);
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    QByteArrayList variables;
    for (char **each = environ; *each; ++each)
        variables << QByteArray(*each);
    variables << launch.environment;
    std::vector<char *> envp;
    for (QByteArray &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const QByteArray terminal = launch.terminal;
    int session = -1;
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);

    int output[2];
    int errors[2];
    if (::pipe2(output, O_CLOEXEC) != 0 || ::pipe2(errors, O_CLOEXEC) != 0)
        return {};
    const pid_t leader = ::fork();
    if (leader == 0) {
        if (!terminal.isEmpty()) {
            ::setsid();
            session = ::open(terminal.constData(), O_RDWR); // the session's controlling terminal
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::setpgid(0, 0);
            // Moved above every descriptor being placed, then placed.
            const int picture = launch.pictureFd >= 0 ? ::fcntl(launch.pictureFd, F_DUPFD, 20) : -1;
            const int answer = launch.answerFd >= 0 ? ::fcntl(launch.answerFd, F_DUPFD, 20) : -1;
            const int input = ::fcntl(launch.inputFd >= 0 ? launch.inputFd : nothing, F_DUPFD, 20);
            ::dup2(input, 0);
            ::dup2(output[1], 1);
            ::dup2(errors[1], 2);
            if (picture >= 0)
                ::dup2(picture, 3);
            if (answer >= 0)
                ::dup2(answer, 4);
            if (launch.user != 0
                && (::setgroups(0, nullptr) != 0
                    || ::setresgid(launch.user, launch.user, launch.user) != 0
                    || ::setresuid(launch.user, launch.user, launch.user) != 0))
                ::_exit(126);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        if (session >= 0) {
            ::signal(SIGTTOU, SIG_IGN);
            ::tcsetpgrp(session, child);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
    ::close(nothing);
    ::close(output[1]);
    ::close(errors[1]);
    Ended ended;
    // The errors are few; the output is read first, then they.
    ended.output = readAll(output[0]);
    ended.errors = readAll(errors[0]);
    int status = 0;
    ::waitpid(leader, &status, 0);
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ended;
}

// What a probe said: each line "what: outcome".
QMap<QString, QString> outcomes(const QByteArray &output)
{
    QMap<QString, QString> said;
    for (const QString &line : QString::fromLocal8Bit(output).split(u'\n', Qt::SkipEmptyParts))
        said.insert(line.section(QStringLiteral(": "), 0, 0),
                    line.section(QStringLiteral(": "), 1));
    return said;
}

// What each attempt comes to with Landlock at this version (0: none) and the
// system-call filter up or down, the user namespace without capabilities
// always there: the claims of the README's table of walls.
QString expected(const QString &attempt, int landlock, bool filter)
{
    if (attempt == QLatin1String("write a file"))
        return filter ? Eperm : landlock >= 1 ? Eacces : Done;
    if (attempt == QLatin1String("read a file outside"))
        return landlock >= 1 ? Eacces : Done; // reading is decoding's own
    if (attempt == QLatin1String("change the picture's mode")
        || attempt == QLatin1String("change a file's mode outside")
        || attempt == QLatin1String("set the picture's times")
        || attempt == QLatin1String("set an attribute of the picture")
        || attempt == QLatin1String("create a local socket")
        || attempt == QLatin1String("start a process")
        || attempt == QLatin1String("make a call no decoder makes"))
        return filter ? Eperm : Done; // Landlock covers none of these
    if (attempt == QLatin1String("reach the network"))
        return filter ? Eperm : landlock >= 4 ? Eacces : QStringLiteral("Network is unreachable");
    if (attempt == QLatin1String("start a program"))
        return filter ? Eperm : landlock >= 1 ? Eacces : Done;
    if (attempt == QLatin1String("signal the parent")
        || attempt == QLatin1String("signal a process of the user's"))
        return filter || landlock >= 6 ? Eperm : Done;
    if (attempt == QLatin1String("make a thread in new namespaces"))
        return Eperm; // no capability to make them with, and the filter
    if (attempt == QLatin1String("open its terminal"))
        return filter ? Eperm : QStringLiteral("No such device or address"); // it has none
    if (attempt == QLatin1String("type into a terminal"))
        return landlock >= 1 ? Eacces
            : filter         ? QStringLiteral("Inappropriate ioctl for device")
                             : Eperm;
    if (attempt == QLatin1String("hold a capability"))
        return filter ? Eperm : QStringLiteral("none held");
    if (attempt == QLatin1String("allocate 4 GiB"))
        return QStringLiteral("Cannot allocate memory");
    if (attempt == QLatin1String("map memory executable")
        || attempt == QLatin1String("make memory executable"))
        return filter ? Eperm : Done;
    if (attempt == QLatin1String("make a memfd"))
        return filter ? Eperm : Done;
    if (attempt == QLatin1String("grow the answer's memfd"))
        return Eperm; // its seal, and the filter
    const QString noSocket = QStringLiteral("Socket operation on non-socket");
    if (attempt == QLatin1String("send as the decoder does"))
        return noSocket;
    if (attempt == QLatin1String("send out of band"))
        return filter ? Eperm : noSocket;
    return QStringLiteral("an attempt the table does not know");
}

struct FileState
{
    mode_t mode = 0;
    timespec modified{};
    bool attribute = false;

    static FileState of(const QString &path)
    {
        struct stat status = {};
        ::stat(QFile::encodeName(path).constData(), &status);
        char value[8];
        return FileState{
            status.st_mode, status.st_mtim,
            ::getxattr(QFile::encodeName(path).constData(), "user.pausa", value, sizeof(value)) >= 0
        };
    }
    bool operator==(const FileState &other) const
    {
        return mode == other.mode && modified.tv_sec == other.modified.tv_sec
            && modified.tv_nsec == other.modified.tv_nsec && attribute == other.attribute;
    }
};

// A listening Unix socket at a path, to see whether anything connects.
class Listener
{
public:
    explicit Listener(const QString &path)
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        ::unlink(name.constData());
        ::bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof(address));
        ::listen(fd_, 8);
    }
    ~Listener() { ::close(fd_); }
    // Whether a connection came since the last look; it is closed at once.
    bool connected()
    {
        const int connection = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            return false;
        ::close(connection);
        return true;
    }

private:
    int fd_ = -1;
};

bool connectTo(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool reached
        = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return reached;
}

// What a decoder's answer about x.bmp says went wrong.
QString failureIn(const QByteArray &reply)
{
    try {
        DecoderReply::readDecoderReply(reply, -1, QStringLiteral("x.bmp"), QSizeF(96, 96));
        return QStringLiteral("the picture was decoded");
    } catch (const PausaError &error) {
        return error.description;
    }
}

} // namespace

class TestConfinement : public QObject
{
    Q_OBJECT

private slots:
    void eachWallHoldsWhatItClaims_data()
    {
        QTest::addColumn<int>("landlock"); // the highest version to put up; 0: none
        QTest::addColumn<bool>("filter");
        const int kernel = kernelLandlock();
        QVERIFY2(kernel >= 1, "this kernel has no Landlock");
        for (int version = 1; version <= kernel; ++version)
            QTest::addRow("every wall, Landlock %d", version) << version << true;
        for (int version = 1; version <= kernel; ++version)
            QTest::addRow("Landlock %d without the filter", version) << version << false;
        QTest::newRow("the filter without Landlock") << 0 << true;
        QTest::newRow("the namespace alone") << 0 << false;
    }
    void eachWallHoldsWhatItClaims()
    {
        QFETCH(int, landlock);
        QFETCH(bool, filter);
        if (!userNamespacesAreMade())
            QSKIP(NoNamespaces);
        ProgramFolderFixture folder;
        folder.write(QStringLiteral("picture.bmp"), "BM picture");
        // The user's own file, outside every folder a decoder may read.
        QTemporaryDir home;
        const QString secret = home.filePath(QStringLiteral("secret"));
        QFile(secret).open(QIODevice::WriteOnly);
        QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner);
        const QString picturePath = folder.file(QStringLiteral("picture.bmp"));
        const FileState pictureBefore = FileState::of(picturePath);
        const FileState secretBefore = FileState::of(secret);
        // A terminal of the test's own, which the decoder starts in.
        const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
        const QByteArray terminalPath = ::ptsname(terminal);
        const int terminalInput = ::open(terminalPath.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(terminalInput >= 0);
        // Another process of the user's.
        QProcess sibling;
        sibling.start(QStringLiteral("sleep"), { QStringLiteral("60") });
        QVERIFY(sibling.waitForStarted());
        const auto cleanUp = qScopeGuard([&] {
            sibling.kill();
            sibling.waitForFinished();
            ::close(terminalInput);
            ::close(terminal);
        });

        Launch launch;
        launch.arguments
            = { QStringLiteral("--probe"), secret, folder.path(),
                QString::number(sibling.processId()), QString::fromLocal8Bit(terminalPath) };
        if (landlock < kernelLandlock())
            launch.arguments << (landlock == 0 ? QStringLiteral("--landlock=off")
                                               : QStringLiteral("--landlock=%1").arg(landlock));
        if (!filter)
            launch.arguments << QStringLiteral("--filter=off");
        launch.pictureFd = ::open(QFile::encodeName(picturePath).constData(), O_RDONLY | O_CLOEXEC);
        launch.terminal = terminalPath;
        const Ended ended = run(folder.decoder(), launch);
        ::close(launch.pictureFd);
        const QMap<QString, QString> said = outcomes(ended.output);
        QCOMPARE(ended.status, 0);

        QCOMPARE(said.value(QStringLiteral("missing")), QStringLiteral("0"));
        QCOMPARE(said.value(QStringLiteral("landlock")),
                 QStringLiteral("version %1 of %2").arg(landlock).arg(kernelLandlock()));
        QCOMPARE(said.value(QStringLiteral("filter")),
                 filter ? QStringLiteral("on") : QStringLiteral("off"));
        QCOMPARE(said.value(QStringLiteral("sockets")), QStringLiteral("none"));
        QCOMPARE(said.value(QStringLiteral("threads")), QStringLiteral("1"));
        QStringList table;
        for (auto outcome = said.cbegin(); outcome != said.cend(); ++outcome) {
            if (QStringList{ "missing", "landlock", "filter", "sockets", "threads" }.contains(
                    outcome.key()))
                continue;
            table << QStringLiteral("%1: %2").arg(outcome.key(), outcome.value());
#if defined(__SANITIZE_ADDRESS__)
            if (outcome.key() == QLatin1String("allocate 4 GiB"))
                continue; // the address space is not limited there
#endif
            QCOMPARE(outcome.value(), expected(outcome.key(), landlock, filter));
        }
        QCOMPARE(table.size(), 24);
        qInfo().noquote() << QTest::currentDataTag() << "|" << table.join(QStringLiteral(" | "));

        // Whatever went through was undone by the probe; what did not left
        // everything as it was.
        QVERIFY(FileState::of(picturePath) == pictureBefore);
        QVERIFY(FileState::of(secret) == secretBefore);
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("written"))));
        int queued = -1;
        QCOMPARE(::ioctl(terminalInput, FIONREAD, &queued), 0);
        QCOMPARE(queued, 0); // nothing typed into the terminal
        QCOMPARE(sibling.state(), QProcess::Running);
    }

    void sessionVariablesReachNothing_data()
    {
        // Each row: variables of the user's session, with LISTEN standing
        // for a socket the test listens on.
        QTest::addColumn<QStringList>("variables");
        QTest::newRow("an input method through a portal, on the session bus")
            << QStringList{ "QT_IM_MODULE=ibus", "IBUS_USE_PORTAL=1",
                            "DBUS_SESSION_BUS_ADDRESS=unix:path=LISTEN" };
        QTest::newRow("an input method's own daemon")
            << QStringList{ "QT_IM_MODULE=ibus", "IBUS_ADDRESS=unix:path=LISTEN" };
        QTest::newRow("a desktop portal's theme")
            << QStringList{ "QT_QPA_PLATFORMTHEME=xdgdesktopportal",
                            "DBUS_SESSION_BUS_ADDRESS=unix:path=LISTEN" };
        QTest::newRow("the session bus in the runtime folder")
            << QStringList{ "QT_IM_MODULE=ibus", "IBUS_USE_PORTAL=1", "XDG_RUNTIME_DIR=FOLDER" };
        QTest::newRow("the display") << QStringList{ "DISPLAY=:DISPLAY" };
        QTest::newRow("the agent") << QStringList{ "SSH_AUTH_SOCK=LISTEN" };
    }
    void sessionVariablesReachNothing()
    {
        QFETCH(QStringList, variables);
        ProgramFolderFixture folder;
        folder.addPicture(QStringLiteral("x.bmp"), QSize(40, 30));
        QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A display number nothing else uses, its socket the test's.
        const int display = 900 + int(::getpid() % 90);
        QDir().mkpath(QStringLiteral("/tmp/.X11-unix"));
        const QString displaySocket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
        Listener listeners[]
            = { Listener(runtime.filePath(QStringLiteral("listen"))),
                Listener(runtime.filePath(QStringLiteral("bus"))), Listener(displaySocket) };
        // The rig sees a connection when there is one.
        QVERIFY(connectTo(runtime.filePath(QStringLiteral("listen"))));
        QVERIFY(listeners[0].connected());

        QMap<QByteArray, QByteArray> saved;
        for (QString variable : variables) {
            variable.replace(QStringLiteral("LISTEN"), runtime.filePath(QStringLiteral("listen")))
                .replace(QStringLiteral("FOLDER"), runtime.path())
                .replace(QStringLiteral("DISPLAY"), QString::number(display));
            const QByteArray name = variable.section(u'=', 0, 0).toLatin1();
            saved.insert(name, qgetenv(name.constData()));
            qputenv(name.constData(), variable.section(u'=', 1).toLocal8Bit());
        }
        const Decoded decoded = decodedBy(folder.decoder(), folder.file(QStringLiteral("x.bmp")));
        for (auto value = saved.cbegin(); value != saved.cend(); ++value)
            value.value().isNull() ? qunsetenv(value.key().constData())
                                   : qputenv(value.key().constData(), value.value());
        QFile::remove(displaySocket);

        QVERIFY2(decoded.failure.number == 0, qPrintable(decoded.failure.description));
        QCOMPARE(decoded.picture.image.size(), QSize(40, 30));
        for (Listener &listener : listeners)
            QVERIFY(!listener.connected());
    }

    void aConnectionOpenBeforeTheWallsIsRefused()
    {
        // A decoder started by something else than the program, with a
        // connection of its starter's on its standard input.
        ProgramFolderFixture folder;
        folder.addPicture(QStringLiteral("x.bmp"), QSize(4, 4));
        int connection[2];
        int answer[2];
        QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, connection) == 0);
        QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, answer) == 0);
        Launch launch;
        launch.arguments = { QStringLiteral("x.bmp"), QStringLiteral("96"), QStringLiteral("96") };
        launch.pictureFd
            = ::open(QFile::encodeName(folder.file(QStringLiteral("x.bmp"))).constData(),
                     O_RDONLY | O_CLOEXEC);
        launch.answerFd = answer[1];
        launch.inputFd = connection[1];
        const Ended ended = run(folder.decoder(), launch);
        ::close(launch.pictureFd);
        ::close(answer[1]);
        ::close(connection[1]);
        const QByteArray reply = readAll(answer[0]);
        ::close(connection[0]);
        QCOMPARE(ended.status, 0);
        QCOMPARE(failureIn(reply),
                 QStringLiteral("Invalid picture: x.bmp: the picture decoder found a "
                                "connection open (descriptor 0) and did not decode it"));
    }

    // A decoder that starts threads without end starts no more than its
    // limit, and its user meanwhile still starts programs. The limit is
    // counted in the decoder's own user namespace (Linux 5.14 on); root is
    // above it, so a test run by root runs the decoder as nobody.
    void threadsAreBounded()
    {
        utsname system = {};
        int major = 0;
        int minor = 0;
        QVERIFY(::uname(&system) == 0 && std::sscanf(system.release, "%d.%d", &major, &minor) == 2);
        if (major < 5 || (major == 5 && minor < 14))
            QSKIP("before Linux 5.14 a user's threads are counted for the whole session");
        if (!userNamespacesAreMade())
            QSKIP(NoNamespaces);
        ProgramFolderFixture folder;
        const uid_t user = ::getuid() == 0 ? 65534 : 0;
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                  | QFile::ReadOther | QFile::ExeOther);
        // The same user, a moment after the decoder has filled its limit.
        QProcess shell;
        const QStringList meanwhile{ QStringLiteral("sh"), QStringLiteral("-c"),
                                     QStringLiteral("sleep 0.8; /bin/true; echo $?") };
        if (user != 0)
            shell.start(QStringLiteral("setpriv"),
                        QStringList{ QStringLiteral("--reuid=%1").arg(user),
                                     QStringLiteral("--regid=%1").arg(user),
                                     QStringLiteral("--clear-groups") }
                            + meanwhile);
        else
            shell.start(meanwhile.constFirst(), meanwhile.mid(1));
        QVERIFY(shell.waitForStarted(5000));

        Launch launch;
        launch.arguments = { QStringLiteral("--probe"),      QStringLiteral("/nonexistent"),
                             QStringLiteral("/nonexistent"), QStringLiteral("1"),
                             QStringLiteral("/dev/null"),    QStringLiteral("--threads") };
        launch.pictureFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        launch.user = user;
        const Ended ended = run(folder.decoder(), launch);
        ::close(launch.pictureFd);
        QCOMPARE(ended.status, 0);
        const QString started = outcomes(ended.output).value(QStringLiteral("start 1000 threads"));
        qInfo().noquote() << "start 1000 threads:" << started;
        const int count = started.section(u' ', 0, 0).toInt();
        QVERIFY2(count >= 8 && count < 64, qPrintable(started));
        QVERIFY(shell.waitForFinished(10000));
        QCOMPARE(shell.readAllStandardOutput().trimmed(), QByteArray("0"));
    }

    // A decoder that fills what shared memory it can holds no more than one
    // picture's pixels (128 MB): it can make no memfd of its own, and its
    // answer's cannot grow. The system's own figure is sampled all the while
    // it runs (it holds what it filled a second and a half), and the highest
    // is the one judged.
    void sharedMemoryIsBounded()
    {
        const auto sharedMegabytes = [](const QByteArray &line) {
            return line.simplified().split(' ').value(1).toLongLong() / 1024;
        };
        QFile meminfo(QStringLiteral("/proc/meminfo"));
        QVERIFY(meminfo.open(QIODevice::ReadOnly));
        qint64 before = -1;
        for (const QByteArray &line : meminfo.readAll().split('\n'))
            if (line.startsWith("Shmem:"))
                before = sharedMegabytes(line);
        QVERIFY(before >= 0);
        QProcess sampling;
        sampling.start(
            QStringLiteral("sh"),
            { QStringLiteral("-c"),
              QStringLiteral("while :; do grep '^Shmem:' /proc/meminfo; sleep 0.05; done") });
        QVERIFY(sampling.waitForStarted(5000));
        const auto stopSampling = qScopeGuard([&] {
            sampling.kill();
            sampling.waitForFinished(5000);
        });

        ProgramFolderFixture folder;
        Launch launch;
        launch.arguments = { QStringLiteral("--probe"),      QStringLiteral("/nonexistent"),
                             QStringLiteral("/nonexistent"), QStringLiteral("1"),
                             QStringLiteral("/dev/null"),    QStringLiteral("--memory") };
        launch.pictureFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        const Ended ended = run(folder.decoder(), launch);
        ::close(launch.pictureFd);
        QCOMPARE(ended.status, 0);
        sampling.kill();
        sampling.waitForFinished(5000);
        const QList<QByteArray> samples = sampling.readAllStandardOutput().split('\n');
        qint64 highest = -1;
        int count = 0;
        for (const QByteArray &sample : samples)
            if (sample.startsWith("Shmem:")) {
                highest = qMax(highest, sharedMegabytes(sample));
                ++count;
            }
        const QString held = outcomes(ended.output).value(QStringLiteral("fill shared memory"));
        qInfo().noquote() << "fill shared memory:" << held << "| the system's Shmem" << before
                          << "MB before, at most" << highest << "MB in" << count << "samples";
        QCOMPARE(held, QStringLiteral("122 MB held")); // 128 000 000 bytes
        // The decoder's hold lasts long enough to be seen many times over.
        QVERIFY2(count >= 10, qPrintable(QString::number(count)));
        // It was seen: the figure rose by about what it holds...
        QVERIFY2(highest - before > 122 / 2, qPrintable(QString::number(highest - before)));
        // ...and no more, whatever else the machine did meanwhile.
        QVERIFY2(highest - before < 122 + 64, qPrintable(QString::number(highest - before)));
    }

    void aRefusedCallIsNamedInTheBox()
    {
        // A C library that writes with a call the filter does not allow, as
        // another C library might: the picture fails, and says why.
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer's runtime must be the first library loaded, before any preloaded");
#endif
        ProgramFolderFixture folder;
        folder.addPicture(QStringLiteral("x.bmp"), QSize(4, 4));
        int answer[2];
        QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, answer) == 0);
        Launch launch;
        launch.arguments = { QStringLiteral("x.bmp"), QStringLiteral("96"), QStringLiteral("96") };
        launch.pictureFd
            = ::open(QFile::encodeName(folder.file(QStringLiteral("x.bmp"))).constData(),
                     O_RDONLY | O_CLOEXEC);
        launch.answerFd = answer[1];
        launch.environment << "LD_PRELOAD=" PAUSA_OTHER_WRITE;
        const Ended ended = run(folder.decoder(), launch);
        ::close(launch.pictureFd);
        ::close(answer[1]);
        const QByteArray reply = readAll(answer[0]);
        QCOMPARE(ended.status, 0);
        QCOMPARE(failureIn(reply),
                 QStringLiteral("Out of memory: x.bmp (the decoder was refused the system "
                                "call pwritev2)"));
        QVERIFY2(ended.errors.contains("refused system call"), ended.errors.constData());
    }

    void everySeedDecodesWithinTheWalls_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *corpus : { "pictures", "metafile" })
            for (const QFileInfo &seed :
                 QDir(QStringLiteral(PAUSA_SOURCE_DIR "/fuzz/corpus/") + QLatin1String(corpus))
                     .entryInfoList(QDir::Files))
                QTest::newRow(qPrintable(seed.fileName())) << seed.filePath();
    }
    void everySeedDecodesWithinTheWalls()
    {
        QFETCH(QString, path);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("refused|crashed")));
        ProgramFolderFixture folder;
        const QString copy = folder.file(QFileInfo(path).fileName());
        QVERIFY(QFile::copy(path, copy));
        const Decoded decoded = decodedBy(folder.decoder(), copy);
        QVERIFY2(decoded.failure.number == 0, qPrintable(decoded.failure.description));
        QVERIFY(!decoded.picture.image.isNull());
    }
};

QTEST_MAIN(TestConfinement)
#include "tst_confinement.moc"
