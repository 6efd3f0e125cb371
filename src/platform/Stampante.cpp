#include "platform/Stampante.h"

#include "platform/Servizi.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
QString filePdf;
}

std::unique_ptr<QPrinter> Stampante::crea(QWidget *padre, const QString &titoloDocumento)
{
    auto stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    stampante->setDocName(titoloDocumento.isEmpty() ? QStringLiteral("Rotondario") : titoloDocumento);
    if (!filePdf.isEmpty()) {
        stampante->setOutputFormat(QPrinter::PdfFormat);
        stampante->setOutputFileName(filePdf);
        return stampante;
    }
    installaTraduzioniQt();
    QPrintDialog dialogo(stampante.get(), padre);
    dialogo.setWindowTitle(QStringLiteral("Stampa"));
    if (dialogo.exec() != QDialog::Accepted)
        return nullptr;
    return stampante;
}

void Stampante::stampaSuPdf(const QString &file) { filePdf = file; }
