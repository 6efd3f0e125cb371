#pragma once
// Database files as a program leaves them that died in the middle of a write.
#include "../altroprogramma/altro_programma.h"
#include "impronte.h"
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <sqlite3.h>
#include <utility>

// A copy of the database `da` at `a` as a program leaves it that died in the middle of the write
// `scrittura`: pages of the file already written over, and beside it the journal that holds what
// they were. The files are copied by another process while the write is under way (a descriptor of
// this one, closed, would drop the writer's locks).
inline void scritturaInterrotta(const QString &da, const QString &a, const char *scrittura)
{
    QTemporaryDir altrove;
    const QString file = altrove.filePath("database.mdb");
    ASSERT_EQ(QProcess::execute("cp", {da, file}), 0);
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, "PRAGMA cache_size=2; BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, scrittura, nullptr, nullptr, nullptr), SQLITE_OK);
    for (const char *coda : {"", "-journal"})
        ASSERT_EQ(QProcess::execute("cp", {file + coda, a + coda}), 0);
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(h);
    ASSERT_NE(somma(a).section(' ', 0, 0), somma(da).section(' ', 0, 0)) << "nessuna pagina scritta nel file";
}

// SQLite's own files on this system, but for one step: before a journal is removed, what
// primaDiTogliereIlGiornale() holds runs once.
inline std::function<void()> &primaDiTogliereIlGiornale()
{
    static std::function<void()> f;
    return f;
}

inline const char *fileFermatiAlCommit()
{
    static sqlite3_vfs *const sistema = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs fermati = [] {
        sqlite3_vfs v = *sistema;
        v.pNext = nullptr;
        v.zName = "fermati-al-commit";
        v.xDelete = [](sqlite3_vfs *, const char *nome, int sincrono) {
            const size_t n = std::strlen(nome), coda = std::strlen("-journal");
            if (n > coda && std::strcmp(nome + n - coda, "-journal") == 0 && primaDiTogliereIlGiornale())
                std::exchange(primaDiTogliereIlGiornale(), {})();
            return sistema->xDelete(sistema, nome, sincrono);
        };
        return v;
    }();
    static const int registrati = sqlite3_vfs_register(&fermati, 0);
    return registrati == SQLITE_OK ? fermati.zName : nullptr;
}

// A copy of the database `da` at `a` as a program leaves it that died at the end of the commit of
// `scrittura`: every page written (the first with the change counter one more), the file synced,
// its journal still beside it. The files are copied by another process as the journal is about to
// be removed.
inline void commitInterrotto(const QString &da, const QString &a, const char *scrittura)
{
    QTemporaryDir altrove;
    const QString file = altrove.filePath("database.mdb");
    ASSERT_EQ(QProcess::execute("cp", {da, file}), 0);
    sqlite3 *h = nullptr;
    ASSERT_TRUE(fileFermatiAlCommit());
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, fileFermatiAlCommit()),
              SQLITE_OK);
    bool copiati = false;
    primaDiTogliereIlGiornale() = [&] {
        copiati = true;
        for (const char *coda : {"", "-journal"}) copiati &= QProcess::execute("cp", {file + coda, a + coda}) == 0;
    };
    const int esito = sqlite3_exec(h, scrittura, nullptr, nullptr, nullptr);
    primaDiTogliereIlGiornale() = {};
    sqlite3_close(h);
    ASSERT_EQ(esito, SQLITE_OK);
    ASSERT_TRUE(copiati) << "nessun giornale tolto";
}

// The archive `da` cut off while the draws after 1999 were being deleted.
inline void archivioInterrotto(const QString &da, const QString &a)
{
    scritturaInterrotta(da, a, "DELETE FROM EstrazioniLotto WHERE DataEstrazione > '2000'");
}

// The settings `da` cut off while 500 configurations were being added.
inline void impostazioniInterrotte(const QString &da, const QString &a)
{
    scritturaInterrotta(da, a,
                        "INSERT INTO Ambatadinamica (Denominazione) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                        "SELECT i + 1 FROM n WHERE i < 500) SELECT hex(randomblob(100)) FROM n");
}

// Whether the database `file`, with the journal beside it taken back, is whole by SQLite's quick
// check: the journal goes back into a copy of the two, made and opened by other processes.
inline bool riportatoIntero(const QString &file)
{
    QTemporaryDir altrove;
    const QString copia = altrove.filePath("copia.mdb");
    for (const char *coda : {"", "-journal"})
        if (QProcess::execute("cp", {file + coda, copia + coda}) != 0) return false;
    const AltroProgramma controllo(copia, "PRAGMA quick_check");
    return controllo.riuscito && controllo.righe == QStringList{"ok"};
}

// The database `da` copied to `a` as another whole database of other pages: `sql` run on it, then
// every page rewritten in another size, so that no page stands where it stood.
inline void altraDisposizione(const QString &da, const QString &a, const QString &sql = {})
{
    QFile::remove(a);
    ASSERT_EQ(QProcess::execute("cp", {da, a}), 0);
    const AltroProgramma riscrittura(a, sql + "; PRAGMA page_size=1024; VACUUM");
    ASSERT_TRUE(riscrittura.riuscito) << riscrittura.errore.toStdString();
}
