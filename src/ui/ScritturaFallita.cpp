#include "ui/ScritturaFallita.h"
#include "platform/Dialoghi.h"
#include "platform/ScritturaFile.h"
#include <QDir>

using namespace piattaforma;

namespace {
void avvisa(QWidget *finestra, const QString &testo)
{
    dialoghi().messaggio(finestra, testo, QStringLiteral("Avviso"), IconaMessaggio::Esclamazione);
}
}

void scritturaFallita(QWidget *finestra, const QString &cosa, const QString &file, const QString &motivo)
{
    // The user learns which file to look at (a full disk, a folder that cannot be written) even
    // where the reason is the engine's own words.
    const QString nome = QDir::toNativeSeparators(file);
    const QString perche = motivo.contains(nome) || motivo.contains(file)
                               ? motivo
                               : QStringLiteral("Il file %1 non può essere scritto: %2").arg(nome, motivo);
    avvisa(finestra, QStringLiteral("Attenzione: %1.\n%2").arg(cosa, perche));
}

bool fileScritto(QWidget *finestra, const EsitoScrittura &esito, const QString &cosa)
{
    if (esito.tipo != EsitoScrittura::Scritto) avvisa(finestra, esito.testo(cosa));
    return esito.scritto();
}
