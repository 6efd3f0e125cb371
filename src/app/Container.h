#pragma once
// The main window: the toolbar with the model-archive summary, one picture button per window, the
// shared progress bar and "FINE"; every other window opens inside its area, one of each at most.
#include "ui/Principale.h"
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

class QLabel;
class QToolButton;
class QPushButton;
namespace piattaforma { class BarraProgresso; }
class archivio;
class Estrazioni_minielenco;
namespace rotondario { class Rotondario; }
namespace amboltre { class AmboOltreFrm; }
namespace cicliambi { class CicliAMbi; }
namespace quadratomaltese { class Metodi_QuadratoMaltese; }
namespace metodi { class MetodoAmbata; class RitardiSequenza; }

class Container : public QMainWindow, public Principale
{
    Q_OBJECT
public:
    explicit Container(QWidget *parent = nullptr);
    ~Container() override;

    void MDIForm_Load();
    void ImpostazioniArchivioModello();
    void SettaValoriBase();
    void CaricaFormazioniNumeri();

    piattaforma::BarraProgresso *pb1() const { return m_pb1; }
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

    // What the windows ask of the main window (ui/Principale.h).
    void barraMassimo(int massimo) override;
    void barraValore(int valore) override;
    // No window can be resized by dragging its border; an `ingrandibile` one has a maximize box.
    void accogli(QWidget *finestra, bool ingrandibile) override;
    void archivioCambiato() override;
    void estremiArchivio(int primo, int ultimo) override;

    QLabel *LblInizio = nullptr;
    QLabel *Lbl_inizioNE = nullptr;
    QLabel *LblFine = nullptr;
    QLabel *Lbl_fineNE = nullptr;
    QLabel *Lbl_Ev = nullptr;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QToolButton *pulsante(const QString &nome, const QString &immagine, const QString &suggerimento);

    QWidget *Picture1 = nullptr;
    QMdiArea *m_area = nullptr;
    piattaforma::BarraProgresso *m_pb1 = nullptr;
    QPushButton *Command45 = nullptr;
    QToolButton *CmDHelp = nullptr;
    QPointer<archivio> m_archivio;
    QPointer<rotondario::Rotondario> m_rotondario;
    QPointer<amboltre::AmboOltreFrm> m_amboOltre;
    QPointer<metodi::RitardiSequenza> m_ritardi;
    QPointer<quadratomaltese::Metodi_QuadratoMaltese> m_quadratoMaltese;
    QPointer<cicliambi::CicliAMbi> m_cicliambi;
    QPointer<Estrazioni_minielenco> m_minielenco;
    QPointer<metodi::MetodoAmbata> m_metodoAmbata;
};

// The main window once "PROCEDI" has opened it; null before (and in tests that build none).
Container *containerPrincipale();

