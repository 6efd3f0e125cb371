// The page "Selezione ambi" of "Gli ambi nei cicli" and what feeds it from the complete list: the
// short list of ambi and its picker, the analysis of the list cycle by cycle and after the
// reference draw, the negative cycles and the ambi that would cover them, the combinations of two
// or three ambi (of the list and of the complete list), and the hand-over to the cycle module.
#include "analysis/cicliambi/CicliAMbi.h"
#include "analysis/cicliambi/CombinazioniAmbi.h"
#include "analysis/cicliambi/SelezioneAmbi.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "core/Colori.h"
#include "core/Programma.h"
#include "core/Tabelle.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "ui/BarraEstrazione.h"
#include "ui/ParametriCiclo.h"
#include "ui/Principale.h"
#include "ui/SelettoreRuote.h"
#include "ui/SelezionaTutte.h"
#include "ui/TabelloneNumeri.h"
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr int RigheElenco = 15;          // rows of the ambo list FgA
constexpr int PrimaColonnaCicli = 5;     // the cycle columns of Fg1 and Fg3
constexpr int PrimaColonnaAmbi = 6;      // the ambo columns of Fg5
constexpr int PostiMigliori = 200;       // rows of the best-combinations list FG9
constexpr int MassimoNumeriModulo = 10;  // numbers the cycle module's ambetti take

const QString MessaggioDueNumeri = QStringLiteral("Attenzione ! bisogna selezionare almeno 2 numeri.");

// A cell read as a whole number: its leading number, halves to the even one.
int numero(const Grid &g, int r, int c) { return int(std::nearbyint(g.valueMatrix(r, c))); }

bool attiva(const Grid &elenco, int r) { return elenco.cellBackColor(r, 0) == VerdePuro; }

QString dueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar('0')); }

// The cycle columns of row r from `prima` on in which the row's value is above 0, bit 0 for `prima`.
MascheraCicli mascheraRiga(const Grid &g, int r, int prima)
{
    MascheraCicli m = 0;
    const GridModel &modello = *g.model();
    for (int c = prima; c < g.cols(); ++c)
        if (testoSopraZero(modello.text(r, c))) m |= bitCiclo(c - prima);
    return m;
}

// The cycle a column of Fg3 belongs to: its heading read as a whole number (0 when unheaded).
int cicloDellaColonna(const Grid &g, int c) { return numero(g, 0, c); }

// The ambi of one row of a combinations list (FG9 or Fg6): N1-N2, N3-N4 and, when N5 is a number,
// N5-N6, read as numbers.
std::vector<Ambo> ambiDellaRiga(const Grid &g, int r)
{
    std::vector<Ambo> ambi{{numero(g, r, 1), numero(g, r, 2)}, {numero(g, r, 3), numero(g, r, 4)}};
    if (numero(g, r, 5) > 0) ambi.push_back({numero(g, r, 5), numero(g, r, 6)});
    return ambi;
}

// The colours of a combinations list: one shade per ambo, the coverage in bold red.
void coloraCombinazioni(Grid &g, int righe)
{
    if (righe < 1) return;
    g.setRangeBackColor(1, 1, righe, 2, ColoreGialloChiaro);
    g.setRangeBackColor(1, 3, righe, 4, ColoreVerdeChiaro);
    g.setRangeBackColor(1, 5, righe, 6, ColoreArancioChiaro);
    g.setRangeForeColor(1, 7, righe, 7, RossoPuro);
    g.setRangeBold(1, 7, righe, 7, true);
}

} // namespace

// ---- The ambo list and its picker ----

void CicliAMbi::FgN_Click()
{
    const int r = FgN->row(), c = FgN->col();
    if (r < 0 || c < 0) return;
    const size_t scelti = FgN->scelti(VerdePuro).size();
    if (FgN->cellBackColor(r, c) == VerdePuro)
        FgN->setCellBackColor(r, c, Bianco);
    else if (scelti < 2)
        FgN->setCellBackColor(r, c, VerdePuro);
}

void CicliAMbi::Command2_Click()
{
    const std::vector<int> scelti = FgN->scelti(VerdePuro);   // in reading order: the smaller first
    if (scelti.size() < 2) {
        dialoghi().messaggio(this, MessaggioDueNumeri, "Avviso", IconaMessaggio::Informazione);
        return;
    }
    const Ambo nuovo{scelti[0], scelti[1]};
    for (int r = 1; r <= RigheElenco; ++r)
        if (numero(*FgA, r, 1) > 0 && Ambo{numero(*FgA, r, 1), numero(*FgA, r, 2)} == nuovo) return;
    for (int r = 1; r <= RigheElenco; ++r) {
        if (numero(*FgA, r, 1) > 0) continue;
        FgA->setTextMatrix(r, 1, QString::number(nuovo.n1));
        FgA->setTextMatrix(r, 2, QString::number(nuovo.n2));
        FgA->setCellBackColor(r, 0, VerdePuro);   // a new ambo is always active
        break;
    }
    Command4_Click();
}

void CicliAMbi::FgA_Click()
{
    const int r = FgA->row();
    if (FgA->col() != 0 || r < 1) return;
    FgA->setCellBackColor(r, 0, attiva(*FgA, r) ? Bianco : VerdePuro);
}

void CicliAMbi::FgA_DblClick()
{
    const int corrente = FgA->row();
    if (corrente < 1) return;
    FgA->setRangeText(corrente, 1, RigheElenco, 2, QString());
}

void CicliAMbi::Cmd_elimina_Click()
{
    const int corrente = FgA->row();
    if (corrente < 1) return;
    // Only the ambi move up: each row keeps its own mark.
    for (int r = corrente + 1; r <= RigheElenco; ++r) {
        FgA->setTextMatrix(r - 1, 1, FgA->textMatrix(r, 1));
        FgA->setTextMatrix(r - 1, 2, FgA->textMatrix(r, 2));
    }
    FgA->setRangeText(RigheElenco, 1, RigheElenco, 2, QString());
}

void CicliAMbi::Command3_Click()
{
    FgA->setRangeText(1, 1, RigheElenco, 2, QString());
    FgA->setRangeBackColor(1, 0, RigheElenco, 0, Bianco);
}

void CicliAMbi::Label5_Click() { Label5->premi(); }
void CicliAMbi::Label7_Click() { Label7->premi(); }

void CicliAMbi::Command7_Click()
{
    if (Fg90->scelti(VerdePuro).size() < 2) {
        dialoghi().messaggio(this, MessaggioDueNumeri, "Avviso", IconaMessaggio::Informazione);
        return;
    }
    Command3_Click();
    const int quanti = std::min(RigheElenco, Fg1->rows() - 1);
    for (int r = 1; r <= quanti; ++r) {
        FgA->setTextMatrix(r, 1, Fg1->textMatrix(r, 1));
        FgA->setTextMatrix(r, 2, Fg1->textMatrix(r, 2));
    }
    FgA->setRangeBackColor(1, 0, RigheElenco, 0, VerdePuro);
    SSTab1->setCurrentIndex(2);
}

void CicliAMbi::Fg1_DblClick()
{
    const int r = Fg1->row();
    if (r < 1) return;
    const int n1 = numero(*Fg1, r, 1), n2 = numero(*Fg1, r, 2);
    if (n1 == 0) return;
    FgN->setRangeBackColor(0, 0, FgN->righe() - 1, FgN->colonne() - 1, Bianco);
    for (int n : {n1, n2})
        if (n >= 1 && n <= 90) FgN->setCellBackColor(FgN->rigaDi(n), FgN->colonnaDi(n), VerdePuro);
    Command2_Click();
    SSTab1->setCurrentIndex(2);
}

// ---- The selection analysis ----

void CicliAMbi::Command6_Click()
{
    // A failure ends the run quietly, keeping what was already written.
    try {
        leggiParametri();
        const std::vector<CicloAmbi> cicli = tagliaCicli(Riferimento, Durata, NumeroCicli);
        scriviTabellaCicli(cicli);

        for (auto &riga : AmbiScelti) riga.fill(false);
        for (int r = 1; r <= RigheElenco; ++r) {
            if (!attiva(*FgA, r)) continue;
            const int n1 = numero(*FgA, r, 1), n2 = numero(*FgA, r, 2);
            if (n1 >= 0 && n1 <= 90 && n2 >= 0 && n2 <= 90) AmbiScelti[size_t(n1)][size_t(n2)] = true;
        }
        barraPrincipaleMassimo(89);
        const std::vector<Ambo> ambi =
            generaAmbi([this](int a, int b) { return AmbiScelti[size_t(a)][size_t(b)]; },
                       barraPrincipaleValore);
        scriviTabellaAmbi(*Fg3, contaColpi(archivio(), cicli, NumeroCicli, RuoteScelte, ambi), false,
                          false);
        // With no active ambo too: the cycle rows without ambo columns, so that nothing of an
        // earlier analysis is left for the hand-over to read.
        scriviEsiti(cicli);
        Command13_Click();
    } catch (...) {
    }
}

void CicliAMbi::Command18_Click()
{
    try {
        const int dopo = int(std::nearbyint(GridModel::leadingNumber(Label8->text())));
        if (dopo == 0) return;
        leggiParametri();
        // The cycle table of page 1 keeps the cycles of the last analysis.
        scriviEsiti({CicloAmbi{1, Riferimento + 1, NumeroEstrazioni()}});
        Command13_Click();
    } catch (...) {
    }
}

void CicliAMbi::scriviEsiti(const std::vector<CicloAmbi> &tratti)
{
    const Archivio &a = archivio();
    QStringList titoli;
    for (int r = 1; r <= RigheElenco; ++r)
        if (numero(*FgA, r, 1) > 0 && attiva(*FgA, r))
            titoli << dueCifre(numero(*FgA, r, 1)) + '-' + dueCifre(numero(*FgA, r, 2));

    Grid::Batch lotto(*Fg5);
    Fg5->setCols(PrimaColonnaAmbi);
    Fg5->setRows(1);
    const int righe = int(tratti.size());
    Fg5->setRows(righe + 1);
    for (int k = 1; k <= righe; ++k) {
        const CicloAmbi &t = tratti[size_t(k - 1)];
        Fg5->setTextMatrix(k, 1, QString::number(t.numero));
        Fg5->setTextMatrix(k, 2, QString::number(t.inizio));
        Fg5->setTextMatrix(k, 3, a.data(t.inizio));
        Fg5->setTextMatrix(k, 4, QString::number(t.fine));
        Fg5->setTextMatrix(k, 5, a.data(t.fine));
    }
    Fg5->setCols(PrimaColonnaAmbi + int(titoli.size()));
    for (int j = 0; j < titoli.size(); ++j) {
        const int c = PrimaColonnaAmbi + j;
        const QString &titolo = titoli[j];
        Fg5->setTextMatrix(0, c, titolo);
        // The ambo is read back from its heading, as the hand-over reads it.
        const Ambo x{int(std::nearbyint(GridModel::leadingNumber(titolo.left(2)))),
                     int(std::nearbyint(GridModel::leadingNumber(titolo.right(2))))};
        for (int k = 1; k <= righe; ++k) {
            const EsitoAmbo e = esitoAmbo(a, x, numero(*Fg5, k, 2), numero(*Fg5, k, 4), RuoteScelte);
            if (!e.uscito()) continue;
            QString testo = QString::number(e.colpo);
            for (int w : e.ruote) testo += ' ' + SigleRuote[w];
            Fg5->setTextMatrix(k, c, testo);
            if (e.ruote.size() > 1) Fg5->setCellBackColor(k, c, ColoreArancioMedio);
        }
    }
    Fg5->autoSize(0, Fg5->cols() - 1);
    if (righe > 0) {
        Fg5->setRangeBackColor(1, 2, righe, 3, ColoreVerdeChiaro);
        Fg5->setRangeBackColor(1, 4, righe, 5, ColoreGialloChiaro);
        Fg5->setRangeBold(1, 1, righe, 1, true);
    }
}

void CicliAMbi::Command13_Click()
{
    const int ultima = NumeroEstrazioni();
    if (ultima - Riferimento > Durata) return;
    const Archivio &a = archivio();
    for (int r = 1; r < Fg3->rows(); ++r)
        if (uscitoTra(a, {numero(*Fg3, r, 1), numero(*Fg3, r, 2)}, Riferimento + 1, ultima, RuoteScelte))
            Fg3->setCellBackColor(r, 0, ColoreArancio);
}

// ---- Negative cycles and the ambi that would cover them ----

void CicliAMbi::Command12_Click()
{
    Fg3->setRangeBackColor(0, 0, 0, Fg3->cols() - 1, Grid::buttonFace());
    std::array<bool, 101> coperti{};
    const bool soloEvidenziati = Check3->isChecked();
    for (int r = 1; r < Fg3->rows(); ++r) {
        if (soloEvidenziati && Fg3->cellBackColor(r, 1) != VerdePuro) continue;
        for (int c = PrimaColonnaCicli; c < Fg3->cols(); ++c) {
            const int k = cicloDellaColonna(*Fg3, c);
            if (testoSopraZero(Fg3->textMatrix(r, c)) && k >= 0 && k <= 100) coperti[size_t(k)] = true;
        }
    }
    for (int c = PrimaColonnaCicli; c < Fg3->cols(); ++c) {
        const int k = cicloDellaColonna(*Fg3, c);
        if (k < 0 || k > 100 || !coperti[size_t(k)]) Fg3->setCellBackColor(0, c, ColoreArancio);
    }
}

void CicliAMbi::Command19_Click()
{
    if (Fg3->rows() <= 1) return;
    // The cycles that no ambo of the selection covers, by the number heading their column.
    std::array<bool, 101> scoperti{};
    for (int c = PrimaColonnaCicli; c < Fg3->cols(); ++c) {
        bool uscito = false;
        for (int r = 1; r < Fg3->rows() && !uscito; ++r) uscito = testoSopraZero(Fg3->textMatrix(r, c));
        const int k = cicloDellaColonna(*Fg3, c);
        if (!uscito && k >= 0 && k <= 100) scoperti[size_t(k)] = true;
    }
    // Column 4 + k of the complete list is cycle k.
    std::vector<int> colonne;
    for (int c = PrimaColonnaCicli; c < Fg1->cols(); ++c)
        if (c - 4 <= 100 && scoperti[size_t(c - 4)]) colonne.push_back(c);

    const int righe = Fg1->rows() - 1;
    if (righe > 0) {
        const GridModel &modello = *Fg1->model();
        Grid::Batch lotto(*Fg1);
        std::vector<QString> testi;
        for (int r = 1; r <= righe; ++r) {
            int quanti = 0;
            for (int c : colonne) quanti += testoSopraZero(modello.text(r, c));
            if (size_t(quanti) >= testi.size()) testi.resize(size_t(quanti) + 1);
            if (testi[size_t(quanti)].isNull()) testi[size_t(quanti)] = QString::number(quanti);
            Fg1->setTextMatrix(r, 4, testi[size_t(quanti)]);
        }
        Fg1->setCol(4);
        Fg1->sort(4, GridSort::NumericDescending);
        Fg1->setRangeBackColor(1, 4, righe, 4, RossoPuro);
    }
    SSTab1->setCurrentIndex(0);
}

// ---- Combinations of the selected ambi ----

void CicliAMbi::Cmd_2_Click() { combinazioniSelezione(2); }
void CicliAMbi::Cmd_3ambi_Click() { combinazioniSelezione(3); }

void CicliAMbi::combinazioniSelezione(int quanti)
{
    Fg6->setRows(1);
    try {
        std::vector<MascheraCicli> maschere;
        for (int r = 1; r < Fg3->rows(); ++r) maschere.push_back(mascheraRiga(*Fg3, r, PrimaColonnaCicli));
        std::vector<Combinazione> elenco = tutteLeCombinazioni(maschere, quanti);
        // Best first; equal coverages keep the order in which they were formed.
        std::stable_sort(elenco.begin(), elenco.end(), [](const Combinazione &x, const Combinazione &y) {
            return x.copertura > y.copertura;
        });

        Grid::Batch lotto(*Fg6);
        const int righe = int(elenco.size());
        Fg6->setRows(righe + 1);
        for (int i = 0; i < righe; ++i) {
            const Combinazione &x = elenco[size_t(i)];
            for (int j = 0; j < quanti; ++j) {
                const int origine = x.righe[size_t(j)] + 1;
                Fg6->setTextMatrix(i + 1, 1 + 2 * j, Fg3->textMatrix(origine, 1));
                Fg6->setTextMatrix(i + 1, 2 + 2 * j, Fg3->textMatrix(origine, 2));
            }
            Fg6->setTextMatrix(i + 1, 7, QString::number(x.copertura));
        }
        coloraCombinazioni(*Fg6, righe);
    } catch (...) {
    }
}

void CicliAMbi::Fg6_DblClick()
{
    const int r = Fg6->row();
    if (r < 1 || Fg6->rows() <= 1) return;
    const std::vector<Ambo> ambi = ambiDellaRiga(*Fg6, r);
    auto scelto = [&ambi](const Grid &g, int riga) {
        const Ambo x{numero(g, riga, 1), numero(g, riga, 2)};
        return std::find(ambi.begin(), ambi.end(), x) != ambi.end();
    };
    Label7_Click();
    Fg3->setRangeBackColor(0, 0, 0, Fg3->cols() - 1, Grid::buttonFace());
    for (int riga = 1; riga <= RigheElenco; ++riga)
        if (scelto(*FgA, riga)) FgA->setCellBackColor(riga, 0, VerdePuro);
    const int righe3 = Fg3->rows() - 1;
    if (righe3 < 1) return;
    Fg3->setRangeBackColor(1, 1, righe3, 2, Bianco);
    for (int riga = 1; riga <= righe3; ++riga)
        if (scelto(*Fg3, riga)) Fg3->setRangeBackColor(riga, 1, riga, 2, VerdePuro);
}

// ---- Best combinations of the complete list ----

void CicliAMbi::cMD_4_Click() { miglioriCombinazioniFg1(2, 150); }
void CicliAMbi::Cmd_33_Click() { miglioriCombinazioniFg1(3, 60); }

void CicliAMbi::miglioriCombinazioniFg1(int quanti, int limite)
{
    // The first ambi of the complete list in the order it shows now.
    const int presi = std::max(0, std::min(Fg1->rows() - 1, limite));
    if (presi > 0) barraPrincipaleMassimo(presi);
    std::vector<MascheraCicli> maschere;
    maschere.reserve(size_t(presi));
    for (int r = 1; r <= presi; ++r) maschere.push_back(mascheraRiga(*Fg1, r, PrimaColonnaCicli));
    const std::vector<Combinazione> migliori =
        miglioriCombinazioni(maschere, quanti, PostiMigliori, barraPrincipaleValore);

    {
        Grid::Batch lotto(*FG9);
        FG9->setRows(1);
        FG9->setRows(PostiMigliori + 1);
        for (size_t i = 0; i < migliori.size(); ++i) {
            const int riga = int(i) + 1;
            const Combinazione &x = migliori[i];
            for (int j = 0; j < quanti; ++j) {
                const int origine = x.righe[size_t(j)] + 1;
                FG9->setTextMatrix(riga, 1 + 2 * j, Fg1->textMatrix(origine, 1));
                FG9->setTextMatrix(riga, 2 + 2 * j, Fg1->textMatrix(origine, 2));
            }
            FG9->setTextMatrix(riga, 7, QString::number(x.copertura));
        }
        if (!migliori.empty()) FG9->setCol(7);
        coloraCombinazioni(*FG9, PostiMigliori);
    }
    Command9_Click();
}

void CicliAMbi::FG9_DblClick()
{
    const int r = FG9->row();
    if (FG9->rows() <= 1 || r < 1) return;
    Command3_Click();
    for (int j = 0; j < 2; ++j) {
        FgA->setTextMatrix(j + 1, 1, FG9->textMatrix(r, 1 + 2 * j));
        FgA->setTextMatrix(j + 1, 2, FG9->textMatrix(r, 2 + 2 * j));
    }
    FgA->setRangeBackColor(1, 0, 2, 0, VerdePuro);
    if (numero(*FG9, r, 5) > 0) {
        FgA->setTextMatrix(3, 1, FG9->textMatrix(r, 5));
        FgA->setTextMatrix(3, 2, FG9->textMatrix(r, 6));
        FgA->setRangeBackColor(1, 0, 3, 0, VerdePuro);
    }
    Command6_Click();
    SSTab1->setCurrentIndex(2);
}

void CicliAMbi::Command22_Click()
{
    const int righe = FG9->rows() - 1;
    if (righe > 0) FG9->setRangeBackColor(1, 0, righe, 0, Grid::buttonFace());
    const std::optional<QString> risposta =
        dialoghi().input(this, "Inserire ultime casistiche negative consecutive.",
                         "Inserimento esiti negativi consecutivi", "3");
    const std::optional<int> n = risposta ? indiceDaRisposta(*risposta) : std::nullopt;
    if (!n) {
        dialoghi().messaggio(this, "Attenzione valore inserito non coerente.", "Avviso",
                             IconaMessaggio::Critico);
        return;
    }

    // Each combination judged on the cycles the selection analysis would cut now; only the last
    // one is then really handed over, so that the page shows its analysis.
    leggiParametri();
    std::vector<int> esaminate;
    std::vector<std::vector<Ambo>> combinazioni;
    for (int r = 1; r <= righe; ++r) {
        if (FG9->textMatrix(r, 1).isEmpty()) continue;
        esaminate.push_back(r);
        std::vector<Ambo> ambi;
        // As the analysis lists them: the ambi whose first number is a number.
        for (const Ambo &x : ambiDellaRiga(*FG9, r))
            if (x.n1 > 0) ambi.push_back(x);
        combinazioni.push_back(std::move(ambi));
    }
    const std::vector<bool> negative = combinazioniNegative(
        archivio(), tagliaCicli(Riferimento, Durata, NumeroCicli), RuoteScelte, combinazioni, *n);
    for (size_t i = 0; i < esaminate.size(); ++i)
        if (negative[i]) FG9->setCellBackColor(esaminate[i], 0, RossoPuro);
    if (!esaminate.empty()) {
        FG9->setRow(esaminate.back());
        FG9_DblClick();
    }
    SSTab1->setCurrentIndex(0);
}

// ---- Hand-over to the cycle module ----

void CicliAMbi::Command21_Click()
{
    // A window built alone has no cycle module to hand to.
    if (!principale()) return;
    Ciclo2 *modulo = Ciclo2::apri();   // opened with its load step when it is not open

    ConsegnaAmbetti consegna;
    consegna.indiceCicli = Combo_Cicli->indice();
    consegna.indiceDurata = Combo_Durata->indice();
    consegna.indiceColpi = Combo_Durata->indice();   // each cycle played whole, as here
    consegna.ruote = FgR->ruoteScelte();
    consegna.riferimento = Hs2->value();

    std::array<bool, 100> scelti{};
    for (int c = PrimaColonnaAmbi; c < Fg5->cols(); ++c) {
        const QString titolo = Fg5->textMatrix(0, c);
        for (const QString &parte : {titolo.left(2), titolo.right(2)}) {
            const int n = int(std::nearbyint(GridModel::leadingNumber(parte)));
            if (n >= 0 && n < int(scelti.size())) scelti[size_t(n)] = true;
        }
    }
    // The ambetti take ten numbers at most: the first ten go over.
    int troppi = 0;
    for (int n = 1; n <= 90; ++n) {
        if (!scelti[size_t(n)]) continue;
        if (int(consegna.numeri.size()) == MassimoNumeriModulo)
            ++troppi;
        else
            consegna.numeri.push_back(n);
    }

    modulo->ricevi(consegna);
    if (troppi > 0)
        dialoghi().messaggio(this,
                             "Attenzione ! al modulo cicli si possono passare al massimo 10 numeri: "
                             "sono stati passati i primi 10.",
                             "Avviso", IconaMessaggio::Esclamazione);
}
