#include "platform/Download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace {
int tempo = 30000;
QUrl ultimo;
std::function<EsitoDownload(const QUrl &)> sostituto;
QPointer<QNetworkReply> incorso;
bool annullato = false;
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
    QNetworkReply *risposta = rete.get(richiesta);
    incorso = risposta;
    annullato = false;

    bool scaduto = false;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, risposta, [&] { scaduto = true; risposta->abort(); });
    QEventLoop attesa;
    QObject::connect(risposta, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    limite.start(tempo);
    if (!risposta->isFinished())
        attesa.exec(QEventLoop::ExcludeUserInputEvents);
    limite.stop();

    const int stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (scaduto)
        esito.errore = QStringLiteral("Tempo scaduto: nessuna risposta da %1 in %2 secondi")
                           .arg(url.host()).arg(tempo / 1000.0);
    else if (annullato)
        esito.errore = QStringLiteral("Scaricamento annullato");
    else if (risposta->error() != QNetworkReply::NoError && stato == 0)
        esito.errore = QStringLiteral("Collegamento non riuscito con %1: %2").arg(url.host(), risposta->errorString());
    else if (stato < 200 || stato > 299)
        esito.errore = QStringLiteral("Il sito ha risposto %1 %2")
                           .arg(stato)
                           .arg(risposta->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    else {
        esito.dati = risposta->readAll();
        if (esito.dati.isEmpty())
            esito.errore = QStringLiteral("Il sito ha risposto con un file vuoto");
        else
            esito.ok = true;
    }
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
