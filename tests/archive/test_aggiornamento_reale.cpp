/*
 * Loads the bundled published file into an empty ArchivioTemporaneo through the same steps an
 * update takes. Those steps are a first-line check, parsing into rows, comparison with the stored
 * table and writing the rows marked missing. A second comparison must then find nothing left to
 * add.
 */
#include "archive/Aggiornamento.h"
#include "archivio_temporaneo.h"
#include <QFile>
#include <gtest/gtest.h>

// The real published file (6,800 draws, 1939-2023) brought into an empty archive.
TEST(AggiornamentoReale, ArchivioVuotoDalFilePubblicato)
{
    QFile f(":/data/archivio-1939-2023.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Decoding as Latin-1 maps one character to each byte, so every byte of the resource survives
    // into the text.
    const QString testo = QString::fromLatin1(f.readAll());
    ASSERT_TRUE(primaRigaValida(testo));
    const std::vector<RigaPubblicata> righe = leggiTestoPubblicato(testo);
    ASSERT_EQ(righe.size(), 6800u);

    ArchivioTemporaneo arch;
    TabellaEstrazioni tabella(*arch.db);
    const RisultatoControllo controllo = controllaAggiornamenti(righe, tabella);
    EXPECT_EQ(controllo.mancanti, 6800);
    EXPECT_EQ(controllo.messaggi.size(), 6801);
    EXPECT_EQ(controllo.messaggi.first(), "Manca estrazione del: 28/11/2023");
    EXPECT_EQ(controllo.messaggi.last(), "Nessuna anomalia rilevata");

    std::vector<RigaDaAggiornare> daScrivere;
    for (size_t i = 0; i < righe.size(); ++i)
        daScrivere.push_back({righe[i], controllo.esiti[i].stato == StatoRiga::Mancante, false});
    const RisultatoAggiornamento agg = applicaAggiornamento(
        daScrivere, false, *arch.db, *arch.estrazioni, [] { return QDateTime(QDate(2023, 11, 30), QTime(9, 0)); });
    EXPECT_FALSE(agg.fallito) << agg.errore.toStdString();
    EXPECT_EQ(agg.aggiunte, 6800);
    EXPECT_EQ(agg.messaggi.first(), "Aggiunta estrazione del07/01/1939");
    EXPECT_EQ(agg.messaggi.last(), "aggiunti N° 6800 record");
    EXPECT_EQ(arch.conta(), 6800);

    // The first draw keeps the blank fields of the wheels not drawn that day.
    const std::optional<CampiArchivio> primo = arch.campi("07/01/1939");
    ASSERT_TRUE(primo);
    EXPECT_EQ(*primo->at(BA), "58.22.47.49.69");
    EXPECT_EQ(*primo->at(CA), QString(14, ' '));

    TabellaEstrazioni dopo(*arch.db);
    // A new table object reads the archive after the writes, so the second check compares against
    // the 6800 stored rows.
    const RisultatoControllo secondo = controllaAggiornamenti(righe, dopo);
    EXPECT_EQ(secondo.messaggi, QStringList({"Nessuna anomalia rilevata"}));
}
