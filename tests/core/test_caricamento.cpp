#include "core/Caricamento.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/Database.h"
#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
        programma().archivio.svuota();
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
    Archivio a;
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
    EXPECT_EQ(archivio().data(1), "01/01/1990");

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
    EXPECT_EQ(archivio().numero(5, BA, 1), 0);
    EXPECT_EQ(programma().NumeroArchivioModello, 4);
}
