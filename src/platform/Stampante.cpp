#include "platform/Stampante.h"

#include "platform/Dialoghi.h"
#include "platform/Servizi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace piattaforma {

namespace {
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

// The print dialog. When it prints into a file, the name in its box is checked by the program before
// anything else touches it: the toolkit's own check, run on "Stampa", opens the file named (and
// creates, then deletes, a name that does not exist), and closing any descriptor of a database file
// drops every lock SQLite holds on it. A refused name is told over the dialog, which stays open for
// another one. The "..." beside the box opens the program's own file dialog.
class DialogoStampa : public QPrintDialog
{
public:
    DialogoStampa(QPrinter *stampante, QWidget *padre)
        : QPrintDialog(stampante, padre), m_campo(findChild<QLineEdit *>(QStringLiteral("filename")))
    {
        // "Stampa" reaches the toolkit's check, and its acceptance, only through the program's.
        auto *pulsanti = findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
        if (pulsanti && disconnect(pulsanti, &QDialogButtonBox::accepted, this, nullptr))
            connect(pulsanti, &QDialogButtonBox::accepted, this, &DialogoStampa::stampa);
        else
            qWarning("Dialogo di stampa: il pulsante Stampa non passa dal controllo del file");
        if (auto *sfoglia = findChild<QAbstractButton *>(QStringLiteral("fileBrowser"))) {
            disconnect(sfoglia, &QAbstractButton::clicked, nullptr, nullptr);
            connect(sfoglia, &QAbstractButton::clicked, this, &DialogoStampa::sfoglia);
        }
    }

private:
    // The name box is enabled when the dialog prints into a file. A name without a folder is written
    // in the home folder: the box gets that whole name first, so that the toolkit, which would read
    // it from the current folder, looks at the file that is checked and then written.
    void stampa()
    {
        if (m_campo && m_campo->isEnabled()) {
            if (QDir::isRelativePath(m_campo->text()))
                m_campo->setText(QDir::home().filePath(m_campo->text()));
            if (!fileLibero(this, m_campo->text())) return;
        }
        // The toolkit's own checks (a folder, a file that cannot be written, one to replace), which
        // accept the dialog when they pass.
        if (!QMetaObject::invokeMethod(this, "_q_checkFields"))
            accept();
    }

    // The file to print into, chosen in the program's file dialog; "Stampa" asks before replacing it.
    void sfoglia()
    {
        if (!m_campo) return;
        const QString nome = m_campo->text();
        const QFileInfo attuale(QDir::home(), nome);
        OpzioniFile o;
        o.titolo = QStringLiteral("Stampa su file");
        o.cartellaIniziale = nome.isEmpty() ? QDir::homePath() : attuale.absolutePath();
        o.nomeFile = nome.isEmpty() ? QString() : attuale.fileName();
        o.filtro = QStringLiteral("File PDF (*.pdf);;Tutti i file (*)");
        o.chiedeSostituzione = false;
        const std::optional<QString> scelto = dialoghi().salvaFile(this, o);
        if (!scelto) return;
        m_campo->setText(*scelto);
        // A file chosen is printed into: the last printer of the list, the PDF file.
        if (auto *stampanti = findChild<QComboBox *>(QStringLiteral("printers")))
            stampanti->setCurrentIndex(stampanti->count() - 1);
    }

    QLineEdit *m_campo;
};

} // namespace

QString Stampante::filePdfProposto(const QString &titoloDocumento)
{
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (cartella.isEmpty() || !QDir(cartella).exists())
        cartella = QDir::homePath();
    return QDir(cartella).filePath(nomeFile(titoloDocumento) + QStringLiteral(".pdf"));
}

std::unique_ptr<QPrinter> Stampante::crea(QWidget *padre, const QString &titoloDocumento)
{
    const QString titolo = titoloDocumento.isEmpty() ? NomeSenzaTitolo : titoloDocumento;
    auto stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    stampante->setDocName(titolo);
    if (!filePdf.isEmpty()) {
        stampante->setOutputFormat(QPrinter::PdfFormat);
        stampante->setOutputFileName(filePdf);
        // A PDF written over an open database would destroy it.
        return fileLibero(padre, filePdf) ? std::move(stampante) : nullptr;
    }
    installaTraduzioniQt();
    // The dialog proposes a PDF file named after the document: the title itself, with the "/" of
    // its date, would name folders that do not exist. Its own proposal follows the document's
    // name; the file name field, when found, gets the whole proposal with its folder.
    stampante->setDocName(nomeFile(titolo));
    DialogoStampa dialogo(stampante.get(), padre);
    dialogo.setWindowTitle(QStringLiteral("Stampa"));
    if (auto *campo = dialogo.findChild<QLineEdit *>(QStringLiteral("filename")))
        campo->setText(filePdfProposto(titolo));
    const bool confermato = dialogo.exec() == QDialog::Accepted;
    stampante->setDocName(titolo);
    // The file the dialog hands over is checked once more: the dialog's own check reads a field
    // of Qt's dialog by its name.
    if (!confermato || !fileLibero(padre, stampante->outputFileName()))
        return nullptr;
    return stampante;
}

void Stampante::stampaSuPdf(const QString &file) { filePdf = file; }

} // namespace piattaforma
