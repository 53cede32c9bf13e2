#include "historydatabase.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <QSqlDriver>

#include <sqlite3.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

QAtomicInteger<quint64> connectionCount;

// SQLite's own handler sleeps longer and longer between its looks at a held
// database (up to 25 ms, then more), so a writer can wait its whole timeout
// while others come and go in the gaps. Looking every millisecond finds the
// first gap. The wait is counted on the clock, not in looks: on a loaded
// machine a millisecond's sleep takes longer.
int lookEveryMillisecond(void *wait, int looks)
{
    auto &[most, since] = *static_cast<HistoryDatabase::Wait *>(wait);
    const auto now = std::chrono::steady_clock::now();
    if (looks == 0)
        since = now;
    else if (now - since >= most)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

bool run(QSqlQuery &query, const QString &statement)
{
    return query.exec(statement);
}

// SQLite's function that sets a connection's busy handler, from the SQLite
// library Qt's driver has loaded: the program does not load SQLite before
// it keeps a record, and never calls into another copy of SQLite than the
// driver's (a driver with SQLite built in keeps its own busy timeout).
decltype(&sqlite3_busy_handler) busyHandlerSetter()
{
    void *library = ::dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    const auto setter = reinterpret_cast<decltype(&sqlite3_busy_handler)>(
        ::dlsym(library, "sqlite3_busy_handler"));
    ::dlclose(library); // the driver holds it
    return setter;
}

} // namespace

HistoryDatabase::HistoryDatabase(const QString &path, Use use, std::chrono::milliseconds mostWait)
    : path_(path)
    // Named apart from another copy of this code in the process as well (a
    // test that links it beside the module).
    , name_(QStringLiteral("pausa-history-%1-%2")
                .arg(quintptr(&connectionCount), 0, 16)
                .arg(connectionCount.fetchAndAddRelaxed(1)))
    , use_(use)
    , wait_{ mostWait, {} }
{
    const QFileInfo file(path_);
    QDir folder = file.absoluteDir();
    if (!folder.exists()) {
        // The history is the user's own: nobody else reads it.
        if (!QDir().mkpath(folder.absolutePath())) {
            failure_ = QStringLiteral("its folder %1 cannot be made").arg(folder.absolutePath());
            return;
        }
        QFile::setPermissions(folder.absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    // A damaged or foreign file is set aside once; a second failure is the
    // answer.
    for (int attempt = 0; attempt < 2 && !open_; ++attempt)
        open_ = openFile() && prepareSchema();
}

HistoryDatabase::~HistoryDatabase()
{
    {
        QSqlDatabase database = QSqlDatabase::database(name_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase HistoryDatabase::connection() const
{
    return QSqlDatabase::database(name_, false);
}

bool HistoryDatabase::isDamage(const QString &nativeCode)
{
    bool isNumber = false;
    const int code = nativeCode.toInt(&isNumber) & 0xff; // the primary code
    constexpr int SqliteCorrupt = 11;
    constexpr int SqliteNotADatabase = 26;
    return isNumber && (code == SqliteCorrupt || code == SqliteNotADatabase);
}

void HistoryDatabase::keepFileToOwner() const
{
    // The history names the programs the user ran: nobody else reads it,
    // whatever the umask. A writer makes the file before SQLite does, so
    // that it is never readable by others for a moment, and tightens one an
    // older Pausa made; SQLite gives its journal the file's own mode.
    if (use_ != Writing)
        return;
    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QString folder = QFileInfo(path_).absolutePath();
    if (QFile::permissions(folder) & others)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!QFileInfo::exists(path_)) {
        const int made = ::open(QFile::encodeName(path_).constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (made >= 0)
            ::close(made);
        return;
    }
    if (QFile::permissions(path_) & others)
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
}

bool HistoryDatabase::openFile()
{
    keepFileToOwner();
    QSqlDatabase database = connection();
    if (!database.isValid()) {
        failure_ = QStringLiteral("SQLite cannot be loaded");
        return false;
    }
    database.setDatabaseName(path_);
    database.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(qint64(wait_.most.count())));
    if (!database.open()) {
        failure_ = database.lastError().text();
        return false;
    }
    const QVariant handle = database.driver()->handle();
    const auto setBusyHandler = busyHandlerSetter();
    if (setBusyHandler && handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.data()))
            setBusyHandler(connection, lookEveryMillisecond, &wait_);
    }
    return true;
}

bool HistoryDatabase::prepareSchema()
{
    QSqlDatabase database = connection();
    QSqlQuery query(database);
    const auto failed = [&] {
        const QSqlError error = query.lastError();
        if (isDamage(error.nativeErrorCode())) {
            query.finish();
            setAside(error.databaseText());
        } else {
            failure_ = error.text();
        }
        return false;
    };
    if (!run(query, QStringLiteral("PRAGMA application_id")) || !query.next())
        return failed();
    const qint64 mark = query.value(0).toLongLong();
    if (mark == ApplicationId && use_ == Reading)
        return true;
    if (mark == ApplicationId) {
        // Reading every page's header is SQLite's own check of what a page
        // holds: a damaged history is found before a record lands in it.
        if (!run(query, QStringLiteral("PRAGMA quick_check(1)")) || !query.next())
            return failed();
        if (query.value(0).toString() != QLatin1String("ok")) {
            query.finish();
            setAside(query.value(0).toString());
            return false;
        }
        query.finish();
        return upgrade();
    }
    if (mark != 0) {
        query.finish();
        setAside(QStringLiteral("it belongs to another program"));
        return false;
    }
    // A new file, or one another writer is making this moment: made whole in
    // one transaction, so that a reader sees the tables with the mark or
    // neither.
    if (!run(query, QStringLiteral("BEGIN IMMEDIATE")))
        return failed();
    const auto rollBack = [&] {
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        return false;
    };
    if (!run(query, QStringLiteral("PRAGMA application_id")) || !query.next()) {
        failed();
        return rollBack();
    }
    if (query.value(0).toLongLong() == ApplicationId)
        return run(query, QStringLiteral("COMMIT")) || failed();
    if (!run(query, QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
        failed();
        return rollBack();
    }
    if (query.value(0).toLongLong() > 0) {
        query.finish();
        rollBack();
        setAside(QStringLiteral("it belongs to another program"));
        return false;
    }
    const bool made
        = run(query,
              QStringLiteral("CREATE TABLE breaks (id INTEGER PRIMARY KEY, outcome TEXT NOT NULL, "
                             "started INTEGER NOT NULL, ended INTEGER NOT NULL, "
                             "reason TEXT NOT NULL DEFAULT '', "
                             "program TEXT NOT NULL DEFAULT '')"))
        && run(query, QStringLiteral("CREATE INDEX breaks_started ON breaks (started)"))
        && run(query, QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId))
        && run(query, QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion))
        && run(query, QStringLiteral("COMMIT"));
    if (!made) {
        failed();
        return rollBack();
    }
    // Readers never wait for a writer, and a writer never for a reader.
    run(query, QStringLiteral("PRAGMA journal_mode = WAL"));
    return true;
}

bool HistoryDatabase::upgrade()
{
    QSqlQuery query(connection());
    const auto version = [&] {
        return query.exec(QStringLiteral("PRAGMA user_version")) && query.next()
            ? query.value(0).toInt()
            : -1;
    };
    if (version() >= SchemaVersion)
        return true;
    // Version 2 keeps the program a busy skip names. The column is added
    // with a default, so that an older Pausa's records, and its writes, fit.
    const auto rollBack = [&] {
        failure_ = query.lastError().text();
        QSqlQuery(connection()).exec(QStringLiteral("ROLLBACK"));
        return false;
    };
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        failure_ = query.lastError().text();
        return false;
    }
    const int found = version();
    if (found < 0)
        return rollBack();
    if (found < 2
        && !query.exec(
            QStringLiteral("ALTER TABLE breaks ADD COLUMN program TEXT NOT NULL DEFAULT ''")))
        return rollBack();
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion))
        || !query.exec(QStringLiteral("COMMIT")))
        return rollBack();
    return true;
}

void HistoryDatabase::setAside(const QString &why)
{
    connection().close();
    const QString aside = path_ + QStringLiteral(".damaged-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    // The journal files belong to the database they came with.
    const bool moved = QFile::rename(path_, aside);
    for (const QString &suffix : { QStringLiteral("-wal"), QStringLiteral("-shm") })
        QFile::rename(path_ + suffix, aside + suffix);
    std::fprintf(
        stderr, "pausa: the history %s could not be read (%s); %s\n",
        QFile::encodeName(path_).constData(), why.toUtf8().constData(),
        moved ? qPrintable(
            QStringLiteral("kept as %1, and a new one begun").arg(QFileInfo(aside).fileName()))
              : "and it cannot be set aside");
    failure_ = why;
}
