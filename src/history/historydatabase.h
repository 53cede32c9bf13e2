#pragma once

#include "history.h"

#include <QSqlDatabase>
#include <QString>

#include <chrono>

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
    HistoryDatabase(const QString &path, Use use,
                    std::chrono::milliseconds mostWait = History::LongestWait);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase &) = delete;
    HistoryDatabase &operator=(const HistoryDatabase &) = delete;

    // False where the database could not be opened or made in time.
    bool isOpen() const { return open_; }
    QSqlDatabase connection() const;
    // Why it is not open, for the one line on stderr.
    QString failure() const { return failure_; }

    // The database's mark, so that a file of another program is never taken
    // for a history: "PAUS".
    static constexpr qint32 ApplicationId = 0x50415553;
    // The layout of the tables, in the file's user_version.
    static constexpr int SchemaVersion = 2;

    // How long to wait for another writer, and when the present wait began.
    struct Wait
    {
        std::chrono::milliseconds most;
        std::chrono::steady_clock::time_point since;
    };

    // SQLite's own result codes that say a file is no database of ours.
    static bool isDamage(const QString &nativeCode);

private:
    void keepFileToOwner() const;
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
    Wait wait_;
};
