// The page "Formazioni classiche": cadences, figures and decades counted cycle by cycle; the
// members and ambi of one class, its verification and the hand-over of its members to the
// ambetti; the groups A, B and C with their accepted counts and their verification.
#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/ciclo2/Classi2.h"
#include "analysis/ciclo2/Gruppi.h"
#include "core/Colori.h"
#include "core/Formato.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Grid.h"
#include "ui/CommutaSelezione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettorePosizioni.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

namespace {

QString intero(int n) { return QString::number(n); }

// FgSerie: "N C", "Inizio", "Fine", "Gioco", then one column per class, 0 to 9.
constexpr int PrimaColonnaClassi = 4;
// FgAmbi's columns.
constexpr int ColonnaN1 = 1, ColonnaN2 = 2, ColonnaNE = 4, ColonnaRit = 5, ColonnaRU = 6;
// The page "Serie e ambetti", which receives a class's members.
constexpr int PaginaSerieEAmbetti = 3;
constexpr int PaginaFormazioniClassiche = 2;

// The number a cell holds, 0 for an empty cell or a text that is no number of the board.
int numeroCella(const Grid &g, int r, int c)
{
    const int n = interoDaTesto(g.textMatrix(r, c));
    return n >= 1 && n <= 90 ? n : 0;
}

} // namespace

void Ciclo2::collegaFormazioniClassiche()
{
    // A click or double click on a header leaves the current cell where it was: it does nothing.
    connect(FgSerie, &Grid::doubleClicked, this, [this] {
        if (FgSerie->mouseRow() >= FgSerie->fixedRows()) FgSerie_DblClick();
    });
    connect(FGK90, &Grid::clicked, this, &Ciclo2::FGK90_Click);
    connect(FgK1, &Grid::clicked, this, [this] {
        if (FgK1->mouseRow() >= FgK1->fixedRows()) FgK1_Click();
    });
    connect(FgK1, &Grid::doubleClicked, this, [this] {
        if (FgK1->mouseRow() >= FgK1->fixedRows()) FgK1_DblClick();
    });
    connect(FgK2, &Grid::clicked, this, [this] {
        if (FgK2->mouseRow() >= FgK2->fixedRows()) FgK2_Click();
    });
    connect(Fg1, &Grid::doubleClicked, this, [this] {
        if (Fg1->mouseRow() >= Fg1->fixedRows()) Fg1_DblClick();
    });
    connect(Command23, &QPushButton::clicked, this, &Ciclo2::Command23_Click);
}

// ---- Cadences, figures and decades per cycle ----

void Ciclo2::Command3_Click() { contaClassiCicli("D"); }
void Ciclo2::Command19_Click() { contaClassiCicli("C"); }
void Ciclo2::Command20_Click() { contaClassiCicli("F"); }

void Ciclo2::contaClassiCicli(const QString &tipo)
{
    const RegolaClasse &regola = *regolaClasse(tipo);
    TipoClasse = tipo;
    DimensioneClasse = regola.dimensione;
    // A kind without a class 0 (figures) or a class 9 (decades) hides its column.
    FgSerie->setColHidden(PrimaColonnaClassi + 9, regola.ultima < 9);
    FgSerie->setColHidden(PrimaColonnaClassi, regola.prima > 0);

    // The cycles are cut again from the lists and pickers, as "RILEVA CICLI" cuts them, and the
    // window's parameters follow.
    Salto = ComboSalto->valore();
    Durata = Combo_Durata->valore();
    NumeroCicli = Combo_Cicli->valore();
    NumeroColpi = ComboColpi->valore();
    const int sorte = ComboSorte->valore();
    RuoteScelte = FgR->ruoteScelte();
    PosizioniScelte = FgPP->posizioniScelte();

    const std::vector<FinestraCiclo> cicli = tagliaCicli(Riferimento, Durata, Salto, NumeroColpi, NumeroCicli);
    const std::vector<ConteggiClassi> conteggi =
        contaClassi(archivio(), cicli, RuoteScelte, PosizioniScelte, regola, sorte);

    Grid::Batch lotto(*FgSerie);
    FgSerie->setRows(1);
    FgSerie->setRows(int(cicli.size()) + 1);
    std::array<bool, 10> inTutti;
    inTutti.fill(true);
    for (int k = 0; k < int(cicli.size()); ++k) {
        const FinestraCiclo &c = cicli[size_t(k)];
        const int r = k + 1;
        FgSerie->setTextMatrix(r, 0, intero(c.numero));
        FgSerie->setTextMatrix(r, 1, intero(c.inizio));
        FgSerie->setTextMatrix(r, 2, intero(c.fine));
        FgSerie->setTextMatrix(r, 3, intero(c.gioco));
        for (int cl = 0; cl < 10; ++cl) {
            const int q = conteggi[size_t(k)][size_t(cl)];
            if (q > 0)
                FgSerie->setTextMatrix(r, PrimaColonnaClassi + cl, intero(q));
            else
                inTutti[size_t(cl)] = false;
        }
    }
    // A class that scored in every cycle has a green header.
    FgSerie->setRangeBackColor(0, 0, 0, FgSerie->cols() - 1, ColoreNeutro);
    for (int cl = 0; cl < 10; ++cl)
        if (inTutti[size_t(cl)]) FgSerie->setCellBackColor(0, PrimaColonnaClassi + cl, ColoreVerde);
}

// ---- The members and ambi of a class ----

void Ciclo2::FgSerie_DblClick()
{
    const int r = FgSerie->row(), c = FgSerie->col();
    if (c < PrimaColonnaClassi || r < 1) return;
    FgSerie->setRangeBackColor(1, PrimaColonnaClassi, FgSerie->rows() - 1, FgSerie->cols() - 1, Bianco);
    FgSerie->setCellBackColor(r, c, ColoreVerde);
    ClasseScelta = interoDaTesto(FgSerie->textMatrix(0, c));
    Command23_Click();
}

void Ciclo2::Command23_Click()
{
    // Before any class count there is no kind of class: nothing is listed.
    const RegolaClasse *regola = regolaClasse(TipoClasse);
    std::vector<AmboClasse> ambi;
    std::vector<int> membri;
    if (regola) {
        // Presences over the cycles of the class count; delays from the reference as it is now.
        ambi = ambiClasse(archivio(), leggiCicli(*FgSerie), RuoteScelte, PosizioniScelte, *regola,
                          ClasseScelta, Riferimento);
        membri = regola->numeri(ClasseScelta);
    }

    {
        Grid::Batch lotto(*FgAmbi);
        FgAmbi->setRows(1);
        FgAmbi->setRows(int(ambi.size()) + 1);
        for (int i = 0; i < int(ambi.size()); ++i) {
            const AmboClasse &a = ambi[size_t(i)];
            const int r = i + 1;
            FgAmbi->setTextMatrix(r, ColonnaN1, intero(a.n1));
            FgAmbi->setTextMatrix(r, ColonnaN2, intero(a.n2));
            if (a.presenze > 0) FgAmbi->setTextMatrix(r, ColonnaNE, intero(a.presenze));
            if (a.ritardo >= 0) {
                FgAmbi->setTextMatrix(r, ColonnaRit, intero(a.ritardo));
                FgAmbi->setTextMatrix(r, ColonnaRU, SigleRuote[size_t(a.ruota)]);
            }
        }
        const int ultima = FgAmbi->rows() - 1;
        if (ultima >= 1) {
            FgAmbi->setRangeBold(1, ColonnaN1, ultima, ColonnaN2, true);
            FgAmbi->setRangeBold(1, ColonnaRU, ultima, ColonnaRU, true);
            FgAmbi->setRangeBackColor(1, ColonnaNE, ultima, ColonnaNE, ColoreVerdeChiaro);
            FgAmbi->setRangeBackColor(1, ColonnaRU, ultima, ColonnaRU, ColoreGialloChiaro);
            FgAmbi->setRangeForeColor(1, ColonnaRit, ultima, ColonnaRit, BluPuro);
        }
    }

    Grid::Batch lotto(*FgEl);
    FgEl->setRangeText(0, 0, FgEl->rows() - 1, 0, QString());
    for (int i = 0; i < int(membri.size()) && i < FgEl->rows(); ++i)
        FgEl->setTextMatrix(i, 0, intero(membri[size_t(i)]));
}

// ---- Verification of the class ----

void Ciclo2::Command29_Click()
{
    const int sorte = ComboSorte->valore();
    Maschera90 membri = 0;
    for (int r = 0; r < FgEl->rows(); ++r) membri |= bitNumero(numeroCella(*FgEl, r, 0));
    // The hits are counted under the size of the classes of the last class count.
    const size_t dimensione = size_t(std::clamp(DimensioneClasse, 0, 10));

    Esiti = {};
    CicliPositivi = 0;
    const std::vector<UscitaCiclo> uscite = verificaFormazione(
        archivio(), cicliTabella(), RuoteScelte, PosizioniScelte, membri, almenoSorte(sorte));
    {
        Grid::Batch lotto(*Fg1);
        preparaVerifica(*Fg1, *FgCicli);
        for (int i = 0; i < int(uscite.size()); ++i) {
            const UscitaCiclo &u = uscite[size_t(i)];
            if (!u.positivo()) continue;
            scriviUscita(*Fg1, i + 1, u, sortiPerRuota(u), ColoreVerdeMedio, ElencoNumeri::Spazio);
            for (int q : u.quanti)
                if (q > 0) ++Esiti[dimensione][size_t(q)];
            ++CicliPositivi;
        }
        chiudiVerifica(*Fg1);
        Fg1->autoSize(ColonnaPrimaRuota, ColonnaSorti);
    }
    CalcolaEsiti();
}

// ---- The members to the ambetti ----

void Ciclo2::Command13_Click()
{
    Command9_Click();
    for (int r = 0; r < FgEl->rows(); ++r)
        if (const int n = numeroCella(*FgEl, r, 0)) Fg90->segna(n, ColoreGiallo, true);
    Command60_Click();
    SSTab2->setCurrentIndex(PaginaSerieEAmbetti);
}

// ---- Groups A, B and C ----

// At most ten numbers, as many as a group holds.
void Ciclo2::FGK90_Click() { FGK90->commutaEntro(ColoreGiallo, PostiGruppo, true); }

void Ciclo2::riempiGruppo(const std::vector<int> &numeri)
{
    const int riga = FgK1->row();
    if (riga < 1 || riga > NumeroGruppi) return;
    Grid::Batch lotto(*FgK1);
    FgK1->setRangeText(riga, 1, riga, PostiGruppo, QString());
    FgK1->setRangeForeColor(1, 1, NumeroGruppi, PostiGruppo, Nero);
    for (int i = 0; i < int(numeri.size()) && i < PostiGruppo; ++i)
        FgK1->setTextMatrix(riga, i + 1, intero(numeri[size_t(i)]));
    // The next group (A after C) is the selected one.
    const int prossima = riga % NumeroGruppi + 1;
    FgK1->setRangeBackColor(1, 1, NumeroGruppi, PostiGruppo, Bianco);
    FgK1->setRow(prossima);
    FgK1->setRangeBackColor(prossima, 1, prossima, PostiGruppo, ColoreGiallo);
}

void Ciclo2::Command46_Click() { riempiGruppo(FGK90->scelti(ColoreGiallo)); }

void Ciclo2::Command48_Click()
{
    std::vector<int> membri;
    for (int r = 0; r < FgEl->rows(); ++r)
        if (const int n = numeroCella(*FgEl, r, 0)) membri.push_back(n);
    riempiGruppo(membri);
}

void Ciclo2::Command49_Click() { FGK90->pulisci(); }

void Ciclo2::Command50_Click()
{
    Grid::Batch lotto(*FGK90);
    FGK90->pulisci();
    const int riga = FgK1->row();
    if (riga < 1 || riga > NumeroGruppi) return;
    for (int c = 1; c <= PostiGruppo; ++c)
        if (const int n = numeroCella(*FgK1, riga, c)) FGK90->segna(n, ColoreGiallo, true);
}

void Ciclo2::FgK1_Click()
{
    const int riga = FgK1->row();
    if (riga < 1 || riga > NumeroGruppi) return;
    FgK1->setRangeBackColor(1, 1, NumeroGruppi, PostiGruppo, Bianco);
    FgK1->setRangeBackColor(riga, 1, riga, PostiGruppo, ColoreGiallo);
}

void Ciclo2::FgK1_DblClick()
{
    const int riga = FgK1->row(), c = FgK1->col();
    if (riga < 1 || riga > NumeroGruppi) return;
    if (c == 0)
        FgK1->setRangeText(riga, 1, riga, PostiGruppo, QString());
    else if (c >= 1 && c <= PostiGruppo)
        FgK1->setTextMatrix(riga, c, QString());
}

void Ciclo2::FgK2_Click() { CommutaSelezione(*FgK2, Ciano); }

void Ciclo2::Label19_Click() { Label19->premi(); }
void Ciclo2::Label20_Click() { Label20->premi(); }
void Ciclo2::Label21_Click() { Label21->premi(); }
void Ciclo2::Label22_Click() { Label22->premi(); }
void Ciclo2::Label23_Click() { Label23->premi(); }
void Ciclo2::Label24_Click() { Label24->premi(); }

void Ciclo2::Fg1_DblClick()
{
    if (SSTab2->currentIndex() != PaginaFormazioniClassiche) return;
    const int r = Fg1->row(), c = Fg1->col();
    if (r < 1 || c < ColonnaPrimaRuota || c >= ColonnaPrimaRuota + NumeroRuote) return;
    // Every number the cell lists, whether written with two digits after a space, separated by
    // spaces or joined by dashes.
    std::array<bool, 91> elencati{};
    for (int n : numeriDiCella(Fg1->textMatrix(r, c))) elencati[size_t(n)] = true;
    Grid::Batch lotto(*FgK1);
    FgK1->setRangeForeColor(1, 1, NumeroGruppi, PostiGruppo, Nero);
    for (int g = 1; g <= NumeroGruppi; ++g)
        for (int i = 1; i <= PostiGruppo; ++i)
            if (elencati[size_t(numeroCella(*FgK1, g, i))]) FgK1->setCellForeColor(g, i, ColoreRosso);
}

// ---- Verification of the groups ----

void Ciclo2::Command47_Click()
{
    const int sorte = ComboSorte->valore();
    // The verification works on the windows of the cycle table; the operations that read "Colpi"
    // later take the list's value from here on.
    NumeroColpi = ComboColpi->valore();

    CelleGruppi celle{};
    for (int g = 0; g < NumeroGruppi; ++g)
        for (int i = 0; i < PostiGruppo; ++i) celle[size_t(g)][size_t(i)] = numeroCella(*FgK1, g + 1, i + 1);
    // No number in two groups: the repeated ones leave groups B and C for good.
    const DoppioniGruppi via = doppioniGruppi(celle);
    for (int g = 0; g < NumeroGruppi; ++g)
        for (int i = 0; i < PostiGruppo; ++i)
            if (via[size_t(g)][size_t(i)]) {
                FgK1->setTextMatrix(g + 1, i + 1, QString());
                celle[size_t(g)][size_t(i)] = 0;
            }
    std::array<std::array<bool, 6>, NumeroGruppi> accettati{};
    for (int g = 0; g < NumeroGruppi; ++g)
        for (int k = 0; k <= 5; ++k) accettati[size_t(g)][size_t(k)] = selezionata(*FgK2, g + 1, k, Ciano);
    const RegolaGruppi regola = regolaGruppi(celle, accettati, sorte);
    // The groups have no size of their own among the outcome table's rows: their hits are counted
    // under the size of the classes of the last class count, as the class verification counts its.
    const size_t dimensione = size_t(std::clamp(DimensioneClasse, 0, 10));

    Esiti = {};
    CicliPositivi = 0;
    const std::vector<UscitaCiclo> uscite =
        verificaGruppi(archivio(), cicliTabella(), RuoteScelte, PosizioniScelte, regola);
    {
        Grid::Batch lotto(*Fg1);
        preparaVerifica(*Fg1, *FgCicli);
        for (int i = 0; i < int(uscite.size()); ++i) {
            const UscitaCiclo &u = uscite[size_t(i)];
            if (!u.positivo()) continue;
            scriviUscita(*Fg1, i + 1, u, sortiPerRuota(u), ColoreVerdeMedio, ElencoNumeri::DueCifre);
            for (int q : u.quanti)
                if (q > 0) ++Esiti[dimensione][size_t(q)];
            ++CicliPositivi;
        }
        chiudiVerifica(*Fg1);
        Fg1->autoSize(ColonnaPrimaRuota, ColonnaSorti);
    }
    CalcolaEsiti();
}
