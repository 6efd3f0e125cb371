/*
 * Builds the main window: a toolbar strip laid out in twips, holding the model-archive summary
 * labels, one picture button per analysis window, the shared progress bar, "FINE" and help, above
 * an MDI area that hosts the windows it is given. The constructor registers the window as the
 * principal one, lays out the strip, then runs MDIForm_Load, which sets the base values, loads the
 * number formations, colours the strip and fills the summary labels. Other windows reach it
 * through the Principale overrides: the progress-bar setters, accogli to place a window in the
 * area, and archivioCambiato and estremiArchivio to refresh the labels. Both the "FINE" button and
 * closing the window end in terminaProgramma.
 */
#include "app/Container.h"
#include "app/Avvio.h"
#include "ui/Colorazione.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/amboltre/AmboOltreFrm.h"
#include "analysis/metodi/MetodoAmbata.h"
#include "analysis/metodi/RitardiSequenza.h"
#include "analysis/rotondario/Rotondario.h"
#include "analysis/cicliambi/CicliAMbi.h"
#include "archive/Estrazioni_minielenco.h"
#include "archive/archivio.h"
#include "platform/BarraProgresso.h"
#include "platform/Guida.h"
#include "platform/RiservaMemoria.h"
#include "ui/Disposizione.h"
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace piattaforma;

using namespace amboltre;
using namespace cicliambi;
using namespace ciclo2;
using namespace metodi;
using namespace quadratomaltese;
using namespace rotondario;

namespace {
// Takes text then background, and hands them to coloraWidget the other way round, background
// first.
void colora(QLabel *l, Colore testo, Colore sfondo)
{
    coloraWidget(l, sfondo, testo);
    l->setAlignment(Qt::AlignCenter);
}
}

Container *containerPrincipale()
{
    // Null when no principal window is registered or when the registered one is not a Container.
    return dynamic_cast<Container *>(principale());
}

Container::Container(QWidget *parent) : QMainWindow(parent)
{
    setObjectName("Container");
    setWindowTitle("Rotondario");
    // Paired with the destructor, which clears the registration only while it still points at this
    // window.
    impostaPrincipale(this);

    auto *centro = new QWidget(this);
    auto *layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The toolbar, laid out in twips.
    Picture1 = new QWidget(centro);
    Picture1->setObjectName("Picture1");
    // 675 twips is the strip's height; the same figure is added to the window height in the resize
    // below.
    Picture1->setFixedHeight(px(675));
    Picture1->setAutoFillBackground(true);
    layout->addWidget(Picture1);

    m_area = new QMdiArea(centro);
    m_area->setObjectName("AreaFinestre");
    // A window taller or wider than the area (a small screen) is reached by scrolling the area:
    // its windows cannot be resized and the designs are larger than a laptop's screen.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Stretch factor 1 gives the area all the height the fixed-height strip leaves.
    layout->addWidget(m_area, 1);
    setCentralWidget(centro);

    etichetta(Picture1, "Label4_0", "Inizio", 60, 60, 570, 255);
    etichetta(Picture1, "Label4_1", "Fine", 60, 360, 570, 255);
    Lbl_inizioNE = etichetta(Picture1, "Lbl_inizioNE", {}, 660, 60, 690, 255);
    Lbl_inizioNE->setToolTip("Indice inizio");
    Lbl_fineNE = etichetta(Picture1, "Lbl_fineNE", {}, 660, 360, 690, 255);
    Lbl_fineNE->setToolTip("Indice fine");
    LblInizio = etichetta(Picture1, "LblInizio", {}, 1380, 60, 1140, 255);
    LblInizio->setToolTip("Data inizio");
    LblFine = etichetta(Picture1, "LblFine", {}, 1380, 360, 1140, 255);
    LblFine->setToolTip("Data fine");
    auto *nEstr = etichetta(Picture1, "Label4_2", QStringLiteral("N° estr"), 2580, 60, 780, 255);
    nEstr->setAlignment(Qt::AlignCenter);
    Lbl_Ev = etichetta(Picture1, "Lbl_Ev", {}, 2580, 360, 780, 255);
    Lbl_Ev->setToolTip("Estrazioni archivio modello");
    colora(Lbl_inizioNE, Bianco, Nero);
    colora(LblInizio, Bianco, Nero);
    colora(Lbl_fineNE, Bianco, RGB(0, 0, 192));
    colora(LblFine, Bianco, RGB(0, 0, 192));

    struct Voce { const char *nome, *immagine, *suggerimento; void (Container::*azione)(); };
    const Voce voci[] = {
        {"Command1", "archivio", "Gestione archivio", &Container::Command1_Click},
        {"Command10", "rotondario", "Modulo cicli", &Container::Command10_Click},
        {"Command3", "ciclo2", "Modulo cicli", &Container::Command3_Click},
        {"Command4", "ritardi", "Sequenza dei ritardi", &Container::Command4_Click},
        {"Command5", "ambata", "Metodo Ambata dinamica", &Container::Command5_Click},
        {"Command7", "cicliambi", "Gli ambi nei cicli", &Container::Command7_Click},
        {"Command8", "ilandro", "Il metodo di Ilandro", &Container::Command8_Click},
        {"Command9", "quadrato", "Il Quadrato Maltese", &Container::Command9_Click},
        {"Command2", "minielenco", "Mini elenco estrazioni", &Container::Command2_Click},
    };
    // The buttons start at 3480 twips, each 615 wide and 645 apart. After the nine buttons x is
    // 3480 + 9 × 645 = 9285, so the bar starts at 9405, "FINE" at 14385 and help at 15705.
    int x = 3480;
    for (const Voce &v : voci) {
        QToolButton *b = pulsante(v.nome, v.immagine, v.suggerimento);
        posa(b, Picture1, v.nome, x, 30, 615, 615);
        // The member-function pointer from the table is the slot. The bool that clicked carries is
        // dropped, because the Click methods take no arguments.
        connect(b, &QToolButton::clicked, this, v.azione);
        x += 645;
    }

    m_pb1 = posa(new BarraProgresso, Picture1, "pb1", x + 120, 195, 4800, 285);

    Command45 = ::pulsante(Picture1, "Command45", "FINE", x + 5100, 90, 1200, 480);
    connect(Command45, &QPushButton::clicked, this, &Container::Command45_Click);

    CmDHelp = posa(new QToolButton, Picture1, "CmDHelp", x + 6420, 150, 375, 375);
    CmDHelp->setText("?");
    CmDHelp->setToolTip("Help in linea");
    connect(CmDHelp, &QToolButton::clicked, this, &Container::CmDHelp_Click);

    Guida::installa(this, 220);
    resize(px(26040), px(10680) + px(675));   // the client area of the design, and the toolbar
    MDIForm_Load();
}

Container::~Container()
{
    // Another window may have registered itself meanwhile; that registration is left in place.
    if (principale() == this) impostaPrincipale(nullptr);
}

QToolButton *Container::pulsante(const QString &nome, const QString &immagine, const QString &suggerimento)
{
    auto *b = new QToolButton(Picture1);
    b->setObjectName(nome);
    b->setIcon(iconaRisorsa(QStringLiteral(":/images/%1.png").arg(immagine)));
    b->setIconSize({34, 34});   // the pictures' own size: drawn pixel for pixel, their letters fill the button
    b->setToolTip(suggerimento);
    b->setAutoRaise(false);
    return b;
}

void Container::MDIForm_Load()
{
    SettaValoriBase();
    CaricaFormazioniNumeri();
    // The strip has auto-fill enabled, so the Window role of its palette paints its whole
    // background in the neutral colour.
    QPalette p = Picture1->palette();
    p.setColor(QPalette::Window, qcolore(ColoreNeutro));
    Picture1->setPalette(p);
    colora(Lbl_Ev, Bianco, ColoreVerdeBosco);
    ImpostazioniArchivioModello();
    // Once the window is on screen and the user looks at it, memory gets ready for the first window.
    QTimer::singleShot(200, this, [this] { piattaforma::riservaMemoria(this); });
}

void Container::SettaValoriBase()
{
    ::SettaValoriBase();
}

void Container::CaricaFormazioniNumeri()
{
    ::CaricaFormazioniNumeri();
}

void Container::ImpostazioniArchivioModello()
{
    const DatiProgramma &d = programma();
    const int m = d.NumeroArchivioModello;
    if (m < 1) {
        // An empty model archive has no first or last draw to show.
        for (QLabel *l : {LblInizio, Lbl_inizioNE, LblFine, Lbl_fineNE}) l->clear();
        Lbl_Ev->setText("0");
        return;
    }
    // The model archive's positions 1 and m are mapped to archive indices; those two indices set
    // the dates and index labels.
    estremiArchivio(indiceArchivioModello(1), indiceArchivioModello(m));
    // The count is read back from the labels just written by estremiArchivio: first index 100 and
    // last 250 give 250 − 100 + 1 = 151.
    Lbl_Ev->setText(QString::number(Lbl_fineNE->text().toInt() - Lbl_inizioNE->text().toInt() + 1));
}

void Container::estremiArchivio(int primo, int ultimo)
{
    LblInizio->setText(archivioInMemoria().data(primo));
    Lbl_inizioNE->setText(QString::number(primo));
    LblFine->setText(archivioInMemoria().data(ultimo));
    Lbl_fineNE->setText(QString::number(ultimo));
}

void Container::barraMassimo(int massimo)
{
    m_pb1->setMaximum(massimo);
}

void Container::barraValore(int valore)
{
    m_pb1->setValue(valore);
}

void Container::accogli(QWidget *finestra, bool ingrandibile)
{
    QMdiSubWindow *sub = m_area->addSubWindow(finestra);
    // The window is a child of its subwindow and is deleted with it on close, so a QPointer member
    // that held it then reads null.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    Qt::WindowFlags f = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint;
    // Every border is fixed; a window that can be maximized has that box alone, no minimize box.
    if (ingrandibile)
        f |= Qt::WindowMaximizeButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    sub->setWindowFlags(f);
    // The size is fixed from the subwindow's size hint at the moment the window is placed.
    if (!ingrandibile) sub->setFixedSize(sub->sizeHint());
}

void Container::archivioCambiato()
{
    ImpostazioniArchivioModello();
}

void Container::Command1_Click()
{
    // The second argument is the one accogli receives as ingrandibile.
    apriFinestra(m_archivio, true);   // the archive window alone can be maximized
}
void Container::Command10_Click()
{
    apriFinestra(m_rotondario);
}
void Container::Command3_Click()
{
    // No QPointer member is kept for this window; Ciclo2::apri is called on every click.
    Ciclo2::apri();   // the cycle module holds its one window itself
}
void Container::Command4_Click()
{
    apriFinestra(m_ritardi);
}
void Container::Command5_Click()
{
    apriFinestra(m_metodoAmbata);
}
void Container::Command7_Click()
{
    apriFinestra(m_cicliambi);
}
void Container::Command8_Click()
{
    apriFinestra(m_amboOltre);
}
void Container::Command9_Click()
{
    apriFinestra(m_quadratoMaltese);
}
void Container::Command2_Click()
{
    apriFinestra(m_minielenco);
}

void Container::Command45_Click()
{
    terminaProgramma();
}

void Container::CmDHelp_Click()
{
    Guida::pulsante(this, 220);
}

void Container::closeEvent(QCloseEvent *e)
{
    // The close is accepted before terminaProgramma runs, so the window is never left open after
    // the program is told to end.
    e->accept();
    terminaProgramma();
}
