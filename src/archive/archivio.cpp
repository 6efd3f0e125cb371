#include "archive/archivio.h"
#include "ui/Colorazione.h"
#include "archive/ControlloAggiornamenti.h"
#include "archive/ElencoCalendario.h"
#include "archive/InserimentoEstrazione.h"
#include "core/Caricamento.h"
#include "core/Colori.h"
#include "core/Container.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "platform/Guida.h"
#include "platform/Servizi.h"
#include "ui/BarraEstrazione.h"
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
#include <QToolButton>

namespace {

constexpr int Twip = 15;   // twips to a pixel
constexpr int LarghezzaFinestra = 15915 / Twip, AltezzaFinestra = 7380 / Twip;
const QString FormatoData = QStringLiteral("dd/MM/yyyy");

template <class W>
W *crea(QWidget *padre, const QString &nome, int x, int y, int w, int h)
{
    W *c = new W(padre);
    c->setObjectName(nome);
    c->setGeometry(x, y, w, h);
    return c;
}

QLabel *etichetta(QWidget *padre, const QString &nome, const QString &testo, int x, int y, int w,
                  int h)
{
    QLabel *l = crea<QLabel>(padre, nome, x, y, w, h);
    l->setText(testo);
    return l;
}

QPushButton *pulsante(QWidget *padre, const QString &nome, const QString &testo, int x, int y,
                      int w, int h, Colore sfondo = 0)
{
    QPushButton *b = crea<QPushButton>(padre, nome, x, y, w, h);
    b->setText(testo);
    if (sfondo) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, qcolore(sfondo));
        b->setPalette(p);
        b->setAutoFillBackground(true);
    }
    return b;
}

QToolButton *pulsanteGuida(QWidget *padre, const QString &nome, int x, int y, Colore sfondo = 0)
{
    QToolButton *b = crea<QToolButton>(padre, nome, x, y, 24, 24);
    b->setText(QStringLiteral("?"));
    b->setToolTip(QStringLiteral("Help in linea"));
    if (sfondo) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, qcolore(sfondo));
        b->setPalette(p);
        b->setAutoFillBackground(true);
    }
    return b;
}

void colori(QWidget *w, Colore testo, Colore sfondo = 0)
{
    if (sfondo)
        coloraWidget(w, sfondo, testo);
    else
        coloraTesto(w, testo);
}

// A label that shows a value in a light yellow box, as the draw's index and date are shown.
void riquadro(QLabel *l, Colore testo)
{
    colori(l, testo, RGB(255, 255, 192));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
}

void sfondoCasella(QLineEdit *e, Colore c)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, qcolore(c));
    e->setPalette(p);
}

} // namespace

archivio::archivio(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("archivio"));
    setWindowTitle(QStringLiteral("Gestione archivio DB"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(LarghezzaFinestra, AltezzaFinestra);
    setMinimumSize(LarghezzaFinestra, AltezzaFinestra);

    SSTab1 = crea<QTabWidget>(this, QStringLiteral("SSTab1"), 0, 0, LarghezzaFinestra, AltezzaFinestra);
    const QString pagine[] = {QStringLiteral("&Gestione estrazioni"), QStringLiteral("Elenco estrazioni"),
                              QStringLiteral("Salvataggi"), QStringLiteral("Aggiornamenti")};
    QWidget *pagina[4];
    for (int i = 0; i < 4; ++i) {
        pagina[i] = new QWidget;
        SSTab1->addTab(pagina[i], pagine[i]);
    }
    creaPaginaGestione(pagina[0]);
    creaPaginaElenco(pagina[1]);
    creaPaginaSalvataggi(pagina[2]);
    creaPaginaAggiornamenti(pagina[3]);
    // Below the pages: only a maximized window shows it.
    Command26 = pulsante(this, QStringLiteral("Command26"), QStringLiteral("Command26"), 8, AltezzaFinestra + 8, 100, 26);
    connect(Command26, &QPushButton::clicked, this, &archivio::Command26_Click);

    Guida::installa(this, 320);
    Form_Load();
}

archivio::~archivio() = default;

// ---------------------------------------------------------------------------------------------
// Layout

void archivio::creaPaginaGestione(QWidget *p)
{
    Label6 = etichetta(p, QStringLiteral("Label6"), QStringLiteral("Indirizzo Internet"), 8, 8, 100, 20);
    Label5 = etichetta(p, QStringLiteral("Label5"), QString(), 110, 8, 420, 20);
    riquadro(Label5, BluPuro);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The draw bar and its buttons, the shown draw and the summary.
    HScrestrazione = crea<BarraEstrazione>(p, QStringLiteral("HScrestrazione"), 8, 38, 230, 20);
    HScrestrazione->setFonteData(FonteData::Diretta);
    HScrestrazione->setVariabile(&IndiceCorrente);
    HScrestrazione->setScrittoreEtichetta([this](int v) {
        pAN_DC->setText(QString::number(v));
        LBLESTRAZIONE->setText(::archivio().data(v));
    });
    HScrestrazione->setPassiFinestra([this](int) { MostraEstrazione(); });

    Command59 = new CercaEstrazionePerData(HScrestrazione, RicercaData::ConTitolo, p);
    Command59->setObjectName(QStringLiteral("Command59"));
    Command59->setGeometry(244, 36, 24, 24);
    Command59->setToolTip(QStringLiteral("Ricerca per data"));
    Command42_1 = new CercaEstrazionePerIndice(HScrestrazione, 20, p);
    Command42_1->setObjectName(QStringLiteral("Command42(1)"));
    Command42_1->setGeometry(270, 36, 24, 24);
    Command42_1->setToolTip(QStringLiteral("Ricerca per numero indice"));
    Command4 = new VaiUltimaEstrazione(HScrestrazione, p);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(296, 36, 24, 24);
    Command4->setToolTip(QStringLiteral("Vai ultima estrazione"));

    pAN_DC = etichetta(p, QStringLiteral("pAN_DC"), QString(), 330, 37, 60, 22);
    riquadro(pAN_DC, RossoPuro);
    pAN_DC->setCursor(Qt::PointingHandCursor);
    pAN_DC->installEventFilter(this);
    LBLESTRAZIONE = etichetta(p, QStringLiteral("LBLESTRAZIONE"), QString(), 394, 37, 90, 22);
    riquadro(LBLESTRAZIONE, RossoPuro);
    Command6 = pulsante(p, QStringLiteral("Command6"), QString(), 490, 36, 24, 24);
    Command6->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    Command6->setToolTip(QStringLiteral("Imposta data"));
    CmDHelp = pulsanteGuida(p, QStringLiteral("CmDHelp"), 518, 36);

    Label10 = etichetta(p, QStringLiteral("Label10"), QStringLiteral("Dati aggiornati al"), 560, 38, 110, 20);
    LBLAGGIORNATO = etichetta(p, QStringLiteral("LBLAGGIORNATO"), QString(), 672, 38, 80, 20);
    Label1 = etichetta(p, QStringLiteral("Label1"), QStringLiteral("Num estraz"), 780, 38, 70, 20);
    colori(Label1, BluPuro);
    Label2 = etichetta(p, QStringLiteral("Label2"), QString(), 852, 38, 60, 20);

    // The 55 entry boxes, one row of five per wheel.
    const int sinistra = 8, alto = 72, passo = 26;
    for (int r = 0; r < 11; ++r) {
        QLabel *l = etichetta(p, QString(), r < 10 ? SigleRuote[r] : QStringLiteral("NAZ"),
                              sinistra, alto + r * passo, 34, 22);
        l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        if (r < 10) {
            l->setObjectName(QStringLiteral("label_r(%1)").arg(r + 1));
            label_r[r + 1] = l;
        } else {
            l->setObjectName(QStringLiteral("Label11"));
            Label11 = l;
        }
        for (int q = 0; q < 5; ++q) {
            const int i = r * 5 + q + 1;
            QLineEdit *e = crea<QLineEdit>(p, QStringLiteral("txtin(%1)").arg(i),
                                           sinistra + 36 + q * 34, alto + r * passo, 30, 22);
            e->setMaxLength(2);
            e->setAlignment(Qt::AlignCenter);
            e->installEventFilter(this);
            connect(e, &QLineEdit::textChanged, this, [this, i] { txtin_Change(i); });
            txtin[i] = e;
        }
    }
    Label7 = etichetta(p, QStringLiteral("Label7"),
                       QStringLiteral("Attenzione: la data considerata è quella del calendario e "
                                      "riportata anche nella casella Data selezionata"),
                       sinistra, alto + 11 * passo + 4, 216, 68);
    Label7->setWordWrap(true);
    colori(Label7, RossoPuro);

    // Middle: progressives, the entry buttons, the date of a new draw.
    const int centro = 232;
    Label17 = etichetta(p, QStringLiteral("Label17"), QStringLiteral("Mensile"), centro, 72, 50, 20);
    LabelPM = etichetta(p, QStringLiteral("LabelPM"), QString(), centro + 52, 72, 40, 20);
    colori(LabelPM, BluPuro);
    Label18 = etichetta(p, QStringLiteral("Label18"), QStringLiteral("Annuale"), centro + 100, 72, 50, 20);
    LabelPA = etichetta(p, QStringLiteral("LabelPA"), QString(), centro + 152, 72, 40, 20);
    colori(LabelPA, RGB(0, 128, 0));
    Command5 = pulsante(p, QStringLiteral("Command5"), QStringLiteral("COLLEGA AL SITO"), centro, 98,
                        205, 26, RGB(255, 255, 128));
    Command1 = pulsante(p, QStringLiteral("Command1"), QStringLiteral("AZZERA GRID "), centro, 128,
                        205, 26, RGB(255, 192, 192));
    Command12 = pulsante(p, QStringLiteral("Command12"), QStringLiteral("INCOLLA ESTRAZIONE"), centro,
                         158, 205, 26, RGB(255, 255, 192));
    Label4 = etichetta(p, QStringLiteral("Label4"), QStringLiteral("Data selezionata"), centro, 192, 104, 22);
    Text1 = crea<QLineEdit>(p, QStringLiteral("Text1"), centro + 104, 192, 74, 22);
    Text1->setAlignment(Qt::AlignCenter);
    colori(Text1, RossoPuro);
    Command9 = pulsante(p, QStringLiteral("Command9"), QString(), centro + 180, 191, 24, 24);
    Command9->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Command9->setToolTip(QStringLiteral("Imposta data odierna"));
    MonthView1 = crea<QCalendarWidget>(p, QStringLiteral("MonthView1"), centro, 220, 205, 170);
    MonthView1->setGridVisible(true);
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    MonthView1->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    Command8 = pulsante(p, QStringLiteral("Command8"), QStringLiteral("SALVA ESTRAZIONE"), centro, 398,
                        205, 30, RGB(255, 192, 128));

    // Right: the calendar of draw days and the buttons that change the shown draw.
    const int destra = 448;
    Check2 = crea<QCheckBox>(p, QStringLiteral("Check2"), destra + 300, 70, 160, 22);
    Check2->setText(QStringLiteral("Sigla giorno settimana"));
    Combo1 = crea<QComboBox>(p, QStringLiteral("Combo1"), destra + 470, 70, 80, 22);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Fg1 = crea<Grid>(p, QStringLiteral("Fg1"), destra, 96, 600, 240);
    Fg1->setFixedRows(1);
    Fg1->setFixedCols(1);
    Fg1->setScrollBars(GridScrollBars::None);
    Label16 = etichetta(p, QStringLiteral("Label16"),
                        QStringLiteral("1=(D) Domenica  2=(L) Lunedì   3=(M) Martedì  4=(m) Mercoledì  "
                                       "5=(G) Giovedì  6=(V) Venerdì  7=(S) Sabato"),
                        destra, 340, 600, 36);
    Label16->setWordWrap(true);
    Command3 = pulsante(p, QStringLiteral("Command3"), QStringLiteral("MODIFICA ESTRAZIONE"), destra + 230,
                        398, 180, 30, RGB(255, 255, 192));
    Command2 = pulsante(p, QStringLiteral("Command2"), QStringLiteral("ELIMINA ESTRAZIONE"), destra + 420,
                        398, 180, 30, RGB(255, 128, 128));

    connect(Command6, &QPushButton::clicked, this, &archivio::Command6_Click);
    connect(CmDHelp, &QToolButton::clicked, this, &archivio::CmDHelp_Click);
    connect(Command5, &QPushButton::clicked, this, &archivio::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &archivio::Command1_Click);
    connect(Command12, &QPushButton::clicked, this, &archivio::Command12_Click);
    connect(Command9, &QPushButton::clicked, this, &archivio::Command9_Click);
    connect(MonthView1, &QCalendarWidget::clicked, this, &archivio::MonthView1_DateClick);
    connect(Command8, &QPushButton::clicked, this, &archivio::Command8_Click);
    connect(Command3, &QPushButton::clicked, this, &archivio::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &archivio::Command2_Click);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &archivio::Combo1_Click);
    connect(Check2, &QCheckBox::clicked, this, &archivio::Check2_Click);
    connect(Fg1, &Grid::doubleClicked, this, &archivio::Fg1_DblClick);
}

void archivio::creaPaginaElenco(QWidget *p)
{
    auto piccolo = [&](const char *nome, QStyle::StandardPixmap immagine, const char *suggerimento, int x) {
        QPushButton *b = pulsante(p, QString::fromLatin1(nome), QString(), x, 6, 26, 26);
        b->setIcon(style()->standardIcon(immagine));
        b->setToolTip(QString::fromUtf8(suggerimento));
        return b;
    };
    Command11 = piccolo("Command11", QStyle::SP_DialogApplyButton, "Selezione estrazione", 8);
    Command22 = pulsanteGuida(p, QStringLiteral("Command22"), 38, 7);
    Command14 = piccolo("Command14", QStyle::SP_MediaSkipBackward, "Vai alla prima estrazione", 68);
    Command13 = piccolo("Command13", QStyle::SP_MediaSkipForward, "Vai ultima estrazione", 98);
    Label9 = etichetta(p, QStringLiteral("Label9"), QString(), LarghezzaFinestra - 110, 8, 100, 22);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colori(Label9, RossoPuro);
    FgDB = crea<Grid>(p, QStringLiteral("FgDB"), 6, 38, LarghezzaFinestra - 16, AltezzaFinestra - 75);
    FgDB->setFixedRows(1);
    FgDB->setFixedCols(1);
    FgDB->setScrollBars(GridScrollBars::Both);

    connect(Command11, &QPushButton::clicked, this, &archivio::Command11_Click);
    connect(Command22, &QToolButton::clicked, this, &archivio::Command22_Click);
    connect(Command14, &QPushButton::clicked, this, &archivio::Command14_Click);
    connect(Command13, &QPushButton::clicked, this, &archivio::Command13_Click);
    connect(FgDB, &Grid::clicked, this, &archivio::FgDB_Click);
}

void archivio::creaPaginaSalvataggi(QWidget *p)
{
    const int w = LarghezzaFinestra - 20;
    Command23 = pulsanteGuida(p, QStringLiteral("Command23"), w - 20, 6);
    Label8 = etichetta(p, QStringLiteral("Label8"),
                       QStringLiteral("Attenzione: questi due formati non prevedono i dati della ruota "
                                      "nazionale. Vengono salvate le estrazioni delle 10 ruote classiche."),
                       10, 36, w - 10, 22);
    Command10 = pulsante(p, QStringLiteral("Command10"),
                         QStringLiteral("SALVA IN FORMATO MORGALTI 3 (Dati.iii)"), 10, 70, 290, 30);
    Label13 = etichetta(p, QStringLiteral("Label13"), QString(), 310, 74, 540, 22);
    Label13->setFrameShape(QFrame::Panel);
    Label13->setFrameShadow(QFrame::Sunken);
    Command35 = pulsante(p, QStringLiteral("Command35"), QStringLiteral("RENDE PREDEFINITA"), 860, 70, 180, 30);
    Command7 = pulsante(p, QStringLiteral("Command7"), QStringLiteral("SALVA IN FORMATO PANDICORI"), 10, 112,
                        290, 30);
    Label14 = etichetta(p, QStringLiteral("Label14"),
                        QStringLiteral("Attenzione, questo file deve essere obbligatoriamente salvato "
                                       "nella cartella C:/Mrgt3/ ....."),
                        310, 116, 730, 22);
    Command34 = pulsante(p, QStringLiteral("Command34"), QStringLiteral("SALVA NAZIONALE FORMATO TESTO"), 10,
                         154, 290, 30);
    Label15 = etichetta(p, QStringLiteral("Label15"), QStringLiteral("Indirizzo Internet"), 10, 214, 120, 22);
    Command16 = pulsante(p, QStringLiteral("Command16"), QString(), 134, 212, 26, 26);
    Command16->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Command16->setToolTip(QStringLiteral("Incolla contenuto appunti"));
    Text2 = crea<QLineEdit>(p, QStringLiteral("Text2"), 10, 242, w - 10, 24);
    Text2->installEventFilter(this);
    Label12 = etichetta(p, QStringLiteral("Label12"),
                        QStringLiteral("Per modificare l'indirizzo internet predefinito, copiare "
                                       "l'indirizzo desiderato ed incollarlo in questa casella dopodichè "
                                       "usare il pulsante RENDE PREDEFINITO"),
                        10, 274, 840, 40);
    Label12->setWordWrap(true);
    Command15 = pulsante(p, QStringLiteral("Command15"), QStringLiteral("RENDE PREDEFINITO"), 860, 276, 180, 30);

    connect(Command23, &QToolButton::clicked, this, &archivio::Command23_Click);
    connect(Command10, &QPushButton::clicked, this, &archivio::Command10_Click);
    connect(Command35, &QPushButton::clicked, this, &archivio::Command35_Click);
    connect(Command7, &QPushButton::clicked, this, &archivio::Command7_Click);
    connect(Command34, &QPushButton::clicked, this, &archivio::Command34_Click);
    connect(Command16, &QPushButton::clicked, this, &archivio::Command16_Click);
    connect(Command15, &QPushButton::clicked, this, &archivio::Command15_Click);
}

void archivio::creaPaginaAggiornamenti(QWidget *p)
{
    const int w = LarghezzaFinestra - 12;
    Command25 = pulsanteGuida(p, QStringLiteral("Command25"), 8, 4, RGB(255, 255, 192));
    Label19 = etichetta(p, QStringLiteral("Label19"), QStringLiteral("Elenco estrazioni mancanti"), 8, 30, 300, 20);
    Command18 = pulsante(p, QStringLiteral("Command18"), QStringLiteral("CONTROLLO AGGIORNAMENTI"), w - 230, 6,
                         226, 36, RGB(255, 255, 128));
    FgImporta = crea<Grid>(p, QStringLiteral("FgImporta"), 8, 50, w - 8, 200);
    FgImporta->setFormatString(QStringLiteral("|Data    estraz   |Bari|Cagliari|Firenze|Genova|Milano|"
                                              "Napoli|Palermo|Roma|Torino|Venezia|Nazionale"));
    FgImporta->setFixedRows(1);
    FgImporta->setFixedCols(1);
    FgImporta->setRows(50);

    Label24 = etichetta(p, QStringLiteral("Label24"),
                        QStringLiteral("Lo sfondo arancione nella colonna della data identifica le "
                                       "estrazioni da importare"),
                        8, 254, 420, 34);
    colori(Label24, Nero, RGB(255, 192, 128));
    Label25 = etichetta(p, QStringLiteral("Label25"),
                        QStringLiteral("La data in rosso e lo sfondo di una ruota bianco identifica una "
                                       "estrazione  con errori in quella ruota"),
                        436, 254, w - 436, 34);
    colori(Label25, RossoPuro, Bianco);
    for (QLabel *l : {Label24, Label25}) l->setWordWrap(true);

    List4 = crea<QListWidget>(p, QStringLiteral("List4"), 8, 294, 380, 166);
    List4->setFont(QFont(QStringLiteral("Courier New")));
    const int centro = 396, larghezzaCentro = 420;
    Label20 = etichetta(p, QStringLiteral("Label20"),
                        QStringLiteral("L'aggiornamento automatico non è un servizio garantito"), centro, 294,
                        larghezzaCentro, 22);
    colori(Label20, RossoPuro);
    Label21 = etichetta(p, QStringLiteral("Label21"),
                        QStringLiteral("Inoltre la disponibilità non è immediata ma potrebbe richiedere "
                                       "qualche giorno dopo l'ultima estrazione effettuata. "),
                        centro, 316, larghezzaCentro, 36);
    colori(Label21, BluPuro);
    Label22 = etichetta(p, QStringLiteral("Label22"),
                        QStringLiteral("Di norma, se non ci sono impedimenti, l'aggiornamento dovrebbe "
                                       "essere disponibile il giorno successivo all'ultima estrazione"),
                        centro, 354, larghezzaCentro, 36);
    colori(Label22, RGB(0, 128, 0));
    Label23 = etichetta(p, QStringLiteral("Label23"),
                        QStringLiteral("Il controllo viene effettuato nelle ultime 100 estrazioni. Per "
                                       "l'archivio completo contattare il programmatore"),
                        centro, 394, larghezzaCentro, 40);
    colori(Label23, Nero, RGB(255, 192, 192));
    for (QLabel *l : {Label21, Label22, Label23}) l->setWordWrap(true);

    const int destra = centro + larghezzaCentro + 10;
    Check3 = crea<QCheckBox>(p, QStringLiteral("Check3"), destra, 296, w - destra, 22);
    Check3->setText(QStringLiteral("Corregge estrazioni errate"));
    Command28 = pulsante(p, QStringLiteral("Command28"), QStringLiteral("AGGIORNAMENTO"), destra, 326,
                         w - destra, 36, RGB(255, 192, 128));
    Command21 = pulsante(p, QStringLiteral("Command21"), QStringLiteral("AGGIORNA DA FILE"), destra, 370,
                         w - destra, 36, RGB(128, 255, 128));

    connect(Command25, &QToolButton::clicked, this, &archivio::Command25_Click);
    connect(Command18, &QPushButton::clicked, this, &archivio::Command18_Click);
    connect(Command28, &QPushButton::clicked, this, &archivio::Command28_Click);
    connect(Command21, &QPushButton::clicked, this, &archivio::Command21_Click);
}

// ---------------------------------------------------------------------------------------------
// Load step, labels and the shown draw

void archivio::Form_Load()
{
    SSTab1->setCurrentIndex(0);
    Label5->setText(programma().IndirizzoInternet);
    Text2->setText(programma().IndirizzoInternet);

    AggiornaEtichetteArchivio();
    HScrestrazione->setValue(NumeroEstrazioni());
    HScrestrazione->cambia();

    // The window's own read of the table: what it shows is what the file holds right now.
    QString errore;
    if (!CaricaTabellaArchivio(&errore))
        avviso(QStringLiteral("Attenzione, non è stato possibile leggere l'archivio delle estrazioni: ") +
               errore);
    aggiornaElenco();
    if (NumeroEstrazioni() > 0) {
        HScrestrazione->setMaximum(NumeroEstrazioni());
        HScrestrazione->setValue(NumeroEstrazioni());
        MonthView1->setSelectedDate(QDate::fromString(::archivio().data(NumeroEstrazioni()), FormatoData));
    }

    MonthView1->setSelectedDate(Orologio::oggi());
    Text1->setText(MonthView1->selectedDate().toString(FormatoData));

    {
        const QSignalBlocker blocca(Combo1);
        Combo1->clear();
        for (int anno = 1939; anno <= Orologio::oggi().year(); ++anno) Combo1->addItem(QString::number(anno));
        Combo1->setCurrentIndex(-1);
    }
    Combo1->setCurrentIndex(Combo1->count() - 1);

    if (const std::optional<QString> percorso = leggiParametro(QStringLiteral("PercorsoDati.iii")))
        Label13->setText(*percorso);
    for (int c = 0; c < Fg1->cols(); ++c) Fg1->setColAlignment(c, GridAlignment::Center);
}

void archivio::AggiornaEtichetteArchivio()
{
    const int n = NumeroEstrazioni();
    LBLAGGIORNATO->setText(::archivio().data(n));
    Label2->setText(QString::number(n));
    pAN_DC->setText(QString::number(IndiceCorrente));

    // A lower maximum (the last draw deleted) moves the bar itself, which shows the new last draw.
    HScrestrazione->setMaximum(qMax(1, n));
    if (n >= 1) HScrestrazione->setValue(n);

    if (Container *c = containerPrincipale()) {
        c->LblInizio->setText(::archivio().data(1));
        c->Lbl_inizioNE->setText(QStringLiteral("1"));
        c->Lbl_fineNE->setText(QString::number(n));
        c->LblFine->setText(::archivio().data(n));
    }
}

void archivio::MostraEstrazione()
{
    for (int r = 0; r < NumeroRuote; ++r)
        for (int q = 1; q <= 5; ++q)
            txtin[r * 5 + q]->setText(
                formatta(::archivio().numero(IndiceCorrente, r, q), QStringLiteral("00")));
    LabelPM->setText(QString::number(::archivio().progressivoMese(IndiceCorrente)));
    LabelPA->setText(QString::number(::archivio().progressivoAnno(IndiceCorrente)));
}

void archivio::HScrestrazione_Change() { HScrestrazione->cambia(); }
void archivio::Command4_Click() { Command4->premi(); }
void archivio::Command59_Click() { Command59->premi(); }

void archivio::Command42_Click(int indice)
{
    if (indice == 1) Command42_1->premi();
}

void archivio::pAN_DC_Click()
{
    const std::optional<QString> risposta =
        dialoghi().input(this, QStringLiteral("Digitare il numero indice"),
                         QStringLiteral("Indice estrazione"), QStringLiteral("3894"));
    if (!risposta) return;
    const std::optional<int> indice = indiceDaRisposta(*risposta);
    if (indice && *indice >= 1 && *indice <= HScrestrazione->maximum() && *indice <= NumeroEstrazioni())
        HScrestrazione->setValue(*indice);
}

void archivio::Command6_Click()
{
    const QDate d = QDate::fromString(LBLESTRAZIONE->text(), FormatoData);
    if (d.isValid()) MonthView1->setSelectedDate(d);
}

void archivio::Command9_Click()
{
    MonthView1->setSelectedDate(Orologio::oggi());
    Text1->setText(Orologio::oggi().toString(FormatoData));
}

void archivio::MonthView1_DateClick()
{
    Text1->setText(MonthView1->selectedDate().toString(FormatoData));
    Text1->setFocus();
}

void archivio::CmDHelp_Click() { Guida::pulsante(this, 320); }

// ---------------------------------------------------------------------------------------------
// Entry boxes

void archivio::txtin_GotFocus(int i)
{
    QLineEdit *e = txtin[i];
    sfondoCasella(e, GialloPuro);
    // After the click that gave the focus, so that the mouse does not undo the selection.
    QMetaObject::invokeMethod(e, &QLineEdit::selectAll, Qt::QueuedConnection);
    e->selectAll();
}

void archivio::txtin_LostFocus(int i)
{
    QLineEdit *e = txtin[i];
    e->setText(casellaInUscita(e->text()));
    sfondoCasella(e, Bianco);
}

void archivio::txtin_Change(int i)
{
    QLineEdit *e = txtin[i];
    const QString filtrato = filtraCasella(e->text());
    if (filtrato != e->text()) e->setText(filtrato);
}

bool archivio::txtin_KeyDown(int i, int tasto)
{
    QLineEdit *e = txtin[i];
    const QString testo = e->text();
    const int lunghezza = int(testo.size());
    Tasto t;
    switch (tasto) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (interoDaTesto(testo) == 0) {
            e->clear();
            return true;
        }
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
    if (oggetto == pAN_DC && evento->type() == QEvent::MouseButtonRelease) {
        pAN_DC_Click();
        return true;
    }
    if (oggetto == Text2 && evento->type() == QEvent::MouseButtonDblClick) {
        Text2_DblClick();
        return true;
    }
    if (auto *e = qobject_cast<QLineEdit *>(oggetto)) {
        const int i = int(std::find(txtin.begin(), txtin.end(), e) - txtin.begin());
        if (i >= 1 && i <= NumeroCaselle) {
            switch (evento->type()) {
            case QEvent::FocusIn: txtin_GotFocus(i); break;
            case QEvent::FocusOut: txtin_LostFocus(i); break;
            case QEvent::KeyPress:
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
    for (int i = 1; i <= NumeroCaselle; ++i) txtin[i]->clear();
}

void archivio::Command12_Click()
{
    const Caselle caselle = caselleDaTesto(Appunti::testo());
    for (int i = 1; i <= NumeroCaselle; ++i) txtin[i]->setText(caselle[i - 1]);
    const QString ripetuto = numeroRipetutoCaselle(caselle);
    if (!ripetuto.isEmpty()) avviso(ripetuto);
}

// ---------------------------------------------------------------------------------------------
// The writes

void archivio::avviso(const QString &testo)
{
    dialoghi().messaggio(this, testo, QStringLiteral("Avviso"), IconaMessaggio::Esclamazione);
}

Recordset *archivio::tabellaEstrazioni()
{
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
    for (int i = 1; i <= NumeroCaselle; ++i) caselle[i - 1] = txtin[i]->text();
    controllo = controllaCaselle(caselle);
    if (!controllo.valida) avviso(controllo.messaggio);
    return controllo.valida;
}

void archivio::aggiornaElenco()
{
    const Archivio &a = ::archivio();
    const int n = a.numeroEstrazioni();
    {
        Grid::Batch insieme(*FgDB);
        FgDB->setRows(n + 1);
        FgDB->setCols(13);
        FgDB->setTextMatrix(0, 0, QString());
        FgDB->setTextMatrix(0, 1, QStringLiteral("DataEstrazione"));
        for (int r = 0; r < NumeroRuote; ++r) FgDB->setTextMatrix(0, r + 2, CampiRuote[r]);
        FgDB->setBackColorAlternate(ColoreGialloChiaro);
        FgDB->clear(GridClearWhere::Scrollable, GridClearWhat::Formatting);
        for (int e = 1; e <= n; ++e) {
            FgDB->setTextMatrix(e, 1, a.data(e));
            for (int r = 0; r < NumeroRuote; ++r) {
                QString campo;
                if (a.ruotaEstratta(e, r)) {
                    campo.reserve(14);
                    for (int q = 1; q <= 5; ++q) {
                        if (q > 1) campo += QLatin1Char('-');
                        const int numero = a.numero(e, r, q);
                        campo += QLatin1Char(char('0' + numero / 10));
                        campo += QLatin1Char(char('0' + numero % 10));
                    }
                }
                FgDB->setTextMatrix(e, r + 2, campo);
            }
        }
    }
    // Every date and every wheel field has the same shape: one sample sizes its column.
    const QFontMetrics metrica(FgDB->model()->font());
    FgDB->setColWidth(0, 12 * Twip);
    FgDB->setColWidth(1, (metrica.horizontalAdvance(QStringLiteral("DataEstrazione")) + 10) * Twip);
    for (int c = 2; c <= 12; ++c)
        FgDB->setColWidth(c, (metrica.horizontalAdvance(QStringLiteral("00-00-00-00-00")) + 10) * Twip);
    FgDB->setTopRow(n);
    Label9->setText(QString::number(n));
}

bool archivio::ricaricaDopoScrittura(const std::function<bool()> &annulla, const QString &annullata,
                                     const QString &rimasta, const QString &data)
{
    QString errore;
    if (ricaricaArchivio(&errore)) return true;
    // The draws in memory are still those before the write: take the write back, so that the file
    // and what the windows read stay one and the same archive.
    const bool tolta = annulla();
    dialoghi().messaggio(this,
                         QStringLiteral("Attenzione: l'archivio non è stato ricaricato (%1). ").arg(errore) +
                             (tolta ? annullata : rimasta).arg(data),
                         QStringLiteral("Anomalia archivio"), IconaMessaggio::Critico);
    return false;
}

bool archivio::ricaricaArchivio(QString *errore)
{
    if (!CaricaArchivioExNovo(errore)) return false;
    aggiornaElenco();
    return true;
}

void archivio::svuotaImporta()
{
    FgImporta->setRows(1);
}

void archivio::Command8_Click()
{
    Recordset *rs = tabellaEstrazioni();
    if (!rs) return;
    ControlloEstrazione controllo;
    if (!leggiCaselle(controllo)) return;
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
    dialoghi().messaggio(this, QStringLiteral("Dati salvati correttamente. Ricarico archivio."), titolo,
                         IconaMessaggio::Informazione);

    const int prima = NumeroEstrazioni();
    if (!ricaricaDopoScrittura([&] { return eliminaRecord(*rs, data) == Esito::Fatto; },
                               QStringLiteral("L'estrazione del %1 è stata tolta dall'archivio."),
                               QStringLiteral("L'estrazione del %1 è memorizzata ma non ancora "
                                              "caricata: riavviare il programma."),
                               data))
        return;
    if (NumeroEstrazioni() > prima) {
        HScrestrazione->setMaximum(NumeroEstrazioni());
        HScrestrazione->setValue(NumeroEstrazioni());
    }
    AggiornaEtichetteArchivio();
    svuotaImporta();
}

void archivio::Command3_Click()
{
    Recordset *rs = tabellaEstrazioni();
    if (!rs) return;
    ControlloEstrazione controllo;
    if (!leggiCaselle(controllo)) return;
    const int mostrata = HScrestrazione->value();
    const QString data = LBLESTRAZIONE->text();
    const QString titolo = QStringLiteral("Salvataggio estrazione");
    if (!dialoghi().domanda(this,
                            QStringLiteral("Confermi la modifica dell'estrazione del ") + data +
                                QStringLiteral(" ?  La modifica è relativa agli estratti e viene "
                                               "mantenuta la stessa data."),
                            titolo, IconaMessaggio::Nessuna))
        return;

    QString errore;
    Esito esito;
    const std::optional<RecordEstrazione> primaDellaModifica = leggiRecord(*rs, data, &esito, &errore);
    if (esito == Esito::Fatto)
        esito = modificaRecord(*rs, data, controllo.campi, Orologio::oggi(), Orologio::adesso(), &errore);
    if (esito == Esito::Errore) {
        dialoghi().messaggio(this,
                             QStringLiteral("Attenzione: la modifica dell'estrazione del %1 non è stata "
                                            "memorizzata. %2")
                                 .arg(data, errore),
                             QStringLiteral("Anomalia archivio"), IconaMessaggio::Critico);
        return;
    }
    if (esito == Esito::NonTrovata) {
        dialoghi().messaggio(this, QStringLiteral("Elemento non trovato. Possibile anomalia"));
    } else {
        dialoghi().messaggio(this, QStringLiteral("Modifica effettuata. Ricarico archivio."), titolo,
                             IconaMessaggio::Informazione);
        if (!ricaricaDopoScrittura([&] { return ripristinaRecord(*rs, *primaDellaModifica); },
                                   QStringLiteral("L'estrazione del %1 è stata riportata com'era."),
                                   QStringLiteral("La modifica dell'estrazione del %1 è memorizzata "
                                                  "ma non ancora caricata: riavviare il programma."),
                                   data))
            return;
        AggiornaEtichetteArchivio();
    }
    HScrestrazione->setValue(mostrata);
    HScrestrazione->cambia();
    Command6_Click();
    svuotaImporta();
}

void archivio::Command2_Click()
{
    Recordset *rs = tabellaEstrazioni();
    if (!rs) return;
    const QString data = LBLESTRAZIONE->text();
    if (!dialoghi().domanda(this,
                            QStringLiteral("Attenzione: sarà eliminata l'estrazione del ") + data +
                                QStringLiteral(".  Confermi ?"),
                            QStringLiteral("Eliminazione record"), IconaMessaggio::Nessuna))
        return;

    QString errore;
    Esito esito;
    const std::optional<RecordEstrazione> eliminata = leggiRecord(*rs, data, &esito, &errore);
    if (esito == Esito::Fatto) esito = eliminaRecord(*rs, data, &errore);
    if (esito == Esito::NonTrovata) return;
    if (esito == Esito::Errore) {
        dialoghi().messaggio(this,
                             QStringLiteral("Attenzione: l'estrazione del %1 non è stata eliminata. %2")
                                 .arg(data, errore),
                             QStringLiteral("Anomalia archivio"), IconaMessaggio::Critico);
        return;
    }
    dialoghi().messaggio(this, QStringLiteral("Estrazione cancellata. L'archivio verrà ricaricato."),
                         QStringLiteral("Sistemazione Archivio estrazioni"), IconaMessaggio::Informazione);
    if (!ricaricaDopoScrittura([&] { return ripristinaRecord(*rs, *eliminata); },
                               QStringLiteral("L'estrazione del %1 è stata rimessa in archivio."),
                               QStringLiteral("L'estrazione del %1 è cancellata ma l'archivio non "
                                              "è ancora ricaricato: riavviare il programma."),
                               data))
        return;
    AggiornaEtichetteArchivio();
}

// ---------------------------------------------------------------------------------------------
// Calendar of draw days

void archivio::Combo1_Click() { CaricaCalendario(); }
void archivio::Check2_Click() { CaricaCalendario(); }

void archivio::CaricaCalendario()
{
    const int anno = interoDaTesto(Combo1->currentText());
    const CalendarioAnno calendario = calendarioAnno(::archivio(), anno);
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
                Fg1->setTextMatrix(r + 1, c + 3, k ? QString::number(k) : QString());
            }
        }
    }
    Fg1->setColWidth(0, 12 * Twip);
    Fg1->autoSize(1, 2);
    for (int c = 3; c <= ultimaColonna; ++c) Fg1->setColWidth(c, 260);
    for (int c = 0; c <= ultimaColonna; ++c) Fg1->setColAlignment(c, GridAlignment::Center);
    if (ultimaRiga == 0) return;   // a year without draws: the header alone
    Fg1->setRangeBold(1, 1, ultimaRiga, 2, true);
    Fg1->setRangeBackColor(1, 1, ultimaRiga, 1, ColoreGialloChiaro);
    Fg1->setRangeBackColor(1, 2, ultimaRiga, 2, ColoreVerdeChiaro);
    // The cursor rests on the latest draw day of the year.
    for (int c = ultimaColonna; c >= 3; --c) {
        if (!Fg1->textMatrix(ultimaRiga, c).isEmpty()) {
            Fg1->setRow(ultimaRiga);
            Fg1->setCol(c);
            if (isVisible()) Fg1->setFocus();
            break;
        }
    }
    if (Check2->isChecked()) MostraSigleGiorni();
}

void archivio::MostraSigleGiorni()
{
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
void archivio::Command23_Click() { Guida::pulsante(this, 340); }
void archivio::Command25_Click() { Guida::pulsante(this, 350); }
