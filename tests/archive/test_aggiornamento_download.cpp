/*
 * Exercises scaricaFilePubblicato against a local ServerPubblicato whose paths map to canned
 * replies. A successful download must write the received body to the local copy with one line end
 * appended. Every failure must return false, fill the error text and leave the earlier copy byte
 * for byte. One test feeds the downloaded bundled archive through leggiTestoPubblicato,
 * controllaAggiornamenti and applicaAggiornamento into an empty ArchivioTemporaneo. The others
 * build raw HTTP replies by hand to cover chunked, compressed, redirected, truncated and oversized
 * transfers, and the out-flag that reports a last line cut short.
 */
#include "archive/Aggiornamento.h"
#include "archivio_temporaneo.h"
#include "server_pubblicato.h"
#include "platform/Download.h"
#include <QFile>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace piattaforma;

namespace {
QByteArray fileReale()
{
    // An unreadable resource yields an empty array, so the callers' size assertions fail instead
    // of testing on nothing.
    QFile f(":/data/archivio-1939-2023.txt");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    // A missing file reads as "<manca>", which no expected content equals, so an absent copy fails
    // the comparison rather than passing as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}
}

TEST(DownloadPubblicato, CopiaLocaleSoloDiUnoScaricamentoRiuscito)
{
    ServerPubblicato sito;
    ASSERT_TRUE(sito.server.isListening());
    // Replies are keyed by path; assigning the same key again replaces the reply for the next
    // request.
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
    // Each reply, including a 200 with an empty body, must fail with a message, and the copy must
    // still hold the first download's text.
    for (const auto &g : guasti) {
        sito.percorsi[PercorsoFilePubblicato] = {g.stato, g.corpo};
        // Cleared so the non-empty check below proves this call set the error, not an earlier one.
        errore.clear();
        EXPECT_FALSE(scaricaFilePubblicato(indirizzoFilePubblicato(sito.host()), copia, &errore)) << g.stato.data();
        EXPECT_FALSE(errore.isEmpty()) << g.stato.data();
        EXPECT_EQ(leggi(copia), "riga 1\r\nriga 2\r\n");
    }
    // Nobody listening, and a host setting that is no host.
    const QString host = sito.host();
    // With the listener closed, the same address finds nobody to connect to.
    sito.server.close();
    EXPECT_FALSE(scaricaFilePubblicato(indirizzoFilePubblicato(host), copia, &errore));
    // A host value that is itself a full address with a path must also fail and leave the copy
    // alone.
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
    // One message per missing draw plus the closing summary line gives 6801; the first names
    // 28/11/2023, the last date of the file.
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

    // A fresh TabellaEstrazioni reads the archive as written, so the second check sees the 6800
    // new rows and reports only the closing line.
    TabellaEstrazioni dopo(*arch.db);
    EXPECT_EQ(controllaAggiornamenti(righe, dopo).messaggi, QStringList({"Nessuna anomalia rilevata"}));
}

namespace {
// `testo` compressed as a gzip stream (`gzip`) or as a zlib one, as an HTTP "deflate" body is.
QByteArray comprimi(const QByteArray &testo, bool gzip)
{
    z_stream z{};
    // Under zlib's rules, windowBits 15 gives a zlib wrapper and 15 + 16 gives a gzip header and
    // trailer instead.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound bounds the whole output, so the single Z_FINISH call below must end the stream;
    // the buffer is then cut to total_out.
    QByteArray uscita(int(deflateBound(&z, uLong(testo.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(testo.constData()));
    z.avail_in = uInt(testo.size());
    z.next_out = reinterpret_cast<Bytef *>(uscita.data());
    z.avail_out = uInt(uscita.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    uscita.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return uscita;
}
// Joins the status line, the given header lines (each ending in CRLF) and the empty line that
// closes the header block.
QByteArray intestazioni(const QByteArray &altre) { return "HTTP/1.1 200 OK\r\n" + altre + "\r\n"; }
QByteArray conLunghezza(const QByteArray &corpo, const QByteArray &altre = {})
{
    // The declared length is counted on the body as sent, so for compressed cases it is the
    // compressed size.
    return intestazioni(altre + "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n") + corpo;
}
} // namespace

TEST(DownloadPubblicato, UnTrasferimentoTroncatoNonEUnFile)
{
    // Forty lines of 180 bytes make 7200 bytes, the length the truncated cases declare in
    // Content-Length.
    const QByteArray testo = fileReale().left(40 * 180);
    ASSERT_EQ(testo.size(), 40 * 180);
    const QByteArray z = comprimi(testo, false), gz = comprimi(testo, true);
    // A run of zeros just over Download::MassimoByte compresses to a small gzip body that exceeds
    // the limit only once decoded.
    const QByteArray bomba = comprimi(QByteArray(Download::MassimoByte + 1, '0'), true);
    struct
    {
        const char *caso;
        ServerPubblicato::Risposta risposta;
        bool ok;
    } casi[] = {
        {"intero", {"", "", conLunghezza(testo)}, true},
        {"chiuso alla fine", {"", "", intestazioni("Connection: close\r\n") + testo}, true},
        {"a pezzi", {"", "", intestazioni("Transfer-Encoding: chunked\r\n") + QByteArray::number(testo.size(), 16) +
                                 "\r\n" + testo + "\r\n0\r\n\r\n"}, true},
        {"deflate", {"", "", conLunghezza(z, "Content-Encoding: deflate\r\n")}, true},
        {"gzip", {"", "", conLunghezza(gz, "Content-Encoding: gzip\r\n")}, true},
        {"rinviato altrove", {"", "", conLunghezza("", "Location: /altrove\r\n").replace("200 OK", "302 Found")}, true},
        {"dopo una risposta provvisoria", {"", "", "HTTP/1.1 100 Continue\r\n\r\n" + conLunghezza(testo)}, true},
        // Cut short in every way a transfer can be.
        {"piu corto della lunghezza", {"", "", intestazioni("Content-Length: 7200\r\n") + testo.left(3600)}, false},
        {"tagliato su una ruota", {"", "", intestazioni("Content-Length: 7200\r\n") + testo.left(180 + 11 + 15 * 8)}, false},
        {"pezzo tagliato", {"", "", intestazioni("Transfer-Encoding: chunked\r\n") + QByteArray::number(testo.size(), 16) +
                                        "\r\n" + testo.left(3600)}, false},
        {"pezzo finale mancante", {"", "", intestazioni("Transfer-Encoding: chunked\r\n") + "e10\r\n" +
                                               testo.left(3600) + "\r\n"}, false},
        {"connessione interrotta", {"", "", intestazioni("Content-Length: 7200\r\n") + testo.left(3600), true}, false},
        {"deflate tagliato", {"", "", conLunghezza(z.left(z.size() / 2), "Content-Encoding: deflate\r\n")}, false},
        {"gzip tagliato", {"", "", conLunghezza(gz.left(gz.size() - 4), "Content-Encoding: gzip\r\n")}, false},
        {"gzip guasto", {"", "", conLunghezza(QByteArray(200, 'x'), "Content-Encoding: gzip\r\n")}, false},
        {"tagliato nelle intestazioni", {"", "", QByteArray("HTTP/1.1 200 OK\r\nContent-Le")}, false},
        {"codifica sconosciuta", {"", "", conLunghezza(testo, "Content-Encoding: br\r\n")}, false},
        // Over 20 MB, as sent or once decoded.
        {"lunghezza oltre il limite", {"", "", intestazioni("Content-Length: 30000000\r\n") + testo}, false},
        {"corpo oltre il limite", {"", "", intestazioni("Connection: close\r\n") +
                                               QByteArray(Download::MassimoByte + 1000, '1')}, false},
        {"decompresso oltre il limite", {"", "", conLunghezza(bomba, "Content-Encoding: gzip\r\n")}, false},
    };
    ServerPubblicato sito;
    // Target of the 302 case: the redirect counts as a success only if the copy ends up holding
    // this body.
    sito.percorsi["/altrove"] = {"200 OK", testo};
    QTemporaryDir cartella;
    const QString copia = cartella.filePath(NomeCopiaLocale);
    for (const auto &c : casi) {
        // Each case starts from a known earlier copy, so a failing case can be shown to leave it
        // untouched.
        QFile vecchia(copia);
        ASSERT_TRUE(vecchia.open(QIODevice::WriteOnly));
        vecchia.write("copia precedente\r\n");
        vecchia.close();
        sito.percorsi[PercorsoFilePubblicato] = c.risposta;
        QString errore;
        EXPECT_EQ(scaricaFilePubblicato(indirizzoFilePubblicato(sito.host()), copia, &errore), c.ok)
            << c.caso << ": " << errore.toStdString();
        if (c.ok) {
            // Whatever the transfer or content encoding, a success writes the decoded text plus
            // CRLF.
            EXPECT_EQ(leggi(copia), testo + "\r\n") << c.caso;
        } else {
            EXPECT_FALSE(errore.isEmpty()) << c.caso;
            EXPECT_EQ(leggi(copia), "copia precedente\r\n") << c.caso;
        }
    }
}

TEST(DownloadPubblicato, SenzaLunghezzaUnUltimaRigaSenzaFineETroncata)
{
    // Two lines of the real file; the second cut after three wheels, or just before its line end.
    const QByteArray due = fileReale().left(2 * 180);
    // From two 180-byte lines, 180 + 178 drops the last two bytes of the 360, the second line's
    // end.
    const QByteArray treRuote = due.left(180 + 11 + 15 * 3), senzaFine = due.left(180 + 178);
    const auto aPezzi = [](const QByteArray &corpo) {
        return intestazioni("Transfer-Encoding: chunked\r\n") + QByteArray::number(corpo.size(), 16) + "\r\n" +
               corpo + "\r\n0\r\n\r\n";
    };
    struct
    {
        const char *caso;
        QByteArray risposta, corpo;
        bool troncata;
    } casi[] = {
        // The site said nothing of the length: the connection's close is the only end there is.
        {"chiuso a fine riga", intestazioni("Connection: close\r\n") + due, due, false},
        {"chiuso dentro una ruota", intestazioni("Connection: close\r\n") + treRuote, treRuote, true},
        {"chiuso prima della fine riga", intestazioni("Connection: close\r\n") + senzaFine, senzaFine, true},
        // A declared end makes the file whole, with or without a last line end.
        {"con lunghezza", conLunghezza(senzaFine), senzaFine, false},
        {"a pezzi", aPezzi(senzaFine), senzaFine, false},
    };
    ServerPubblicato sito;
    QTemporaryDir cartella;
    const QString copia = cartella.filePath(NomeCopiaLocale);
    for (const auto &c : casi) {
        sito.percorsi[PercorsoFilePubblicato] = {"", "", c.risposta};
        QString errore;
        // Starting at the opposite of the expected value shows that the call writes the flag in
        // both directions.
        bool troncata = !c.troncata;
        ASSERT_TRUE(scaricaFilePubblicato(indirizzoFilePubblicato(sito.host()), copia, &errore, &troncata))
            << c.caso << ": " << errore.toStdString();
        EXPECT_EQ(troncata, c.troncata) << c.caso;
        // A truncated last line is still kept: the call succeeds and writes the body plus a line
        // end, and only the flag tells the cases apart.
        EXPECT_EQ(leggi(copia), c.corpo + "\r\n") << c.caso;
    }
}
