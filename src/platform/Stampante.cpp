#include "platform/Stampante.h"

#include "platform/CauseDiSistema.h"
#include "platform/Dialoghi.h"
#include "platform/PostoFile.h"
#include "platform/ProveScrittura.h"
#include "platform/ScritturaFile.h"
#include "platform/Servizi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace piattaforma {

namespace {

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
QString filePdf;

const QString NomeSenzaTitolo = QStringLiteral("Rotondario");

// The title as the name of a file, without folder and extension.
QString nomeFile(const QString &titolo)
{
    QString nome;
    for (const QChar ch : titolo) {
        if (ch == u'/' || ch == u'\\')
            nome += u'-';
        else if (ch.isSpace())
            nome += u' ';
        else if (ch.isPrint() && !QStringLiteral(":*?\"<>|").contains(ch))
            nome += ch;
    }
    nome = nome.simplified();
    // A leading dot hides the file, a trailing one ends in an empty extension.
    while (nome.startsWith(u'.') || nome.endsWith(u'.'))
        nome = (nome.startsWith(u'.') ? nome.mid(1) : nome.chopped(1)).trimmed();
    return nome.isEmpty() ? NomeSenzaTitolo : nome;
}

// The seam's part of the toolkit's print dialog that is not found.
QString parteNascosta;

// A part of the toolkit's print dialog, found by the name the toolkit gives it inside; nullptr when
// it has none such.
template <typename T>
T *parteDelDialogo(const QObject &dialogo, const char *nome)
{
    return parteNascosta == QLatin1String(nome) ? nullptr : dialogo.findChild<T *>(QLatin1String(nome));
}

// The name in the file name box as it is written: a name without a folder in the home folder, and a
// file name without an extension with ".pdf", as the file dialogs add theirs.
QString nomeDaScrivere(const QString &scritto)
{
    const QString nome = QDir::isRelativePath(scritto) ? QDir::home().filePath(scritto) : scritto;
    const QFileInfo info(nome);
    if (info.fileName().isEmpty() || info.fileName().contains(u'.') || info.isDir()) return nome;
    return nome + QStringLiteral(".pdf");
}

// The print dialog. When it prints into a file, the name in its box is checked by the program and
// nothing else: the toolkit's own check, run on "Stampa", opens the file named (and creates, then
// deletes, a name that does not exist), and closing any descriptor of a database file drops every
// lock SQLite holds on it; a name swapped for a link after any check would be followed too. A
// refused name is told over the dialog, which stays open for another one. The "..." beside the box
// opens the program's own file dialog.
// The program's check goes in front of the toolkit's through parts of the dialog the toolkit keeps
// to itself (its widgets' names, its button box's connection, the slot of its own check). A toolkit
// without any of them would open the file unchecked: printing into a file is then not offered.
class DialogoStampa : public QPrintDialog
{
public:
    DialogoStampa(QPrinter *stampante, QWidget *padre)
        : QPrintDialog(stampante, padre),
          m_campo(parteDelDialogo<QLineEdit>(*this, "filename")),
          m_stampanti(parteDelDialogo<QComboBox>(*this, "printers"))
    {
        auto *sfoglia = parteDelDialogo<QAbstractButton>(*this, "fileBrowser");
        auto *pulsanti = parteNascosta == QLatin1String("QDialogButtonBox")
                             ? nullptr
                             : findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
        const bool suoControllo = parteNascosta != QLatin1String("_q_checkFields") &&
                                  metaObject()->indexOfMethod("_q_checkFields()") >= 0;
        // "Stampa" reaches the toolkit's check, and its acceptance, only through the program's.
        m_controllato = m_campo && m_stampanti && sfoglia && pulsanti && suoControllo &&
                        disconnect(pulsanti, &QDialogButtonBox::accepted, this, nullptr);
        if (!m_controllato) {
            qWarning("Dialogo di stampa: il nome del file non si può controllare, la stampa su file non è offerta");
            setOption(QPrintDialog::PrintToFile, false);
            return;
        }
        connect(pulsanti, &QDialogButtonBox::accepted, this, &DialogoStampa::stampa);
        disconnect(sfoglia, &QAbstractButton::clicked, nullptr, nullptr);
        connect(sfoglia, &QAbstractButton::clicked, this, &DialogoStampa::sfoglia);
    }

    // The file name box, when the program checks it; nullptr when printing into a file is not offered.
    QLineEdit *campo() const { return m_controllato ? m_campo : nullptr; }

private:
    // The name box is enabled when the dialog prints into a file. The box gets the whole name
    // written first (nomeDaScrivere), so that the toolkit, which would read a name without a folder
    // from the current folder, hands over the file that is checked and then written.
    void stampa()
    {
        const bool suFile = m_campo->isEnabled();
        if (suFile) {
            m_campo->setText(nomeDaScrivere(m_campo->text()));
            const QString nome = m_campo->text();
            if (!fileLibero(this, nome)) return;
            // A file already there is replaced only when the user says so, and Enter keeps it. The
            // toolkit asks that too, but only after opening the file to see whether it can be
            // written: the writer tells that itself, without opening anything at the name.
            if (PostoFile(nome).esiste() &&
                !dialoghi().domanda(this, QStringLiteral("%1 esiste già.\nVuoi sostituirlo?").arg(nome), windowTitle(),
                                    IconaMessaggio::Domanda, RispostaPredefinita::No))
                return;
        }
        // The toolkit's remaining checks (its printers' options), which accept the dialog when they
        // pass; with the name box off, they leave the file alone. The box's text is still what the
        // dialog hands the printer.
        if (suFile) m_campo->setEnabled(false);
        QMetaObject::invokeMethod(this, "_q_checkFields");
        if (suFile) m_campo->setEnabled(true);
    }

    // The file to print into, chosen in the program's file dialog; "Stampa" asks before replacing it.
    void sfoglia()
    {
        const QString nome = m_campo->text();
        const QFileInfo attuale(QDir::home(), nome);
        OpzioniFile o;
        o.titolo = QStringLiteral("Stampa su file");
        o.cartellaIniziale = nome.isEmpty() ? QDir::homePath() : attuale.absolutePath();
        o.nomeFile = nome.isEmpty() ? QString() : attuale.fileName();
        o.filtro = QStringLiteral("File PDF (*.pdf);;Tutti i file (*)");
        o.estensionePredefinita = QStringLiteral("pdf");
        o.chiedeSostituzione = false;
        const std::optional<QString> scelto = dialoghi().salvaFile(this, o);
        if (!scelto) return;
        m_campo->setText(*scelto);
        // A file chosen is printed into: the last printer of the list, the PDF file.
        m_stampanti->setCurrentIndex(m_stampanti->count() - 1);
    }

    QLineEdit *m_campo;
    QComboBox *m_stampanti;
    bool m_controllato = false;
};

// What the user is told when the printed file was not written as it should: what was lost, then
// why, with the file named; or that it was written but not confirmed on disk.
void stampaNonSalvata(QWidget *padre, const EsitoScrittura &esito)
{
    dialoghi().messaggio(padre, esito.testo(QStringLiteral("la stampa non è stata salvata")), QStringLiteral("Avviso"),
                         IconaMessaggio::Esclamazione);
}

// How the PDF in `fd` ends: with its trailer, or short of it (the toolkit does not tell a write that
// failed on the way, a disk that fills up, after which the file stops short); or the file could not be
// read back to see, errno saying why.
enum class FinePdf { Intera, Tronca, NonRiletta };
FinePdf finePdf(int fd)
{
    struct stat s;
    if (::fstat(fd, &s) != 0) return FinePdf::NonRiletta;
    if (s.st_size < 5) return FinePdf::Tronca;
    char coda[64];
    const off_t da = std::max<off_t>(0, s.st_size - off_t(sizeof coda));
    const ssize_t n = chiamata::rilettura(fd, coda, size_t(s.st_size - da), da);
    if (n < 0) return FinePdf::NonRiletta;
    return n > 0 && QByteArray::fromRawData(coda, int(n)).contains("%%EOF") ? FinePdf::Intera : FinePdf::Tronca;
}

// Why the toolkit's writes into `fd` stopped short, which it does not say: a disk with no room left
// (or a file grown as long as the system lets it) refuses one more block at the file's end, asked for
// here; the file is given up after. Otherwise, that the write stopped.
QString perchePdfIncompleto(int fd)
{
    struct stat s{};
    if (::fstat(fd, &s) == 0 && ::fallocate(fd, 0, s.st_size, std::max<off_t>(s.st_blksize, 1)) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
        return causaDiSistema(errno);
    return QStringLiteral("la scrittura si è interrotta e il file è rimasto incompleto");
}

} // namespace

Stampa::Stampa() : QPrinter(QPrinter::HighResolution) {}

Stampa::~Stampa() = default;

bool Stampa::suFile(QWidget *padre, const QString &file)
{
    m_file = std::make_unique<ScritturaFile>(file);
    const int fd = m_file->prepara();
    if (fd < 0) {
        stampaNonSalvata(padre, m_file->esito());
        m_file.reset();
        return false;
    }
    // The toolkit opens the file by a name of its own: this one is the file made aside, reopened
    // through its descriptor, whatever the folder's names lead to meanwhile.
    setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(fd));
    return true;
}

bool Stampa::concludi(QWidget *padre, bool dipinta)
{
    if (!m_file) return dipinta;
    const std::unique_ptr<ScritturaFile> file = std::move(m_file);
    if (!dipinta) {
        stampaNonSalvata(padre, file->abbandona(QStringLiteral("la stampa non è riuscita")));
        return false;
    }
    if (outputFormat() == QPrinter::PdfFormat) {
        const int fd = file->prepara();
        const FinePdf fine = finePdf(fd);
        const int numero = errno;
        // A read the disk refused says nothing of the file's end: it is told by its own reason.
        if (fine == FinePdf::NonRiletta)
            stampaNonSalvata(padre, file->abbandona(QStringLiteral("il disco non lo lascia rileggere per controllare "
                                                                   "che sia intero (%1)")
                                                        .arg(causaDiSistema(numero))));
        else if (fine == FinePdf::Tronca)
            stampaNonSalvata(padre, file->abbandona(perchePdfIncompleto(fd)));
        if (fine != FinePdf::Intera) return false;
    }
    const EsitoScrittura esito = file->completa();
    if (esito.tipo != EsitoScrittura::Scritto) stampaNonSalvata(padre, esito);
    return esito.scritto();
}

QString Stampante::filePdfProposto(const QString &titoloDocumento)
{
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (cartella.isEmpty() || !QDir(cartella).exists())
        cartella = QDir::homePath();
    return QDir(cartella).filePath(nomeFile(titoloDocumento) + QStringLiteral(".pdf"));
}

void installaParoleDellaStampa()
{
    static bool fatto = false;
    if (fatto || !QCoreApplication::instance()) return;
    fatto = true;
    installaTraduzioniQt();
    QCoreApplication::installTranslator(new ParoleDellaStampa(QCoreApplication::instance()));
}

std::unique_ptr<Stampa> Stampante::crea(QWidget *padre, const QString &titoloDocumento)
{
    const QString titolo = titoloDocumento.isEmpty() ? NomeSenzaTitolo : titoloDocumento;
    auto stampante = std::make_unique<Stampa>();
    stampante->setDocName(titolo);
    if (!filePdf.isEmpty()) {
        stampante->setOutputFormat(QPrinter::PdfFormat);
        // A PDF written over an open database would destroy it; a FIFO would hold the print for
        // ever: the writer refuses both, opening neither.
        if (!stampante->suFile(padre, filePdf)) return nullptr;
        return stampante;
    }
    installaParoleDellaStampa();
    // The dialog proposes a PDF file named after the document: the title itself, with the "/" of
    // its date, would name folders that do not exist. Its own proposal follows the document's
    // name; the file name field, when printing into a file is offered, gets the whole proposal
    // with its folder.
    stampante->setDocName(nomeFile(titolo));
    DialogoStampa dialogo(stampante.get(), padre);
    dialogo.setWindowTitle(QStringLiteral("Stampa"));
    if (QLineEdit *campo = dialogo.campo()) campo->setText(filePdfProposto(titolo));
    const bool confermato = dialogo.exec() == QDialog::Accepted;
    stampante->setDocName(titolo);
    if (!confermato) return nullptr;
    // The file the dialog hands over is checked once more by the writer (the dialog's own check reads
    // a field of Qt's dialog by its name) and printed into through it; a printer prints as it is.
    const QString file = stampante->outputFileName();
    if (file.isEmpty()) return stampante;
    if (!stampante->suFile(padre, file)) return nullptr;
    return stampante;
}

void Stampante::stampaSuPdf(const QString &file) { filePdf = file; }

void Stampante::nascondiParteDelDialogo(const QString &nome) { parteNascosta = nome; }

} // namespace piattaforma
