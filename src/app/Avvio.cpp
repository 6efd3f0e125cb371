#include "app/Avvio.h"
#include "app/Container.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/Database.h"
#include "platform/Dialoghi.h"
#include "platform/Giornale.h"
#include "platform/Servizi.h"
#include "platform/Stampante.h"
#include <QApplication>
#include <QIcon>
#include <QPointer>

using namespace piattaforma;

namespace {
QPointer<INIZIO> iniziale;
std::function<void()> fine;
}

INIZIO *finestraIniziale()
{
    return iniziale.data();
}

bool AvviaProgramma(const QString &cartellaProgramma)
{
    programma().CartellaProgramma = cartellaProgramma;
    CartellaProgramma::imposta(cartellaProgramma);
    installaParoleDellaStampa();
    // The program's icon, in the title bar of every window it opens.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icona.png")));
    // However the program ends (FINE, the last window closed), the databases close first.
    static bool collegato = false;
    if (!collegato && qApp) {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &chiudiConnessioni);
        collegato = true;
    }
    QString errore;
    bool nonVisto = false;
    if (!preparaPrimoAvvio(cartellaProgramma, &errore, &nonVisto)) {
        // A folder that could not be looked at is no first start: the settings may well be there.
        const QString intestazione =
            nonVisto ? "Attenzione, impossibile aprire il database delle impostazioni " + cartellaProgramma + '/' +
                           NomeDatabaseImpostazioni + '.'
                     : QStringLiteral("Attenzione, impossibile creare il database delle impostazioni "
                                      "DbRotondario.mdb nella cartella del programma.");
        dialoghi().messaggio(nullptr, intestazione + '\n' + errore + "\nIl programma verrà chiuso.", "Avviso",
                             IconaMessaggio::Critico);
        return false;
    }
    // A database file that another program holds in write-ahead-log mode is told once in the run,
    // over the window active once the open or the write that found it has returned.
    Giornale::impostaAvviso([](const QString &testo) {
        dialoghi().messaggio(QApplication::activeWindow(), testo, QStringLiteral("Avviso"),
                             IconaMessaggio::Esclamazione);
    });
    auto *w = new INIZIO();
    if (!w->Form_Load()) {
        delete w;
        Giornale::impostaAvviso({});
        return false;
    }
    iniziale = w;
    return true;
}

void impostaFineProgramma(std::function<void()> f)
{
    fine = std::move(f);
}

void chiudiConnessioni()
{
    DatiProgramma &d = programma();
    d.EstrazioniLotto.reset();
    d.archivioDb.reset();
    d.ParametriProgramma.reset();
    d.Ambatadinamica.reset();
    d.impostazioni.reset();
    // The run is over: nothing is told over its windows any more.
    Giornale::impostaAvviso({});
}

void terminaProgramma()
{
    chiudiConnessioni();
    if (fine) {
        fine();
        return;
    }
    for (QWidget *w : QApplication::topLevelWidgets()) w->hide();
    QApplication::quit();
}
