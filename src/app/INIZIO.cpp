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
#include "platform/CompagniDelFile.h"
#include "platform/ControlloSuCopia.h"
#include "platform/Dialoghi.h"
#include "platform/FileAccanto.h"
#include "platform/FileProtetti.h"
#include "platform/FileTesto.h"
#include "platform/Guida.h"
#include "platform/MotiviSqlite.h"
#include "platform/Sguardo.h"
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

// The words for a look at the journal beside the file `file` that the system could not make.
QString giornaleNonVisto(const QString &file, const Sguardo &giornale)
{
    return QStringLiteral("Impossibile vedere se accanto al file %1 c'è il giornale di una scrittura interrotta "
                          "(%2): %3")
        .arg(file, giornale.percorso, causaDiSistema(giornale.errore));
}

// The words for what the check on a copy of the database file `percorso` (`file`, where it stands)
// found, when it did not take the file: a journal beside it (`giornale`), or a write-ahead log. A
// journal that does not fit the file is followed by `rimedio`; where no copy could be made, or the
// journal is of a write over several files, what to do is followed by `poi` ("riavviare il
// programma"). Only a copy damaged with the journal taken back shows a journal that does not fit: a
// file refused for anything else (no database, no archive) is told by that reason alone.
QString testoDelControllo(const ControlloSuCopia &c, const QString &percorso, const QString &file, bool giornale,
                          const QString &rimedio, const QString &poi)
{
    const QString ilGiornale =
        QStringLiteral("Il giornale %1, lasciato da una scrittura interrotta,").arg(file + CodaGiornale);
    const QString suUnaCopia =
        QStringLiteral("%1 va provato su una copia prima di essere riportato nel file %2").arg(ilGiornale, percorso);
    QString clausola;
    switch (c.esito) {
    case ControlloSuCopia::Accettato: return {};
    case ControlloSuCopia::Rifiutato:
        if (!giornale || c.tipo.genere != TipoMotivo::Danneggiato) return c.motivo;
        clausola = QStringLiteral("riportato nel file non ne farebbe un database integro (%1)").arg(c.motivo);
        break;
    case ControlloSuCopia::Estraneo: clausola = c.motivo; break;
    case ControlloSuCopia::DiPiuFile:
        // Taken back, it would have SQLite open, and delete, the file it names.
        return QStringLiteral("%1 viene da una scrittura su più file insieme fatta da un altro programma (nomina "
                              "alla fine il giornale comune di quella scrittura, %2): non può essere riportato "
                              "nel file %3. Il file e il giornale sono rimasti come erano: completare quella "
                              "scrittura con il programma che l'ha fatta, oppure spostare il giornale in un'altra "
                              "cartella, e %4.")
            .arg(ilGiornale, c.motivo, percorso, poi);
    case ControlloSuCopia::NonLetto:
        if (!giornale) return c.motivo;
        return QStringLiteral("%1, e la copia non si è potuta fare: %2. Il file e il giornale sono rimasti come erano.")
            .arg(suUnaCopia, c.motivo);
    case ControlloSuCopia::SenzaCopia:
        if (!giornale)
            return QStringLiteral("Il file %1 va controllato su una copia con ciò che ha accanto, ma %2. Il file è "
                                  "rimasto com'era: %3 e %4.")
                .arg(percorso, c.motivo, c.rimedio, poi);
        return QStringLiteral("%1, ma %2. Il file e il giornale sono rimasti come erano: %3 e %4.")
            .arg(suUnaCopia, c.motivo, c.rimedio, poi);
    }
    // A log is another program's: it goes away from the file, with that program closed first if it is
    // still at work on the file.
    if (c.delRegistro) return testoRegistroNonCorrisponde(percorso, file + CodaRegistro, clausola, poi);
    QString testo = QStringLiteral("%1 non corrisponde al file %2: %3. Il file e il giornale sono rimasti come erano.")
                        .arg(ilGiornale, percorso, clausola);
    if (!rimedio.isEmpty()) testo += ' ' + rimedio;
    return testo;
}

// Whether the database file at `percorso` may be opened in place to be written, which takes back
// into it the journal of a write cut off beside it. The file at that name may not be the one the
// journal was written for (a copy the user put back after the write was cut off), and would be
// destroyed by it: the journal goes back into a copy first, and the copy must come out a whole
// database by `intero`. Otherwise false, with the reason and, where the journal does not fit the
// file, `rimedio`: the file and the journal are left exactly as they were. A file with no such
// journal, or one opened only to be read (nothing goes back into it then), may be opened. Each of
// these rests on a look (where the name leads, whether the file and its folder can be written,
// whether a journal is there): one that the system could not make refuses the file, with its cause.
// `approvato`, when given, tells whether a journal was found and passed the check.
bool giornaleAdatto(const QString &percorso, const LetturaCopia &intero, const QString &rimedio, QString *motivo,
                    bool *approvato = nullptr)
{
    const auto nonVisto = [&](const QString &testo) {
        *motivo = testo;
        return false;
    };
    QString file;
    const Sguardo dove = doveConduce(percorso, &file);
    if (dove.nonVisto()) return nonVisto(dove.testo());
    if (dove.assente()) return true;   // opening it says that it is not there
    Sguardo nonScrivibile;
    const std::optional<bool> scrivibile = databaseScrivibile(percorso, &nonScrivibile);
    if (!scrivibile) return nonVisto(nonScrivibile.testo());
    if (const QString altrui = compagnoDaRifiutare(percorso, file); !altrui.isEmpty()) return nonVisto(altrui);
    const Sguardo giornale = guarda(file + CodaGiornale);
    if (giornale.nonVisto()) return nonVisto(giornaleNonVisto(percorso, giornale));
    // A write-ahead log is read with the file, whether it is opened to be written or only read.
    const Sguardo registro = guarda(file + CodaRegistro);
    if (registro.nonVisto()) return nonVisto(registro.testo());
    const bool conRegistro = registro.presente() && registro.stato.st_size > 0;
    if (giornale.assente() && !conRegistro) return true;
    if (!*scrivibile && !conRegistro) return true;
    const ControlloSuCopia controllo = controllaSuCopia(percorso, file, intero);
    *motivo = testoDelControllo(controllo, percorso, file, giornale.presente(), rimedio,
                                QStringLiteral("riavviare il programma"));
    if (approvato) *approvato = controllo.accettato();
    return controllo.accettato();
}

// Whether the file at `letto` is an archive of draws that loads: read as "PROCEDI" will read it,
// on a connection that writes nothing, and every page of it checked, so that a damaged file is
// refused by its name, not met later by a read.
bool archivioIntero(const QString &letto, QString *motivo, TipoMotivo *tipo)
{
    ArchivioEstrazioni estrazioni;
    if (!leggiTabellaArchivio(letto, estrazioni, motivo, {}, {}, {}, tipo)) {
        controllaDopoIlCaricamento(letto, motivo, tipo);
        return false;
    }
    if (estrazioni.numeroEstrazioni() == 0) {
        *motivo = QStringLiteral("L'archivio %1 non contiene estrazioni").arg(letto);
        *tipo = {TipoMotivo::Contenuto};
        controllaDopoIlCaricamento(letto, motivo, tipo);
        return false;
    }
    return controlloSuperato(controllaArchivio(letto, motivo, tipo));
}

// The folder a database file's check makes beside it: where the file stands, links followed; empty
// where that cannot be seen.
QString cartellaDelFile(const QString &percorso)
{
    QString file;
    return doveConduce(percorso, &file).presente() ? QFileInfo(file).absolutePath() : QString();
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
    // The checks that a program killed in the middle left go first, once a start: in the temporary
    // folder and in the program's, where the settings are.
    const QString cartellaImpostazioni = cartellaDelFile(d.PercorsoImpostazioni);
    rimuoviControlliInterrotti({cartellaTemporanea(), cartellaImpostazioni});
    const auto conParametri = [](Database &db, QString *motivo, TipoMotivo *tipo) {
        const std::optional<bool> tabella = db.hasTable(QStringLiteral("ParametriProgramma"), motivo, tipo);
        if (!tabella || *tabella) return tabella.has_value();
        *motivo = QStringLiteral("Il file %1 non contiene la tabella ParametriProgramma").arg(db.path());
        *tipo = {TipoMotivo::Contenuto};
        return false;
    };
    const auto impostazioniIntere = [&](const QString &letto, QString *motivo, TipoMotivo *tipo) {
        const auto db = Database::open(letto, {}, motivo, conParametri, tipo);
        return db && controlloSuperato(db->controllaPagine(motivo, tipo));
    };
    QString errore;
    TipoMotivo tipoErrore;
    const bool giornaleAccettato =
        giornaleAdatto(d.PercorsoImpostazioni, impostazioniIntere,
                       QStringLiteral("Se il file è stato rimesso al suo posto da una copia dopo l'interruzione, "
                                      "spostare il giornale in un'altra cartella e riavviare il programma; altrimenti "
                                      "spostare in un'altra cartella anche il file: al prossimo avvio il programma ne "
                                      "crea uno nuovo."),
                       &errore);
    // The settings the start needs are read here, each read that the file fails told as the settings'
    // failure: never taken for a setting that is not there (a first start, an address left empty).
    const auto letto = [&](const char *nome, QString *valore) {
        QString motivo;
        if (const std::optional<QString> v = leggiParametro(QLatin1String(nome), &motivo, &tipoErrore)) *valore = *v;
        if (!motivo.isEmpty()) errore = motivo;
        return motivo.isEmpty();
    };
    bool aperte = false;
    if (giornaleAccettato && (d.impostazioni = Database::open(d.PercorsoImpostazioni, {}, &errore, conParametri,
                                                               &tipoErrore))) {
        d.ParametriProgramma = d.impostazioni->openTable("ParametriProgramma", &errore, &tipoErrore);
        if (d.ParametriProgramma)
            d.Ambatadinamica = d.impostazioni->openTable("Ambatadinamica", &errore, &tipoErrore);
        // The address is taken from the list of all parameters by its exact name.
        d.IndirizzoInternet.clear();
        aperte = d.Ambatadinamica && letto("PercorsoArchivio", &d.PercorsoArchivio) &&
                 d.impostazioni->query(QStringLiteral("SELECT ParametriProgramma.Parametro, ParametriProgramma.Valore1, "
                                                      "ParametriProgramma.Valore2 From ParametriProgramma ORDER BY "
                                                      "ParametriProgramma.Parametro"),
                                       {},
                                       [&](const QSqlQuery &q) {
                                           if (q.value(0).toString() == QLatin1String("IndirizzoInternet"))
                                               d.IndirizzoInternet = q.value(1).toString();
                                           return true;
                                       },
                                       &errore, &tipoErrore) &&
                 ImpostaInizialix(&errore, &tipoErrore);
    }
    if (!aperte) {
        // A file that will never open as it stands is best put aside: the next start makes a new
        // one in its place. One held by another program's write, or on a disk that failed, may
        // open as it is later; a journal beside it has words of its own.
        const bool daMettereDaParte = giornaleAccettato && tipoErrore.inservibile();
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
    Lbl_Archivio->setText(d.PercorsoArchivio);

    // The archive's own folder, where it is another, has its killed checks removed too.
    if (const QString cartella = cartellaDelFile(d.PercorsoArchivio);
        !cartella.isEmpty() && cartella != cartellaImpostazioni)
        rimuoviControlliInterrotti({cartella});
    QString motivo;
    m_archivioRifiutato.clear();
    bool approvato = false;
    const bool adatto = giornaleAdatto(d.PercorsoArchivio, archivioIntero,
                                       QStringLiteral("Se il file è stato rimesso al suo posto da una copia dopo "
                                                      "l'interruzione, spostare il giornale in un'altra cartella e "
                                                      "riavviare il programma; altrimenti scegliere un altro archivio."),
                                       &motivo, &approvato);
    if (!adatto) m_archivioRifiutato = motivo;
    TipoMotivo tipoApertura;
    if (!adatto || !apriArchivio(&motivo, &tipoApertura)) {
        // A journal approved that the system did not let go back into the file (a full disk, say)
        // stays beside it: what "PROCEDI" says of the archive is why, until another archive is chosen.
        if (approvato && tipoApertura.sistema()) m_archivioRifiutato = motivo;
        // The first start's words where there is no archive yet; an archive that is there and
        // cannot serve says which file and why. Where the system could not look, that is why.
        const bool manca = d.PercorsoArchivio.isEmpty() || guarda(d.PercorsoArchivio).assente();
        dialoghi().messaggio(this,
                             manca ? QStringLiteral("Attenzione, la prima volta è necessario configurare "
                                                    "l'origine dell'archivio")
                                   : QStringLiteral("Attenzione, l'archivio non può essere aperto.\n") + motivo,
                             "Selezionare Archivio", IconaMessaggio::Esclamazione);
        Command4_Click();
    }

    setWindowTitle(QStringLiteral("Rotondario: Versione %1.%2.%3")
                       .arg(ROT_VERSIONE_MAGGIORE).arg(ROT_VERSIONE_MINORE).arg(ROT_VERSIONE_REVISIONE));
    show();
    return true;
}

bool INIZIO::ImpostaInizialix(QString *errore, TipoMotivo *tipo)
{
    QString motivo;
    if (auto valore = leggiParametro("EstrazioneIniziale", &motivo, tipo))
        programma().EstrazioneIniziale = interoDaTesto(*valore);
    if (errore && !motivo.isEmpty()) *errore = motivo;
    return motivo.isEmpty();
}

bool INIZIO::archivioDaScegliere(const QString &percorso, QString *motivo)
{
    const auto rifiuta = [&](const QString &testo) {
        *motivo = testo;
        return false;
    };
    // What the name leads to is asked of the system before anything opens it: a FIFO opened to be
    // read waits for a writer, a device gives bytes without end.
    const Sguardo scelto = guarda(percorso);
    if (scelto.nonVisto()) return rifiuta(scelto.testo());
    if (scelto.presente() && !S_ISREG(scelto.stato.st_mode))
        return rifiuta(QStringLiteral("Il percorso %1 è %2, non un file di database")
                           .arg(percorso, tipoDiFile(scelto.stato.st_mode)));
    // A file with a log beside it is read from a copy of the two. A reader of a file in
    // write-ahead-log mode in place makes or writes the log's index beside them ("-shm"); the
    // journal of a write that was cut off goes back into the file only on a connection that may
    // write, which the check is not. A file refused is so left as it was found, with all beside
    // it. A journal beside a file that the program will open only to read (the file or its folder
    // cannot be written) cannot go back in place: the file is read where it is, and refused for
    // that reason. The program's own open archive is read where it is too: a copy would open and
    // close a descriptor of its own on it, which drops the locks SQLite holds on the file. The
    // logs of a file reached through a link lie beside the file itself. A look that the system
    // could not make refuses the file.
    QString file;
    const Sguardo dove = doveConduce(percorso, &file);
    if (dove.nonVisto()) return rifiuta(dove.testo());
    bool giornale = false, daCopiare = false;
    if (dove.presente()) {
        if (const QString altrui = compagnoDaRifiutare(percorso, file); !altrui.isEmpty()) return rifiuta(altrui);
        const Sguardo accanto = guarda(file + CodaGiornale);
        if (accanto.nonVisto()) return rifiuta(giornaleNonVisto(percorso, accanto));
        giornale = accanto.presente();
        if (giornale) {
            Sguardo nonScrivibile;
            const std::optional<bool> scrivibile = databaseScrivibile(percorso, &nonScrivibile);
            if (!scrivibile) return rifiuta(nonScrivibile.testo());
            daCopiare = *scrivibile;
        } else {
            const Sguardo registro = guarda(file + CodaRegistro);
            if (registro.nonVisto()) return rifiuta(registro.testo());
            daCopiare = registro.presente();
        }
    }
    if (daCopiare && !fileDiDatabaseAperto(percorso)) {
        const ControlloSuCopia controllo = controllaSuCopia(percorso, file, archivioIntero);
        *motivo = testoDelControllo(controllo, percorso, file, giornale, {}, QStringLiteral("sceglierlo di nuovo"));
        return controllo.accettato();
    }
    TipoMotivo nonUsato;
    return archivioIntero(percorso, motivo, &nonUsato);
}

bool INIZIO::apriArchivio(QString *motivo, TipoMotivo *tipo)
{
    DatiProgramma &d = programma();
    // The connection on the archive chosen before goes first: a file opens with no other
    // connection of the program on it.
    d.EstrazioniLotto.reset();
    d.archivioDb.reset();
    d.archivioDb = Database::open(d.PercorsoArchivio, {}, motivo, verificaArchivio, tipo);
    if (d.archivioDb) d.EstrazioniLotto = d.archivioDb->openTable("EstrazioniLotto", motivo, tipo);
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
    m_archivioRifiutato.clear();
    QString errore;
    // A missing row stores nothing, quietly; the choice holds for this run all the same.
    if (!scriviParametro("percorsoarchivio", *scelto, &errore) && !errore.isEmpty())
        scritturaFallita(this, cosa, d.PercorsoImpostazioni, errore);
    Lbl_Archivio->setText("Database: " + *scelto);
}

void INIZIO::Command2_Click()
{
    const auto avviso = [this](const QString &testo) {
        dialoghi().messaggio(this, testo, "Avviso", IconaMessaggio::Critico);
    };
    const QString nonCaricato = QStringLiteral("Attenzione, l'archivio non può essere caricato.\n");
    // An archive that the start refused because of the journal beside it is not read: a read would
    // find that journal and say what the refusal did not.
    if (!m_archivioRifiutato.isEmpty()) return avviso(nonCaricato + m_archivioRifiutato);
    QString errore;
    TipoMotivo tipo;
    const bool ok = caricaArchivioAvvio(
        &errore, [&](int massimo) { pb1->setMaximum(massimo); }, [&](int i) { pb1->setValue(i); }, &tipo);
    if (!ok) {
        controllaDopoIlCaricamento(programma().PercorsoArchivio, &errore, &tipo);
        if (tipo.genere == TipoMotivo::Danneggiato)
            return avviso(nonCaricato + errore +
                          QStringLiteral(": scegliere un altro archivio o rimettere al suo posto una copia integra."));
        // A file that the engine could not open or read (held by another program's write, a disk
        // that failed) is told by that reason alone: no other archive was chosen for it.
        if (tipo.genere == TipoMotivo::Sistema || tipo.genere == TipoMotivo::Altro) return avviso(nonCaricato + errore);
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
