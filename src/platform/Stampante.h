#pragma once
// The printer the program prints on: the system's, confirmed by the user in the print dialog,
// or, in tests, a PDF file with no dialog.
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace piattaforma {

namespace Stampante {
// A printer ready to paint on; nullptr when the user cancels the print dialog, or when the file
// to print into is one of the program's open databases (the user is told).
std::unique_ptr<QPrinter> crea(QWidget *padre, const QString &titoloDocumento = {});
// Seam: from now on every printer prints into this PDF file, with no dialog (empty: the system's).
void stampaSuPdf(const QString &file);
// The PDF file the print dialog proposes for a document: its title as a file name (a date's "/"
// becomes "-", characters no file name can hold go, blanks run together), in the user's documents
// folder, or in the home folder when there is no documents folder.
QString filePdfProposto(const QString &titoloDocumento);
}

} // namespace piattaforma
