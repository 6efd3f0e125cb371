#include "app/INIZIO.h"
#include "app/Avvio.h"
#include "app/Container.h"
#include "core/Caricamento.h"
#include "core/Formato.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/BarraProgresso.h"
#include "platform/Dialoghi.h"
#include "platform/FileAperti.h"
#include "platform/FileTesto.h"
#include "platform/Guida.h"
#include "platform/MotiviErrore.h"
#include "platform/PostoFile.h"
#include "ui/Colorazione.h"
#include "ui/Disposizione.h"
#include "ui/ScritturaFallita.h"
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace piattaforma;

std::function<void()> INIZIO::traLeCopie;

namespace {
void coloraPulsante(QPushButton *b, const QColor &c)
{
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; "
                                    "font-weight: bold; } QPushButton:pressed { background-color: %2; }")
                         .arg(c.name(), c.darker(115).name()));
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
    QString errore;
    d.impostazioni = Database::open(d.PercorsoImpostazioni, {}, &errore, [](Database &db, QString *motivo) {
        if (db.hasTable(QStringLiteral("ParametriProgramma"))) return true;
        *motivo = QStringLiteral("Il file %1 non contiene la tabella ParametriProgramma").arg(db.path());
        return false;
    });
    if (d.impostazioni) {
        d.ParametriProgramma = d.impostazioni->openTable("ParametriProgramma", &errore);
        d.Ambatadinamica = d.impostazioni->openTable("Ambatadinamica", &errore);
    }
    if (!d.impostazioni || !d.ParametriProgramma) {
        dialoghi().messaggio(this,
                             "Attenzione, impossibile aprire il database delle impostazioni " +
                                 d.PercorsoImpostazioni + ".\n" + errore + "\nIl programma verrà chiuso.",
                             "Avviso", IconaMessaggio::Critico);
        d.ParametriProgramma.reset();
        d.Ambatadinamica.reset();
        d.impostazioni.reset();
        return false;
    }

    if (auto percorso = leggiParametro("PercorsoArchivio")) d.PercorsoArchivio = *percorso;
    Lbl_Archivio->setText(d.PercorsoArchivio);

    QString motivo;
    if (!apriArchivio(&motivo)) {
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

namespace {

// The logs SQLite keeps beside a database file: the write-ahead log, and the journal of a write
// under way or cut off.
const QLatin1String Registri[] = {QLatin1String("-wal"), QLatin1String("-journal")};

// What a name leads to, found as the system finds it and without opening it; 0 when nothing is
// there.
mode_t tipo(const QString &percorso)
{
    const PostoFile posto(percorso);
    return posto.raggiunto() && posto.esiste() ? posto.stato().st_mode : 0;
}

// The file `posto` leads to opened to be read, only when it is a plain file: the name, resolved, is
// looked at first, so that a FIFO is never opened (that alone would let a program waiting to write
// into it go on), then what stands there is opened without following a link put there since, and
// asked again. -1 with the cause otherwise.
int apriFileSemplice(const PostoFile &posto, QString *causa)
{
    const auto semplice = [&](const struct stat &s) {
        if (!S_ISREG(s.st_mode)) *causa = QStringLiteral("è %1").arg(tipoDiFile(s.st_mode));
        return S_ISREG(s.st_mode);
    };
    if (!posto.raggiunto() || !posto.esiste()) {
        *causa = causaDiSistema(posto.raggiunto() ? ENOENT : posto.errore());
        return -1;
    }
    if (!semplice(posto.stato())) return -1;
    const int fd = posto.apriInLettura();
    if (fd < 0) {
        *causa = causaDiSistema(errno);
        return -1;
    }
    struct stat s{};
    if (::fstat(fd, &s) != 0 || !semplice(s)) {
        if (causa->isEmpty()) *causa = causaDiSistema(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

// Copies the plain file at `da` into the new file `a`; false with the cause otherwise.
bool copiaFile(const QString &da, const QString &a, QString *causa)
{
    const int origine = apriFileSemplice(PostoFile(da), causa);
    if (origine < 0) return false;
    const int copia = ::open(QFile::encodeName(a).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool ok = copia >= 0;
    char blocco[1 << 16];
    while (ok) {
        const ssize_t letti = ::read(origine, blocco, sizeof blocco);
        if (letti == 0) break;
        ok = letti > 0 || errno == EINTR;
        for (ssize_t scritti = 0, n = 0; ok && scritti < letti; scritti += n) {
            n = ::write(copia, blocco + scritti, size_t(letti - scritti));
            ok = n >= 0 || errno == EINTR;
            n = std::max<ssize_t>(n, 0);
        }
    }
    if (!ok) *causa = causaDiSistema(errno);
    ::close(origine);
    if (copia >= 0) ::close(copia);
    return ok;
}

// What a copy of a file and of its logs depends on: the file's size and the time of its last
// change, and for each log whether it is there and its first 32 bytes (in a write-ahead log the
// salts and the checkpoint's number, which change each time the log starts over once its pages
// are in the file; in a journal, its nonce). Another program's write between the copy of the file
// and the copy of its logs changes them: the copies would then not belong together.
struct Impronta
{
    qint64 dimensione = -1, secondi = 0, nanosecondi = 0;
    QByteArray registri[std::size(Registri)];
    bool operator==(const Impronta &) const = default;
};

Impronta impronta(const QString &file)
{
    Impronta i;
    if (struct stat s{}; ::stat(QFile::encodeName(file).constData(), &s) == 0) {
        i.dimensione = s.st_size;
        i.secondi = s.st_mtim.tv_sec;
        i.nanosecondi = s.st_mtim.tv_nsec;
    }
    for (size_t k = 0; k < std::size(Registri); ++k) {
        const PostoFile registro(file + Registri[k]);
        if (!registro.raggiunto() || !registro.esiste()) continue;
        i.registri[k] = QByteArray::number(registro.stato().st_mode) + ':';
        QString causa;
        if (const int fd = apriFileSemplice(registro, &causa); fd >= 0) {
            char intestazione[32];
            const ssize_t n = ::pread(fd, intestazione, sizeof intestazione, 0);
            if (n > 0) i.registri[k].append(intestazione, n);
            ::close(fd);
        }
    }
    return i;
}

// Copies the database file `file` (the name the user chose is `percorso`) and each log beside it
// to `copia` with the log's ending. They are read without a lock, as the program that keeps them
// may go on writing: a copy made while it wrote over them is made once more, and refused with its
// reason when that one too was written over.
bool copiaConIRegistri(const QString &percorso, const QString &file, const QString &copia, QString *motivo)
{
    for (int volta = 1;; ++volta) {
        const Impronta prima = impronta(file);
        QString causa, registro;
        bool ok = copiaFile(file, copia, &causa);
        if (ok && INIZIO::traLeCopie) INIZIO::traLeCopie();
        for (size_t k = 0; ok && k < std::size(Registri); ++k)
            if (!prima.registri[k].isEmpty()) {
                registro = file + Registri[k];
                ok = copiaFile(registro, copia + Registri[k], &causa);
            }
        if (impronta(file) == prima) {
            if (!ok)
                *motivo = registro.isEmpty()
                              ? QStringLiteral("Impossibile leggere il file %1: %2").arg(percorso, causa)
                              : QStringLiteral("Impossibile leggere il file %1 con il suo registro %2: %3")
                                    .arg(percorso, registro, causa);
            return ok;
        }
        if (volta == 2) {
            *motivo = QStringLiteral("Il file %1 non può essere controllato mentre un altro programma lo sta "
                                     "scrivendo: riprovare quando avrà finito")
                          .arg(percorso);
            return false;
        }
        QFile::remove(copia);
        for (const QLatin1String &registro : Registri) QFile::remove(copia + registro);
    }
}

} // namespace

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
    // write, which the check is not: the copy is opened to write, takes the journal back, and
    // shows whether the file is whole once it has. A file refused is so left as it was found, with
    // all beside it. A journal beside a file that the program will open only to read (the file or
    // its folder cannot be written) cannot go back in place: the file is read where it is, and
    // refused for that reason. The program's own open archive is read where it is too: a copy
    // would open and close a descriptor of its own on it, which drops the locks SQLite holds on
    // the file. The logs of a file reached through a link lie beside the file itself.
    const QString file = QFileInfo(percorso).canonicalFilePath();
    const bool scrivibile = Database::scrivibile(percorso);
    const bool giornale = !file.isEmpty() && tipo(file + Registri[1]);
    const bool daCopiare = giornale ? scrivibile : !file.isEmpty() && tipo(file + Registri[0]);
    std::optional<QTemporaryDir> copia;
    QString letto = percorso;
    if (daCopiare && !fileDiDatabaseAperto(percorso)) {
        copia.emplace();
        if (!copia->isValid()) {
            *motivo = QStringLiteral("Impossibile leggere il file %1: %2").arg(percorso, causaDiSistema(errno));
            return false;
        }
        letto = copia->filePath(QFileInfo(file).fileName());
        if (!copiaConIRegistri(percorso, file, letto, motivo)) return false;
        if (QFileInfo::exists(letto + Registri[1]) && !Database::open(letto, {}, motivo)) {
            motivo->replace(letto, percorso);
            return false;
        }
    }
    // Read as "PROCEDI" will read it, on a connection that writes nothing, and every page of it
    // checked: a damaged file is refused here by its name, not met later by a read.
    ArchivioEstrazioni estrazioni;
    QString danno;
    bool ok = leggiTabellaArchivio(letto, estrazioni, motivo);
    if (ok && estrazioni.numeroEstrazioni() == 0) {
        *motivo = QStringLiteral("L'archivio %1 non contiene estrazioni").arg(letto);
        ok = false;
    }
    if (archivioDanneggiato(letto, &danno)) {
        *motivo = danno;
        ok = false;
    }
    // The reason names the file the user chose, not its copy.
    motivo->replace(letto, percorso);
    return ok;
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
