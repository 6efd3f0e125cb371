#include "../app/programma_avviato.h"
#include "app/Avvio.h"
#include "app/Container.h"
#include "app/INIZIO.h"
#include "core/Caricamento.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/Database.h"
#include "platform/Dialoghi.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace piattaforma;

namespace {
// An archive database with `n` draws, one a day from 1 January 1990, wheel Bari only.
QString creaArchivio(const QTemporaryDir &dir, int n, const QString &nome = "prova.mdb")
{
    const QString percorso = dir.filePath(nome);
    auto db = Database::create(percorso);
    EXPECT_TRUE(db && creaTabellaArchivio(*db));
    db->transaction();
    QDate d(1990, 1, 1);
    for (int i = 0; i < n; ++i, d = d.addDays(1)) {
        const int a = i % 90 + 1;
        const QString bari = QStringLiteral("%1-02-03-04-05").arg(a, 2, 10, QChar('0'));
        EXPECT_TRUE(db->execute("INSERT INTO EstrazioniLotto (DataEstrazione, Ba) VALUES (?, ?)",
                                {d.toString("yyyy-MM-dd"), bari}));
    }
    db->commit();
    return percorso;
}

struct ArchivioDiProgramma : ::testing::Test
{
    QTemporaryDir dir;
    void SetUp() override
    {
        programma().estrazioni.svuota();
        programma().EstrazioneIniziale = 1;
    }
};
}

TEST_F(ArchivioDiProgramma, LetturaInOrdineDiData)
{
    const QString p = dir.filePath("ordine.mdb");
    auto db = Database::create(p);
    QString e;
    ASSERT_TRUE(db && creaTabellaArchivio(*db, &e)) << e.toStdString();
    // Inserted out of order: the later date first.
    db->execute("INSERT INTO EstrazioniLotto (DataEstrazione, Ba, Nz) VALUES ('2023-01-05', '11-12-13-14-15', '')");
    db->execute("INSERT INTO EstrazioniLotto (DataEstrazione, Ba, Nz) VALUES ('2022-12-30', '01.02.03.04.05', '')");
    ArchivioEstrazioni a;
    QString errore;
    ASSERT_TRUE(leggiTabellaArchivio(p, a, &errore)) << errore.toStdString();
    ASSERT_EQ(a.numeroEstrazioni(), 2);
    EXPECT_EQ(a.data(1), "30/12/2022");
    EXPECT_EQ(a.data(2), "05/01/2023");
    EXPECT_EQ(a.numero(1, BA, 5), 5);
    EXPECT_EQ(a.numero(2, BA, 1), 11);
    EXPECT_EQ(a.numero(2, NZ, 1), 0);
}

TEST_F(ArchivioDiProgramma, NovemilanovecentonovantanoveSiCaricanoDiecimilaNo)
{
    programma().PercorsoArchivio = creaArchivio(dir, 9999);
    QString errore;
    ASSERT_TRUE(caricaArchivioAvvio(&errore)) << errore.toStdString();
    EXPECT_EQ(NumeroEstrazioni(), 9999);
    EXPECT_EQ(programma().NumeroArchivioModello, 9999);
    EXPECT_EQ(indiceArchivioModello(9999), 9999);

    // A failing load leaves what the windows read exactly as it was.
    programma().PercorsoArchivio = creaArchivio(dir, 10000, "troppe.mdb");
    EXPECT_FALSE(caricaArchivioAvvio(&errore));
    EXPECT_FALSE(CaricaArchivioExNovo(&errore));
    EXPECT_FALSE(CaricaTabellaArchivio(&errore));
    EXPECT_EQ(NumeroEstrazioni(), 9999);
    EXPECT_EQ(archivioInMemoria().data(1), "01/01/1990");

    programma().PercorsoArchivio = dir.filePath("manca.mdb");
    EXPECT_FALSE(CaricaArchivioExNovo(&errore));
    EXPECT_EQ(NumeroEstrazioni(), 9999);
}

TEST_F(ArchivioDiProgramma, AvvioRifiutaEstrazioneInizialeMancanteOTabellaVuota)
{
    programma().PercorsoArchivio = creaArchivio(dir, 10);
    programma().EstrazioneIniziale = 0;
    QString errore;
    EXPECT_FALSE(caricaArchivioAvvio(&errore));
    EXPECT_EQ(NumeroEstrazioni(), 0);

    programma().EstrazioneIniziale = 1;
    programma().PercorsoArchivio = creaArchivio(dir, 0, "vuoto.mdb");
    EXPECT_FALSE(caricaArchivioAvvio(&errore));

    // A start from a later draw: the model archive begins there.
    programma().PercorsoArchivio = creaArchivio(dir, 10, "dieci.mdb");
    programma().EstrazioneIniziale = 4;
    ASSERT_TRUE(caricaArchivioAvvio(&errore));
    EXPECT_EQ(programma().NumeroArchivioModello, 7);
    EXPECT_EQ(indiceArchivioModello(1), 4);
    EXPECT_EQ(dataArchivioModello(1), "04/01/1990");
}

TEST_F(ArchivioDiProgramma, RicaricaDopoUnaCancellazione)
{
    programma().PercorsoArchivio = creaArchivio(dir, 5);
    QString errore;
    ASSERT_TRUE(caricaArchivioAvvio(&errore));
    auto db = Database::open(programma().PercorsoArchivio);
    ASSERT_TRUE(db->execute("DELETE FROM EstrazioniLotto WHERE DataEstrazione = '1990-01-05'"));
    ASSERT_TRUE(CaricaArchivioExNovo(&errore)) << errore.toStdString();
    EXPECT_EQ(NumeroEstrazioni(), 4);
    EXPECT_EQ(archivioInMemoria().numero(5, BA, 1), 0);
    EXPECT_EQ(programma().NumeroArchivioModello, 4);
}

// The program's folder renamed while the archive is open: a reload reads the open archive where it
// stands now; once no connection holds it, its old name leads nowhere.
TEST_F(ArchivioDiProgramma, LaRicaricaTrovaLArchivioApertoNellaCartellaRinominata)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("prog"));
    programma().PercorsoArchivio = creaArchivio(dir, 5, "prog/prova.mdb");
    auto db = Database::open(programma().PercorsoArchivio);
    ASSERT_TRUE(db);
    ASSERT_TRUE(QDir().rename(dir.filePath("prog"), dir.filePath("prog2")));
    QString errore;
    ASSERT_TRUE(CaricaArchivioExNovo(&errore)) << errore.toStdString();
    EXPECT_EQ(NumeroEstrazioni(), 5);
    db.reset();
    EXPECT_FALSE(CaricaArchivioExNovo(&errore));
    EXPECT_EQ(errore, "Archivio non trovato: " + programma().PercorsoArchivio);
}

// The full reload reports to its caller: the bar's maximum (the records and one more), every 50th
// record, and the new archive in place once it is; a failed reload reports no new archive.
TEST_F(ArchivioDiProgramma, LaRicaricaRiferisceAChiLaChiama)
{
    programma().PercorsoArchivio = creaArchivio(dir, 120);
    std::vector<int> massimi, valori;
    int caricati = 0;
    const auto ricarica = [&] {
        QString errore;
        return CaricaArchivioExNovo(&errore, [&](int m) { massimi.push_back(m); },
                                    [&](int v) { valori.push_back(v); },
                                    [&] { ++caricati; EXPECT_EQ(NumeroEstrazioni(), 120); });
    };
    ASSERT_TRUE(ricarica());
    EXPECT_EQ(massimi, std::vector<int>{121});
    EXPECT_EQ(valori, (std::vector<int>{50, 100}));
    EXPECT_EQ(caricati, 1);

    programma().PercorsoArchivio = dir.filePath("manca.mdb");
    EXPECT_FALSE(ricarica());
    EXPECT_EQ(caricati, 1);
}

TEST_F(ArchivioDiProgramma, OgniCampoSiLeggePerCaratteri)
{
    // Separators that take more than one byte, or none at all, in the stored text: each field keeps
    // its own numbers and moves none of the fields after it.
    const QString p = dir.filePath("separatori.mdb");
    auto db = Database::create(p);
    QString e;
    ASSERT_TRUE(db && creaTabellaArchivio(*db, &e)) << e.toStdString();
    const QString campi[NumeroRuote] = {
        QStringLiteral("01\u00e902\u00e903\u00e904\u00e905"),   // é
        QStringLiteral("06\u20ac07\u20ac08\u20ac09\u20ac10"),   // €
        QStringLiteral("11\u00a012\u00a013\u00a014\u00a015"),   // non-breaking space
        QString::fromUtf16(u"16\u000017\u000018\u000019\u000020", 14),   // NUL
        QStringLiteral("21.22.23.24.25"),
        QStringLiteral("26-27-28-29-30\u00e9\u00e9\u00e9"),    // longer than its 14 characters
        QStringLiteral("31.32"),                               // shorter
        QString(), QStringLiteral("              "), QStringLiteral("41.42.43.44.45"),
        QStringLiteral("46.47.48.49.50"),
    };
    const char *const nomi[NumeroRuote] = {"Ba", "Ca", "Fi", "Ge", "Mi", "Na", "Pa", "Ro", "To", "Ve", "Nz"};
    QVariantList valori{QStringLiteral("2023-01-05")};
    QString sql = QStringLiteral("INSERT INTO EstrazioniLotto (DataEstrazione");
    for (int k = 0; k < NumeroRuote; ++k) {
        sql += QStringLiteral(", \"%1\"").arg(QLatin1String(nomi[k]));
        valori << campi[k];
    }
    sql += QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(NumeroRuote) + ")";
    ASSERT_TRUE(db->execute(sql, valori, &e)) << e.toStdString();
    ArchivioEstrazioni a;
    ASSERT_TRUE(leggiTabellaArchivio(p, a, &e)) << e.toStdString();
    const NumeriRuota attesi[NumeroRuote] = {
        {1, 2, 3, 4, 5},      {6, 7, 8, 9, 10},     {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20},
        {21, 22, 23, 24, 25}, {26, 27, 28, 29, 30}, {31, 32, 0, 0, 0},    {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},      {41, 42, 43, 44, 45}, {46, 47, 48, 49, 50}};
    for (int k = 0; k < NumeroRuote; ++k)
        for (int p = 1; p <= 5; ++p) EXPECT_EQ(a.numero(1, k, p), attesi[k][p - 1]) << k << " " << p;
}

namespace {
// Overwrites the page in the middle of the database file at `percorso` (no connection holds it),
// one of the pages of its tables, with bytes that no page of SQLite holds; the first page, with the
// file's header and its list of tables, stays whole. Returns the page's number, 0 on failure.
int danneggiaUnaPaginaDiDati(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadWrite)) return 0;
    const QByteArray intestazione = f.read(100);
    const int dimensione = qFromBigEndian<quint16>(intestazione.constData() + 16);
    const int pagine = int(qFromBigEndian<quint32>(intestazione.constData() + 28));
    const int libere = int(qFromBigEndian<quint32>(intestazione.constData() + 36));
    // A file with free pages might have the damage fall on one that nothing reads.
    if (dimensione < 512 || pagine < 3 || libere != 0) return 0;
    const int pagina = pagine / 2;
    if (!f.seek(qint64(pagina - 1) * dimensione) || f.write(QByteArray(dimensione, '\xff')) != dimensione) return 0;
    return pagina;
}
} // namespace

// An archive whose first page is whole and one of whose data pages is damaged: the start refuses
// it, and "PROCEDI", which cannot load it, says so too: the file, by its name, is damaged, not
// another archive probably chosen.
TEST(ArchivioDanneggiato, ProcediDiceCheIlFileEDanneggiato)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(preparaPrimoAvvio(cartella.path()));
    const QString archivio = cartella.filePath(NomeArchivioDemo), copia = cartella.filePath("danneggiato.mdb");
    ASSERT_TRUE(QFile::copy(archivio, copia));
    ASSERT_GT(danneggiaUnaPaginaDiDati(copia), 1);
    const QString danneggiato = "Il file " + copia + " è danneggiato";

    QString motivo;
    EXPECT_EQ(controllaArchivio(archivio, &motivo), EsitoControllo::Integro);
    EXPECT_EQ(motivo, QString());
    EXPECT_EQ(controllaArchivio(copia, &motivo), EsitoControllo::Danneggiato);
    EXPECT_EQ(motivo, danneggiato);
    EXPECT_EQ(controllaArchivio(cartella.filePath("manca.mdb"), &motivo), EsitoControllo::NonFatto);
    // The load says it too, by the file's name, in place of the engine's words.
    ArchivioEstrazioni a;
    QString errore;
    EXPECT_FALSE(leggiTabellaArchivio(copia, a, &errore));
    EXPECT_EQ(errore, danneggiato);

    {
        auto db = Database::open(cartella.filePath(NomeDatabaseImpostazioni));
        ASSERT_TRUE(db->execute("UPDATE ParametriProgramma SET Valore1 = ? WHERE Parametro = 'PercorsoArchivio'",
                                {copia}));
    }
    piattaforma::DialoghiProgrammati dialoghi;
    dialoghi.risposteFile.push_back(std::nullopt);   // the choice of another archive, cancelled
    FineProgramma fine;
    ASSERT_TRUE(AvviaProgramma(cartella.path()));
    ASSERT_EQ(dialoghi.mostrati.size(), 2u);
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione, l'archivio non può essere aperto.\n" + danneggiato);
    EXPECT_EQ(dialoghi.mostrati[1].tipo, "apri");
    EXPECT_FALSE(programma().EstrazioniLotto);
    dialoghi.mostrati.clear();
    programma().estrazioni.svuota();
    finestraIniziale()->Command2_Click();   // "PROCEDI"
    EXPECT_FALSE(containerPrincipale());
    ASSERT_EQ(dialoghi.mostrati.size(), 1u);
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avviso");
    EXPECT_EQ(dialoghi.mostrati[0].testo, "Attenzione, l'archivio non può essere caricato.\n" + danneggiato +
                                              ": scegliere un altro archivio o rimettere al suo posto una copia "
                                              "integra.");
    EXPECT_EQ(NumeroEstrazioni(), 0);
}
