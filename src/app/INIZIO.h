#pragma once
// The start window: opens the settings and archive databases, lets the user choose the archive,
// and with "PROCEDI" loads every draw into memory and opens the main window.
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;
namespace piattaforma { class BarraProgresso; struct TipoMotivo; }

class INIZIO : public QWidget
{
    Q_OBJECT
public:
    explicit INIZIO(QWidget *parent = nullptr);

    // The load step; false when the settings database cannot be opened or read (the user has been
    // told).
    bool Form_Load();
    // Reads the first draw of the model archive from the settings; false with the reason, and its
    // kind, when the settings could not be read.
    bool ImpostaInizialix(QString *errore = nullptr, piattaforma::TipoMotivo *tipo = nullptr);

    void Command2_Click();   // "PROCEDI"
    void Command3_Click();   // "FINE"
    void Command4_Click();   // "SELEZIONE ARCHIVIO"
    void CmDHelp_Click();

    QLabel *Lbl_Archivio = nullptr;
    piattaforma::BarraProgresso *pb1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QToolButton *CmDHelp = nullptr;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    // Opens the archive connection on PercorsoArchivio; false with the reason when the file does
    // not open or is no archive of draws (it is then left as it was).
    bool apriArchivio(QString *motivo = nullptr, piattaforma::TipoMotivo *tipo = nullptr);
    // Whether the file at `percorso` is an archive of draws that loads, told by reading it alone
    // (from a copy, when SQLite keeps a log beside it); false with the reason, naming the file,
    // otherwise. A name that leads to no plain file is refused before anything opens it.
    static bool archivioDaScegliere(const QString &percorso, QString *motivo);

    // Why the archive was not opened at the start because of the journal beside it, as the user was
    // told then; empty when it was not so refused, or another archive was chosen since.
    QString m_archivioRifiutato;
};
