#pragma once
// Message boxes, input boxes and file dialogs behind one interface, so that windows ask the same
// way in the program and in tests (where a scripted double answers from a queue).
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace piattaforma {

enum class IconaMessaggio { Nessuna, Informazione, Esclamazione, Critico, Domanda };
// The button of a question that Enter presses.
enum class RispostaPredefinita { Si, No };

struct OpzioniFile
{
    QString titolo;
    QString cartellaIniziale;
    QString nomeFile;       // initial file name, e.g. "*.mdb"
    QString filtro;         // "File di archivio (*.Mdb)" or "Desc|*.ext" pairs
    QString estensionePredefinita;
    // A save dialog asks before replacing an existing file unless told not to.
    bool chiedeSostituzione = true;
    // A file picked that the program may not use as the dialog asks is refused when the user
    // accepts it, unless told not to: the dialog tells why and stays open for another name. An open
    // dialog refuses one of the program's open databases or a file SQLite keeps beside one; a save
    // dialog whatever the writer refuses (ScritturaFile: those, something other than a plain file, a
    // name that leads nowhere a file can be made, what the system would not let the user write).
    // `databaseAmmesso`, when given, is the one database whose own file may be picked (the archive
    // already open, chosen again); its logs may not.
    bool rifiutaFileNonUsabili = true;
    QString databaseAmmesso;
};

struct MessaggioMostrato
{
    QString tipo;      // "messaggio", "domanda", "input", "apri", "salva"
    QString titolo;    // as shown: "Rotondario" for an empty title
    QString testo;     // message, question or prompt; file dialogs: the filter
    IconaMessaggio icona = IconaMessaggio::Nessuna;
    QString predefinito;   // input boxes: the text offered; questions: the default button, "Sì" or "No"
    OpzioniFile file;      // file dialogs: what was asked for
};

class Dialoghi
{
public:
    virtual ~Dialoghi() = default;
    // An empty title shows the program's name, "Rotondario".
    virtual void messaggio(QWidget *padre, const QString &testo, const QString &titolo = {},
                           IconaMessaggio icona = IconaMessaggio::Nessuna) = 0;
    // Yes/No box: true for Yes. A question whose Yes replaces or deletes something offers No, so
    // that Enter pressed out of habit leaves things as they are.
    virtual bool domanda(QWidget *padre, const QString &testo, const QString &titolo = {},
                         IconaMessaggio icona = IconaMessaggio::Domanda,
                         RispostaPredefinita predefinita = RispostaPredefinita::Si) = 0;
    // One-line input box: nullopt when cancelled (an OK on an empty box gives an empty text).
    virtual std::optional<QString> input(QWidget *padre, const QString &prompt,
                                         const QString &titolo = {},
                                         const QString &predefinito = {}) = 0;
    // File dialogs: nullopt when cancelled.
    virtual std::optional<QString> apriFile(QWidget *padre, const OpzioniFile &o) = 0;
    virtual std::optional<QString> salvaFile(QWidget *padre, const OpzioniFile &o) = 0;
};

// The dialogs the program uses; a test replaces them with DialoghiProgrammati.
Dialoghi &dialoghi();
// False, after telling the user, when no file may be written at `percorso` (rifiutoScrittura): one
// of the program's open databases or a file SQLite keeps beside one, something other than a plain
// file, a name that leads nowhere a file can be made, a file or a new name that the system would
// not let the user write. `ammesso` as for fileDiDatabaseAperto. For a file to be written that is
// named without a file dialog (a setting, the print dialog's file); a file dialog checks its own
// picks (OpzioniFile::rifiutaFileNonUsabili).
bool fileLibero(QWidget *padre, const QString &percorso, const QString &ammesso = {});
// A Qt file-dialog filter from "Desc (*.ext)" or VB-style "Desc|*.ext|Desc2|*.e2" text.
QString filtroQt(const QString &filtro);
void impostaDialoghi(Dialoghi *d);   // nullptr restores the real ones

// Test double: answers from queues and records every dialog shown, in order. A file dialog checks
// each scripted answer as the real one checks the user's: a refused answer records the refusal box
// and the next answer is taken, as a user who types another name.
class DialoghiProgrammati : public Dialoghi
{
public:
    std::deque<bool> risposteDomanda;                       // default when empty: true
    std::deque<std::optional<QString>> risposteInput;       // default when empty: nullopt
    std::deque<std::optional<QString>> risposteFile;        // default when empty: nullopt
    std::vector<MessaggioMostrato> mostrati;

    void messaggio(QWidget *, const QString &testo, const QString &titolo,
                   IconaMessaggio icona) override;
    bool domanda(QWidget *, const QString &testo, const QString &titolo, IconaMessaggio icona,
                 RispostaPredefinita predefinita) override;
    std::optional<QString> input(QWidget *, const QString &prompt, const QString &titolo,
                                 const QString &predefinito) override;
    std::optional<QString> apriFile(QWidget *, const OpzioniFile &o) override;
    std::optional<QString> salvaFile(QWidget *, const OpzioniFile &o) override;

    // Installs itself for the lifetime of the object.
    DialoghiProgrammati() { impostaDialoghi(this); }
    ~DialoghiProgrammati() override { impostaDialoghi(nullptr); }
};

} // namespace piattaforma
