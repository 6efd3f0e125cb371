#include "app/INIZIO.h"
#include "app/Avvio.h"
#include "app/Container.h"
#include "core/Caricamento.h"
#include "core/Formato.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/AperturaDatabase.h"
#include "platform/BarraProgresso.h"
#include "platform/CauseDiSistema.h"
#include "platform/ControlloSuCopia.h"
#include "platform/Dialoghi.h"
#include "platform/FileAccanto.h"
#include "platform/FileProtetti.h"
#include "platform/FileTesto.h"
#include "platform/Guida.h"
#include "platform/MotiviSqlite.h"
#include "platform/PostoFile.h"
#include "ui/Colorazione.h"
#include "ui/Disposizione.h"
#include "ui/ScritturaFallita.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <sys/stat.h>

using namespace piattaforma;

namespace {
void coloraPulsante(QPushButton *b, const QColor &c)
{
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; "
                                    "font-weight: bold; } QPushButton:pressed { background-color: %2; }")
                         .arg(c.name(), c.darker(115).name()));
}

// What a name leads to, found as the system finds it and without opening it; 0 when nothing is
// there.
mode_t tipo(const QString &percorso)
{
    const PostoFile posto(percorso);
    return posto.raggiunto() && posto.esiste() ? posto.stato().st_mode : 0;
}

// Whether the database file at `percorso` may be opened in place to be written, which takes back
// into it the journal of a write cut off beside it. The file at that name may not be the one the
// journal was written for (a copy the user put back after the write was cut off), and would be
// destroyed by it: the journal goes back into a copy first, and the copy must come out a whole
// database by `intero`. Otherwise false, with the reason and, where the journal does not fit the
// file, `rimedio`: the file and the journal are left exactly as they were. A file with no such
// journal, or one opened only to be read (nothing goes back into it then), may be opened. The
// folders of checks that a program killed in the middle left go first, each once a start (`spazzate`).
bool giornaleAdatto(const QString &percorso, const LetturaCopia &intero, const QString &rimedio,
                    QStringList &spazzate, QString *motivo)
{
    const QString file = QFileInfo(percorso).canonicalFilePath();
    if (file.isEmpty() || !databaseScrivibile(percorso)) return true;
    rimuoviControlliInterrotti(file, spazzate);
    if (!tipo(file + CodaGiornale)) return true;
    const ControlloSuCopia controllo = controllaSuCopia(percorso, file, intero);
    const QString giornale = file + CodaGiornale;
    switch (controllo.esito) {
    case ControlloSuCopia::Accettato: return true;
    case ControlloSuCopia::Rifiutato:
    case ControlloSuCopia::Estraneo:
        *motivo = QStringLiteral("Il giornale %1, lasciato da una scrittura interrotta, non corrisponde al file %2: "
                                 "%3. Il file e il giornale sono rimasti come erano. %4")
                      .arg(giornale, percorso,
                           controllo.esito == ControlloSuCopia::Estraneo
                               ? controllo.motivo
                               : QStringLiteral("riportato nel file non ne farebbe un database integro (%1)")
                                     .arg(controllo.motivo),
                           rimedio);
        break;
    case ControlloSuCopia::NonLetto:
        *motivo = QStringLiteral("Il giornale %1, lasciato da una scrittura interrotta, va provato su una copia prima "
                                 "di essere riportato nel file %2, e la copia non si è potuta fare: %3. Il file e il "
                                 "giornale sono rimasti come erano.")
                      .arg(giornale, percorso, controllo.motivo);
        break;
    case ControlloSuCopia::SenzaCopia:
        *motivo = QStringLiteral("Il giornale %1, lasciato da una scrittura interrotta, va provato su una copia prima "
                                 "di essere riportato nel file %2, ma %3. Il file e il giornale sono rimasti come "
                                 "erano: %4 e riavviare il programma.")
                      .arg(giornale, percorso, controllo.motivo, controllo.rimedio);
        break;
    }
    return false;
}

// Whether the file at `letto` is an archive of draws that loads: read as "PROCEDI" will read it,
// on a connection that writes nothing, and every page of it checked, so that a damaged file is
// refused by its name, not met later by a read. A file that did not open or read and is not damaged
// was failed by the system that read it.
bool archivioIntero(const QString &letto, QString *motivo, TipoMotivo *tipo)
{
    ArchivioEstrazioni estrazioni;
    QString danno;
    CausaCaricamento causa = CausaCaricamento::Archivio;
    bool ok = leggiTabellaArchivio(letto, estrazioni, motivo, {}, {}, {}, &causa);
    if (ok && estrazioni.numeroEstrazioni() == 0) {
        *motivo = QStringLiteral("L'archivio %1 non contiene estrazioni").arg(letto);
        ok = false;
    }
    if (archivioDanneggiato(letto, &danno)) {
        *motivo = danno;
        *tipo = {TipoMotivo::Danneggiato};
        return false;
    }
    if (!ok) *tipo = {causa == CausaCaricamento::Archivio ? TipoMotivo::Altro : TipoMotivo::Sistema};
    return ok;
}
}

INIZIO::INIZIO(QWidget *parent) : QWidget(parent)
{
    setObjectName("INIZIO");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(px(12090), px(8730));
    // In the middle of the screen from the start: the first-start warning and the file dialog that
    // come before the window shows are centred over where it will be.
    if (const QScreen *schermo = screen())
        move(schermo->availableGeometry().center() - rect().center());

    // Along the foot of the picture, in twips. The two captions stand on its dark part: white,
    // each on its own, so that the message boxes and the file dialog opened over this window keep
    // their standard colours.
    coloraTesto(etichetta(this, "Label1", "Percorso archivio:", 180, 6600, 3000, 240), Bianco);

    Lbl_Archivio = etichetta(this, "Lbl_Archivio", QString(), 180, 6870, 11730, 270);
    Lbl_Archivio->setStyleSheet("QLabel { color: black; background-color: #f0f0f0; padding-left: 2px; }");

    pb1 = posa(new BarraProgresso, this, "pb1", 180, 7230, 11730, 270);

    Command4 = pulsante(this, "Command4", "SELEZIONE ARCHIVIO", 180, 7740, 2550, 660);
    coloraPulsante(Command4, QColor(255, 255, 0));

    auto *suggerimento = etichetta(
        this, "Label2", "Da utilizzare solamente al primo utilizzo del programma. Consultare l'help in linea ------->",
        2880, 7740, 4950, 660);
    suggerimento->setWordWrap(true);
    coloraTesto(suggerimento, Bianco);

    CmDHelp = posa(new QToolButton, this, "CmDHelp", 7950, 7860, 420, 420);
    CmDHelp->setText("?");
    CmDHelp->setToolTip("Help in linea");

    Command3 = pulsante(this, "Command3", "FINE", 8580, 7740, 1560, 660);
    coloraPulsante(Command3, QColor(255, 255, 192));

    Command2 = pulsante(this, "Command2", "PROCEDI", 10320, 7740, 1590, 660);
    coloraPulsante(Command2, QColor(255, 255, 192));

    connect(Command2, &QPushButton::clicked, this, &INIZIO::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &INIZIO::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &INIZIO::Command4_Click);
    connect(CmDHelp, &QToolButton::clicked, this, &INIZIO::CmDHelp_Click);
    Guida::installa(this, 200);
    // Once the window is on screen and the user reads it, the pictures of the buttons get ready.
    QTimer::singleShot(250, this, [] { preparaFigure(); });
}

void INIZIO::paintEvent(QPaintEvent *)
{
    static const QPixmap sfondo(QStringLiteral(":/images/inizio.png"));
    QPainter p(this);
    if (sfondo.isNull())
        p.fillRect(rect(), QColor(0, 64, 128));
    else
        p.drawPixmap(rect(), sfondo);
}

bool INIZIO::Form_Load()
{
    DatiProgramma &d = programma();
    d.PercorsoImpostazioni = d.CartellaProgramma + '/' + NomeDatabaseImpostazioni;
    bool senzaParametri = false;
    const auto conParametri = [&](Database &db, QString *motivo) {
        if (db.hasTable(QStringLiteral("ParametriProgramma"))) return true;
        *motivo = QStringLiteral("Il file %1 non contiene la tabella ParametriProgramma").arg(db.path());
        senzaParametri = true;
        return false;
    };
    const auto impostazioniIntere = [&](const QString &letto, QString *motivo, TipoMotivo *tipo) {
        const auto db = Database::open(letto, {}, motivo, conParametri, tipo);
        if (!db) return false;
        if (!db->danneggiato(motivo)) return true;
        *tipo = {TipoMotivo::Danneggiato};
        return false;
    };
    QString errore;
    QStringList spazzate;   // the folders whose killed checks this start has removed
    const bool giornaleAccettato =
        giornaleAdatto(d.PercorsoImpostazioni, impostazioniIntere,
                       QStringLiteral("Se il file è stato rimesso al suo posto da una copia dopo l'interruzione, "
                                      "spostare il giornale in un'altra cartella e riavviare il programma; altrimenti "
                                      "spostare in un'altra cartella anche il file: al prossimo avvio il programma ne "
                                      "crea uno nuovo."),
                       spazzate, &errore);
    TipoMotivo tipoErrore;
    d.impostazioni =
        giornaleAccettato ? Database::open(d.PercorsoImpostazioni, {}, &errore, conParametri, &tipoErrore) : nullptr;
    if (d.impostazioni) {
        d.ParametriProgramma = d.impostazioni->openTable("ParametriProgramma", &errore);
        d.Ambatadinamica = d.impostazioni->openTable("Ambatadinamica", &errore);
    }
    if (!d.impostazioni || !d.ParametriProgramma) {
        // A file that will never open as it stands is best put aside: the next start makes a new
        // one in its place. One held by another program's write, or on a disk that failed, may
        // open as it is later; a journal beside it has words of its own.
        const bool daMettereDaParte = giornaleAccettato && (senzaParametri || tipoErrore.inservibile());
        const QString rimedio =
            QStringLiteral("\n%1 è rimasto com'era: per ripartire con le impostazioni iniziali spostarlo in un'altra "
                           "cartella o rinominarlo, poi avviare di nuovo il programma, che ne crea uno nuovo.")
                .arg(d.PercorsoImpostazioni);
        dialoghi().messaggio(this,
                             "Attenzione, impossibile aprire il database delle impostazioni " +
                                 d.PercorsoImpostazioni + ".\n" + errore + (daMettereDaParte ? rimedio : QString()) +
                                 "\nIl programma verrà chiuso.",
                             "Avviso", IconaMessaggio::Critico);
        d.ParametriProgramma.reset();
        d.Ambatadinamica.reset();
        d.impostazioni.reset();
        return false;
    }

    if (auto percorso = leggiParametro("PercorsoArchivio")) d.PercorsoArchivio = *percorso;
    Lbl_Archivio->setText(d.PercorsoArchivio);

    QString motivo;
    if (!giornaleAdatto(d.PercorsoArchivio, archivioIntero,
                        QStringLiteral("Se il file è stato rimesso al suo posto da una copia dopo l'interruzione, "
                                       "spostare il giornale in un'altra cartella e riavviare il programma; "
                                       "altrimenti scegliere un altro archivio."),
                        spazzate, &motivo) ||
        !apriArchivio(&motivo)) {
        // The first start's words where there is no archive yet; an archive that is there and
        // cannot serve says which file and why.
        const bool manca = d.PercorsoArchivio.isEmpty() || !QFileInfo::exists(d.PercorsoArchivio);
        dialoghi().messaggio(this,
                             manca ? QStringLiteral("Attenzione, la prima volta è necessario configurare "
                                                    "l'origine dell'archivio")
                                   : QStringLiteral("Attenzione, l'archivio non può essere aperto.\n") + motivo,
                             "Selezionare Archivio", IconaMessaggio::Esclamazione);
        Command4_Click();
    }

    // The address is taken from the list of all parameters by its exact name.
    d.IndirizzoInternet.clear();
    d.impostazioni->query("SELECT ParametriProgramma.Parametro, ParametriProgramma.Valore1, "
                          "ParametriProgramma.Valore2 From ParametriProgramma ORDER BY "
                          "ParametriProgramma.Parametro", {},
                          [&](const QSqlQuery &q) {
                              if (q.value(0).toString() == QLatin1String("IndirizzoInternet"))
                                  d.IndirizzoInternet = q.value(1).toString();
                              return true;
                          });

    setWindowTitle(QStringLiteral("Rotondario: Versione %1.%2.%3")
                       .arg(ROT_VERSIONE_MAGGIORE).arg(ROT_VERSIONE_MINORE).arg(ROT_VERSIONE_REVISIONE));
    show();
    ImpostaInizialix();
    return true;
}

void INIZIO::ImpostaInizialix()
{
    if (auto valore = leggiParametro("EstrazioneIniziale"))
        programma().EstrazioneIniziale = interoDaTesto(*valore);
}

bool INIZIO::archivioDaScegliere(const QString &percorso, QString *motivo)
{
    // What the name leads to is asked of the system before anything opens it: a FIFO opened to be
    // read waits for a writer, a device gives bytes without end.
    if (const mode_t m = tipo(percorso); m && !S_ISREG(m)) {
        *motivo = QStringLiteral("Il percorso %1 è %2, non un file di database").arg(percorso, tipoDiFile(m));
        return false;
    }
    // A file with a log beside it is read from a copy of the two. A reader of a file in
    // write-ahead-log mode in place makes or writes the log's index beside them ("-shm"); the
    // journal of a write that was cut off goes back into the file only on a connection that may
    // write, which the check is not. A file refused is so left as it was found, with all beside
    // it. A journal beside a file that the program will open only to read (the file or its folder
    // cannot be written) cannot go back in place: the file is read where it is, and refused for
    // that reason. The program's own open archive is read where it is too: a copy would open and
    // close a descriptor of its own on it, which drops the locks SQLite holds on the file. The
    // logs of a file reached through a link lie beside the file itself.
    const QString file = QFileInfo(percorso).canonicalFilePath();
    const bool giornale = !file.isEmpty() && tipo(file + CodaGiornale);
    const bool daCopiare = giornale ? databaseScrivibile(percorso) : !file.isEmpty() && tipo(file + CodaRegistro);
    if (daCopiare && !fileDiDatabaseAperto(percorso)) {
        const ControlloSuCopia controllo = controllaSuCopia(percorso, file, archivioIntero);
        if (controllo.esito == ControlloSuCopia::Estraneo)
            *motivo = QStringLiteral("Il giornale %1, lasciato da una scrittura interrotta, non corrisponde al file "
                                     "%2: %3. Il file e il giornale sono rimasti come erano.")
                          .arg(file + CodaGiornale, percorso, controllo.motivo);
        else if (controllo.esito == ControlloSuCopia::SenzaCopia)
            *motivo = QStringLiteral("Il file %1 va controllato su una copia con ciò che ha accanto, ma %2. Il file "
                                     "è rimasto com'era: %3 e sceglierlo di nuovo.")
                          .arg(percorso, controllo.motivo, controllo.rimedio);
        else
            *motivo = controllo.motivo;
        return controllo.accettato();
    }
    TipoMotivo nonUsato;
    return archivioIntero(percorso, motivo, &nonUsato);
}

bool INIZIO::apriArchivio(QString *motivo)
{
    DatiProgramma &d = programma();
    // The connection on the archive chosen before goes first: a file opens with no other
    // connection of the program on it.
    d.EstrazioniLotto.reset();
    d.archivioDb.reset();
    d.archivioDb = Database::open(d.PercorsoArchivio, {}, motivo, verificaArchivio);
    if (d.archivioDb) d.EstrazioniLotto = d.archivioDb->openTable("EstrazioniLotto", motivo);
    if (!d.EstrazioniLotto) d.archivioDb.reset();
    return d.EstrazioniLotto != nullptr;
}

void INIZIO::Command4_Click()
{
    DatiProgramma &d = programma();
    OpzioniFile o;
    o.cartellaIniziale = d.CartellaProgramma;
    o.nomeFile = "*.mdb";
    o.filtro = "File di archivio (*.Mdb)";
    o.estensionePredefinita = "Mdb";
    // The settings database, or a log of an open database, is no archive; the open archive is.
    o.databaseAmmesso = d.archivioDb ? d.archivioDb->path() : QString();
    const std::optional<QString> scelto = dialoghi().apriFile(this, o);
    if (!scelto || scelto->isEmpty()) return;

    // The file is only read until it has shown itself an archive that loads: one refused is left
    // exactly as it was (a file in write-ahead-log mode keeps its log), and the archive chosen
    // before stays chosen, open and stored.
    const auto rifiutato = [this](const QString &motivo) {
        dialoghi().messaggio(this, QStringLiteral("Attenzione, il file scelto non può essere usato come archivio.\n") +
                                       motivo,
                             "Avviso", IconaMessaggio::Esclamazione);
    };
    QString motivo;
    if (!archivioDaScegliere(*scelto, &motivo)) return rifiutato(motivo);

    // Only now the archive open before makes way; whatever fails from here brings it back.
    const QString precedente = d.PercorsoArchivio;
    const bool apertoPrima = d.EstrazioniLotto != nullptr;
    const auto ripristina = [&] {
        d.PercorsoArchivio = precedente;
        if (apertoPrima) apriArchivio();
    };
    d.PercorsoArchivio = *scelto;
    if (!apriArchivio(&motivo)) {
        ripristina();
        return rifiutato(motivo);
    }
    const QString cosa = QStringLiteral("la scelta dell'archivio non è stata memorizzata");
    const QString fileTesto = d.CartellaProgramma + "/PercorsoDatabase.txt";
    if (!fileScritto(this, scriviFileTesto(fileTesto, {'"' + *scelto + '"'}), cosa)) {
        ripristina();
        return;
    }
    QString errore;
    // A missing row stores nothing, quietly; the choice holds for this run all the same.
    if (!scriviParametro("percorsoarchivio", *scelto, &errore) && !errore.isEmpty())
        scritturaFallita(this, cosa, d.PercorsoImpostazioni, errore);
    Lbl_Archivio->setText("Database: " + *scelto);
}

void INIZIO::Command2_Click()
{
    QString errore;
    CausaCaricamento causa = CausaCaricamento::Archivio;
    const bool ok = caricaArchivioAvvio(
        &errore, [&](int massimo) { pb1->setMaximum(massimo); }, [&](int i) { pb1->setValue(i); }, &causa);
    if (!ok) {
        const auto avviso = [this](const QString &testo) {
            dialoghi().messaggio(this, testo, "Avviso", IconaMessaggio::Critico);
        };
        const QString nonCaricato = QStringLiteral("Attenzione, l'archivio non può essere caricato.\n");
        // A file that does not read whole is said to be damaged, by its name, not taken for another
        // archive: the file is checked rather than the cause guessed. One that did not open cannot
        // be checked either.
        QString danno;
        if (causa != CausaCaricamento::Apertura && archivioDanneggiato(programma().PercorsoArchivio, &danno))
            return avviso(nonCaricato + danno +
                          QStringLiteral(": scegliere un altro archivio o rimettere al suo posto una copia integra."));
        // A file that the engine could not open or read (held by another program's write, say) is
        // told by that reason alone: no other archive was chosen for it.
        if (causa != CausaCaricamento::Archivio) return avviso(nonCaricato + errore);
        // The reason on a line of its own: restarting does not mend an archive that cannot be loaded.
        return avviso(QStringLiteral("Attenzione, probabilmente è stato selezionato un altro archivio. "
                                     "Chiudere il programma e riavviarlo\n") +
                      errore);
    }
    auto *c = new Container();
    c->setAttribute(Qt::WA_DeleteOnClose);
    c->showMaximized();
    close();
    deleteLater();
}

void INIZIO::Command3_Click()
{
    terminaProgramma();
}

void INIZIO::CmDHelp_Click()
{
    Guida::pulsante(this, 200);
}
