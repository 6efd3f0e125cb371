#include "platform/Stampante.h"

#include "platform/Dialoghi.h"
#include "platform/Servizi.h"

#include <QDir>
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

// The print dialog checks the PDF file it is to write when the user accepts it, as the file
// dialogs check theirs: one of the program's open databases is refused over the dialog, which
// stays open for another name.
class DialogoStampa : public QPrintDialog
{
public:
    using QPrintDialog::QPrintDialog;

    void accept() override
    {
        // The name box is enabled when the dialog prints into a file; a name without a folder is
        // written in the home folder.
        const auto *campo = findChild<QLineEdit *>(QStringLiteral("filename"));
        if (campo && campo->isEnabled()) {
            const QString nome = campo->text();
            if (!fileLibero(this, QDir::isRelativePath(nome) ? QDir::home().filePath(nome) : nome)) return;
        }
        QPrintDialog::accept();
    }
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
