/*
 * Runs the archive window: four tab pages laid out in twips, with the management page holding the
 * 55 draw entry boxes, a draw bar that shows one stored draw by index, a calendar for a new draw's
 * date and a grid of draw days per year. The constructor builds every page first and then calls
 * Form_Load, which fills labels, bar, calendar and year list from the archive in memory. The boxes
 * get their focus, key and text handling through eventFilter and the rules declared in
 * InserimentoEstrazione.h. Save, modify and delete write the table recordset, then reload the
 * archive in memory; a reload that fails takes the write back. The list page is refilled only when
 * shown, after m_elencoDaRifare marks it stale.
 */
#include "archive/archivio.h"
#include "ui/Colorazione.h"
#include "archive/ControlloAggiornamenti.h"
#include "archive/ElencoCalendario.h"
#include "archive/InserimentoEstrazione.h"
#include "core/Caricamento.h"
#include "core/Colori.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Database.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "platform/Servizi.h"
#include "ui/BarraEstrazione.h"
#include "ui/Disposizione.h"
#include "ui/Principale.h"
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

using namespace piattaforma;

namespace {

// The window's client area, in twips; every place below is in twips too.
constexpr int Larghezza = 15915, Altezza = 7380;
// The tab index of the list page: it must match the position of "Elenco estrazioni" in the names
// given to schede, because both the page build and the refill on tab change test it.
constexpr int PaginaElenco = 1;   // "Elenco estrazioni"

// A button with the face colour its role gives it.
QPushButton *pulsanteColorato(QWidget *padre, const char *nome, const QString &testo, int x, int y, int l,
                              int a, Colore faccia)
{
    // Black text on the given face colour, so every coloured button reads the same way whatever
    // its face.
    QPushButton *b = pulsante(padre, nome, testo, x, y, l, a);
    coloraWidget(b, faccia, Nero);
    return b;
}

// Each page's help button is built here; its click handler opens the help with that page's own
// number.
QPushButton *guida(QWidget *padre, const char *nome, int x, int y)
{
    return figura(padre, nome, QStyle::SP_MessageBoxQuestion, QStringLiteral("Help in linea"), x, y);
}

// A label that shows a value in a light yellow box, as the draw's index and date are shown.
void riquadro(QLabel *l, Colore testo)
{
    // The light yellow face with the caller's text colour; the sunken panel frame makes the label
    // look like a read-only field.
    coloraWidget(l, RGB(255, 255, 192), testo);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
}

// Only the Base role changes, the colour behind a line edit's text. Focus turns a box yellow and
// leaving it turns it white again.
void sfondoCasella(QLineEdit *e, Colore c)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, qcolore(c));
    e->setPalette(p);
}

} // namespace

// Every page is built before Form_Load runs, because Form_Load writes to widgets on pages 0 and 2
// (Label5, Text2, Label13).
archivio::archivio(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("archivio"));
    setWindowTitle(QStringLiteral("Gestione archivio DB"));
    // Closing the window destroys it, so each opening builds a new one and runs Form_Load again.
    setAttribute(Qt::WA_DeleteOnClose);
    // The design size is the least: maximized, the window shows what lies below it.
    resize(px(Larghezza), px(Altezza));
    setMinimumSize(px(Larghezza), px(Altezza));

    // Four pages, whose indices 0 to 3 follow the order of these names; the pagina calls below
    // rely on that order.
    SSTab1 = schede(this, "SSTab1", 0, 0, Larghezza, Altezza,
                    {QStringLiteral("&Gestione estrazioni"), QStringLiteral("Elenco estrazioni"),
                     QStringLiteral("Salvataggi"), QStringLiteral("Aggiornamenti")});
    creaPaginaGestione(pagina(SSTab1, 0));
    creaPaginaElenco(pagina(SSTab1, PaginaElenco));
    creaPaginaSalvataggi(pagina(SSTab1, 2));
    creaPaginaAggiornamenti(pagina(SSTab1, 3));
    // The list page is refilled only when it becomes current and a write has marked it stale, so
    // writes made on other pages do not rebuild the large grid each time.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == PaginaElenco && m_elencoDaRifare) riempiElenco();
    });
    // Below the pages: only a maximized window shows it.
    Command26 = pulsante(this, "Command26", QStringLiteral("Command26"), 120, Altezza + 120, 1500, 390);
    // Placed at Altezza + 120, below the tab widget's area, so a window at its design size hides
    // it.
    connect(Command26, &QPushButton::clicked, this, &archivio::Command26_Click);

    // The help number 320 is the same one the management page's help button opens.
    Guida::installa(this, 320);
    // Last, once every widget on every page exists and every signal is connected.
    Form_Load();
}

archivio::~archivio() = default;

// ---------------------------------------------------------------------------------------------
// Layout, in twips from the top left of each page

void archivio::creaPaginaGestione(QWidget *p)
{
    Label6 = etichetta(p, "Label6", QStringLiteral("Indirizzo Internet"), 120, 120, 1500, 300);
    // Shows the internet address that Form_Load reads from the program settings; riquadro centres
    // it, so the alignment is set to the left again right after.
    Label5 = etichetta(p, "Label5", QString(), 1650, 120, 6300, 300);
    riquadro(Label5, BluPuro);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The draw bar and its buttons, the shown draw and the summary.
    HScrestrazione = posa(new BarraEstrazione, p, "HScrestrazione", 120, 570, 3450, 300);
    // The bar keeps its current index in IndiceCorrente, which MostraEstrazione and
    // AggiornaEtichetteArchivio read.
    HScrestrazione->setFonteData(FonteData::Diretta);
    HScrestrazione->setVariabile(&IndiceCorrente);
    // On index v, pAN_DC shows v and LBLESTRAZIONE the date of draw v. Command6, Command3 and
    // Command2 all take that label's text as the date of the shown draw, so it must stay in the
    // FormatoData shape.
    HScrestrazione->setScrittoreEtichetta([this](int v) {
        pAN_DC->setText(QString::number(v));
        LBLESTRAZIONE->setText(::archivioInMemoria().data(v));
    });
    // Each step of the bar fills the 55 boxes with the draw now shown.
    HScrestrazione->setPassiFinestra([this](int) { MostraEstrazione(); });

    // The three search buttons are bound to the bar, so whatever draw they find is shown through
    // the bar's own label writer and window steps.
    Command59 = posa(new CercaEstrazionePerData(HScrestrazione, RicercaData::ConTitolo), p, "Command59",
                     3660, 540, 360, 360);
    Command59->setToolTip(QStringLiteral("Ricerca per data"));
    Command42_1 = posa(new CercaEstrazionePerIndice(HScrestrazione, 20), p, "Command42(1)", 4050, 540, 360, 360);
    Command42_1->setToolTip(QStringLiteral("Ricerca per numero indice"));
    Command4 = posa(new VaiUltimaEstrazione(HScrestrazione), p, "Command4", 4440, 540, 360, 360);
    Command4->setToolTip(QStringLiteral("Vai ultima estrazione"));

    pAN_DC = etichetta(p, "pAN_DC", QString(), 4950, 555, 900, 330);
    riquadro(pAN_DC, RossoPuro);
    pAN_DC->setCursor(Qt::PointingHandCursor);
    // A click on the index label is caught in eventFilter and opens the dialog that asks for an
    // index.
    pAN_DC->installEventFilter(this);
    LBLESTRAZIONE = etichetta(p, "LBLESTRAZIONE", QString(), 5910, 555, 1350, 330);
    riquadro(LBLESTRAZIONE, RossoPuro);
    Command6 = figura(p, "Command6", QStyle::SP_ArrowRight, QStringLiteral("Imposta data"), 7350, 540, 360, 360);
    CmDHelp = guida(p, "CmDHelp", 7770, 540);

    Label10 = etichetta(p, "Label10", QStringLiteral("Dati aggiornati al"), 8400, 570, 1650, 300);
    // LBLAGGIORNATO and Label2 are written by AggiornaEtichetteArchivio: the date of the last draw
    // and the number of draws.
    LBLAGGIORNATO = etichetta(p, "LBLAGGIORNATO", QString(), 10080, 570, 1200, 300);
    Label1 = etichetta(p, "Label1", QStringLiteral("Num estraz"), 11700, 570, 1050, 300);
    coloraTesto(Label1, BluPuro);
    Label2 = etichetta(p, "Label2", QString(), 12780, 570, 900, 300);

    // The 55 entry boxes, one row of five per wheel.
    constexpr int sinistra = 120, alto = 1080, passo = 390;
    // Eleven rows: rows 0 to 9 get the label label_r(1..10) with the wheel's abbreviation, row 10
    // the label Label11 with "NAZ". label_r is indexed from 1, so its slot 0 stays unused.
    for (int r = 0; r < 11; ++r) {
        const QByteArray nome = r < 10 ? "label_r(" + QByteArray::number(r + 1) + ')' : QByteArray("Label11");
        QLabel *l = etichetta(p, nome.constData(), r < 10 ? SigleRuote[r] : QStringLiteral("NAZ"), sinistra,
                              alto + r * passo, 510, 330);
        l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        if (r < 10)
            label_r[r + 1] = l;
        else
            Label11 = l;
        for (int q = 0; q < 5; ++q) {
            // Box number from row and column, as the header maps it: row 2, column 4 gives 2 * 5 +
            // 4 + 1 = 15, which (15 - 1) / 5 = 2 and (15 - 1) % 5 + 1 = 5 read back as the fifth
            // number of the third wheel. txtin is indexed 1 to 55.
            const int i = r * 5 + q + 1;
            const QByteArray casella = "txtin(" + QByteArray::number(i) + ')';
            QLineEdit *e = posa(new QLineEdit, p, casella.constData(), sinistra + 540 + q * 510,
                                alto + r * passo, 450, 330);
            // Two characters at most, so filtraCasella only ever sees texts of zero, one or two
            // characters typed by hand.
            e->setMaxLength(2);
            e->setAlignment(Qt::AlignCenter);
            // Focus changes and key presses of each box reach eventFilter, which finds the box's
            // number by searching txtin.
            e->installEventFilter(this);
            // i is captured by value, so each box runs the filter with its own number.
            connect(e, &QLineEdit::textChanged, this, [this, i] { txtin_Change(i); });
            txtin[i] = e;
        }
    }
    Label7 = etichetta(p, "Label7",
                       QStringLiteral("Attenzione: la data considerata è quella del calendario e "
                                      "riportata anche nella casella Data selezionata"),
                       sinistra, alto + 11 * passo + 60, 3240, 1020);
    Label7->setWordWrap(true);
    coloraTesto(Label7, RossoPuro);

    // Middle: progressives, the entry buttons, the date of a new draw.
    constexpr int centro = 3480, largo = 3075;
    Label17 = etichetta(p, "Label17", QStringLiteral("Mensile"), centro, 1080, 750, 300);
    LabelPM = etichetta(p, "LabelPM", QString(), centro + 780, 1080, 600, 300);
    coloraTesto(LabelPM, BluPuro);
    Label18 = etichetta(p, "Label18", QStringLiteral("Annuale"), centro + 1500, 1080, 750, 300);
    LabelPA = etichetta(p, "LabelPA", QString(), centro + 2280, 1080, 600, 300);
    coloraTesto(LabelPA, RGB(0, 128, 0));
    Command5 = pulsanteColorato(p, "Command5", QStringLiteral("COLLEGA AL SITO"), centro, 1470, largo, 390,
                                RGB(255, 255, 128));
    Command1 = pulsanteColorato(p, "Command1", QStringLiteral("AZZERA GRID "), centro, 1920, largo, 390,
                                RGB(255, 192, 192));
    Command12 = pulsanteColorato(p, "Command12", QStringLiteral("INCOLLA ESTRAZIONE"), centro, 2370, largo, 390,
                                 RGB(255, 255, 192));
    Label4 = etichetta(p, "Label4", QStringLiteral("Data selezionata"), centro, 2880, 1560, 330);
    // Text1 mirrors the calendar's selected date; Command8 stores the draw at MonthView1's
    // selected date, so a date typed into Text1 by hand is not the one saved.
    Text1 = posa(new QLineEdit, p, "Text1", centro + 1560, 2880, 1110, 330);
    Text1->setAlignment(Qt::AlignCenter);
    coloraTesto(Text1, RossoPuro);
    Command9 = figura(p, "Command9", QStyle::SP_BrowserReload, QStringLiteral("Imposta data odierna"),
                      centro + 2700, 2865, 360, 360);
    MonthView1 = posa(new QCalendarWidget, p, "MonthView1", centro, 3300, largo, 2550);
    MonthView1->setGridVisible(true);
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // Italian month and day names, as the rest of the window uses.
    MonthView1->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    Command8 = pulsanteColorato(p, "Command8", QStringLiteral("SALVA ESTRAZIONE"), centro, 5970, largo, 450,
                                RGB(255, 192, 128));

    // Right: the calendar of draw days and the buttons that change the shown draw.
    constexpr int destra = 6720;
    Check2 = casella(p, "Check2", QStringLiteral("Sigla giorno settimana"), destra + 4500, 1050, false, 2400, 330);
    Combo1 = elenco(p, "Combo1", destra + 7050, 1050, 1200, 330);
    // The year box accepts typed text, but NoInsert keeps a typed year out of the list of items.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Fg1 = griglia(p, "Fg1", destra, 1440, 9000, 3600, 1, 3, 1, 1);
    // No scroll bars: the grid's size is set to hold a year's months and day columns.
    Fg1->setScrollBars(GridScrollBars::None);
    Label16 = etichetta(p, "Label16",
                        QStringLiteral("1=(D) Domenica  2=(L) Lunedì   3=(M) Martedì  4=(m) Mercoledì  "
                                       "5=(G) Giovedì  6=(V) Venerdì  7=(S) Sabato"),
                        destra, 5100, 9000, 540);
    Label16->setWordWrap(true);
    Command3 = pulsanteColorato(p, "Command3", QStringLiteral("MODIFICA ESTRAZIONE"), destra + 3450, 5970, 2700,
                                450, RGB(255, 255, 192));
    Command2 = pulsanteColorato(p, "Command2", QStringLiteral("ELIMINA ESTRAZIONE"), destra + 6300, 5970, 2700,
                                450, RGB(255, 128, 128));

    connect(Command6, &QPushButton::clicked, this, &archivio::Command6_Click);
    connect(CmDHelp, &QPushButton::clicked, this, &archivio::CmDHelp_Click);
    connect(Command5, &QPushButton::clicked, this, &archivio::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &archivio::Command1_Click);
    connect(Command12, &QPushButton::clicked, this, &archivio::Command12_Click);
    connect(Command9, &QPushButton::clicked, this, &archivio::Command9_Click);
    connect(MonthView1, &QCalendarWidget::clicked, this, &archivio::MonthView1_DateClick);
    connect(Command8, &QPushButton::clicked, this, &archivio::Command8_Click);
    connect(Command3, &QPushButton::clicked, this, &archivio::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &archivio::Command2_Click);
    // A year chosen from the list (clicked, or reached with the arrow keys) loads its calendar; a
    // year typed in the box loads nothing by itself, Enter and leaving the box included (ticking
    // "Sigla giorno settimana" then loads it). The box knows whether its text was typed: the list
    // writing it, or a pick in the open list, clears that.
    Combo1->setCompleter(nullptr);
    // The list's view and its viewport are both watched: eventFilter clears the box's modified
    // flag on a mouse release in the viewport or on Enter in the view.
    Combo1->view()->installEventFilter(this);
    Combo1->view()->viewport()->installEventFilter(this);
    // activated also fires on Enter in the edit box; a modified edit means the text was typed, so
    // the calendar is loaded only for a year that came from the list.
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (!Combo1->lineEdit()->isModified()) Combo1_Click();
    });
    connect(Check2, &QCheckBox::clicked, this, &archivio::Check2_Click);
    connect(Fg1, &Grid::doubleClicked, this, &archivio::Fg1_DblClick);
}

void archivio::creaPaginaElenco(QWidget *p)
{
    Command11 = figura(p, "Command11", QStyle::SP_DialogApplyButton, QStringLiteral("Selezione estrazione"), 120,
                       90, 390, 390);
    Command22 = guida(p, "Command22", 570, 105);
    Command14 = figura(p, "Command14", QStyle::SP_MediaSkipBackward, QStringLiteral("Vai alla prima estrazione"),
                       1020, 90, 390, 390);
    Command13 = figura(p, "Command13", QStyle::SP_MediaSkipForward, QStringLiteral("Vai ultima estrazione"), 1470,
                       90, 390, 390);
    Label9 = etichetta(p, "Label9", QString(), Larghezza - 1650, 120, 1500, 330);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    coloraTesto(Label9, RossoPuro);
    // Thirteen columns: column 0 left blank, column 1 the date, columns 2 to 12 the wheels, as
    // riempiElenco fills them.
    FgDB = griglia(p, "FgDB", 90, 570, Larghezza - 240, Altezza - 1125, 1, 13, 1, 1);
    FgDB->setScrollBars(GridScrollBars::Both);

    connect(Command11, &QPushButton::clicked, this, &archivio::Command11_Click);
    connect(Command22, &QPushButton::clicked, this, &archivio::Command22_Click);
    connect(Command14, &QPushButton::clicked, this, &archivio::Command14_Click);
    connect(Command13, &QPushButton::clicked, this, &archivio::Command13_Click);
    connect(FgDB, &Grid::clicked, this, &archivio::FgDB_Click);
}

void archivio::creaPaginaSalvataggi(QWidget *p)
{
    // Page width less 150 twips on each side; the help button is set at its right end.
    constexpr int largo = Larghezza - 300;   // the page less its margins
    Command23 = guida(p, "Command23", largo - 300, 90);
    Label8 = etichetta(p, "Label8",
                       QStringLiteral("Attenzione: questi due formati non prevedono i dati della ruota "
                                      "nazionale. Vengono salvate le estrazioni delle 10 ruote classiche."),
                       150, 540, largo - 150, 330);
    Command10 = pulsante(p, "Command10", QStringLiteral("SALVA IN FORMATO MORGALTI 3 (Dati.iii)"), 150, 1050,
                         4350, 450);
    // Holds the path of Dati.iii that Form_Load reads from the parameters, when that parameter
    // exists.
    Label13 = etichetta(p, "Label13", QString(), 4650, 1110, 8100, 330);
    Label13->setFrameShape(QFrame::Panel);
    Label13->setFrameShadow(QFrame::Sunken);
    Command35 = pulsante(p, "Command35", QStringLiteral("RENDE PREDEFINITA"), 12900, 1050, 2700, 450);
    Command7 = pulsante(p, "Command7", QStringLiteral("SALVA IN FORMATO PANDICORI"), 150, 1680, 4350, 450);
    Label14 = etichetta(p, "Label14",
                        QStringLiteral("Attenzione, questo file deve essere obbligatoriamente salvato "
                                       "nella cartella C:/Mrgt3/ ....."),
                        4650, 1740, 10950, 330);
    Command34 = pulsante(p, "Command34", QStringLiteral("SALVA NAZIONALE FORMATO TESTO"), 150, 2310, 4350, 450);
    Label15 = etichetta(p, "Label15", QStringLiteral("Indirizzo Internet"), 150, 3210, 1800, 330);
    Command16 = figura(p, "Command16", QStyle::SP_FileDialogDetailedView,
                       QStringLiteral("Incolla contenuto appunti"), 2010, 3180, 390, 390);
    Text2 = posa(new QLineEdit, p, "Text2", 150, 3630, largo - 150, 360);
    // A double click in the address box is caught in eventFilter and handled by Text2_DblClick.
    Text2->installEventFilter(this);
    Label12 = etichetta(p, "Label12",
                        QStringLiteral("Per modificare l'indirizzo internet predefinito, copiare "
                                       "l'indirizzo desiderato ed incollarlo in questa casella dopodichè "
                                       "usare il pulsante RENDE PREDEFINITO"),
                        150, 4110, 12600, 600);
    Label12->setWordWrap(true);
    Command15 = pulsante(p, "Command15", QStringLiteral("RENDE PREDEFINITO"), 12900, 4140, 2700, 450);

    connect(Command23, &QPushButton::clicked, this, &archivio::Command23_Click);
    connect(Command10, &QPushButton::clicked, this, &archivio::Command10_Click);
    connect(Command35, &QPushButton::clicked, this, &archivio::Command35_Click);
    connect(Command7, &QPushButton::clicked, this, &archivio::Command7_Click);
    connect(Command34, &QPushButton::clicked, this, &archivio::Command34_Click);
    connect(Command16, &QPushButton::clicked, this, &archivio::Command16_Click);
    connect(Command15, &QPushButton::clicked, this, &archivio::Command15_Click);
}

void archivio::creaPaginaAggiornamenti(QWidget *p)
{
    constexpr int largo = Larghezza - 180;   // the page less its margins
    Command25 = guida(p, "Command25", 120, 60);
    coloraWidget(Command25, RGB(255, 255, 192), Nero);
    Label19 = etichetta(p, "Label19", QStringLiteral("Elenco estrazioni mancanti"), 120, 450, 4500, 300);
    Command18 = pulsanteColorato(p, "Command18", QStringLiteral("CONTROLLO AGGIORNAMENTI"), largo - 3450, 90, 3390,
                                 540, RGB(255, 255, 128));
    // Fifty rows under the header; svuotaImporta cuts it back to the header row after each write.
    FgImporta = griglia(p, "FgImporta", 120, 750, largo - 120, 3000, 50, 13, 1, 1,
                        QStringLiteral("|Data    estraz   |Bari|Cagliari|Firenze|Genova|Milano|Napoli|Palermo|"
                                       "Roma|Torino|Venezia|Nazionale"));

    Label24 = etichetta(p, "Label24",
                        QStringLiteral("Lo sfondo arancione nella colonna della data identifica le "
                                       "estrazioni da importare"),
                        120, 3810, 6300, 510);
    coloraWidget(Label24, RGB(255, 192, 128), Nero);
    Label25 = etichetta(p, "Label25",
                        QStringLiteral("La data in rosso e lo sfondo di una ruota bianco identifica una "
                                       "estrazione  con errori in quella ruota"),
                        6540, 3810, largo - 6540, 510);
    coloraWidget(Label25, Bianco, RossoPuro);
    for (QLabel *l : {Label24, Label25}) l->setWordWrap(true);

    List4 = posa(new QListWidget, p, "List4", 120, 4410, 5700, 2490);
    // The messages line up in columns in a fixed-pitch face.
    List4->setFont(QFont(QStringLiteral("Courier New")));
    constexpr int centro = 5940, larghezzaCentro = 6300;
    Label20 = etichetta(p, "Label20", QStringLiteral("L'aggiornamento automatico non è un servizio garantito"),
                        centro, 4410, larghezzaCentro, 330);
    coloraTesto(Label20, RossoPuro);
    Label21 = etichetta(p, "Label21",
                        QStringLiteral("Inoltre la disponibilità non è immediata ma potrebbe richiedere "
                                       "qualche giorno dopo l'ultima estrazione effettuata. "),
                        centro, 4740, larghezzaCentro, 540);
    coloraTesto(Label21, BluPuro);
    Label22 = etichetta(p, "Label22",
                        QStringLiteral("Di norma, se non ci sono impedimenti, l'aggiornamento dovrebbe "
                                       "essere disponibile il giorno successivo all'ultima estrazione"),
                        centro, 5310, larghezzaCentro, 540);
    coloraTesto(Label22, RGB(0, 128, 0));
    Label23 = etichetta(p, "Label23",
                        QStringLiteral("Il controllo viene effettuato nelle ultime 100 estrazioni. Per "
                                       "l'archivio completo contattare il programmatore"),
                        centro, 5910, larghezzaCentro, 600);
    coloraWidget(Label23, RGB(255, 192, 192), Nero);
    for (QLabel *l : {Label21, Label22, Label23}) l->setWordWrap(true);

    constexpr int destra = centro + larghezzaCentro + 150;
    Check3 = casella(p, "Check3", QStringLiteral("Corregge estrazioni errate"), destra, 4440, false, largo - destra,
                     330);
    Command28 = pulsanteColorato(p, "Command28", QStringLiteral("AGGIORNAMENTO"), destra, 4890, largo - destra, 540,
                                 RGB(255, 192, 128));
    Command21 = pulsanteColorato(p, "Command21", QStringLiteral("AGGIORNA DA FILE"), destra, 5550, largo - destra,
                                 540, RGB(128, 255, 128));

    connect(Command25, &QPushButton::clicked, this, &archivio::Command25_Click);
    connect(Command18, &QPushButton::clicked, this, &archivio::Command18_Click);
    connect(Command28, &QPushButton::clicked, this, &archivio::Command28_Click);
    connect(Command21, &QPushButton::clicked, this, &archivio::Command21_Click);
}

// ---------------------------------------------------------------------------------------------
// Load step, labels and the shown draw

void archivio::Form_Load()
{
    // The window always opens on the management page, so the refill of the list is left for the
    // first time that page is shown.
    SSTab1->setCurrentIndex(0);
    // The same address goes to the management page's label and to the editable box on the
    // Salvataggi page.
    Label5->setText(programma().IndirizzoInternet);
    Text2->setText(programma().IndirizzoInternet);

    // Sets the bar's maximum to the number of draws and, when there is at least one, its value to
    // the last draw.
    AggiornaEtichetteArchivio();
    // The same call HScrestrazione_Change makes, after the bar is set to the last draw.
    HScrestrazione->setValue(NumeroEstrazioni());
    HScrestrazione->cambia();

    // The list is the archive in memory: every write to the table reloads it, so it holds what the
    // file holds, without reading the table again.
    aggiornaElenco();
    // Only with at least one draw, since data(0) would name no draw.
    if (NumeroEstrazioni() > 0) {
        HScrestrazione->setMaximum(NumeroEstrazioni());
        HScrestrazione->setValue(NumeroEstrazioni());
        MonthView1->setSelectedDate(QDate::fromString(::archivioInMemoria().data(NumeroEstrazioni()), FormatoData));
    }

    // Whatever the block above selected, the calendar ends on today and Text1 shows that date in
    // the dd/MM/yyyy shape.
    MonthView1->setSelectedDate(Orologio::oggi());
    Text1->setText(MonthView1->selectedDate().toString(FormatoData));

    Combo1->clear();
    // One item per year from 1939 to the current year, so the last item is always the current
    // year.
    for (int anno = 1939; anno <= Orologio::oggi().year(); ++anno) Combo1->addItem(QString::number(anno));
    // The current year selected as if chosen from the list: its calendar is loaded.
    Combo1->setCurrentIndex(Combo1->count() - 1);
    Combo1_Click();

    // Without a stored path, Label13 stays empty.
    if (const std::optional<QString> percorso = leggiParametro(QStringLiteral("PercorsoDati.iii")))
        Label13->setText(*percorso);
    // Centres every column of the calendar grid as CaricaCalendario last shaped it.
    for (int c = 0; c < Fg1->cols(); ++c) Fg1->setColAlignment(c, GridAlignment::Center);
}

void archivio::AggiornaEtichetteArchivio()
{
    // n is the number of draws in memory; with n = 0, data(0) goes to LBLAGGIORNATO unchecked and
    // the bar keeps its value.
    const int n = NumeroEstrazioni();
    LBLAGGIORNATO->setText(::archivioInMemoria().data(n));
    Label2->setText(QString::number(n));
    pAN_DC->setText(QString::number(IndiceCorrente));

    // A lower maximum (the last draw deleted) moves the bar itself, which shows the new last draw.
    HScrestrazione->setMaximum(qMax(1, n));
    if (n >= 1) HScrestrazione->setValue(n);

    // Passes the range 1 to n to the main window.
    principaleEstremiArchivio(1, n);
}

void archivio::MostraEstrazione()
{
    // Box r * 5 + q gets number q of wheel r, written with two digits: 7 gives "07". A wheel not
    // drawn reads "00" in all five boxes, which controllaCaselle takes as an empty field, so a
    // shown draw can be saved back unchanged.
    for (int r = 0; r < NumeroRuote; ++r)
        for (int q = 1; q <= 5; ++q)
            txtin[r * 5 + q]->setText(
                formatta(::archivioInMemoria().numero(IndiceCorrente, r, q), QStringLiteral("00")));
    // The draw's progressive numbers within its month and within its year.
    LabelPM->setText(QString::number(::archivioInMemoria().progressivoMese(IndiceCorrente)));
    LabelPA->setText(QString::number(::archivioInMemoria().progressivoAnno(IndiceCorrente)));
}

void archivio::HScrestrazione_Change() { HScrestrazione->cambia(); }
void archivio::Command4_Click() { Command4->premi(); }
void archivio::Command59_Click() { Command59->premi(); }

void archivio::Command42_Click(int indice)
{
    // Only the index search button 1 exists, so any other index does nothing.
    if (indice == 1) Command42_1->premi();
}

void archivio::pAN_DC_Click()
{
    // The dialog comes prefilled; Cancel gives nullopt and changes nothing.
    const std::optional<QString> risposta =
        dialoghi().input(this, QStringLiteral("Digitare il numero indice"),
                         QStringLiteral("Indice estrazione"), QStringLiteral("3894"));
    if (!risposta) return;
    const std::optional<int> indice = indiceDaRisposta(*risposta);
    // An index outside 1 to the bar's maximum and the number of draws, or text that is not an
    // index, is dropped without a message.
    if (indice && *indice >= 1 && *indice <= HScrestrazione->maximum() && *indice <= NumeroEstrazioni())
        HScrestrazione->setValue(*indice);
}

void archivio::Command6_Click()
{
    // The shown draw's date selected in the calendar; an unreadable label leaves the calendar as
    // it is.
    const QDate d = QDate::fromString(LBLESTRAZIONE->text(), FormatoData);
    if (d.isValid()) MonthView1->setSelectedDate(d);
}

void archivio::Command9_Click()
{
    MonthView1->setSelectedDate(Orologio::oggi());
    // The calendar and Text1 both set to today, so Command8 and Text1 agree.
    Text1->setText(Orologio::oggi().toString(FormatoData));
}

void archivio::MonthView1_DateClick()
{
    // A click copies the date to Text1 and moves the focus there, away from the calendar.
    Text1->setText(MonthView1->selectedDate().toString(FormatoData));
    Text1->setFocus();
}

void archivio::CmDHelp_Click() { Guida::pulsante(this, 320); }

// ---------------------------------------------------------------------------------------------
// Entry boxes

void archivio::txtin_GotFocus(int i)
{
    QLineEdit *e = txtin[i];
    // Yellow marks the box being typed in; txtin_LostFocus turns it white again.
    sfondoCasella(e, GialloPuro);
    // After the click that gave the focus, so that the mouse does not undo the selection.
    QMetaObject::invokeMethod(e, &QLineEdit::selectAll, Qt::QueuedConnection);
    // This direct call selects at once when the focus comes by key, with no click to follow.
    e->selectAll();
}

void archivio::txtin_LostFocus(int i)
{
    QLineEdit *e = txtin[i];
    // casellaInUscita writes one digit with a leading zero: "5" becomes "05". That setText raises
    // textChanged, and txtin_Change runs the filter on "05".
    e->setText(casellaInUscita(e->text()));
    sfondoCasella(e, Bianco);
}

void archivio::txtin_Change(int i)
{
    QLineEdit *e = txtin[i];
    const QString filtrato = filtraCasella(e->text());
    // Writing only a changed text keeps the textChanged that setText raises from writing again
    // once the filter leaves the text as it is.
    if (filtrato != e->text()) e->setText(filtrato);
}

// Returns true when the key is used here, which keeps it from the line edit; false leaves it to
// the line edit's own handling.
bool archivio::txtin_KeyDown(int i, int tasto)
{
    QLineEdit *e = txtin[i];
    const QString testo = e->text();
    const int lunghezza = int(testo.size());
    Tasto t;
    switch (tasto) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An empty box, or one holding zero, is emptied and keeps the focus instead of passing it
        // on.
        if (interoDaTesto(testo) == 0) {
            e->clear();
            return true;
        }
        // Enter from box 55 wraps to box 1. The focus moves first, then a single digit gets its
        // zero: "7" ends as "07".
        txtin[casellaVicina(i, Tasto::Invio)]->setFocus();
        if (lunghezza == 1) e->setText(QLatin1Char('0') + testo);
        return true;
    case Qt::Key_Right: t = Tasto::Destra; break;
    case Qt::Key_Left: t = Tasto::Sinistra; break;
    case Qt::Key_Up: t = Tasto::Su; break;
    case Qt::Key_Down: t = Tasto::Giu; break;
    default: return false;
    }
    // A half-typed number is dropped rather than carried to another box.
    if (lunghezza > 0 && lunghezza != 2) {
        e->clear();
        return true;
    }
    txtin[casellaVicina(i, t)]->setFocus();
    return true;
}

bool archivio::eventFilter(QObject *oggetto, QEvent *evento)
{
    // A year picked in the open list is a choice from the list, whatever the box held.
    if ((oggetto == Combo1->view()->viewport() && evento->type() == QEvent::MouseButtonRelease) ||
        (oggetto == Combo1->view() && evento->type() == QEvent::KeyPress &&
         (static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Return ||
          static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Enter)))
        Combo1->lineEdit()->setModified(false);
    if (oggetto == pAN_DC && evento->type() == QEvent::MouseButtonRelease) {
        pAN_DC_Click();
        return true;
    }
    if (oggetto == Text2 && evento->type() == QEvent::MouseButtonDblClick) {
        Text2_DblClick();
        return true;
    }
    if (auto *e = qobject_cast<QLineEdit *>(oggetto)) {
        // Position of the line edit in txtin; a line edit that is not an entry box gives a
        // position outside 1 to 55 and falls through to the base handling.
        const int i = int(std::find(txtin.begin(), txtin.end(), e) - txtin.begin());
        if (i >= 1 && i <= NumeroCaselle) {
            switch (evento->type()) {
            case QEvent::FocusIn: txtin_GotFocus(i); break;
            case QEvent::FocusOut: txtin_LostFocus(i); break;
            case QEvent::KeyPress:
                // Consumed only when txtin_KeyDown used the key; other keys reach the box as typed
                // text.
                if (txtin_KeyDown(i, static_cast<QKeyEvent *>(evento)->key())) return true;
                break;
            default: break;
            }
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void archivio::Command1_Click()
{
    // Each clear raises textChanged, so the filter runs on every emptied box.
    for (int i = 1; i <= NumeroCaselle; ++i) txtin[i]->clear();
}

void archivio::Command12_Click()
{
    // A clipboard holding "05 12 33 47 90" fills the Bari boxes with those numbers and writes "00"
    // in the other 50.
    const Caselle caselle = caselleDaTesto(Appunti::testo());
    for (int i = 1; i <= NumeroCaselle; ++i) txtin[i]->setText(caselle[i - 1]);
    const QString ripetuto = numeroRipetutoCaselle(caselle);
    // The boxes keep the pasted numbers even when one repeats; the warning only names it, and
    // controllaCaselle refuses the draw when it is saved.
    if (!ripetuto.isEmpty()) avviso(ripetuto);
}

// ---------------------------------------------------------------------------------------------
// The writes

void archivio::avviso(const QString &testo)
{
    // Every refusal of a check shows through here, with the exclamation icon and the title
    // "Avviso".
    dialoghi().messaggio(this, testo, QStringLiteral("Avviso"), IconaMessaggio::Esclamazione);
}

Recordset *archivio::tabellaEstrazioni()
{
    // The warning is shown here, so each caller only returns on null.
    Recordset *rs = programma().EstrazioniLotto.get();
    if (!rs)
        avviso(QStringLiteral("Attenzione: l'archivio delle estrazioni non è aperto, nessuna "
                              "operazione è possibile. Selezionare un archivio valido e riavviare il "
                              "programma."));
    return rs;
}

bool archivio::leggiCaselle(ControlloEstrazione &controllo)
{
    Caselle caselle;
    // Box i goes to caselle[i - 1], the order controllaCaselle reads.
    for (int i = 1; i <= NumeroCaselle; ++i) caselle[i - 1] = txtin[i]->text();
    controllo = controllaCaselle(caselle);
    // controllo is filled in both cases; the caller uses controllo.campi only when true is
    // returned.
    if (!controllo.valida) avviso(controllo.messaggio);
    return controllo.valida;
}

void archivio::aggiornaElenco()
{
    // Marks the list stale; when another page is current, the tab change refills it later.
    m_elencoDaRifare = true;
    if (SSTab1->currentIndex() == PaginaElenco) riempiElenco();
}

void archivio::riempiElenco()
{
    // Cleared first, so a refill started from the tab change is not repeated by a later check of
    // the flag.
    m_elencoDaRifare = false;
    const ArchivioEstrazioni &a = ::archivioInMemoria();
    const int n = a.numeroEstrazioni();
    {
        // Every cell write of the refill is grouped in one Grid::Batch, which ends at the closing
        // brace.
        Grid::Batch insieme(*FgDB);
        FgDB->setRows(1);   // the rows of the last list go before the matrix is made anew
        // Row 0 is the header and draw e goes to row e, so the grid's rows count from 1 as the
        // archive's indices do.
        FgDB->setShape(n + 1, 13);
        FgDB->setTextMatrix(0, 0, QString());
        FgDB->setTextMatrix(0, 1, QStringLiteral("DataEstrazione"));
        for (int r = 0; r < NumeroRuote; ++r) FgDB->setTextMatrix(0, r + 2, CampiRuote[size_t(r)]);
        FgDB->setBackColorAlternate(ColoreGialloChiaro);
        // Removes formatting left on the draw rows by the last list; the alternate back colour is
        // set just before.
        FgDB->clear(GridClearWhere::Scrollable, GridClearWhat::Formatting);
        for (int e = 1; e <= n; ++e) {
            FgDB->setTextMatrix(e, 1, a.data(e));
            for (int r = 0; r < NumeroRuote; ++r) FgDB->setTextMatrix(e, r + 2, a.campo(e, r));
        }
    }
    // Columns as wide as their texts, as the grid sizes a column to its content: the dates and the
    // usual wheel fields have one shape, so one sample sizes them; a longer stored field widens its
    // column. So the eleven wheels stand side by side, "Nz" in view beside the scroll bar.
    FgDB->setColWidth(0, 180);
    // Wide enough for the header or for a date, whichever is wider.
    FgDB->setColWidth(1, std::max(FgDB->textWidth(QStringLiteral("DataEstrazione")),
                                  FgDB->textWidth(QStringLiteral("00/00/0000"))));
    const int campo = FgDB->textWidth(QStringLiteral("00-00-00-00-00"));
    for (int r = 0; r < NumeroRuote; ++r) {
        const int lunghezza = a.lunghezzaMassimaCampo(r);
        // 14 is the length of "00-00-00-00-00": a wheel whose longest stored field has 17
        // characters gets the width of 17 zeros, and every other wheel the width of the sample.
        FgDB->setColWidth(r + 2, lunghezza > 14 ? FgDB->textWidth(QString(lunghezza, u'0')) : campo);
    }
    // Scrolls so the row of the last draw is the first one in view.
    FgDB->setTopRow(n);
    Label9->setText(QString::number(n));
}

bool archivio::ricaricaDopoScrittura(const std::function<bool()> &annulla, const QString &annullata,
                                     const QString &rimasta, const QString &data)
{
    QString errore;
    // true when the archive in memory now holds the write; the caller then tells success.
    if (ricaricaArchivio(&errore)) return true;
    // The draws in memory are still those before the write: take the write back, so that the file
    // and what the windows read stay one and the same archive.
    const bool tolta = annulla();
    // The %1 of the chosen text takes the draw's date, and the message says whether the file went
    // back to what memory still holds.
    dialoghi().messaggio(this,
                         QStringLiteral("Attenzione: l'archivio non è stato ricaricato (%1). ").arg(errore) +
                             (tolta ? annullata : rimasta).arg(data),
                         QStringLiteral("Anomalia archivio"), IconaMessaggio::Critico);
    // false stops the caller before its success message and before any label update.
    return false;
}

void archivio::memorizzata(const QString &fatto, const QString &cosa, const QString &nonConfermata)
{
    const QString titolo = QStringLiteral("Salvataggio estrazione");
    // An empty nonConfermata means the write was reported as reaching the disk: a plain
    // information message.
    if (nonConfermata.isEmpty()) {
        dialoghi().messaggio(this, fatto, titolo, IconaMessaggio::Informazione);
        return;
    }
    // In the file and in memory, as an export at its name whose folder the disk did not sync.
    dialoghi().messaggio(this,
                         QStringLiteral("Attenzione: %1 è stata memorizzata e l'archivio ricaricato, ma il sistema non "
                                        "ha confermato che sia registrata sul disco (%2): se il computer si spegnesse "
                                        "ora, potrebbe andare persa.")
                             .arg(cosa, nonConfermata),
                         titolo, IconaMessaggio::Esclamazione);
}

bool archivio::ricaricaArchivio(QString *errore)
{
    // The list follows the archive in memory, which a failed read leaves as it was.
    if (!CaricaArchivioExNovo(errore, barraPrincipaleMassimo, barraPrincipaleValore, principaleArchivioCambiato))
        return false;
    // Only after a successful read; a failed read leaves memory unchanged, so the list needs no
    // refill.
    aggiornaElenco();
    return true;
}

void archivio::svuotaImporta()
{
    // Keeps only the header, dropping rows an earlier update check found, which a write may have
    // put out of date.
    FgImporta->setRows(1);
}

void archivio::Command8_Click()
{
    // Checks in order: table open, boxes valid, date allowed, room in the archive, the user's yes;
    // each refusal returns with nothing written.
    Recordset *rs = tabellaEstrazioni();
    if (!rs) return;
    ControlloEstrazione controllo;
    if (!leggiCaselle(controllo)) return;
    // The date is the calendar's selection, not Text1's text.
    const QString fuoriPeriodo = controllaDataNuovaEstrazione(MonthView1->selectedDate(), Orologio::oggi());
    if (!fuoriPeriodo.isEmpty()) return avviso(fuoriPeriodo);
    if (NumeroEstrazioni() >= MassimoEstrazioni) {
        avviso(QStringLiteral("Attenzione: l'archivio contiene già %1 estrazioni, il massimo che il "
                              "programma può gestire. L'estrazione non è stata memorizzata.")
                   .arg(MassimoEstrazioni));
        return;
    }
    const QString data = MonthView1->selectedDate().toString(FormatoData);
    const QString titolo = QStringLiteral("Salvataggio estrazione");
    if (!dialoghi().domanda(this, QStringLiteral("Confermi il salvataggio dell'estrazione del ") + data +
                                      QStringLiteral(" ?"),
                            titolo, IconaMessaggio::Nessuna))
        return;

    QString errore;
    const Esito esito = aggiungiRecord(*rs, data, controllo.campi, Orologio::oggi(), Orologio::adesso(), &errore);
    // With DataEsistente nothing was written, so there is nothing to take back.
    if (esito == Esito::DataEsistente) {
        dialoghi().messaggio(this, QStringLiteral("Attenzione probabilmente hai inserito una data già memorizzata..."),
                             QStringLiteral("Anomalia archivio"), IconaMessaggio::Critico);
        return;
    }
    if (esito != Esito::Fatto) {
        dialoghi().messaggio(this,
                             QStringLiteral("Attenzione: l'estrazione del %1 non è stata memorizzata. %2")
                                 .arg(data, errore),
                             QStringLiteral("Anomalia archivio"), IconaMessaggio::Critico);
        return;
    }
    // Success is told once the draw is both in the file and in memory: a reload that fails takes
    // the write back.
    const QString nonConfermata = rs->nonConfermato();
    const int prima = NumeroEstrazioni();
    // The undo deletes the record just added, found by its date; the lambda captures by reference,
    // which holds because it runs within this call.
    if (!ricaricaDopoScrittura([&] { return eliminaRecord(*rs, data) == Esito::Fatto; },
                               QStringLiteral("L'estrazione del %1 è stata tolta dall'archivio."),
                               QStringLiteral("L'estrazione del %1 è memorizzata ma non ancora "
                                              "caricata: riavviare il programma."),
                               data))
        return;
    memorizzata(QStringLiteral("Dati salvati correttamente. Archivio ricaricato."),
                QStringLiteral("l'estrazione del %1").arg(data), nonConfermata);
    // The bar moves to the new last draw only when the count grew.
    if (NumeroEstrazioni() > prima) {
        HScrestrazione->setMaximum(NumeroEstrazioni());
        HScrestrazione->setValue(NumeroEstrazioni());
    }
    AggiornaEtichetteArchivio();
    // The update check's rows may now list the draw just saved.
    svuotaImporta();
}

void archivio::Command3_Click()
{
    Recordset *rs = tabellaEstrazioni();
    if (!rs) return;
    ControlloEstrazione controllo;
    if (!leggiCaselle(controllo)) return;
    // Kept so that the modified draw is shown again after the reload, which moves the bar to the
    // last draw.
    const int mostrata = HScrestrazione->value();
    // The date of the shown draw, not the calendar's: a modification keeps the stored date and
    // changes only the wheels.
    const QString data = LBLESTRAZIONE->text();
    // A draw stored with a date still to come (by an older version, by another program) is not
    // rewritten as if it had been held.
    const QString futura = controllaDataFutura(QDate::fromString(data, FormatoData), Orologio::oggi());
    if (!futura.isEmpty()) return avviso(futura);
    const QString titolo = QStringLiteral("Salvataggio estrazione");
    if (!dialoghi().domanda(this,
                            QStringLiteral("Confermi la modifica dell'estrazione del ") + data +
                                QStringLiteral(" ?  La modifica è relativa agli estratti e viene "
                                               "mantenuta la stessa data."),
                            titolo, IconaMessaggio::Nessuna, RispostaPredefinita::No))
        return;

    QString errore;
    Esito esito;
    // A copy of the record before the write, which the undo puts back if the reload fails.
    const std::optional<RecordEstrazione> primaDellaModifica = leggiRecord(*rs, data, &esito, &errore);
    // A read that gives NonTrovata or Errore skips the write, and esito carries that result on.
    if (esito == Esito::Fatto)
        esito = modificaRecord(*rs, data, controllo.campi, Orologio::oggi(), Orologio::adesso(), &errore);
    const QString nonConfermata = rs->nonConfermato();
    // A read error and a write error give the same message, with errore naming the cause.
    if (esito == Esito::Errore) {
        dialoghi().messaggio(this,
                             QStringLiteral("Attenzione: la modifica dell'estrazione del %1 non è stata "
                                            "memorizzata. %2")
                                 .arg(data, errore),
                             QStringLiteral("Anomalia archivio"), IconaMessaggio::Critico);
        return;
    }
    if (esito == Esito::NonTrovata) {
        // No record of that date: nothing was written, so there is no reload or undo, and the draw
        // is shown again below.
        dialoghi().messaggio(this, QStringLiteral("Elemento non trovato. Possibile anomalia"));
    } else {
        // Reached with esito not Errore or NonTrovata, and the read gave Fatto first, so the copy
        // holds a record.
        if (!ricaricaDopoScrittura([&] { return ripristinaRecord(*rs, *primaDellaModifica); },
                                   QStringLiteral("L'estrazione del %1 è stata riportata com'era."),
                                   QStringLiteral("La modifica dell'estrazione del %1 è memorizzata "
                                                  "ma non ancora caricata: riavviare il programma."),
                                   data))
            return;
        memorizzata(QStringLiteral("Modifica effettuata. Archivio ricaricato."),
                    QStringLiteral("la modifica dell'estrazione del %1").arg(data), nonConfermata);
        AggiornaEtichetteArchivio();
    }
    // Back to the draw that was modified, refreshed, with its date in the calendar.
    HScrestrazione->setValue(mostrata);
    HScrestrazione->cambia();
    Command6_Click();
    svuotaImporta();
}

void archivio::Command2_Click()
{
    Recordset *rs = tabellaEstrazioni();
    if (!rs) return;
    // The date of the shown draw, as LBLESTRAZIONE holds it.
    const QString data = LBLESTRAZIONE->text();
    // The default answer is No, so Enter alone does not delete.
    if (!dialoghi().domanda(this,
                            QStringLiteral("Attenzione: sarà eliminata l'estrazione del ") + data +
                                QStringLiteral(".  Confermi ?"),
                            QStringLiteral("Eliminazione record"), IconaMessaggio::Nessuna, RispostaPredefinita::No))
        return;

    QString errore;
    Esito esito;
    // The record is read before deletion, so the undo can put it back exactly as it was.
    const std::optional<RecordEstrazione> eliminata = leggiRecord(*rs, data, &esito, &errore);
    if (esito == Esito::Fatto) esito = eliminaRecord(*rs, data, &errore);
    // No record of that date: nothing was deleted and nothing is shown.
    if (esito == Esito::NonTrovata) return;
    if (esito == Esito::Errore) {
        dialoghi().messaggio(this,
                             QStringLiteral("Attenzione: l'estrazione del %1 non è stata eliminata. %2")
                                 .arg(data, errore),
                             QStringLiteral("Anomalia archivio"), IconaMessaggio::Critico);
        return;
    }
    if (!ricaricaDopoScrittura([&] { return ripristinaRecord(*rs, *eliminata); },
                               QStringLiteral("L'estrazione del %1 è stata rimessa in archivio."),
                               QStringLiteral("L'estrazione del %1 è cancellata ma l'archivio non "
                                              "è ancora ricaricato: riavviare il programma."),
                               data))
        return;
    dialoghi().messaggio(this, QStringLiteral("Estrazione cancellata. Archivio ricaricato."),
                         QStringLiteral("Sistemazione Archivio estrazioni"), IconaMessaggio::Informazione);
    // The lower maximum moves the bar, which shows the new last draw.
    AggiornaEtichetteArchivio();
}

// ---------------------------------------------------------------------------------------------
// Calendar of draw days

void archivio::Combo1_Click() { CaricaCalendario(); }
// Ticking or unticking reloads the year, so numbers and letters switch; this is also the way a
// typed year gets loaded.
void archivio::Check2_Click() { CaricaCalendario(); }

void archivio::CaricaCalendario()
{
    // The year is the box's text, typed or chosen.
    const int anno = interoDaTesto(Combo1->currentText());
    const CalendarioAnno calendario = calendarioAnno(::archivioInMemoria(), anno);
    // One row per month with draws below the header row; columns 0 to 2 are blank, year and month,
    // then one column per entry of calendario.giorni.
    const int ultimaRiga = int(calendario.mesi.size()), ultimaColonna = 2 + int(calendario.giorni.size());
    {
        Grid::Batch insieme(*Fg1);
        Fg1->clear();
        Fg1->setRows(ultimaRiga + 1);
        Fg1->setCols(ultimaColonna + 1);
        Fg1->setBackColorAlternate(ColoreGialloChiaro);
        Fg1->setTextMatrix(0, 1, QStringLiteral("A"));
        Fg1->setTextMatrix(0, 2, QStringLiteral("M"));
        for (int c = 0; c < int(calendario.giorni.size()); ++c)
            Fg1->setTextMatrix(0, c + 3, QString::number(calendario.giorni[c]));
        for (int r = 0; r < ultimaRiga; ++r) {
            Fg1->setTextMatrix(r + 1, 1, QString::number(anno));
            Fg1->setTextMatrix(r + 1, 2, QString::number(calendario.mesi[r].mese));
            for (int c = 0; c < int(calendario.giorni.size()); ++c) {
                const int k = calendario.mesi[r].giornoSettimana[c];
                // A draw day holds the number of its day of the week, as the legend in Label16
                // reads (1 = Sunday ... 7 = Saturday); other days stay blank.
                Fg1->setTextMatrix(r + 1, c + 3, k ? QString::number(k) : QString());
            }
        }
    }
    Fg1->setColWidth(0, 180);
    Fg1->autoSize(1, 2);
    for (int c = 3; c <= ultimaColonna; ++c) Fg1->setColWidth(c, 260);
    for (int c = 0; c <= ultimaColonna; ++c) Fg1->setColAlignment(c, GridAlignment::Center);
    // Without month rows, the ranges and the cursor below would reach into the header, so only the
    // header is shown.
    if (ultimaRiga == 0) return;   // a year without draws: the header alone
    Fg1->setRangeBold(1, 1, ultimaRiga, 2, true);
    Fg1->setRangeBackColor(1, 1, ultimaRiga, 1, ColoreGialloChiaro);
    Fg1->setRangeBackColor(1, 2, ultimaRiga, 2, ColoreVerdeChiaro);
    // The cursor rests on the latest draw day of the year.
    for (int c = ultimaColonna; c >= 3; --c) {
        if (!Fg1->textMatrix(ultimaRiga, c).isEmpty()) {
            Fg1->setRow(ultimaRiga);
            Fg1->setCol(c);
            // Form_Load runs before the window is shown, so the focus is taken only once it is
            // visible.
            if (isVisible()) Fg1->setFocus();
            break;
        }
    }
    // Letters go over the numbers only once the grid is filled.
    if (Check2->isChecked()) MostraSigleGiorni();
}

void archivio::MostraSigleGiorni()
{
    // Each filled day cell holding 1 to 7 becomes its letter from siglaGiorno; any other text is
    // left as it is.
    for (int r = 1; r < Fg1->rows(); ++r)
        for (int c = 3; c < Fg1->cols(); ++c) {
            const QString t = Fg1->textMatrix(r, c);
            if (t.isEmpty()) continue;
            const int k = interoDaTesto(t);
            if (k >= 1 && k <= 7) Fg1->setTextMatrix(r, c, siglaGiorno(k));
        }
}

// The list's and calendar's clicks and buttons, the exports and the update.
void archivio::Command22_Click() { Guida::pulsante(this, 330); }
// The Salvataggi page opens help number 340.
void archivio::Command23_Click() { Guida::pulsante(this, 340); }
// The Aggiornamenti page opens help number 350.
void archivio::Command25_Click() { Guida::pulsante(this, 350); }
