#pragma once
// Fetching a file over HTTP while the window waits. The wait serves no user input (a click made
// meanwhile is served after the fetch ends), so no user action runs inside another.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

namespace piattaforma {

struct EsitoDownload
{
    bool ok = false;
    QByteArray dati;   // the body, when ok
    QString errore;    // why not, when not ok
    // The answer declared no end of its body (no length, no chunks, no compressed stream, which
    // ends by itself): the body is what came before the connection closed, which may have been
    // halfway through it.
    bool fineIncerta = false;
};

namespace Download {
// The largest body taken, as received and once decoded (the published file is under 2 MB).
inline constexpr qint64 MassimoByte = 20 * 1024 * 1024;
// GET `url` and wait. A transport error (also one after the answer began: a body shorter than its
// Content-Length, a chunked body cut short), a status other than 2xx, the time limit passing, a
// cancel, a compressed body that cannot be decoded whole, a body over MassimoByte, or an empty
// body is a failure with a message, and no data. A body without a declared end is taken as it came,
// marked fineIncerta.
EsitoDownload scarica(const QUrl &url);
// Stops the running fetch, which then fails; with none running it does nothing.
void annulla();
// The time limit of one fetch, in milliseconds (30 s unless set).
void impostaTempoMassimo(int millisecondi);
int tempoMassimo();

// Seam: a replacement that answers every fetch instead of the network (empty: the network).
void impostaSostituto(std::function<EsitoDownload(const QUrl &)> sostituto);
QUrl ultimoIndirizzo();   // the address of the last fetch asked for
}

} // namespace piattaforma
