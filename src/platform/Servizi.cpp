/*
 * Small system services kept in file-scope state: an optional fixed clock, an optional program
 * folder, the last web address opened and an optional replacement for the desktop's browser call.
 * Browser::apri runs each address through indirizzoWeb, records it and only then opens it, so a
 * refused address never reaches ultimoAperto.
 */
#include "platform/Servizi.h"

#include <QClipboard>
#include <QCursor>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <optional>

namespace piattaforma {

namespace {
// While set, oggi and adesso return these values instead of the system clock, until libera resets
// it.
std::optional<std::pair<QDate, QTime>> orologioFisso;
QString cartella;
QUrl ultimoIndirizzo;
std::function<bool(const QUrl &)> apertura;

} // namespace

QDate Orologio::oggi() { return orologioFisso ? orologioFisso->first : QDate::currentDate(); }
QTime Orologio::adesso() { return orologioFisso ? orologioFisso->second : QTime::currentTime(); }
void Orologio::fissa(const QDate &data, const QTime &ora) { orologioFisso = {data, ora}; }
void Orologio::libera() { orologioFisso.reset(); }

// An empty argument cleans to an empty string, so percorso falls back to the executable's folder.
void CartellaProgramma::imposta(const QString &c) { cartella = QDir::cleanPath(c); }

QString CartellaProgramma::percorso()
{
    return cartella.isEmpty() ? QCoreApplication::applicationDirPath() : cartella;
}

QString CartellaProgramma::file(const QString &nome) { return QDir(percorso()).filePath(nome); }

QString Appunti::testo() { return QGuiApplication::clipboard()->text(); }
void Appunti::impostaTesto(const QString &testo) { QGuiApplication::clipboard()->setText(testo); }

CursoreAttesa::CursoreAttesa() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
CursoreAttesa::~CursoreAttesa() { QGuiApplication::restoreOverrideCursor(); }

QUrl Browser::indirizzoWeb(const QString &indirizzo)
{
    const QUrl url = QUrl::fromUserInput(indirizzo.trimmed());
    const QString schema = url.scheme().toLower();
    // A file: or mailto: address, or one with no host, yields an invalid QUrl, which apri reports
    // as an error.
    if (!url.isValid() || url.host().isEmpty()
        || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return QUrl();
    return url;
}

bool Browser::apri(const QString &indirizzo, QString *errore)
{
    const QUrl url = indirizzoWeb(indirizzo);
    if (!url.isValid()) {
        if (errore)
            *errore = QStringLiteral("Attenzione, l'indirizzo \"%1\" non è un indirizzo internet valido")
                          .arg(indirizzo);
        return false;
    }
    // Recorded before opening, so ultimoAperto returns the address even when the browser fails.
    ultimoIndirizzo = url;
    const bool aperto = apertura ? apertura(url) : QDesktopServices::openUrl(url);
    if (!aperto && errore)
        *errore = QStringLiteral("Impossibile aprire il browser su %1").arg(url.toString());
    return aperto;
}

QUrl Browser::ultimoAperto() { return ultimoIndirizzo; }
void Browser::impostaApertura(std::function<bool(const QUrl &)> a) { apertura = std::move(a); }

void installaTraduzioniQt()
{
    static bool fatto = false;
    // fatto is set only once an application exists, so a call made before QCoreApplication is
    // retried later.
    if (fatto || !QCoreApplication::instance())
        return;
    fatto = true;
    // Parented to the application, so a translator that loads stays alive as long as the
    // application.
    auto *traduttore = new QTranslator(QCoreApplication::instance());
    if (traduttore->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduttore);
    else
        delete traduttore;   // without the translations Qt speaks English; nothing else changes
}

} // namespace piattaforma
