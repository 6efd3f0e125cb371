#pragma once
// Small services of the system the windows use: the clock, the program folder, the clipboard,
// the wait cursor and the web browser. Each has a seam that tests set or read.
#include <QDate>
#include <QString>
#include <QTime>
#include <QUrl>
#include <functional>

namespace piattaforma {

// The system clock, written with every archive record. Tests fix it to known values.
namespace Orologio {
QDate oggi();
QTime adesso();
void fissa(const QDate &data, const QTime &ora);   // until libera()
void libera();
}

// The folder of the program's own files (settings database, memo files, downloaded archive).
namespace CartellaProgramma {
void imposta(const QString &cartella);   // once at start; tests use a temporary folder
QString percorso();                       // the executable's folder until imposta()
QString file(const QString &nome);        // a file of that folder
}

// The clipboard as text (empty when it holds no text).
namespace Appunti {
QString testo();
void impostaTesto(const QString &testo);
}

// The wait cursor for the life of the object; nested guards stack.
class CursoreAttesa
{
public:
    CursoreAttesa();
    ~CursoreAttesa();
    CursoreAttesa(const CursoreAttesa &) = delete;
    CursoreAttesa &operator=(const CursoreAttesa &) = delete;
};

// Opens a web address in the user's browser. Only http and https are opened; a bare host name
// ("www.sito.it") is taken as http. False, with a message, for anything else.
namespace Browser {
// The web address a text names: http or https with a host, a bare host name taken as http; an
// invalid QUrl for any other text.
QUrl indirizzoWeb(const QString &indirizzo);
bool apri(const QString &indirizzo, QString *errore = nullptr);
QUrl ultimoAperto();                                       // the last address handed to the browser
void impostaApertura(std::function<bool(const QUrl &)> apri);   // empty: the desktop's browser
}

// Qt's own texts (file and print dialogs, text-box menus) in Italian, as the rest of the program.
// Loaded once; the program calls it at start, before its first window (installaParoleDellaStampa),
// and the dialogs call it themselves.
void installaTraduzioniQt();

} // namespace piattaforma
