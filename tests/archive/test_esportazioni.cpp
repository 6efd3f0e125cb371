/*
 * Tests the three exporters of a draw archive: the binary Dati.iii records, the quoted digit lines
 * of DATI32.III and the Nazionale text file. The record and line builders are checked byte by byte
 * against layouts assembled here. The writers are then checked for file length, progress reported
 * every ten draws, refusing a missing folder and, under a size limit, keeping the previous file
 * whole and leaving no side files.
 */
#include "archive/Esportazioni.h"
#include "../platform/disco_pieno.h"
#include "platform/MotiviErrore.h"
#include <QDir>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {
// Three draws: the first of 2000 with Bari, Venezia and Nazionale, one without Nazionale, one
// with Nazionale numbers that are not all two-digit.
const ArchivioEstrazioni &archivioPiccolo()
{
    static const ArchivioDiProva a = [] {
        ArchivioDiProva p;
        p.estrazione("05/01/2000", {{BA, {5, 17, 33, 48, 90}}, {VE, {1, 2, 3, 4, 5}}, {NZ, {10, 20, 30, 40, 50}}})
            .estrazione("07/01/2000", {{BA, {11, 22, 33, 44, 55}}})
            .estrazione("01/02/2000", {{CA, {90, 89, 88, 87, 86}}, {NZ, {5, 17, 34, 60, 88}}});
        return p;
    }();
    return a;
}

// Yields the marker "<manca>" when the file cannot be opened, so a missing file shows up in the
// failing comparison.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

QByteArray intero16(int v)
{
    // Low byte first: intero16(300) gives 0x2C, then 0x01.
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF));
}
}

TEST(Esportazioni, RecordDatiIII)
{
    const QByteArray r = recordDati(archivioPiccolo(), 1);
    ASSERT_EQ(r.size(), LunghezzaRecordDati);
    // Day, month and year come first as 16-bit values, with 2000 stored as 0; then come ten digits
    // per wheel for ten wheels, making 110 bytes in all.
    QByteArray atteso = intero16(5) + intero16(1) + intero16(0);   // 05/01/2000: year 0
    atteso += "0517334890";                                          // Bari
    atteso += QByteArray(80, '0');                                  // Cagliari .. Torino not drawn
    atteso += "0102030405";                                          // Venezia; no Nazionale
    // The draw's number within its month, then its progressive in the year.
    atteso += intero16(1) + intero16(1);
    EXPECT_EQ(r, atteso);
    // The third draw: first of February, third of the year.
    const QByteArray t = recordDati(archivioPiccolo(), 3);
    EXPECT_EQ(t.mid(0, 6), intero16(1) + intero16(2) + intero16(0));
    // Offset 16 skips the 6 date bytes and Bari's 10 digits, landing on Cagliari.
    EXPECT_EQ(t.mid(16, 10), "9089888786");
    EXPECT_EQ(t.mid(106, 4), intero16(1) + intero16(3));
}

TEST(Esportazioni, FileDatiIIILungoQuantoLArchivio)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath("Dati.iii");
    {
        // An older, longer file: it must not leave stale draws after the last record.
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Five records plus a partial one, longer than the three records the archive yields.
        f.write(QByteArray(5 * LunghezzaRecordDati + 17, 'x'));
    }
    ASSERT_TRUE(scriviDatiIII(percorso, archivioPiccolo()));
    const QByteArray file = leggi(percorso);
    // The file is cut to exactly three records, so the stale tail is gone.
    ASSERT_EQ(file.size(), 3 * LunghezzaRecordDati);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(file.mid((i - 1) * LunghezzaRecordDati, LunghezzaRecordDati), recordDati(archivioPiccolo(), i));
}

TEST(Esportazioni, RigheDati32)
{
    const QString cifre1 = "0517334890" + QString(80, '0') + "0102030405";
    // After the 100 wheel digits come yymmdd, the month number and the year progressive, each of
    // two digits here.
    EXPECT_EQ(testoDati32(archivioPiccolo(), 1), cifre1 + "000105" + "01" + "01");
    EXPECT_EQ(testoDati32(archivioPiccolo(), 3).right(10), "0002010103");

    // A year progressive of 100 or more takes three digits: 111 characters between the quotes.
    ArchivioEstrazioni a;
    for (int i = 0; i < 100; ++i)
        a.aggiungi(QDate(2023, 1, 1).addDays(i).toString("dd/MM/yyyy"), NumeriEstrazione{});
    // Called so each draw has its progressives before export.
    a.calcolaProgressivi();
    EXPECT_EQ(testoDati32(a, 99).size(), 110);
    EXPECT_EQ(testoDati32(a, 100).size(), 111);
    // Read from the tail: 230410, then 10, then the three-digit 100.
    EXPECT_EQ(testoDati32(a, 100).right(11), "23041010100");   // 10/04/2023, 10th of April, 100th

    QTemporaryDir dir;
    const QString percorso = dir.filePath("DATI32.III");
    ASSERT_TRUE(scriviDati32(percorso, archivioPiccolo()));
    const QByteArray file = leggi(percorso);
    const QList<QByteArray> righe = file.split('\n');
    // Splitting on LF leaves each line with its CR and an empty piece after the last line.
    ASSERT_EQ(righe.size(), 4);   // three lines, each ended by CR LF
    EXPECT_EQ(righe[0], "\"" + cifre1.toLatin1() + "0001050101\"\r");
    EXPECT_TRUE(righe[3].isEmpty());
}

TEST(Esportazioni, Dati32NonCreaLaCartella)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath("MRGT3/DATI32.III");
    const piattaforma::EsitoScrittura esito = scriviDati32(percorso, archivioPiccolo());
    EXPECT_EQ(esito.tipo, piattaforma::EsitoScrittura::Rifiutato);
    EXPECT_FALSE(esito.motivo.isEmpty());
    // The writer refuses rather than creating MRGT3.
    EXPECT_FALSE(QFile::exists(dir.filePath("MRGT3")));
}

TEST(Esportazioni, NazionaleSoloDoveEstratta)
{
    // A five-digit archive progressive, a dash, then the Nazionale digits; draw 2 has no
    // Nazionale, so it gives an empty string and gets no line in the file.
    EXPECT_EQ(rigaNazionale(archivioPiccolo(), 1), "00001-1020304050");
    EXPECT_EQ(rigaNazionale(archivioPiccolo(), 2), "");
    EXPECT_EQ(rigaNazionale(archivioPiccolo(), 3), "00003-0517346088");
    QTemporaryDir dir;
    const QString percorso = dir.filePath("naz.txt");
    ASSERT_TRUE(scriviNazionale(percorso, archivioPiccolo()));
    EXPECT_EQ(leggi(percorso), "00001-1020304050\r\n00003-0517346088\r\n");
}

TEST(Esportazioni, AvanzamentoOgniDieciEstrazioni)
{
    ArchivioEstrazioni a;
    for (int i = 0; i < 25; ++i)
        a.aggiungi(QDate(2023, 1, 1).addDays(2 * i).toString("dd/MM/yyyy"), NumeriEstrazione{});
    a.calcolaProgressivi();
    QTemporaryDir dir;
    for (auto scrivi : {scriviDatiIII, scriviDati32, scriviNazionale}) {
        std::vector<int> massimi, valori;
        AvanzamentoEsportazione av{[&](int m) { massimi.push_back(m); }, [&](int v) { valori.push_back(v); }};
        ASSERT_TRUE(scrivi(dir.filePath("f"), a, av));
        EXPECT_EQ(massimi, std::vector<int>({25}));
        // Each writer reports the total once and progress after every tenth draw, so 25 draws give
        // 10 and 20 but no final 25.
        EXPECT_EQ(valori, std::vector<int>({10, 20}));
    }
}

TEST(Esportazioni, UnDiscoPienoLasciaIlFilePrecedente)
{
    QTemporaryDir dir;
    using Scrittore = piattaforma::EsitoScrittura (*)(const QString &, const ArchivioEstrazioni &,
                                                      const AvanzamentoEsportazione &);
    const struct
    {
        const char *nome;
        Scrittore scrivi;
    } esportazioni[] = {{"Dati.iii", scriviDatiIII}, {"DATI32.III", scriviDati32}, {"naz.txt", scriviNazionale}};
    for (const auto &e : esportazioni) {
        const QString percorso = dir.filePath(e.nome);
        {
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("esportazione precedente");
        }
        piattaforma::EsitoScrittura esito;
        {
            // While it exists, writing past 30 bytes fails with EFBIG, as the expected reason
            // shows; the scope ends before the retry below.
            DiscoPieno disco(30);   // every export here is longer
            esito = e.scrivi(percorso, archivioPiccolo(), {});
        }
        EXPECT_EQ(esito.tipo, piattaforma::EsitoScrittura::Fallito) << e.nome;
        EXPECT_EQ(esito.motivo, piattaforma::causaDiSistema(EFBIG)) << e.nome;   // the system's reason
        // Reports that the earlier file was left in place, which the content check confirms.
        EXPECT_TRUE(esito.precedente) << e.nome;
        EXPECT_EQ(leggi(percorso), "esportazione precedente") << e.nome;
        // With room again the export replaces it whole.
        esito = e.scrivi(percorso, archivioPiccolo(), {});
        ASSERT_TRUE(esito) << e.nome << esito.motivo.toStdString();
        EXPECT_NE(leggi(percorso), "esportazione precedente") << e.nome;
    }
    // Nothing written aside is left behind.
    QStringList file = QDir(dir.path()).entryList(QDir::Files);
    // A case-sensitive sort puts DATI32.III before Dati.iii, since 'A' comes before 'a'.
    file.sort(Qt::CaseSensitive);
    EXPECT_EQ(file, QStringList({"DATI32.III", "Dati.iii", "naz.txt"}));
}
