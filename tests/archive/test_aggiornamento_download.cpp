#include "archive/Aggiornamento.h"
#include "archivio_temporaneo.h"
#include "server_pubblicato.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {
QByteArray fileReale()
{
    QFile f(":/data/archivio-1939-2023.txt");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}
}

TEST(DownloadPubblicato, CopiaLocaleSoloDiUnoScaricamentoRiuscito)
{
    ServerPubblicato sito;
    ASSERT_TRUE(sito.server.isListening());
    sito.percorsi[PercorsoFilePubblicato] = {"200 OK", "riga 1\r\nriga 2"};
    QTemporaryDir cartella;
    const QString copia = cartella.filePath(NomeCopiaLocale);

    QString errore;
    ASSERT_TRUE(scaricaFilePubblicato(indirizzoFilePubblicato(sito.host()), copia, &errore))
        << errore.toStdString();
    EXPECT_EQ(leggi(copia), "riga 1\r\nriga 2\r\n");   // as received, then one line end

    // Every failure leaves the previous copy as it was.
    struct
    {
        QByteArray stato, corpo;
    } guasti[] = {{"404 Not Found", "no"}, {"500 Internal Server Error", "x"}, {"200 OK", ""}};
    for (const auto &g : guasti) {
        sito.percorsi[PercorsoFilePubblicato] = {g.stato, g.corpo};
        errore.clear();
        EXPECT_FALSE(scaricaFilePubblicato(indirizzoFilePubblicato(sito.host()), copia, &errore)) << g.stato.data();
        EXPECT_FALSE(errore.isEmpty()) << g.stato.data();
        EXPECT_EQ(leggi(copia), "riga 1\r\nriga 2\r\n");
    }
    // Nobody listening, and a host setting that is no host.
    const QString host = sito.host();
    sito.server.close();
    EXPECT_FALSE(scaricaFilePubblicato(indirizzoFilePubblicato(host), copia, &errore));
    EXPECT_FALSE(scaricaFilePubblicato(indirizzoFilePubblicato("http://127.0.0.1/x"), copia, &errore));
    EXPECT_EQ(leggi(copia), "riga 1\r\nriga 2\r\n");
}

TEST(DownloadPubblicato, ArchivioVuotoAggiornatoDalSito)
{
    ServerPubblicato sito;
    sito.percorsi[PercorsoFilePubblicato] = {"200 OK", fileReale()};
    ArchivioTemporaneo arch;
    const QString copia = arch.cartella.filePath(NomeCopiaLocale);
    QString errore;
    ASSERT_TRUE(scaricaFilePubblicato(indirizzoFilePubblicato(sito.host()), copia, &errore))
        << errore.toStdString();
    const std::optional<QString> testo = leggiTestoFile(copia, &errore);
    ASSERT_TRUE(testo);
    const std::vector<RigaPubblicata> righe = leggiTestoPubblicato(*testo);
    ASSERT_EQ(righe.size(), 6800u);

    ASSERT_TRUE(primaRigaValida(*testo));

    TabellaEstrazioni prima(*arch.db);
    const RisultatoControllo controllo = controllaAggiornamenti(righe, prima);
    EXPECT_EQ(controllo.mancanti, 6800);
    EXPECT_EQ(controllo.messaggi.size(), 6801);
    EXPECT_EQ(controllo.messaggi.first(), "Manca estrazione del: 28/11/2023");
    EXPECT_EQ(controllo.messaggi.last(), "Nessuna anomalia rilevata");
    std::vector<RigaDaAggiornare> marcate;
    for (size_t i = 0; i < righe.size(); ++i)
        marcate.push_back({righe[i], controllo.esiti[i].stato == StatoRiga::Mancante, false});
    const RisultatoAggiornamento agg = applicaAggiornamento(marcate, false, *arch.db, *arch.estrazioni,
                                                            [] { return QDateTime(QDate(2023, 12, 1), QTime(8, 0)); });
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
    EXPECT_EQ(controllaAggiornamenti(righe, dopo).messaggi, QStringList({"Nessuna anomalia rilevata"}));
}
