/*
 * Tests controllaAggiornamenti, which compares published draw rows with a stored archive reached
 * only through ArchivioDaConfrontare::cerca. Each row gets an esito (equal, different, missing,
 * discarded or unchecked) with a per-wheel equality flag, and counts and messages summarise the
 * run. The expected message lists show that rows are reported from the last back to the first. A
 * failed lookup stops the check, and rows not yet reached are left unchecked.
 */
#include "archive/ControlloAggiornamenti.h"
#include <QMap>
#include <gtest/gtest.h>

namespace {
const QString A = "01.02.03.04.05", B = "06.07.08.09.10";

// Puts the same number string on every wheel, so the row matches a draw stored by metti with the
// same text.
RigaPubblicata riga(const QString &data, const QString &ruote = A)
{
    RigaPubblicata r;
    r.data = data;
    r.ruote.fill(ruote);
    return r;
}

// Stored draws in a map; a date listed in `guaste` makes the lookup itself fail.
struct ArchivioFinto : ArchivioDaConfrontare
{
    QMap<QString, CampiArchivio> estrazioni;
    QStringList guaste;
    // Every date passed to cerca, in call order, so a test can see which rows were never looked
    // up.
    QStringList cercate;
    void metti(const QString &data, const QString &ruote = A)
    {
        CampiArchivio c;
        c.fill(ruote);
        estrazioni[data] = c;
    }
    bool cerca(const QString &data, std::optional<CampiArchivio> &campi, QString *errore) override
    {
        cercate << data;
        // Cleared first, so a date with no stored draw comes back as an empty optional with
        // success, which the check reports as missing.
        campi.reset();
        if (guaste.contains(data)) {
            *errore = "lettura non riuscita";
            return false;
        }
        if (estrazioni.contains(data)) campi = estrazioni[data];
        return true;
    }
};
}

TEST(ControlloAggiornamenti, UnaDiversaEDueMancanti)
{
    ArchivioFinto arch;
    arch.metti("02/01/2023");
    arch.metti("05/01/2023");
    arch.estrazioni["05/01/2023"][MI] = B;     // Milano stored differently
    arch.estrazioni["05/01/2023"][NZ].reset(); // a stored field with no value never equals
    const std::vector<RigaPubblicata> righe = {riga("02/01/2023"), riga("05/01/2023"),
                                               riga("07/01/2023"), riga("10/01/2023")};
    std::vector<int> valori;
    int massimo = -1;
    // The first callback receives the number of rows as the maximum, and the second receives each
    // progress value.
    const RisultatoControllo r = controllaAggiornamenti(
        righe, arch, [&](int m) { massimo = m; }, [&](int v) { valori.push_back(v); });

    EXPECT_FALSE(r.fallito);
    // Messages run from the last row back: 10/01 and 07/01 are missing, and 05/01 differs.
    EXPECT_EQ(r.messaggi, QStringList({"Manca estrazione del: 10/01/2023",
                                       "Manca estrazione del: 07/01/2023",
                                       "Errori Estrazione del 05/01/2023"}));
    EXPECT_EQ(r.diverse, 1);
    EXPECT_EQ(r.mancanti, 2);
    EXPECT_EQ(massimo, 4);
    EXPECT_EQ(valori, std::vector<int>({0, 1, 2, 3}));

    ASSERT_EQ(r.esiti.size(), 4u);
    EXPECT_EQ(r.esiti[0].stato, StatoRiga::Uguale);
    EXPECT_EQ(std::count(r.esiti[0].ruotaUguale.begin(), r.esiti[0].ruotaUguale.end(), true), 11);
    EXPECT_EQ(r.esiti[1].stato, StatoRiga::Diversa);
    for (int k = 0; k < NumeroRuote; ++k)
        EXPECT_EQ(r.esiti[1].ruotaUguale[k], k != MI && k != NZ) << k;
    for (int i : {2, 3}) {
        EXPECT_EQ(r.esiti[i].stato, StatoRiga::Mancante);
        EXPECT_EQ(std::count(r.esiti[i].ruotaUguale.begin(), r.esiti[i].ruotaUguale.end(), true), 0);
    }
}

TEST(ControlloAggiornamenti, NessunaAnomalia)
{
    ArchivioFinto arch;
    arch.metti("02/01/2023");
    // All equal; then with a missing draw, which is no anomaly; then a draw stored by hand with "-"
    // where the file has ".".
    EXPECT_EQ(controllaAggiornamenti({riga("02/01/2023")}, arch).messaggi,
              QStringList({"Nessuna anomalia rilevata"}));
    // A missing draw gets its own message but does not suppress the closing no-anomaly message.
    EXPECT_EQ(controllaAggiornamenti({riga("02/01/2023"), riga("05/01/2023")}, arch).messaggi,
              QStringList({"Manca estrazione del: 05/01/2023", "Nessuna anomalia rilevata"}));
    // Separators are compared as text, so '-' against '.' counts as a difference.
    arch.metti("02/01/2023", "01-02-03-04-05");
    EXPECT_EQ(controllaAggiornamenti({riga("02/01/2023")}, arch).messaggi,
              QStringList({"Errori Estrazione del 02/01/2023"}));
}

TEST(ControlloAggiornamenti, RigheNonValideScartateSenzaCercarle)
{
    ArchivioFinto arch;
    arch.metti("02/01/2023");
    RigaPubblicata ruotaErrata = riga("05/01/2023");
    ruotaErrata.ruote[GE] = "01.02.03.04.95";
    const RisultatoControllo r = controllaAggiornamenti(
        {riga("02/01/2023"), riga("32/01/2023"), ruotaErrata, riga(QString("12/0") + QChar(0) + "/2023")}, arch);
    EXPECT_EQ(r.messaggi, QStringList({"Scartata riga con data non valida: 12/0\\0/2023",   // NUL shown as \0
                                       "Scartata estrazione del: 05/01/2023 ruota Genova non valida",
                                       "Scartata riga con data non valida: 32/01/2023"}));
    EXPECT_EQ(r.scartate, 3);
    EXPECT_EQ(r.esiti[1].stato, StatoRiga::Scartata);
    EXPECT_EQ(r.esiti[2].stato, StatoRiga::Scartata);
    // Discarded rows never reach cerca; only the valid row is looked up.
    EXPECT_EQ(arch.cercate, QStringList({"02/01/2023"}));
}

TEST(ControlloAggiornamenti, UnaRicercaFallitaFermaIlControllo)
{
    ArchivioFinto arch;
    arch.guaste << "05/01/2023";
    const RisultatoControllo r =
        controllaAggiornamenti({riga("02/01/2023"), riga("05/01/2023"), riga("07/01/2023")}, arch);
    EXPECT_TRUE(r.fallito);
    EXPECT_EQ(r.errore, "lettura non riuscita");
    // Checking from the end, 07/01 is found missing before 05/01 fails, so 02/01 is never looked
    // up and stays NonControllata.
    EXPECT_EQ(r.messaggi, QStringList({"Manca estrazione del: 07/01/2023"}));
    EXPECT_EQ(r.esiti[0].stato, StatoRiga::NonControllata);
    EXPECT_EQ(r.esiti[2].stato, StatoRiga::Mancante);
}

TEST(ControlloAggiornamenti, SenzaRigheNonSiDiceNulla)
{
    ArchivioFinto arch;
    bool chiamato = false;
    const RisultatoControllo r =
        controllaAggiornamenti({}, arch, [&](int) { chiamato = true; }, [&](int) { chiamato = true; });
    EXPECT_TRUE(r.messaggi.isEmpty());
    // With no rows, no callback runs and not even the no-anomaly message is added.
    EXPECT_FALSE(chiamato);
}
