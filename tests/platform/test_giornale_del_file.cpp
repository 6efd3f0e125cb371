// Whether the journal of a write cut off was written on the file beside it, told by what the
// journal holds, on files left by real writes cut off: in the middle, and at the end of the commit.
#include "../altroprogramma/altro_programma.h"
#include "../app/giornali_altrui.h"
#include "core/PrimoAvvio.h"
#include "platform/GiornaleDelFile.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace piattaforma;

namespace {

// A correction of every draw since 2000 in place, each field as long as it was: no page is added or
// freed, and the first page is not written.
const char *const Correzione = "UPDATE EstrazioniLotto SET Ca = '01.02.03.04.05' WHERE DataEstrazione > '2000'";

void copia(const QString &da, const QString &a)
{
    QFile::remove(a);
    ASSERT_EQ(QProcess::execute("cp", {da, a}), 0) << da.toStdString();
}

// A folder with `file` as "dati.mdb" and `giornale` beside it as its journal.
QString coppia(const QTemporaryDir &d, const QString &file, const QString &giornale)
{
    const QString dati = d.filePath("dati.mdb");
    copia(file, dati);
    copia(giornale, dati + "-journal");
    return dati;
}

} // namespace

// Pairs left by real writes cut off. Every pair comes out of SQLite a whole database: only the
// journal's evidence tells the pairs whose journal was written on another state of the file (a
// copy put back after the crash) or on another file (the journal of a larger settings file beside
// a new one) from the journal's own file, cut off in the middle or at the end of the commit, or an
// exact copy of the state it was written on. A journal with no image of the first page and a file
// not shorter tells nothing. Under auto-vacuum a shorter file is no evidence: a vacuum into smaller
// pages cut off at its commit leaves just that.
TEST(GiornaleDelFile, DiceSeIlGiornaleEDelFile)
{
    QTemporaryDir cartella;
    const auto f = [&](const QString &nome) { return cartella.filePath(nome); };
    ASSERT_NO_FATAL_FAILURE(statiDellArchivio(cartella.path()));
    const QString s0 = f(NomeArchivioDemo), s1 = f("s1.mdb");
    ASSERT_NO_FATAL_FAILURE(commitInterrotto(
        s1, f("commit.mdb"), (QByteArray("PRAGMA cache_size=2; BEGIN; ") + Aggiornamento + "; COMMIT").constData()));
    ASSERT_EQ(modifica(f("commit.mdb")), modifica(s1) + 1);
    ASSERT_NO_FATAL_FAILURE(scritturaInterrotta(s1, f("corretto.mdb"), Correzione));
    ASSERT_TRUE(creaDatabaseImpostazioni(f("nuove.mdb"), s0));
    ASSERT_EQ(QFileInfo(f("nuove.mdb")).size(), 5 * 4096);
    ASSERT_NO_FATAL_FAILURE(impostazioniGrandiInterrotte(cartella.path()));
    ASSERT_TRUE(AltroProgramma(f("svuotato.mdb"),
                               "PRAGMA auto_vacuum=FULL; CREATE TABLE T (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                               "ALL SELECT i + 1 FROM n WHERE i < 1000) INSERT INTO T SELECT randomblob(200) FROM n; "
                               "DELETE FROM T WHERE rowid BETWEEN 10 AND 990",
                               AltroProgramma::CreaSeManca)
                    .riuscito);
    ASSERT_NO_FATAL_FAILURE(commitInterrotto(f("svuotato.mdb"), f("vacuum.mdb"), "PRAGMA page_size=1024; VACUUM"));
    ASSERT_LT(QFileInfo(f("vacuum.mdb")).size(), QFileInfo(f("svuotato.mdb")).size());

    const QString altroStato =
        QStringLiteral("è stato scritto su un altro stato del file (alla modifica n. %1; il file è alla modifica "
                       "n. %2)")
            .arg(modifica(s1))
            .arg(modifica(s0));
    const QString piuLungo = QStringLiteral("è stato scritto su un file più lungo (di %1 byte; il file ne ha 20480)")
                                 .arg(QFileInfo(f("grandi-intere.mdb")).size());
    const struct
    {
        const char *caso;
        QString file, giornale;
        Appartenenza attesa;
        QString motivo;
    } casi[] = {
        {"interrotta a metà, accanto al suo file", f("interrotto.mdb"), f("interrotto.mdb-journal"),
         Appartenenza::Propria, {}},
        {"interrotta al commit, la prima pagina scritta", f("commit.mdb"), f("commit.mdb-journal"),
         Appartenenza::Propria, {}},
        {"una copia di prima rimessa al suo posto", s0, f("interrotto.mdb-journal"), Appartenenza::Estranea,
         altroStato},
        {"una copia esatta dello stato su cui è stato scritto", s1, f("interrotto.mdb-journal"),
         Appartenenza::Propria, {}},
        {"il giornale di un altro database", f("nuove.mdb"), f("grandi.mdb-journal"),
         Appartenenza::Estranea, piuLungo},
        {"nessuna prima pagina, accanto al suo file", f("corretto.mdb"), f("corretto.mdb-journal"),
         Appartenenza::SenzaProve, {}},
        {"nessuna prima pagina, accanto a una copia di prima", s0, f("corretto.mdb-journal"),
         Appartenenza::SenzaProve, {}},
        {"auto-vacuum, il file più corto", f("vacuum.mdb"), f("vacuum.mdb-journal"), Appartenenza::Propria, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir d;
        const QString dati = coppia(d, c.file, c.giornale);
        EXPECT_TRUE(riportatoIntero(dati));
        const GiornaleDelFile g = giornaleDelFile(dati);
        EXPECT_EQ(int(g.appartenenza), int(c.attesa));
        EXPECT_EQ(g.motivo.toStdString(), c.motivo.toStdString());
    }
}

// Only what SQLite takes back counts. The journal of a copy put back, spoilt as a crash or another
// writer may leave it: a record's checksum that fails, a count of records not yet written, the
// count left to the journal's length, a page number 0, the journal cut after its header. It is
// called another state's exactly where SQLite, taking it back into a copy, puts back its image of
// the first page.
TEST(GiornaleDelFile, ContaSoloCioCheSQLiteRiporta)
{
    QTemporaryDir cartella;
    ASSERT_NO_FATAL_FAILURE(statiDellArchivio(cartella.path()));
    const QString s0 = cartella.filePath(NomeArchivioDemo);
    QFile g(cartella.filePath("interrotto.mdb-journal"));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray giornale = g.readAll();
    const qint64 settore = qFromBigEndian<quint32>(giornale.constData() + 20);
    const qint64 pagina = qFromBigEndian<quint32>(giornale.constData() + 24);
    const qint64 somma = settore + 4 + pagina;   // of the first record
    const auto scrivi32 = [](QByteArray b, qint64 dove, quint32 valore) {
        qToBigEndian(valore, b.data() + dove);
        return b;
    };

    const struct
    {
        const char *caso;
        QByteArray giornale;
    } casi[] = {
        {"intatto", giornale},
        {"la somma del primo record guasta",
         scrivi32(giornale, somma, qFromBigEndian<quint32>(giornale.constData() + somma) + 1)},
        {"nessun record contato", scrivi32(giornale, 8, 0)},
        {"i record contati dalla lunghezza", scrivi32(giornale, 8, 0xffffffff)},
        {"il primo record della pagina 0", scrivi32(giornale, settore, 0)},
        {"tagliato dopo l'intestazione", giornale.left(settore + pagina)},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir d, riportato;
        QFile scritto(d.filePath("giornale"));
        ASSERT_TRUE(scritto.open(QIODevice::WriteOnly));
        ASSERT_EQ(scritto.write(c.giornale), c.giornale.size());
        scritto.close();
        const QString dati = coppia(d, s0, scritto.fileName());
        const Appartenenza a = giornaleDelFile(dati).appartenenza;

        const QString preso = coppia(riportato, s0, scritto.fileName());
        ASSERT_TRUE(AltroProgramma(preso, "PRAGMA quick_check").riuscito);
        ASSERT_FALSE(QFileInfo::exists(preso + "-journal"));
        const bool primaPaginaRiportata = modifica(preso) != modifica(s0);
        EXPECT_EQ(a == Appartenenza::Estranea, primaPaginaRiportata)
            << "appartenenza " << int(a) << ", prima pagina riportata da SQLite: " << primaPaginaRiportata;
        if (c.giornale == giornale) EXPECT_EQ(int(a), int(Appartenenza::Estranea));
    }
}
