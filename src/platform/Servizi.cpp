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
std::optional<std::pair<QDate, QTime>> orologioFisso;
QString cartella;
QUrl ultimoIndirizzo;
std::function<bool(const QUrl &)> apertura;

// The texts of the toolkit's print dialog that its Italian translation lacks, by the toolkit's
// context and English text. Asked before that translation, it answers these and leaves the rest to it.
class ParoleDellaStampa : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *contesto, const char *testo, const char *, int) const override
    {
        struct Parola
        {
            const char *contesto, *testo, *italiano;
        };
        static const Parola parole[] = {
            {"QPrintSettingsOutput", "Double Sided Printing", "Stampa fronte/retro"},
            {"QPrintSettingsOutput", "Off", "Disattivata"},
            {"QPrintSettingsOutput", "Long side binding", "Rilegatura sul lato lungo"},
            {"QPrintSettingsOutput", "Short side binding", "Rilegatura sul lato corto"},
            {"QPrintSettingsOutput", "Pages", "Pagine"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
             "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "Pagine o intervalli separati da virgole; un intervallo è fatto di due numeri separati da un "
             "trattino. Ad esempio 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9."},
            {"QPrintPropertiesWidget", "Advanced", "Avanzate"},
            {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
             "Alcune opzioni sono in conflitto: correggerle."},
            {"QPrintDialog", "Invalid Pages Definition", "Pagine non valide"},
            {"QPrintDialog",
             "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define "
             "ranges and make sure ranges do not intersect with each other.",
             "%1 non è scritto correttamente: separare pagine e intervalli con ',', scrivere gli intervalli con "
             "'-' e fare in modo che non si sovrappongano."},
            {"QPrintDialog", "Duplex Settings Conflicts", "Conflitti nella stampa fronte/retro"},
            {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
             "Le impostazioni della stampa fronte/retro sono in conflitto. Vuoi correggerle?"},
            {"QPrintPropertiesDialog", "Page Setup Conflicts", "Conflitti nell'impostazione della pagina"},
            {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
             "Le opzioni della pagina sono in conflitto. Vuoi correggerle?"},
            {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Conflitti nelle opzioni avanzate"},
            {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
             "Alcune opzioni avanzate sono in conflitto. Vuoi correggerle?"},
        };
        for (const Parola &p : parole)
            if (qstrcmp(p.contesto, contesto) == 0 && qstrcmp(p.testo, testo) == 0) return QString::fromUtf8(p.italiano);
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

QDate Orologio::oggi() { return orologioFisso ? orologioFisso->first : QDate::currentDate(); }
QTime Orologio::adesso() { return orologioFisso ? orologioFisso->second : QTime::currentTime(); }
void Orologio::fissa(const QDate &data, const QTime &ora) { orologioFisso = {data, ora}; }
void Orologio::libera() { orologioFisso.reset(); }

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
    if (fatto || !QCoreApplication::instance())
        return;
    fatto = true;
    auto *traduttore = new QTranslator(QCoreApplication::instance());
    if (traduttore->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduttore);
    else
        delete traduttore;   // without the translations Qt speaks English; nothing else changes
    // Asked first, as installed last. Both come before any window: a translator installed later
    // sends every window a change of language, on which a button box puts its buttons' standard
    // words back (the print dialog's "Stampa" would read "OK").
    QCoreApplication::installTranslator(new ParoleDellaStampa(QCoreApplication::instance()));
}

} // namespace piattaforma
