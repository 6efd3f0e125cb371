#pragma once
// The printer the program prints on: the system's, confirmed by the user in the print dialog,
// or, in tests, a PDF file with no dialog.
#include <QPrinter>
#include <QString>
#include <memory>

class QWidget;

namespace piattaforma {

class ScritturaFile;

// A printer ready to paint on. One that prints into a file (a PDF) paints into a new file the
// program's writer makes aside in that file's folder (ScritturaFile), which concludi() puts at the
// name once the painting has ended: the name is resolved and checked once, a link put at it later
// is replaced rather than followed, and a file that cannot be written leaves an older one as it was.
class Stampa : public QPrinter
{
public:
    Stampa();
    ~Stampa() override;
    // From now on the pages go into the file `file`, through the writer. False, after telling the
    // user that the print was not kept and why (a name the writer refuses, an open database or what is
    // no plain file among them; a folder that is not there or cannot be written), when no file can be
    // made there.
    bool suFile(QWidget *padre, const QString &file);
    // After painting, `dipinta` telling whether it went well: the file in place. False, after
    // telling the user why, when it could not be written (a file written that the system did not
    // confirm on disk is told too, and is true); for a printer, `dipinta` itself.
    bool concludi(QWidget *padre, bool dipinta = true);

private:
    std::unique_ptr<ScritturaFile> m_file;
};

// The toolkit's Italian texts (installaTraduzioniQt) and, asked before them, the print dialog's
// words that they lack, which are the program's. Installed once; the program installs them at
// start, before its first window: a translator installed later sends every window a change of
// language, on which a button box puts its buttons' standard words back (the print dialog's
// "Stampa" would read "OK").
void installaParoleDellaStampa();

namespace Stampante {
// A printer ready to paint on; nullptr when the user cancels the print dialog, or when the file
// to print into cannot be written (one of the program's open databases, something other than a
// plain file, a name that leads nowhere a file can be made, a folder that refuses it: the user is
// told).
std::unique_ptr<Stampa> crea(QWidget *padre, const QString &titoloDocumento = {});
// Seam: from now on every printer prints into this PDF file, with no dialog (empty: the system's).
void stampaSuPdf(const QString &file);
// Seam: the print dialog does not find this part of the toolkit's dialog, as under a toolkit that
// has it no more: a widget's internal name ("filename", "fileBrowser", "printers"), its button box
// ("QDialogButtonBox") or the slot of its own check ("_q_checkFields"). Empty: every part is found.
void nascondiParteDelDialogo(const QString &nome);
// The PDF file the print dialog proposes for a document: its title as a file name (a date's "/"
// becomes "-", characters no file name can hold go, blanks run together), in the user's documents
// folder, or in the home folder when there is no documents folder.
QString filePdfProposto(const QString &titoloDocumento);
}

} // namespace piattaforma
