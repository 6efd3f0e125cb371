/*
 * Covers entering a draw by hand across 55 boxes, five for each of eleven wheels. The boxes are
 * filtered as typed, padded when left, moved between by keys and filled from pasted text.
 * controllaCaselle then turns them into one dash-joined field per wheel, or into a warning that
 * names the wheel at fault. The date checks keep a new draw between 01/01/1871 and the given
 * today. The last test adds, reads, changes, restores and deletes rows through a Recordset on an
 * EstrazioniLotto table made fresh in a temporary folder for each test.
 */
#include "archive/InserimentoEstrazione.h"
#include "platform/Database.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace piattaforma;

// Only digit strings are kept: 90 and below pass, as do 00 and 99, while 91 and 95 are dropped
// whole rather than cut to one digit, and any letter empties the box.
TEST(CaselleEstrazione, TypedTextIsFiltered)
{
    struct { const char *testo, *atteso; } casi[] = {
        {"9", "9"}, {"95", ""}, {"99", "99"}, {"90", "90"}, {"00", "00"}, {"a", ""},
        {"5a", ""}, {"", ""}, {"7", "7"}, {"91", ""},
    };
    for (auto c : casi) EXPECT_EQ(filtraCasella(c.testo), c.atteso) << c.testo;
}

// A single digit gains a leading zero, so 5 becomes 05 and 0 becomes 00; an empty box stays empty
// rather than turning into 00.
TEST(CaselleEstrazione, LeavingABoxWritesTwoDigits)
{
    struct { const char *testo, *atteso; } casi[] = {
        {"5", "05"}, {"12", "12"}, {"", ""}, {"0", "00"}, {"99", "99"},
    };
    for (auto c : casi) EXPECT_EQ(casellaInUscita(c.testo), c.atteso) << c.testo;
}

// Boxes are counted 1 to 55, five to a wheel. Enter wraps 55 to 1. Right and Left wrap inside a
// row of five, so 5 goes to 1 and 51 to 55. Up and Down move five boxes and wrap between the first
// and last wheel, so 3 goes up to 53 and 53 down to 3.
TEST(CaselleEstrazione, KeysMoveWithinRowsAndWheels)
{
    struct { int da; Tasto tasto; int a; } casi[] = {
        {1, Tasto::Invio, 2},     {55, Tasto::Invio, 1},    {5, Tasto::Destra, 1},
        {7, Tasto::Destra, 8},    {51, Tasto::Sinistra, 55}, {52, Tasto::Sinistra, 51},
        {3, Tasto::Su, 53},       {13, Tasto::Su, 8},       {53, Tasto::Giu, 3},
        {8, Tasto::Giu, 13},
    };
    for (auto c : casi) EXPECT_EQ(casellaVicina(c.da, c.tasto), c.a) << c.da << ' ' << int(c.tasto);
}

TEST(CaselleEstrazione, PasteFillsBoxesInOrder)
{
    // Text that is not digits, such as the wheel name, is skipped; the boxes the paste does not
    // reach read 00, not empty.
    Caselle bari = caselleDaTesto("Bari 5 12 33 47 90");
    EXPECT_EQ(bari[0], "05");
    EXPECT_EQ(bari[4], "90");
    for (int i = 5; i < NumeroCaselle; ++i) EXPECT_EQ(bari[i], "00") << i;

    // A date in front shifts the draw by three boxes; the year leaves its box empty.
    Caselle conData = caselleDaTesto("12/03/2024 5 6");
    EXPECT_EQ(conData[0], "12");
    EXPECT_EQ(conData[1], "03");
    EXPECT_EQ(conData[2], "");
    EXPECT_EQ(conData[3], "05");
    EXPECT_EQ(conData[4], "06");

    // 55 numbers fill every box; a last digit at the very end still counts; more are ignored.
    QString testo;
    // Every fifth number is followed by a CR LF and the others by a dot, so both separate numbers.
    // chop(2) turns the trailing "56." into "5", leaving that lone digit and the long run after
    // the 55th box, where they are ignored.
    for (int i = 1; i <= 56; ++i) testo += QString::number(i) + (i % 5 ? "." : "\r\n");
    testo.chop(2);
    Caselle piene = caselleDaTesto(testo + " 12345678901234567890");
    for (int i = 0; i < NumeroCaselle; ++i) EXPECT_EQ(piene[i].toInt(), i + 1) << i;
    EXPECT_EQ(piene[54], "55");

    // A run of digits keeps its value, leading zeros and all.
    struct Caso { const char *testo, *casella; };
    // Zeros in front are not counted against the length: 0000000000090 still gives 90, while 00091
    // is refused just as 91 is, and a run worth more than 90 leaves the box empty.
    for (const Caso &c : {Caso{"00012", "12"}, Caso{"0000000000090", "90"}, Caso{"007", "07"}, Caso{"0", "00"},
                          Caso{"000", "00"}, Caso{"00091", ""}, Caso{"123456", ""}, Caso{"000123456", ""}})
        EXPECT_EQ(caselleDaTesto(c.testo)[0], c.casella) << c.testo;
}

namespace {
// Wheel r fills boxes r*5 to r*5+4 from its space-separated numbers. A missing number leaves an
// empty box, and a double space, as in "05 12  47 90", leaves an empty box in the middle.
Caselle caselleDi(std::initializer_list<std::pair<int, const char *>> ruote)
{
    Caselle c;
    c.fill("");
    for (auto [r, testo] : ruote) {
        const QStringList numeri = QString(testo).split(' ');
        for (int p = 0; p < 5; ++p) c[r * 5 + p] = numeri.value(p);
    }
    return c;
}
} // namespace

TEST(ControlloEstrazione, StoresOnlyWholeWheelsOfNumbers1To90)
{
    // A wheel of five 00 counts as not entered and gives an empty field, like a wheel never typed;
    // the numbers of a whole wheel are joined with dashes in box order.
    ControlloEstrazione ok = controllaCaselle(caselleDi({{0, "05 12 33 47 90"}, {10, "00 00 00 00 00"}}));
    ASSERT_TRUE(ok.valida) << ok.messaggio.toStdString();
    EXPECT_EQ(ok.campi[0], "05-12-33-47-90");
    EXPECT_TRUE(ok.campi[1].isEmpty());
    EXPECT_TRUE(ok.campi[10].isEmpty());

    // Each refusal names the wheel at fault: a gap, 99, a 00 among real numbers, a letter, or a
    // number twice.
    struct { Caselle caselle; const char *ruota; } rifiutate[] = {
        {caselleDi({{0, "05 12  47 90"}}), "Bari"},
        {caselleDi({{0, "05 12 33 47 90"}, {3, "05 12 33 47 99"}}), "Genova"},
        {caselleDi({{10, "00 12 33 47 90"}}), "Nazionale"},
        {caselleDi({{4, "a5 12 33 47 90"}}), "Milano"},
        {caselleDi({{0, "05 12 33 47 90"}, {2, "05 12 33 12 90"}}), "Firenze"},   // 12 twice
    };
    for (auto &c : rifiutate) {
        ControlloEstrazione k = controllaCaselle(c.caselle);
        EXPECT_FALSE(k.valida) << c.ruota;
        EXPECT_TRUE(k.messaggio.startsWith("Attenzione")) << k.messaggio.toStdString();
        EXPECT_TRUE(k.messaggio.contains(c.ruota)) << k.messaggio.toStdString();
    }
    EXPECT_FALSE(controllaCaselle(caselleDi({})).valida);
}

TEST(ControlloEstrazione, NoNumberTwiceInAWheelAndNoDateOutsideTheDraws)
{
    const ControlloEstrazione doppio = controllaCaselle(caselleDi({{7, "05 12 33 47 05"}}));
    EXPECT_FALSE(doppio.valida);
    EXPECT_EQ(doppio.messaggio, "Attenzione: la ruota di Roma contiene due volte il numero 05. "
                                "L'estrazione non è stata memorizzata.");
    // What the paste warns about: a repeated number, not a wheel left incomplete.
    EXPECT_EQ(numeroRipetutoCaselle(caselleDi({{7, "05 12 33 47 05"}})),
              "Attenzione: la ruota di Roma contiene due volte il numero 05.");
    // Cagliari here has only its first box filled and Bari has three 00, yet neither gives a
    // warning, since only a repeated number does.
    EXPECT_EQ(numeroRipetutoCaselle(caselleDi({{0, "05 12 00 00 00"}, {1, "05"}})), "");

    // From the first draws to today: a draw dated later has not been held yet.
    const QDate oggi(2024, 3, 12);
    const QString futura = "Attenzione: la data %1 è successiva a oggi (12/03/2024): l'estrazione di quel "
                           "giorno non si è ancora svolta e non può essere memorizzata.";
    const QString fuori = "Attenzione: la data %1 è fuori dal periodo delle estrazioni (dal 01/01/1871 al "
                          "12/03/2024). L'estrazione non è stata memorizzata.";
    // Both bounds are inclusive, so 01/01/1871 and today pass. An invalid QDate is reported as out
    // of the period, with an empty date in the message.
    struct { QDate data; QString messaggio; } date[] = {
        {QDate(1871, 1, 1), ""},
        {QDate(2024, 3, 12), ""},
        {QDate(1870, 12, 31), fuori.arg("31/12/1870")},
        {QDate(2024, 3, 13), futura.arg("13/03/2024")},
        {QDate(2025, 3, 12), futura.arg("12/03/2025")},
        {QDate(), fuori.arg("")},
    };
    for (const auto &d : date) {
        EXPECT_EQ(controllaDataNuovaEstrazione(d.data, oggi), d.messaggio) << d.data.toString().toStdString();
        // A stored draw is refused for its date only when that is still to come.
        EXPECT_EQ(controllaDataFutura(d.data, oggi), d.messaggio.contains("successiva") ? d.messaggio : "")
            << d.data.toString().toStdString();
    }
}

namespace {
// Each test gets a fresh table keyed on DataEstrazione, with one text column per wheel plus
// datareg and orareg. campi holds a draw in every wheel but the Nazionale, which is left empty.
struct TabellaEstrazioni : ::testing::Test
{
    QTemporaryDir cartella;
    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> rs;
    CampiEstrazione campi{};

    void SetUp() override
    {
        db = Database::create(cartella.filePath("archivio.mdb"));
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->execute("CREATE TABLE EstrazioniLotto (DataEstrazione DATE PRIMARY KEY, "
                                "Ba TEXT, Ca TEXT, Fi TEXT, Ge TEXT, Mi TEXT, Na TEXT, Pa TEXT, "
                                "Ro TEXT, \"To\" TEXT, Ve TEXT, Nz TEXT, datareg DATE, orareg TIME)"));
        rs = db->openTable("EstrazioniLotto");
        ASSERT_TRUE(rs);
        campi.fill("01-02-03-04-05");
        campi[10] = "";
    }
    // The query callback reads the single COUNT(*) value and returns true.
    int righe()
    {
        int n = 0;
        db->query("SELECT COUNT(*) FROM EstrazioniLotto", {}, [&](const QSqlQuery &q) {
            n = q.value(0).toInt();
            return true;
        });
        return n;
    }
};
} // namespace

TEST_F(TabellaEstrazioni, AddModifyDeleteAndRefuseAStoredDate)
{
    const QDate oggi(2024, 3, 12);
    const QTime ora(10, 30, 0);
    EXPECT_EQ(aggiungiRecord(*rs, "05/03/2024", campi, oggi, ora), Esito::Fatto);
    EXPECT_EQ(aggiungiRecord(*rs, "05/03/2024", campi, oggi, ora), Esito::DataEsistente);
    EXPECT_EQ(righe(), 1);

    Esito esito;
    // letto is kept as the row before any change, so that ripristinaRecord can later write it back
    // after a change and again after the delete.
    auto letto = leggiRecord(*rs, "05/03/2024", &esito);
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->campi[0], "01-02-03-04-05");
    EXPECT_EQ(letto->campi[10], "");
    // datareg and orareg come from the oggi and ora passed when adding, not from the draw's own
    // date.
    EXPECT_EQ(letto->datareg.toString(), "12/03/2024");
    EXPECT_EQ(letto->orareg.toString(), "10:30:00");

    CampiEstrazione nuovi = campi;
    nuovi[0] = "90-89-88-87-86";
    EXPECT_EQ(modificaRecord(*rs, "05/03/2024", nuovi, oggi, ora), Esito::Fatto);
    // A date with no stored row gives NonTrovata, here and for the delete below.
    EXPECT_EQ(modificaRecord(*rs, "06/03/2024", nuovi, oggi, ora), Esito::NonTrovata);
    EXPECT_EQ(leggiRecord(*rs, "05/03/2024", &esito)->campi[0], "90-89-88-87-86");

    EXPECT_TRUE(ripristinaRecord(*rs, *letto));
    EXPECT_EQ(leggiRecord(*rs, "05/03/2024", &esito)->campi[0], "01-02-03-04-05");

    EXPECT_EQ(eliminaRecord(*rs, "06/03/2024"), Esito::NonTrovata);
    EXPECT_EQ(eliminaRecord(*rs, "05/03/2024"), Esito::Fatto);
    EXPECT_EQ(righe(), 0);
    EXPECT_TRUE(ripristinaRecord(*rs, *letto));   // a deleted record comes back as it was
    EXPECT_EQ(righe(), 1);
    // An impossible date such as 31/02/2024 gives Errore, not DataEsistente or NonTrovata.
    EXPECT_EQ(aggiungiRecord(*rs, "31/02/2024", campi, oggi, ora), Esito::Errore);
}
