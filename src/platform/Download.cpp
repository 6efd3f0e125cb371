/*
 * Fetches a URL by writing an HTTP/1.1 GET straight onto a TCP or TLS socket and waiting for the
 * answer in a nested event loop. It then follows redirects and decodes gzip or deflate bodies.
 * `scarica` drives the redirect loop and calls `richiesta` for each hop. `richiesta` opens the
 * connection and, on every arrival of bytes, re-parses the whole buffer with `leggi`, which hands
 * chunked bodies to `pezzi`. It waits until the answer is complete or broken, the connection
 * closes, or the time runs out. The state in the anonymous namespace (the limit, the substitute,
 * the running socket and loop, the cancel flag) lets `scarica` refuse a second fetch while one
 * runs, and lets `annulla` end the wait.
 */
#include "platform/Download.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <zlib.h>

namespace piattaforma {

// The fetch speaks HTTP/1.1 itself over a socket instead of going through Qt's network access
// manager: that one takes a chunked body whose connection closes halfway for a whole body, and a
// compressed one cut short for a whole file. Here every answer is framed and decoded to the end,
// and anything short of the end is a failure.

namespace {
// Time limit of a whole fetch, redirects included: `scarica` gives each hop only what is left of
// it.
int tempo = 30000;
QUrl ultimo;
// When set, `scarica` returns its result without touching the network; `ultimo` is still recorded
// first.
std::function<EsitoDownload(const QUrl &)> sostituto;
// Non-null only while `richiesta` waits on a socket. `scarica` refuses to start while it is set,
// and `annulla` does nothing while it is null.
QPointer<QAbstractSocket> incorso;
QPointer<QEventLoop> attesaInCorso;
// Once set, `richiesta` skips or ends its wait and reports a cancel; `scarica` clears it at the
// start of each fetch.
bool annullato = false;

// Bytes allowed before the blank line ending the headers; it is also the headroom over
// `MassimoByte` for the raw bytes received.
constexpr int MassimoIntestazioni = 64 * 1024;
constexpr int MassimoRinvii = 5;

QString testoMassimo()
{
    // Integer division: 20 × 1024 × 1024 bytes gives "20 MB".
    return QStringLiteral("%1 MB").arg(Download::MassimoByte / (1024 * 1024));
}

// The body of a compressed answer, decoded whole: nullopt with the reason when the stream is cut
// short, damaged, or grows past the limit. `zlib` tells a zlib or gzip stream (header detected)
// from a bare deflate one. Several gzip members one after another are one body.
std::optional<QByteArray> decomprimi(const QByteArray &dati, bool zlib, QString *errore)
{
    z_stream z{};
    // 15 + 32 asks zlib to detect a zlib or gzip header with a 32 KiB window; −15 reads a bare
    // deflate stream with no header.
    if (inflateInit2(&z, zlib ? 15 + 32 : -15) != Z_OK) {
        *errore = QStringLiteral("decompressione non disponibile");
        return std::nullopt;
    }
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(dati.constData()));
    z.avail_in = uInt(dati.size());
    QByteArray uscita;
    std::vector<char> blocco(1 << 16);
    std::optional<QByteArray> esito;
    for (;;) {
        z.next_out = reinterpret_cast<Bytef *>(blocco.data());
        z.avail_out = uInt(blocco.size());
        const int r = inflate(&z, Z_NO_FLUSH);
        // Only the bytes produced this round are appended: the block size less what inflate left
        // free.
        uscita.append(blocco.data(), qsizetype(blocco.size() - z.avail_out));
        // Checked after each 64 KiB block, so output stops at most one block past the limit.
        if (uscita.size() > Download::MassimoByte) {
            *errore = QStringLiteral("il file decompresso supera i %1").arg(testoMassimo());
            break;
        }
        if (r == Z_STREAM_END) {
            // Input left after a stream's end is taken as a further gzip member. `inflateReset`
            // keeps `next_in` and `avail_in`, so the next member is read from where the last one
            // ended.
            if (z.avail_in == 0) {
                esito = std::move(uscita);
                break;
            }
            if (inflateReset(&z) != Z_OK) {
                *errore = QStringLiteral("file compresso danneggiato");
                break;
            }
            continue;
        }
        // Z_OK means inflate made progress; the loop continues until it reports an end or an
        // error.
        if (r == Z_OK) continue;
        // Z_BUF_ERROR: the input ended before the stream did.
        *errore = r == Z_BUF_ERROR ? QStringLiteral("file compresso incompleto")
                                   : QStringLiteral("file compresso danneggiato");
        break;
    }
    // Reached on every path once `inflateInit2` has succeeded, so the stream's memory is always
    // freed.
    inflateEnd(&z);
    return esito;
}

// One HTTP answer as it stands so far.
struct Risposta
{
    enum Stato { InCorso, Completa, Errata };
    Stato stato = InCorso;
    QString errore;                            // with Errata
    int codice = 0;
    QByteArray motivo;
    QList<QPair<QByteArray, QByteArray>> intestazioni;   // names in lower case
    QByteArray corpo;                          // with Completa: the body, framing taken off
    // False only for a body ended by the connection closing; `scarica` passes it on as
    // `fineIncerta`.
    bool delimitato = true;                    // the body's end was declared (a length, chunks)

    // Joins repeated fields with ", ": two Transfer-Encoding lines "gzip" and "chunked" give
    // "gzip, chunked". An absent field gives an empty value, and `nome` must be lower case to
    // match.
    QByteArray intestazione(const QByteArray &nome) const
    {
        QByteArray valore;
        for (const auto &[n, v] : intestazioni)
            if (n == nome) valore = valore.isEmpty() ? v : valore + ", " + v;
        return valore;
    }
};

Risposta errata(const QString &motivo)
{
    Risposta r;
    r.stato = Risposta::Errata;
    r.errore = motivo;
    return r;
}

// The body of a chunked answer from `da`; InCorso while the last chunk has not come.
Risposta pezzi(const QByteArray &dati, qsizetype da, bool chiusa, Risposta r)
{
    const QString interrotto = QStringLiteral("il collegamento si è chiuso prima della fine del file");
    QByteArray corpo;
    qsizetype p = da;
    for (;;) {
        const qsizetype fineRiga = dati.indexOf("\r\n", p);
        if (fineRiga < 0) return chiusa ? errata(interrotto) : r;
        QByteArray riga = dati.mid(p, fineRiga - p);
        if (const qsizetype estensione = riga.indexOf(';'); estensione >= 0) riga.truncate(estensione);
        bool ok = false;
        // The size is hexadecimal: a line "1a" declares 26 bytes.
        const qint64 lunghezza = riga.trimmed().toLongLong(&ok, 16);
        if (!ok || lunghezza < 0) return errata(QStringLiteral("risposta del sito non valida"));
        p = fineRiga + 2;
        if (lunghezza == 0) {
            // Trailer fields, if any, then an empty line.
            if (dati.mid(p, 2) != "\r\n" && dati.indexOf("\r\n\r\n", p - 2) < 0)
                return chiusa ? errata(interrotto) : r;
            r.stato = Risposta::Completa;
            r.corpo = corpo;
            return r;
        }
        // Checked before the chunk's bytes arrive, so an oversized declared chunk fails at once.
        if (corpo.size() + lunghezza > Download::MassimoByte)
            return errata(QStringLiteral("il file supera i %1").arg(testoMassimo()));
        // Waits for the chunk's data and the CRLF after it.
        if (dati.size() < p + lunghezza + 2) return chiusa ? errata(interrotto) : r;
        if (dati.mid(p + lunghezza, 2) != "\r\n") return errata(QStringLiteral("risposta del sito non valida"));
        corpo.append(dati.constData() + p, qsizetype(lunghezza));
        p += lunghezza + 2;
    }
}

// Reads what came so far (`chiusa`: and the connection has closed).
Risposta leggi(const QByteArray &dati, bool chiusa)
{
    const QString interrotto = QStringLiteral("il collegamento si è chiuso prima della fine del file");
    Risposta r;
    qsizetype inizio = 0;
    for (;;) {
        const qsizetype fine = dati.indexOf("\r\n\r\n", inizio);
        if (fine < 0) {
            if (dati.size() - inizio > MassimoIntestazioni)
                return errata(QStringLiteral("risposta del sito non valida"));
            // A connection that closed with nothing received means no answer at all; one that
            // closed with some bytes means a cut-off answer.
            return chiusa ? errata(dati.size() == inizio ? QStringLiteral("il sito non ha risposto")
                                                         : interrotto)
                          : r;
        }
        // Lines split on LF; each piece is trimmed, so the CR before each LF is dropped.
        const QList<QByteArray> righe = dati.mid(inizio, fine - inizio).split('\n');
        const QList<QByteArray> stato = righe.value(0).trimmed().split(' ');
        bool ok = false;
        r.codice = stato.value(1).toInt(&ok);
        // Requires a status line such as "HTTP/1.1 200 OK" with a numeric code from 100 to 999.
        if (!stato.value(0).startsWith("HTTP/1.") || !ok || r.codice < 100 || r.codice > 999)
            return errata(QStringLiteral("risposta del sito non valida"));
        // The reason is everything after the code: "HTTP/1.1 404 Not Found" gives "Not Found".
        r.motivo = righe.value(0).trimmed().split(' ').mid(2).join(' ');
        r.intestazioni.clear();
        for (qsizetype i = 1; i < righe.size(); ++i) {
            const qsizetype duepunti = righe[i].indexOf(':');
            // A header line with no colon, or with one in first place, makes the whole answer
            // invalid.
            if (duepunti <= 0) return errata(QStringLiteral("risposta del sito non valida"));
            r.intestazioni.append({righe[i].left(duepunti).trimmed().toLower(), righe[i].mid(duepunti + 1).trimmed()});
        }
        inizio = fine + 4;
        // An interim answer (100 Continue) comes before the real one.
        if (r.codice >= 200 || r.codice == 101) break;
    }
    // These statuses carry no body under HTTP, so the answer is complete with an empty one.
    if (r.codice == 204 || r.codice == 304) {
        r.stato = Risposta::Completa;
        return r;
    }
    const QByteArray trasferimento = r.intestazione("transfer-encoding").toLower();
    if (!trasferimento.isEmpty()) {
        // Only the last coding must be "chunked": "gzip, chunked" passes, and only the chunk
        // framing is removed.
        if (trasferimento.split(',').last().trimmed() != "chunked")
            return errata(QStringLiteral("risposta del sito in una codifica non gestita"));
        return pezzi(dati, inizio, chiusa, r);
    }
    const QByteArray lunghezzaTesto = r.intestazione("content-length");
    const qint64 presenti = dati.size() - inizio;
    if (!lunghezzaTesto.isEmpty()) {
        bool ok = false;
        const qint64 lunghezza = lunghezzaTesto.toLongLong(&ok);
        if (!ok || lunghezza < 0) return errata(QStringLiteral("risposta del sito non valida"));
        if (lunghezza > Download::MassimoByte)
            return errata(QStringLiteral("il file supera i %1").arg(testoMassimo()));
        // Waits for the declared length; any bytes beyond it are left out of the body.
        if (presenti < lunghezza)
            return chiusa ? errata(QStringLiteral("trasferimento interrotto: ricevuti %1 byte su %2")
                                       .arg(presenti).arg(lunghezza))
                          : r;
        r.stato = Risposta::Completa;
        r.corpo = dati.mid(inizio, qsizetype(lunghezza));
        return r;
    }
    // No length given: the body ends where the connection does.
    if (presenti > Download::MassimoByte) return errata(QStringLiteral("il file supera i %1").arg(testoMassimo()));
    if (!chiusa) return r;
    r.stato = Risposta::Completa;
    r.corpo = dati.mid(inizio);
    r.delimitato = false;
    return r;
}

struct Esito
{
    Risposta risposta;
    QString errore;   // a failure of the connection itself
};

// One GET of `url` on a connection of its own, to the end of the answer or of the time left.
Esito richiesta(const QUrl &url, int millisecondi)
{
    Esito esito;
    const bool sicuro = url.scheme() == QLatin1String("https");
    if (sicuro && !QSslSocket::supportsSsl()) {
        esito.errore = QStringLiteral("Collegamento sicuro (https) non disponibile su questo sistema");
        return esito;
    }
    std::unique_ptr<QAbstractSocket> socket(sicuro ? new QSslSocket : new QTcpSocket);
    incorso = socket.get();
    QString host = url.host(QUrl::FullyEncoded);
    // An IPv6 literal goes in brackets in the Host field: "::1" becomes "[::1]".
    if (host.contains(QLatin1Char(':'))) host = QLatin1Char('[') + host + QLatin1Char(']');
    if (url.port() != -1) host += QLatin1Char(':') + QString::number(url.port());
    QByteArray percorso = url.path(QUrl::FullyEncoded).toLatin1();
    if (percorso.isEmpty()) percorso = "/";
    if (url.hasQuery()) percorso += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    // "Connection: close" makes the server end the connection after the answer, which is what ends
    // a body without a length.
    const QByteArray domanda = "GET " + percorso + " HTTP/1.1\r\nHost: " + host.toLatin1() +
                               "\r\nUser-Agent: Rotondario\r\nAccept: */*\r\n"
                               "Accept-Encoding: gzip, deflate\r\nConnection: close\r\n\r\n";

    QByteArray ricevuti;
    bool chiusa = false, scaduto = false;
    QString guasto;
    QEventLoop attesa;
    // Runs after each arrival of bytes or event. It quits the wait once the answer is settled, the
    // connection has closed, or a socket error was seen.
    auto valuta = [&] {
        esito.risposta = leggi(ricevuti, chiusa);
        if (esito.risposta.stato != Risposta::InCorso || chiusa || !guasto.isEmpty()) attesa.quit();
    };
    const auto invia = [&] { socket->write(domanda); };
    // For https the request is written only after the handshake completes; for plain http, once
    // connected.
    if (sicuro) QObject::connect(static_cast<QSslSocket *>(socket.get()), &QSslSocket::encrypted, &attesa, invia);
    else QObject::connect(socket.get(), &QAbstractSocket::connected, &attesa, invia);
    QObject::connect(socket.get(), &QIODevice::readyRead, &attesa, [&] {
        ricevuti += socket->readAll();
        // Checked before parsing, against the body limit plus the header allowance.
        if (ricevuti.size() > Download::MassimoByte + MassimoIntestazioni) {
            esito.risposta = errata(QStringLiteral("il file supera i %1").arg(testoMassimo()));
            attesa.quit();
            return;
        }
        valuta();
    });
    QObject::connect(socket.get(), &QAbstractSocket::disconnected, &attesa, [&] {
        ricevuti += socket->readAll();
        chiusa = true;
        valuta();
    });
    QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, &attesa, [&](QAbstractSocket::SocketError e) {
        ricevuti += socket->readAll();
        // The other end closing is how an answer without a length ends; anything else breaks it.
        if (e == QAbstractSocket::RemoteHostClosedError) chiusa = true;
        else guasto = socket->errorString();
        valuta();
    });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &attesa, [&] {
        scaduto = true;
        attesa.quit();
    });
    limite.start(millisecondi);
    // Published so `annulla` can quit this loop.
    attesaInCorso = &attesa;
    const quint16 porta = quint16(url.port(sicuro ? 443 : 80));
    if (sicuro) static_cast<QSslSocket *>(socket.get())->connectToHostEncrypted(url.host(), porta);
    else socket->connectToHost(url.host(), porta);
    if (!annullato) attesa.exec(QEventLoop::ExcludeUserInputEvents);
    limite.stop();
    incorso = nullptr;
    attesaInCorso = nullptr;
    // Signals are cut before `abort`, so that events raised by the abort do not reach the handlers
    // and change `esito`.
    socket->disconnect();
    socket->abort();

    // The order decides the message. A cancel wins over everything, and a complete answer wins
    // over a timeout or a later socket error. With nothing received, the failure is reported as a
    // failed connection.
    if (annullato) esito.errore = QStringLiteral("Scaricamento annullato");
    else if (esito.risposta.stato == Risposta::Completa) {}
    else if (scaduto)
        esito.errore = QStringLiteral("Tempo scaduto: nessuna risposta da %1 in %2 secondi")
                           .arg(url.host()).arg(tempo / 1000.0);
    else if (!guasto.isEmpty() && ricevuti.isEmpty())
        esito.errore = QStringLiteral("Collegamento non riuscito con %1: %2").arg(url.host(), guasto);
    else if (!guasto.isEmpty())
        esito.errore = QStringLiteral("Scaricamento interrotto: %1").arg(guasto);
    else if (esito.risposta.stato == Risposta::Errata && ricevuti.isEmpty())
        esito.errore = QStringLiteral("Collegamento non riuscito con %1: %2").arg(url.host(), esito.risposta.errore);
    else if (esito.risposta.stato == Risposta::Errata)
        esito.errore = QStringLiteral("Scaricamento non riuscito: %1").arg(esito.risposta.errore);
    else
        esito.errore = QStringLiteral("Scaricamento interrotto");
    return esito;
}
} // namespace

EsitoDownload Download::scarica(const QUrl &url)
{
    ultimo = url;
    if (sostituto)
        return sostituto(url);
    EsitoDownload esito;
    if (incorso) {
        esito.errore = QStringLiteral("Un altro scaricamento è in corso");
        return esito;
    }
    annullato = false;
    QElapsedTimer trascorso;
    trascorso.start();
    QUrl indirizzo = url;
    // `rinvii` counts redirects already followed: five are followed, and a sixth is refused.
    for (int rinvii = 0;; ++rinvii) {
        if (indirizzo.scheme() != QLatin1String("http") && indirizzo.scheme() != QLatin1String("https")) {
            esito.errore = QStringLiteral("Indirizzo non valido: %1").arg(indirizzo.toString());
            return esito;
        }
        // The time left for this hop, never below 1 ms: with 30000 ms and 29999.5 ms elapsed, the
        // hop still gets 1 ms.
        const Esito e = richiesta(indirizzo, std::max(1, tempo - int(trascorso.elapsed())));
        if (!e.errore.isEmpty()) {
            esito.errore = e.errore;
            return esito;
        }
        const Risposta &r = e.risposta;
        const bool rinvio = r.codice == 301 || r.codice == 302 || r.codice == 303 || r.codice == 307 || r.codice == 308;
        // A redirect status without a Location falls through to the status check and fails as a
        // non-2xx answer.
        if (rinvio && !r.intestazione("location").isEmpty()) {
            // A relative Location is resolved against the current address.
            const QUrl dove = indirizzo.resolved(QUrl::fromEncoded(r.intestazione("location")));
            // Never from a secure address to a plain one.
            if (rinvii >= MassimoRinvii || (indirizzo.scheme() == QLatin1String("https") &&
                                            dove.scheme() != QLatin1String("https"))) {
                esito.errore = QStringLiteral("Il sito rinvia a un indirizzo che non viene seguito: %1").arg(dove.toString());
                return esito;
            }
            indirizzo = dove;
            continue;
        }
        if (r.codice < 200 || r.codice > 299) {
            esito.errore = QStringLiteral("Il sito ha risposto %1 %2").arg(r.codice).arg(QString::fromLatin1(r.motivo));
            return esito;
        }
        const QByteArray codifica = r.intestazione("content-encoding").trimmed().toLower();
        if (codifica.isEmpty() || codifica == "identity") {
            esito.dati = r.corpo;
            // Only an uncompressed body can end uncertainly; a compressed one must decode to its
            // end.
            esito.fineIncerta = !r.delimitato;
        } else if (codifica == "gzip" || codifica == "x-gzip" || codifica == "deflate") {
            QString motivo;
            std::optional<QByteArray> chiaro = decomprimi(r.corpo, true, &motivo);
            // "deflate" is meant as a zlib stream, but some servers send it bare.
            if (!chiaro && codifica == "deflate") chiaro = decomprimi(r.corpo, false, &motivo);
            if (!chiaro) {
                esito.errore = QStringLiteral("Scaricamento non riuscito: %1").arg(motivo);
                return esito;
            }
            esito.dati = *chiaro;
        } else {
            esito.errore = QStringLiteral("Il sito ha inviato il file in una codifica non gestita (%1)")
                               .arg(QString::fromLatin1(codifica));
            return esito;
        }
        // An empty body, even after successful decoding, counts as a failure.
        if (esito.dati.isEmpty()) {
            esito.errore = QStringLiteral("Il sito ha risposto con un file vuoto");
            return esito;
        }
        esito.ok = true;
        return esito;
    }
}

void Download::annulla()
{
    if (!incorso) return;
    annullato = true;
    if (attesaInCorso) attesaInCorso->quit();
}

// A zero or negative value restores the 30000 ms default.
void Download::impostaTempoMassimo(int millisecondi) { tempo = millisecondi > 0 ? millisecondi : 30000; }
int Download::tempoMassimo() { return tempo; }

void Download::impostaSostituto(std::function<EsitoDownload(const QUrl &)> s) { sostituto = std::move(s); }
QUrl Download::ultimoIndirizzo() { return ultimo; }

} // namespace piattaforma
