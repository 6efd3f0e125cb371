#include "platform/Download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <zlib.h>

namespace {
int tempo = 30000;
QUrl ultimo;
std::function<EsitoDownload(const QUrl &)> sostituto;
QPointer<QNetworkReply> incorso;
bool annullato = false;

QString testoMassimo()
{
    return QStringLiteral("%1 MB").arg(Download::MassimoByte / (1024 * 1024));
}

// The body of a compressed answer, decoded whole: nullopt with the reason when the stream is cut
// short, damaged, or grows past the limit. `zlib` tells a zlib or gzip stream (header detected)
// from a bare deflate one. Several gzip members one after another are one body.
std::optional<QByteArray> decomprimi(const QByteArray &dati, bool zlib, QString *errore)
{
    z_stream z{};
    if (inflateInit2(&z, zlib ? 15 + 32 : -15) != Z_OK) {
        *errore = QStringLiteral("decompressione non disponibile");
        return std::nullopt;
    }
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(dati.constData()));
    z.avail_in = uInt(dati.size());
    QByteArray uscita;
    char blocco[1 << 16];
    std::optional<QByteArray> esito;
    for (;;) {
        z.next_out = reinterpret_cast<Bytef *>(blocco);
        z.avail_out = sizeof blocco;
        const int r = inflate(&z, Z_NO_FLUSH);
        uscita.append(blocco, qsizetype(sizeof blocco - z.avail_out));
        if (uscita.size() > Download::MassimoByte) {
            *errore = QStringLiteral("il file decompresso supera i %1").arg(testoMassimo());
            break;
        }
        if (r == Z_STREAM_END) {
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
        if (r == Z_OK) continue;
        // Z_BUF_ERROR: the input ended before the stream did.
        *errore = r == Z_BUF_ERROR ? QStringLiteral("file compresso incompleto")
                                   : QStringLiteral("file compresso danneggiato");
        break;
    }
    inflateEnd(&z);
    return esito;
}
}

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
    QNetworkAccessManager rete;
    QNetworkRequest richiesta(url);
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::NoLessSafeRedirectPolicy);
    // Asked for here, so the body comes undecoded and is decoded below, where a compressed stream
    // cut short is told from a whole one.
    richiesta.setRawHeader("Accept-Encoding", "gzip, deflate");
    QNetworkReply *risposta = rete.get(richiesta);
    incorso = risposta;
    annullato = false;

    bool scaduto = false, troppoGrande = false;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, risposta, [&] { scaduto = true; risposta->abort(); });
    // The published file is well under 2 MB: anything past the limit is not it.
    QObject::connect(risposta, &QNetworkReply::downloadProgress, risposta, [&](qint64 ricevuti, qint64 totale) {
        if (!troppoGrande && (ricevuti > MassimoByte || totale > MassimoByte)) {
            troppoGrande = true;
            risposta->abort();
        }
    });
    QEventLoop attesa;
    QObject::connect(risposta, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    limite.start(tempo);
    if (!risposta->isFinished())
        attesa.exec(QEventLoop::ExcludeUserInputEvents);
    limite.stop();

    const int stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant lunghezza = risposta->header(QNetworkRequest::ContentLengthHeader);
    if (scaduto)
        esito.errore = QStringLiteral("Tempo scaduto: nessuna risposta da %1 in %2 secondi")
                           .arg(url.host()).arg(tempo / 1000.0);
    else if (annullato)
        esito.errore = QStringLiteral("Scaricamento annullato");
    else if (troppoGrande)
        esito.errore = QStringLiteral("Il file del sito supera i %1: non è l'archivio delle estrazioni")
                           .arg(testoMassimo());
    else if (risposta->error() != QNetworkReply::NoError && stato == 0)
        esito.errore = QStringLiteral("Collegamento non riuscito con %1: %2").arg(url.host(), risposta->errorString());
    else if (stato < 200 || stato > 299)
        esito.errore = QStringLiteral("Il sito ha risposto %1 %2")
                           .arg(stato)
                           .arg(risposta->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    // An error after the answer began (the connection closed or reset mid-body, a chunk cut
    // short) leaves part of the file: it is no file.
    else if (risposta->error() != QNetworkReply::NoError)
        esito.errore = QStringLiteral("Scaricamento interrotto: %1").arg(risposta->errorString());
    else {
        const QByteArray corpo = risposta->readAll();
        const QByteArray codifica = risposta->rawHeader("Content-Encoding").trimmed().toLower();
        if (lunghezza.isValid() && lunghezza.toLongLong() != corpo.size()) {
            esito.errore = QStringLiteral("Scaricamento incompleto: ricevuti %1 byte su %2")
                               .arg(corpo.size()).arg(lunghezza.toLongLong());
        } else if (codifica.isEmpty() || codifica == "identity") {
            esito.dati = corpo;
        } else if (codifica == "gzip" || codifica == "x-gzip" || codifica == "deflate") {
            QString motivo;
            std::optional<QByteArray> chiaro = decomprimi(corpo, true, &motivo);
            // "deflate" is meant as a zlib stream, but some servers send it bare.
            if (!chiaro && codifica == "deflate") chiaro = decomprimi(corpo, false, &motivo);
            if (chiaro) esito.dati = *chiaro;
            else esito.errore = QStringLiteral("Il sito ha inviato un %1").arg(motivo);
        } else {
            esito.errore = QStringLiteral("Il sito ha inviato il file in una codifica non gestita (%1)")
                               .arg(QString::fromLatin1(codifica));
        }
        if (esito.errore.isEmpty()) {
            if (esito.dati.isEmpty())
                esito.errore = QStringLiteral("Il sito ha risposto con un file vuoto");
            else
                esito.ok = true;
        }
    }
    if (!esito.ok) esito.dati.clear();
    incorso = nullptr;
    delete risposta;
    return esito;
}

void Download::annulla()
{
    if (incorso) {
        annullato = true;
        incorso->abort();
    }
}

void Download::impostaTempoMassimo(int millisecondi) { tempo = millisecondi > 0 ? millisecondi : 30000; }
int Download::tempoMassimo() { return tempo; }

void Download::impostaSostituto(std::function<EsitoDownload(const QUrl &)> s) { sostituto = std::move(s); }
QUrl Download::ultimoIndirizzo() { return ultimo; }
