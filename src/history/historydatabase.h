#pragma once

#include <QSqlDatabase>
#include <QString>

// One open connection to the history database for as long as it lives, on a
// connection name of its own, so that threads and nested users never share
// one. Opening makes the folder and the tables where they are missing; a file
// that is damaged or belongs to another program is set aside under another
// name, with one line on stderr, and a new history begun in its place.
class HistoryDatabase
{
public:
    // A reader takes the file as it is; a writer first checks every page,
    // so that no record lands in a damaged history.
    enum Use { Reading, Writing };
    HistoryDatabase(const QString &path, Use use);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase &) = delete;
    HistoryDatabase &operator=(const HistoryDatabase &) = delete;

    // False where the database could not be opened or made in time.
    bool isOpen() const { return open_; }
    QSqlDatabase connection() const;
    // Why it is not open, for the one line on stderr.
    QString failure() const { return failure_; }

    // How long a writer waits for another before leaving.
    static constexpr int BusyTimeoutMs = 100;
    // The database's mark, so that a file of another program is never taken
    // for a history: "PAUS".
    static constexpr qint32 ApplicationId = 0x50415553;
    // The layout of the tables, in the file's user_version.
    static constexpr int SchemaVersion = 2;

    // SQLite's own result codes that say a file is no database of ours.
    static bool isDamage(const QString &nativeCode);

private:
    bool openFile();
    bool prepareSchema();
    // Brings a history an older Pausa made to this layout; its writer and
    // records still fit.
    bool upgrade();
    void setAside(const QString &why);

    QString path_;
    QString name_;
    Use use_;
    bool open_ = false;
    QString failure_;
};
