#pragma once
// The archive window "Gestione archivio DB": one draw at a time on its first page, where draws are
// entered, pasted, modified and deleted; the list of all draws; the exports; the update from the
// published archive file. Every write to the archive table is followed by the full reload of the
// archive in memory and by the refresh of the summary labels.
#include <QWidget>
#include <array>
#include <functional>

class BarraEstrazione;
class CercaEstrazionePerData;
class CercaEstrazionePerIndice;
namespace piattaforma { class Grid; class Recordset; }
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class VaiUltimaEstrazione;
struct ControlloEstrazione;

class archivio : public QWidget
{
    Q_OBJECT
public:
    explicit archivio(QWidget *parent = nullptr);
    ~archivio() override;

    // ---- Load step, labels, shown draw ----
    void Form_Load();
    void AggiornaEtichetteArchivio();
    void MostraEstrazione();
    int IndiceCorrente = 0;   // the draw the first page shows

    // ---- Draw bar and its buttons ----
    void HScrestrazione_Change();
    void Command4_Click();             // last draw
    void Command42_Click(int indice);  // index search (1)
    void Command59_Click();            // date search
    void pAN_DC_Click();
    void Command6_Click();             // "Imposta data"
    void Command9_Click();             // "Imposta data odierna"
    void MonthView1_DateClick();
    void CmDHelp_Click();

    // ---- Entry boxes and the writes ----
    void txtin_GotFocus(int i);
    void txtin_LostFocus(int i);
    void txtin_Change(int i);
    // Returns whether the key was taken (a key the box handles itself returns false).
    bool txtin_KeyDown(int i, int tasto);
    void Command1_Click();    // "AZZERA GRID "
    void Command12_Click();   // "INCOLLA ESTRAZIONE"
    void Command8_Click();    // "SALVA ESTRAZIONE"
    void Command3_Click();    // "MODIFICA ESTRAZIONE"
    void Command2_Click();    // "ELIMINA ESTRAZIONE"

    // ---- List and calendar ----
    void CaricaCalendario();
    void MostraSigleGiorni();
    void Combo1_Click();
    void Check2_Click();
    void Fg1_DblClick();
    void FgDB_Click();
    void Command11_Click();   // "Selezione estrazione"
    void Command13_Click();   // list to its last draw
    void Command14_Click();   // list to its first draw
    void Command22_Click();   // help of the list page

    // ---- Exports and the update ----
    void Command5_Click();    // "COLLEGA AL SITO"
    void Command10_Click();
    void Command35_Click();
    void Command7_Click();
    void Command34_Click();
    void Command16_Click();
    void Text2_DblClick();
    void Command15_Click();
    void Command23_Click();
    void Command18_Click();
    void Command21_Click();
    void Command28_Click();
    void Command25_Click();
    void Command26_Click();   // cancels a download

    // The full reload that follows every write to the archive table, with the list of all draws;
    // false (with the reason) when the file could not be read: the archive in memory is then
    // the one before the write.
    bool ricaricaArchivio(QString *errore);
    // The list of all draws of the archive in memory, scrolled to its last draws, and its count.
    // The list is made when its page is in view: until then it is only marked out of date, so that
    // opening the window, and each write to the archive, does not build 110,000 texts that nobody
    // may look at.
    void aggiornaElenco();
    // The import list of the update page emptied down to its heading row.
    void svuotaImporta();

    // ---- Controls ----
    QTabWidget *SSTab1 = nullptr;

    // Page "Gestione estrazioni"
    QLabel *Label6 = nullptr, *Label5 = nullptr;
    BarraEstrazione *HScrestrazione = nullptr;
    CercaEstrazionePerData *Command59 = nullptr;
    CercaEstrazionePerIndice *Command42_1 = nullptr;
    VaiUltimaEstrazione *Command4 = nullptr;
    QLabel *pAN_DC = nullptr, *LBLESTRAZIONE = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *CmDHelp = nullptr;
    QLabel *Label10 = nullptr, *LBLAGGIORNATO = nullptr, *Label1 = nullptr, *Label2 = nullptr;
    std::array<QLabel *, 11> label_r{};       // [1..10]: "BA" .. "VE"
    QLabel *Label11 = nullptr;                 // "NAZ"
    std::array<QLineEdit *, 56> txtin{};       // [1..55]
    QLabel *Label17 = nullptr, *LabelPM = nullptr, *Label18 = nullptr, *LabelPA = nullptr;
    QPushButton *Command5 = nullptr, *Command1 = nullptr, *Command12 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command9 = nullptr;
    QCalendarWidget *MonthView1 = nullptr;
    QLabel *Label7 = nullptr;
    QPushButton *Command8 = nullptr;
    piattaforma::Grid *Fg1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QLabel *Label16 = nullptr;
    QPushButton *Command3 = nullptr, *Command2 = nullptr;

    // Page "Elenco estrazioni"
    QPushButton *Command11 = nullptr, *Command14 = nullptr, *Command13 = nullptr;
    QPushButton *Command22 = nullptr;
    QLabel *Label9 = nullptr;
    piattaforma::Grid *FgDB = nullptr;

    // Page "Salvataggi"
    QPushButton *Command23 = nullptr;
    QLabel *Label8 = nullptr;
    QPushButton *Command10 = nullptr;
    QLabel *Label13 = nullptr;
    QPushButton *Command35 = nullptr, *Command7 = nullptr;
    QLabel *Label14 = nullptr;
    QPushButton *Command34 = nullptr;
    QLabel *Label15 = nullptr;
    QPushButton *Command16 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLabel *Label12 = nullptr;
    QPushButton *Command15 = nullptr;

    // Page "Aggiornamenti"
    QPushButton *Command25 = nullptr;
    QLabel *Label19 = nullptr;
    piattaforma::Grid *FgImporta = nullptr;
    QPushButton *Command18 = nullptr;
    QLabel *Label24 = nullptr, *Label25 = nullptr;
    QListWidget *List4 = nullptr;
    QLabel *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr;
    QCheckBox *Check3 = nullptr;
    QPushButton *Command28 = nullptr, *Command21 = nullptr;
    QPushButton *Command26 = nullptr;   // below the design area: seen only when maximized

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void creaPaginaGestione(QWidget *pagina);
    void creaPaginaElenco(QWidget *pagina);
    void creaPaginaSalvataggi(QWidget *pagina);
    void creaPaginaAggiornamenti(QWidget *pagina);

    // The archive table's recordset, or null after telling the user that the archive is not open.
    piattaforma::Recordset *tabellaEstrazioni();
    // The draw in the boxes, checked; tells the user what is wrong when it cannot be stored.
    bool leggiCaselle(ControlloEstrazione &controllo);
    // A draw's write told once it is in the file and in memory: `fatto`, or, where the system did not
    // confirm it on disk (`nonConfermata`, the reason), that `cosa` ("l'estrazione del ...") is stored
    // and may be lost to a power cut.
    void memorizzata(const QString &fatto, const QString &cosa, const QString &nonConfermata);
    // The reload after a write of the draw of `data`; when it fails, `annulla` takes the write
    // back and the user is told which of the two texts holds (each with %1 for the date).
    bool ricaricaDopoScrittura(const std::function<bool()> &annulla, const QString &annullata,
                               const QString &rimasta, const QString &data);
    // Loads the published text into the import grid and compares it with the archive table;
    // `ultimaRigaTroncata`: its last line is known to be cut (a download that stopped there).
    void caricaEConfronta(const QString &testo, bool ultimaRigaTroncata = false);
    void avviso(const QString &testo);
    // The list made anew from the archive in memory.
    void riempiElenco();
    bool m_elencoDaRifare = false;   // the list is not the archive in memory: made when its page shows
};
