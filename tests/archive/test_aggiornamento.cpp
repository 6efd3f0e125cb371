/*
 * These tests cover updating the archive from the published list of draws. controllaAggiornamenti
 * compares published rows with the table and reports missing, differing and discarded draws.
 * applicaAggiornamento writes the rows marked to add or correct, stamping the registration date
 * and time from the clock it is given. Each test seeds a fresh ArchivioTemporaneo with metti, runs
 * these functions, then checks the returned messages and counters and the rows as stored. The last
 * test goes from the bytes of a published file through decoding, reading, checking and writing, to
 * loading the archive back.
 */
#include "archive/Aggiornamento.h"
#include "archivio_temporaneo.h"
#include "core/Caricamento.h"
#include "platform/FileTesto.h"
#include "platform/Servizi.h"
#include <QFile>
#include <gtest/gtest.h>

using namespace piattaforma;

// Lists of lines print as their texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << l.join(" | ").toStdString(); }
QT_END_NAMESPACE

namespace {
// Two valid wheel texts of five numbers. B is stored first so that a row holding A differs from it
// and a correction can be seen.
const QString A = "01.02.03.04.05", B = "06.07.08.09.10";
// Fixed clock handed to applicaAggiornamento, so the stamp of each written draw is known: datareg
// 30/11/2023 and orareg 21:15:07.
const QDateTime Momento(QDate(2023, 11, 30), QTime(21, 15, 7));

// A published row with the same text on every wheel, plus the two marks that applicaAggiornamento
// reads: add when missing, correct when different.
RigaDaAggiornare riga(const QString &data, const QString &ruote, bool aggiungere, bool correggere)
{
    RigaDaAggiornare r;
    r.riga.data = data;
    r.riga.ruote.fill(ruote);
    r.daAggiungere = aggiungere;
    r.daCorreggere = correggere;
    return r;
}
}

// 02/01/2023 is stored with B. Of the four rows, 02/01/2023 is marked only to correct, 05/01/2023
// and 10/01/2023 only to add, and 07/01/2023 with neither mark.
TEST(Aggiornamento, AggiungeLeMancantiECorreggeSuRichiesta)
{
    ArchivioTemporaneo arch;
    arch.metti("02/01/2023", B);
    const std::vector<RigaDaAggiornare> righe = {
        riga("02/01/2023", A, false, true), riga("05/01/2023", A, true, false),
        riga("07/01/2023", A, false, false), riga("10/01/2023", A, true, false)};

    // Without the correction ticked only the missing draws are written.
    const RisultatoAggiornamento r =
        applicaAggiornamento(righe, false, *arch.db, *arch.estrazioni, [] { return Momento; });
    EXPECT_FALSE(r.fallito);
    // Each message joins "del" and the date with no blank between them, and the count of added
    // records closes the list.
    EXPECT_EQ(r.messaggi, QStringList({"Aggiunta estrazione del05/01/2023",
                                       "Aggiunta estrazione del10/01/2023", "aggiunti N° 2 record"}));
    EXPECT_EQ(r.aggiunte, 2);
    // 02/01/2023 is stored, plus the two additions; 07/01/2023 carries no mark, so it is never
    // written.
    EXPECT_EQ(arch.conta(), 3);
    EXPECT_EQ(*arch.campi("02/01/2023")->at(BA), B);
    EXPECT_FALSE(arch.campi("07/01/2023"));
    // Positioning the recordset on the added row shows its wheel text and the stamp taken from
    // Momento.
    ASSERT_TRUE(arch.estrazioni->seek("=", "10/01/2023"));
    EXPECT_EQ(arch.estrazioni->field("Nz").toString(), A);
    EXPECT_EQ(arch.estrazioni->field("datareg").toString(), "30/11/2023");
    EXPECT_EQ(arch.estrazioni->field("orareg").toString(), "21:15:07");

    // Again with the correction: the added draws are stored by now, the wrong one is rewritten.
    const RisultatoAggiornamento c =
        applicaAggiornamento(righe, true, *arch.db, *arch.estrazioni, [] { return Momento; });
    // The rows marked to add are stored by now, so they give neither a message nor an addition;
    // only the correction of 02/01/2023 is reported.
    EXPECT_EQ(c.messaggi, QStringList({"Modificata estrazione del02/01/2023"}));
    EXPECT_EQ(c.aggiunte, 0);
    EXPECT_EQ(c.corrette, 1);
    EXPECT_EQ(*arch.campi("02/01/2023")->at(MI), A);
    EXPECT_EQ(arch.conta(), 3);
}

// A correction only rewrites a stored draw. On an empty table, a row marked only to correct writes
// nothing and reports nothing.
TEST(Aggiornamento, UnaCorrezioneDiUnaEstrazioneCancellataNonLaRiporta)
{
    ArchivioTemporaneo arch;
    const RisultatoAggiornamento r = applicaAggiornamento({riga("02/01/2023", A, false, true)}, true,
                                                          *arch.db, *arch.estrazioni, [] { return Momento; });
    EXPECT_TRUE(r.messaggi.isEmpty());
    EXPECT_EQ(arch.conta(), 0);
}

// Rows that fail validation are discarded with a message and never written. Here that means a
// wheel of three numbers, a 00 on Roma, and 29 February in 2023, which is not a leap year.
TEST(Aggiornamento, RigheNonValideMaiScritte)
{
    ArchivioTemporaneo arch;
    arch.metti("02/01/2023", B);
    RigaDaAggiornare errata = riga("05/01/2023", A, true, false);
    errata.riga.ruote[RO] = "01.02.03.04.00";
    const RisultatoAggiornamento r = applicaAggiornamento(
        {riga("02/01/2023", "01.02.03", false, true), errata, riga("29/02/2023", A, true, false)},
        true, *arch.db, *arch.estrazioni, [] { return Momento; });
    EXPECT_FALSE(r.fallito);
    EXPECT_EQ(r.messaggi, QStringList({"Scartata estrazione del: 02/01/2023 ruota Bari non valida",
                                       "Scartata estrazione del: 05/01/2023 ruota Roma non valida",
                                       "Scartata riga con data non valida: 29/02/2023"}));
    EXPECT_EQ(arch.conta(), 1);
    EXPECT_EQ(*arch.campi("02/01/2023")->at(BA), B);
}

// The trigger compares against the ISO form of the date, which is the form the table stores. The
// two rows before 07/01/2023 are written and counted; the failure marks the whole result as
// failed.
TEST(Aggiornamento, UnGuastoTieneCioCheEraGiaSalvato)
{
    ArchivioTemporaneo arch;
    // The database refuses one draw, as a locked or damaged file would.
    ASSERT_TRUE(arch.db->execute(
        "CREATE TRIGGER rifiuta BEFORE INSERT ON EstrazioniLotto WHEN NEW.DataEstrazione = "
        "'2023-01-07' BEGIN SELECT RAISE(ABORT, 'scrittura rifiutata'); END"));
    const RisultatoAggiornamento r = applicaAggiornamento(
        {riga("02/01/2023", A, true, false), riga("05/01/2023", A, true, false),
         riga("07/01/2023", A, true, false), riga("10/01/2023", A, true, false)},
        false, *arch.db, *arch.estrazioni, [] { return Momento; });
    EXPECT_TRUE(r.fallito);
    EXPECT_FALSE(r.errore.isEmpty());
    EXPECT_EQ(r.aggiunte, 2);
    EXPECT_EQ(r.messaggi, QStringList({"Aggiunta estrazione del02/01/2023",
                                       "Aggiunta estrazione del05/01/2023", "aggiunti N° 2 record"}));
    // What was saved stays saved, even seen through another connection.
    auto altra = Database::open(arch.db->path());
    ASSERT_TRUE(altra);
    int n = 0;
    altra->query("SELECT count(*) FROM EstrazioniLotto", {}, [&](const QSqlQuery &q) {
        n = q.value(0).toInt();
        return true;
    });
    EXPECT_EQ(n, 2);
}

// 02/01/2023 matches the published row. 05/01/2023 differs on two wheels, and 07/01/2023 is not
// stored at all.
TEST(ControlloSuTabella, ConfrontaConLaTabellaDelleEstrazioni)
{
    ArchivioTemporaneo arch;
    arch.metti("02/01/2023", A);
    arch.metti("05/01/2023", A);
    ASSERT_TRUE(arch.estrazioni->seek("=", "05/01/2023"));
    arch.estrazioni->edit();
    arch.estrazioni->setField("Ge", B);
    arch.estrazioni->setField("Nz", QVariant());   // no value: never equal
    ASSERT_TRUE(arch.estrazioni->update());

    std::vector<RigaPubblicata> righe(3);
    const char *date[] = {"02/01/2023", "05/01/2023", "07/01/2023"};
    for (int i = 0; i < 3; ++i) {
        righe[i].data = date[i];
        righe[i].ruote.fill(A);
    }
    TabellaEstrazioni tabella(*arch.db);
    const RisultatoControllo r = controllaAggiornamenti(righe, tabella);
    // Messages come from the last row back to the first, so the missing 07/01/2023 is reported
    // before the errors of 05/01/2023.
    EXPECT_EQ(r.messaggi, QStringList({"Manca estrazione del: 07/01/2023", "Errori Estrazione del 05/01/2023"}));
    EXPECT_EQ(r.esiti[0].stato, StatoRiga::Uguale);
    // Every wheel is equal except the two that were changed: Ge holds B, and Nz has no value.
    for (int k = 0; k < NumeroRuote; ++k) EXPECT_EQ(r.esiti[1].ruotaUguale[k], k != GE && k != NZ) << k;
}

TEST(ControlloSuTabella, OgniCampoComeMemorizzato)
{
    // Each stored field against the file's text: letters of two bytes, an empty text (a wheel
    // not drawn, equal to an empty file field) and a field with no value (never equal).
    struct Caso { QVariant memorizzato; QString nelFile; bool uguale; };
    const Caso casi[] = {
        {QStringLiteral("01\u00e902\u00e903\u00e904\u00e905"), QStringLiteral("01\u00e902\u00e903\u00e904\u00e905"), true},
        {QStringLiteral("01\u00e902\u00e903\u00e904\u00e905"), QStringLiteral("01.02.03.04.05"), false},
        {QStringLiteral("01.02.03.04.05"), QStringLiteral("01.02.03.04.05"), true},
        {QStringLiteral(""), QStringLiteral(""), true},
        {QVariant(), QStringLiteral(""), false},
        {QStringLiteral("01.02.03.04.05 "), QStringLiteral("01.02.03.04.05"), false},
    };
    ArchivioTemporaneo arch;
    arch.metti("02/01/2023", A);
    ASSERT_TRUE(arch.estrazioni->seek("=", "02/01/2023"));
    arch.estrazioni->edit();
    // Case k goes into wheel field k, so each of the first six wheels carries one case and the
    // remaining wheels keep A.
    for (int k = 0; k < int(std::size(casi)); ++k) arch.estrazioni->setField(CampiRuote[k], casi[k].memorizzato);
    ASSERT_TRUE(arch.estrazioni->update());

    std::array<QString, NumeroRuote> ruote;
    ruote.fill(A);
    // On the file side, wheel k holds the case's text and every other wheel holds A, which matches
    // what is stored.
    for (int k = 0; k < int(std::size(casi)); ++k) ruote[k] = casi[k].nelFile;
    TabellaEstrazioni tabella(*arch.db);
    std::optional<std::array<bool, NumeroRuote>> uguali;
    ASSERT_TRUE(tabella.confronta("02/01/2023", ruote, uguali, nullptr));
    ASSERT_TRUE(uguali);
    std::optional<CampiArchivio> campi;
    ASSERT_TRUE(tabella.cerca("02/01/2023", campi, nullptr));
    ASSERT_TRUE(campi);
    for (int k = 0; k < int(std::size(casi)); ++k) {
        EXPECT_EQ((*uguali)[k], casi[k].uguale) << k;
        EXPECT_EQ((*campi)[k].has_value(), !casi[k].memorizzato.isNull()) << k;
        if ((*campi)[k]) EXPECT_EQ(*(*campi)[k], casi[k].memorizzato.toString()) << k;
    }
    // The last wheel lies beyond the six cases and holds A on both sides.
    EXPECT_TRUE((*uguali)[NumeroRuote - 1]);
    // For a date that is not stored, confronta still returns success but leaves uguali empty.
    ASSERT_TRUE(tabella.confronta("03/01/2023", ruote, uguali, nullptr));
    EXPECT_FALSE(uguali);
}

// The last argument caps the draws in the archive at 2. One draw is stored, so correcting
// 02/01/2023 and adding 05/01/2023 go through; adding 07/01/2023 would make three, so the update
// stops as failed and gives the limit as its reason.
TEST(Aggiornamento, MaiOltreLeEstrazioniCheIlProgrammaCarica)
{
    ArchivioTemporaneo arch;
    arch.metti("02/01/2023", B);
    const RisultatoAggiornamento r = applicaAggiornamento(
        {riga("02/01/2023", A, false, true), riga("05/01/2023", A, true, false), riga("07/01/2023", A, true, false)},
        true, *arch.db, *arch.estrazioni, [] { return Momento; }, 2);
    EXPECT_TRUE(r.fallito);
    EXPECT_EQ(r.errore, "l'archivio contiene già 2 estrazioni, il massimo che il programma può gestire");
    EXPECT_EQ(r.messaggi, QStringList({"Modificata estrazione del02/01/2023", "Aggiunta estrazione del05/01/2023",
                                       "aggiunti N° 1 record"}));
    EXPECT_EQ(arch.conta(), 2);
}

namespace {
// The five numbers of wheel r in draw e, at positions 1 to 5.
NumeriRuota numeriDi(const ArchivioEstrazioni &a, int e, int r)
{
    return {a.numero(e, r, 1), a.numero(e, r, 2), a.numero(e, r, 3), a.numero(e, r, 4), a.numero(e, r, 5)};
}
// A line of the published file as bytes (Windows-1252): the date, eleven wheel fields of 14
// characters each followed by a blank, "pr". Every wheel holds `ruote` but for `k`, which holds `campo`.
QByteArray lineaPubblicata(const char *data, int k, const QByteArray &campo,
                           const QByteArray &ruote = "21.22.23.24.25")
{
    QByteArray s = QByteArray(data) + ' ';
    for (int r = 0; r < NumeroRuote; ++r) s += (r == k ? campo : ruote) + ' ';
    return s + "pr\r\n";
}
}

TEST(Aggiornamento, SoloEstrazioniVereEntranoESiRicaricanoComeLaRigaLeScrive)
{
    Orologio::fissa(QDate(2023, 12, 5), QTime(21, 0));
    // Fourteen bytes with a NUL inside them; the explicit length keeps the bytes after it.
    const QByteArray nul("01.02.03\0" "04.05", 14);
    const QByteArray file = lineaPubblicata("02/01/2023", BA, "11.12.13.14.15") +
                            lineaPubblicata("05/01/2023", BA, "01\xE9" "02\xE9" "03\xE9" "04\xE9" "05") +
                            lineaPubblicata("07/01/2023", BA, "01\x80" "02.03.04.05") +
                            lineaPubblicata("10/01/2023", GE, "01.02\xA0" "03.04.05") +
                            lineaPubblicata("12/01/2023", BA, nul) +
                            lineaPubblicata("14/01/2023", BA, "17.02.03.17.05") +
                            lineaPubblicata("31/12/1870", BA, "11.12.13.14.15") +
                            lineaPubblicata("06/12/2023", BA, "11.12.13.14.15") +
                            lineaPubblicata("02/01/2023", BA, "31.32.33.34.35") +
                            lineaPubblicata("16/01/2023", NZ, "              ");
    // All ten lines are read, bad ones included; only the check discards them.
    const std::vector<RigaPubblicata> righe = leggiTestoPubblicato(decodificaWindows1252(file));
    ASSERT_EQ(righe.size(), 10u);

    ArchivioTemporaneo arch;
    TabellaEstrazioni tabella(*arch.db);
    const RisultatoControllo controllo = controllaAggiornamenti(righe, tabella);
    const QStringList scartate = {
        "Scartata estrazione del: 02/01/2023 data già presente in una riga precedente del file",
        "Scartata estrazione del: 06/12/2023 data futura",
        "Scartata estrazione del: 31/12/1870 data fuori dal periodo delle estrazioni (dal 1871 a oggi)",
        "Scartata estrazione del: 14/01/2023 ruota Bari con il numero 17 ripetuto",
        "Scartata estrazione del: 12/01/2023 ruota Bari non valida",
        "Scartata estrazione del: 10/01/2023 ruota Genova non valida",
        "Scartata estrazione del: 07/01/2023 ruota Bari non valida",
        "Scartata estrazione del: 05/01/2023 ruota Bari non valida"};
    // The walk goes from the last line back. 16/01/2023 has a blank Nazionale and is missing. The
    // second 02/01/2023 line repeats an earlier date and is discarded. The first 02/01/2023 line
    // is then reported as missing.
    EXPECT_EQ(controllo.messaggi, QStringList({"Manca estrazione del: 16/01/2023"}) + scartate +
                                      QStringList({"Manca estrazione del: 02/01/2023"}));
    EXPECT_EQ(controllo.mancanti, 2);
    EXPECT_EQ(controllo.scartate, 8);

    // Even with every row marked to add, only the two draws are written.
    std::vector<RigaDaAggiornare> marcate;
    // Every row is marked to add, discarded ones included, so any check that applicaAggiornamento
    // makes on its own decides what gets written.
    for (const RigaPubblicata &r : righe) marcate.push_back({r, true, false});
    const RisultatoAggiornamento agg =
        applicaAggiornamento(marcate, true, *arch.db, *arch.estrazioni, [] { return Momento; });
    EXPECT_FALSE(agg.fallito) << agg.errore.toStdString();
    QStringList attese = {"Aggiunta estrazione del02/01/2023"};
    // applicaAggiornamento walks the rows in file order, so its discard messages are those of the
    // check in reverse.
    for (qsizetype i = scartate.size() - 1; i >= 0; --i) attese << scartate[i];
    attese << "Aggiunta estrazione del16/01/2023" << "aggiunti N° 2 record";
    EXPECT_EQ(agg.messaggi, attese);
    EXPECT_EQ(arch.conta(), 2);

    // Each stored draw loads with the numbers its line holds.
    ArchivioEstrazioni a;
    QString errore;
    // Loads the written table the way the program loads an archive, with the draws numbered from
    // 1.
    ASSERT_TRUE(leggiTabellaArchivio(arch.db->path(), a, &errore)) << errore.toStdString();
    ASSERT_EQ(a.numeroEstrazioni(), 2);
    EXPECT_EQ(a.data(1), "02/01/2023");
    EXPECT_EQ(numeriDi(a, 1, BA), (NumeriRuota{11, 12, 13, 14, 15}));
    EXPECT_EQ(numeriDi(a, 1, CA), (NumeriRuota{21, 22, 23, 24, 25}));
    // The blank Nazionale of 16/01/2023 loads as five zeros.
    EXPECT_EQ(numeriDi(a, 2, NZ), (NumeriRuota{0, 0, 0, 0, 0}));
    EXPECT_EQ(numeriDi(a, 2, VE), (NumeriRuota{21, 22, 23, 24, 25}));
    // Releases the clock that was fixed at the start of this test.
    Orologio::libera();
}
