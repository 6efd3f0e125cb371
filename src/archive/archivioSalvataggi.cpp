// The page "Salvataggi" of the archive window (the archive written for two other Lotto programs
// and as a Nazionale text file; the two saved defaults; the site's address), and the clicks of the
// list of all draws and of the calendar of draw days.
#include "archive/ElencoCalendario.h"
#include "archive/Esportazioni.h"
#include "archive/archivio.h"
#include "core/Colori.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/PostoFile.h"
#include "platform/Servizi.h"
#include "ui/BarraEstrazione.h"
#include "ui/Principale.h"
#include "ui/ScritturaFallita.h"
#include <QCalendarWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace piattaforma;

namespace {
// The exports show their progress on the main window's bar.
AvanzamentoEsportazione avanzamentoPrincipale()
{
    return {barraPrincipaleMassimo, barraPrincipaleValore};
}

// Whether the export is at its name; a refusal, a failure or a file written but not confirmed on
// disk is told.
bool esportato(QWidget *finestra, const EsitoScrittura &esito)
{
    return fileScritto(finestra, esito, QStringLiteral("l'esportazione non è stata salvata"));
}

void salvataggioEffettuato(QWidget *finestra)
{
    dialoghi().messaggio(finestra, QStringLiteral("Salvataggio effettuato"), QStringLiteral("Salvataggio"),
                         IconaMessaggio::Informazione);
}

// A saved default: a row that is missing stores nothing, quietly; a write that the settings file
// refuses (a file that cannot be written) says why.
void salvaPredefinito(QWidget *finestra, const QString &parametro, const QString &valore)
{
    QString errore;
    if (scriviParametro(parametro, valore, &errore))
        salvataggioEffettuato(finestra);
    else if (!errore.isEmpty())
        scritturaFallita(finestra, QStringLiteral("l'impostazione non è stata salvata"),
                         programma().PercorsoImpostazioni, errore);
}
}

void archivio::Command10_Click()   // "SALVA IN FORMATO MORGALTI 3 (Dati.iii)"
{
    CursoreAttesa attesa;
    OpzioniFile o;
    // The path label holds the last file written: the dialog opens in its folder.
    const QFileInfo ultimo(Label13->text());
    o.cartellaIniziale = Label13->text().isEmpty() ? programma().CartellaProgramma
                         : ultimo.isDir()          ? ultimo.filePath()
                                                   : ultimo.absolutePath();
    o.nomeFile = QStringLiteral("*.iii");
    o.filtro = QStringLiteral("File di archivio (*.iii)");
    o.estensionePredefinita = QStringLiteral("iii");
    o.chiedeSostituzione = false;   // an existing file is written over, as the other program expects
    const std::optional<QString> percorso = dialoghi().salvaFile(this, o);
    if (!percorso) return;
    if (esportato(this, scriviDatiIII(*percorso, ::archivioInMemoria(), avanzamentoPrincipale())))
        Label13->setText(*percorso);
}

void archivio::Command35_Click()   // "RENDE PREDEFINITA"
{
    salvaPredefinito(this, QStringLiteral("PercorsoDati.iii"), Label13->text());
}

void archivio::Command7_Click()   // "SALVA IN FORMATO PANDICORI"
{
    CursoreAttesa attesa;
    const QString percorso = percorsoDati32();
    // No folder of the other program: it is not installed. Any other failure says its reason.
    if (PostoFile(percorso).cartellaMancante()) {
        dialoghi().messaggio(this, QStringLiteral("Attenzione Pandicori non presente."));
        return;
    }
    // A name the writer refuses is told as every refused export is.
    esportato(this, scriviDati32(percorso, ::archivioInMemoria(), avanzamentoPrincipale()));
}

void archivio::Command34_Click()   // "SALVA NAZIONALE FORMATO TESTO"
{
    CursoreAttesa attesa;
    OpzioniFile o;
    o.cartellaIniziale = programma().CartellaProgramma;
    o.nomeFile = QStringLiteral("*.Txt");
    o.filtro = QStringLiteral("File di archivio (*.Txt)");
    o.estensionePredefinita = QStringLiteral("Txt");
    o.chiedeSostituzione = false;
    const std::optional<QString> percorso = dialoghi().salvaFile(this, o);
    if (!percorso) return;
    esportato(this, scriviNazionale(*percorso, ::archivioInMemoria(), avanzamentoPrincipale()));
}

void archivio::Command16_Click() { Text2->setText(Appunti::testo()); }

void archivio::Text2_DblClick() { Text2->clear(); }

void archivio::Command15_Click()   // "RENDE PREDEFINITO"
{
    salvaPredefinito(this, QStringLiteral("Indirizzointernet"), Text2->text());
}

void archivio::Command5_Click()   // "COLLEGA AL SITO"
{
    // Only a web address goes to the browser: the label's text comes from the settings.
    const QUrl indirizzo = Browser::indirizzoWeb(Label5->text());
    if (!indirizzo.isValid())
        avviso(QStringLiteral("Attenzione, l'indirizzo Internet \"%1\" non è un indirizzo web (http o "
                              "https) e non viene aperto.")
                   .arg(Label5->text()));
    // No browser on the system, or none that starts: the address is shown for the user to copy.
    else if (!Browser::apri(Label5->text()))
        avviso(QStringLiteral("Attenzione, non è stato possibile aprire il browser. Per visitare il sito "
                              "copiare il suo indirizzo:\n%1")
                   .arg(indirizzo.toString()));
}

// ---------------------------------------------------------------------------------------------
// List of all draws and calendar of draw days

void archivio::Fg1_DblClick()
{
    const int r = Fg1->row(), c = Fg1->col();
    if (r < 1 || c < 0) return;
    const QString data = formatta(Fg1->valueMatrix(0, c), QStringLiteral("00")) + QLatin1Char('/') +
                         formatta(Fg1->valueMatrix(r, 2), QStringLiteral("00")) + QLatin1Char('/') +
                         Fg1->textMatrix(r, 1);
    const int i = BarraEstrazione::trovaData(data, FonteData::Diretta);
    if (i < 1) return;
    HScrestrazione->setValue(i);
    MonthView1->setSelectedDate(QDate::fromString(data, QStringLiteral("dd/MM/yyyy")));
    Text1->setText(data);
}

void archivio::FgDB_Click()
{
    const int ultimaRiga = FgDB->rows() - 1, ultimaColonna = FgDB->cols() - 1;
    const int r = FgDB->row();
    if (ultimaRiga < 1 || r < 1) return;
    FgDB->setRangeBackColor(1, 1, ultimaRiga, ultimaColonna, Bianco);
    FgDB->setRangeBackColor(r, 1, r, ultimaColonna, ColoreGiallo);
}

void archivio::Command11_Click()   // "Selezione estrazione"
{
    const int r = FgDB->row();
    if (r < 1 || r >= FgDB->rows()) return;
    HScrestrazione->setValue(r);
    const QString data = FgDB->textMatrix(r, 1);
    MonthView1->setSelectedDate(QDate::fromString(data, QStringLiteral("dd/MM/yyyy")));
    Text1->setText(data);
    SSTab1->setCurrentIndex(0);
}

void archivio::Command14_Click() { FgDB->setTopRow(1); }

void archivio::Command13_Click() { FgDB->setTopRow(FgDB->rows() - 1); }
