#pragma once
// Journals of a write over several files together, as another program leaves them: each names, at
// its end, the common journal of the write, which SQLite opens when it takes the journal back and
// deletes once no journal of the write is left to name it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtEndian>
#include <gtest/gtest.h>
#include <cstring>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

// The end that SQLite writes to a journal of such a write: the page number that ends the records of
// a journal (that of the page SQLite locks on, for pages of `pagina` bytes), the name, its length,
// the sum of its bytes as signed chars, and the journal's mark.
inline QByteArray codaComune(const QByteArray &nome, quint32 pagina)
{
    QByteArray coda(4, '\0');
    qToBigEndian<quint32>(0x40000000 / pagina + 1, coda.data());
    coda += nome;
    quint32 somma = 0;
    for (const char c : nome) somma += quint32(qint32(static_cast<signed char>(c)));
    char numeri[8];
    qToBigEndian<quint32>(quint32(nome.size()), numeri);
    qToBigEndian<quint32>(somma, numeri + 4);
    coda += QByteArray(numeri, 8);
    coda += QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return coda;
}

// The journal `giornale` (a journal of a write cut off, whose header gives its page size) made to name
// `nome` as its common journal.
inline void nominaUnComune(const QString &giornale, const QByteArray &nome)
{
    QFile f(giornale);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Append)) << giornale.toStdString();
    ASSERT_TRUE(f.seek(24));
    const QByteArray testa = f.read(4);
    ASSERT_EQ(testa.size(), 4);
    ASSERT_TRUE(f.seek(f.size()));
    const QByteArray coda = codaComune(nome, qFromBigEndian<quint32>(testa.constData()));
    ASSERT_EQ(f.write(coda), coda.size());
}

// Runs `sql` (an ATTACH of another file and a write over both, committed) on the database `file` in
// a process of its own, which dies once every file is written, each journal names the common
// journal and that journal is about to go: the files as such a write leaves them when its program
// is killed there. The common journal's name, beside `file`.
inline QString scritturaSuPiuFile(const QString &file, const QByteArray &sql)
{
    const QByteArray nome = QFile::encodeName(file);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        // SQLite's own layer, but for the removal of the common journal: the process ends there.
        static sqlite3_vfs *const sistema = sqlite3_vfs_find("unix");
        static sqlite3_vfs fermato = *sistema;
        fermato.pNext = nullptr;
        fermato.zName = "fermato-al-giornale-comune";
        fermato.xDelete = [](sqlite3_vfs *, const char *n, int sincrono) {
            const size_t l = std::strlen(n), coda = std::strlen("-journal");
            if (l <= coda || std::strcmp(n + l - coda, "-journal") != 0) ::_exit(0);
            return sistema->xDelete(sistema, n, sincrono);
        };
        sqlite3 *h = nullptr;
        if (sqlite3_vfs_register(&fermato, 0) != SQLITE_OK ||
            sqlite3_open_v2(nome.constData(), &h, SQLITE_OPEN_READWRITE, fermato.zName) != SQLITE_OK)
            ::_exit(2);
        sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr);
        ::_exit(3);   // the write ended without a common journal
    }
    int stato = 0;
    EXPECT_EQ(::waitpid(figlio, &stato, 0), figlio);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "stato " << stato;
    const QFileInfo f(file);
    const QStringList comuni = f.dir().entryList({f.fileName() + "-mj*"}, QDir::Files);
    EXPECT_EQ(comuni.size(), 1) << comuni.join(' ').toStdString();
    return comuni.isEmpty() ? QString() : f.dir().filePath(comuni.first());
}
