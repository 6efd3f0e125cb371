#pragma once
// A database of another program left in write-ahead-log mode with its last writes still in its log
// (the log and its index beside it): the program that wrote it ended without writing the log back.
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

// It is written through SQLite's own layer ("unix"), as another program writes it: the program's own
// takes a log found beside a file only once a check approved it.
inline void databaseConIlLog(const QString &file, const char *sql)
{
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              "unix"),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
    sqlite3_close(h);
    ASSERT_GT(QFileInfo(file + "-wal").size(), 0);
}
