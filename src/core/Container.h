#pragma once
// The main window: the toolbar with the model-archive summary, one picture button per window, the
// shared progress bar and "FINE"; every other window opens inside its area, one of each at most.
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

class QLabel;
class QToolButton;
class QPushButton;
class BarraProgresso;
class Rotondario;
class AmboOltreFrm;
class RitardiSequenza;
class Metodi_QuadratoMaltese;
class CicliAMbi;
class Ciclo2;
class archivio;
class Estrazioni_minielenco;
class MetodoAmbata;

class Container : public QMainWindow
{
    Q_OBJECT
public:
    explicit Container(QWidget *parent = nullptr);
    ~Container() override;

    void MDIForm_Load();
    void ImpostazioniArchivioModello();
    void SettaValoriBase();
    void CaricaFormazioniNumeri();

    BarraProgresso *pb1() const { return m_pb1; }
    // The cycle module window while it is open (the ambi-in-cycles window hands numbers to it).
    Ciclo2 *ciclo2() const;
    QMdiArea *area() const { return m_area; }

    void Command1_Click();    // "Gestione archivio"
    void Command10_Click();   // "Modulo cicli" (formula search)
    void Command3_Click();    // "Modulo cicli" (cycle module)
    void Command4_Click();    // "Sequenza dei ritardi"
    void Command5_Click();    // "Metodo Ambata dinamica"
    void Command7_Click();    // "Gli ambi nei cicli"
    void Command8_Click();    // "Il metodo di Ilandro"
    void Command9_Click();    // "Il Quadrato Maltese"
    void Command2_Click();    // "Mini elenco estrazioni"
    void Command45_Click();   // "FINE"
    void CmDHelp_Click();

    // Shows `finestra` (made by `crea` when it does not exist) inside the area and brings it to the
    // front; a closed window is gone, so the next press builds it afresh with its load step. No
    // window can be resized by dragging its border; an `ingrandibile` one has a maximize box.
    template <class W>
    W *mostra(QPointer<W> &finestra, bool ingrandibile = false)
    {
        if (!finestra) {
            finestra = new W();
            aggiungi(finestra, ingrandibile);
        }
        porgi(finestra);
        return finestra;
    }

    QLabel *LblInizio = nullptr;
    QLabel *Lbl_inizioNE = nullptr;
    QLabel *LblFine = nullptr;
    QLabel *Lbl_fineNE = nullptr;
    QLabel *Lbl_Ev = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void aggiungi(QWidget *finestra, bool ingrandibile);
    void porgi(QWidget *finestra);
    QToolButton *pulsante(const QString &nome, const QString &immagine, const QString &suggerimento);

    QWidget *Picture1 = nullptr;
    QMdiArea *m_area = nullptr;
    BarraProgresso *m_pb1 = nullptr;
    QPushButton *Command45 = nullptr;
    QToolButton *CmDHelp = nullptr;
    QPointer<class archivio> m_archivio;   // "class": archivio() is also the program's archive
    QPointer<Rotondario> m_rotondario;
    QPointer<AmboOltreFrm> m_amboOltre;
    QPointer<RitardiSequenza> m_ritardi;
    QPointer<Metodi_QuadratoMaltese> m_quadratoMaltese;
    QPointer<CicliAMbi> m_cicliambi;
    QPointer<Ciclo2> m_ciclo2;
    QPointer<Estrazioni_minielenco> m_minielenco;
    QPointer<MetodoAmbata> m_metodoAmbata;
};

// The main window once "PROCEDI" has opened it; null before (and in tests that build none).
Container *containerPrincipale();

// A window the program holds once, whichever window fills it (the list windows): the one in
// `finestra`, or a new one with its load step, inside the main window when the program runs, on
// its own otherwise; closed, it is gone.
template <class W>
W *finestraUnica(QPointer<W> &finestra)
{
    if (finestra) return finestra;
    if (Container *c = containerPrincipale()) return c->mostra(finestra);
    finestra = new W;
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    return finestra;
}
// Shows a window and brings it to the front, in the main window's area or on its own.
void portaDavanti(QWidget *finestra);

// The shared progress bar of the main window, for the long operations of every window; nothing
// happens when there is no main window (tests that build a window alone).
void barraPrincipaleMassimo(int massimo);
void barraPrincipaleValore(int valore);
