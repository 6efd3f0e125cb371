// What the user feels: each window opened and its heavy actions pressed through their buttons inside
// the real main window, its progress bar on screen, on the 9,999-draw archive at the largest
// settings. A figure runs from the click until the event loop has run and the window has repainted.
// Beside each, "Motore_" is the same computation alone, without controls, grids or paint.
#include "ArchiviBench.h"
#include "analysis/ciclo2/Ambetti.h"
#include "analysis/ciclo2/Ciclo2.h"
#include "analysis/ciclo2/Ciclo2Ambate.h"
#include "analysis/ciclo2/Ciclo2Ambetti.h"
#include "analysis/ciclo2/Formazioni2.h"
#include "analysis/cicliambi/AmbiNeiCicli.h"
#include "analysis/cicliambi/CicliAMbi.h"
#include "analysis/cicliambi/CicliAMbiElenco.h"
#include "analysis/metodi/RitardiSequenza.h"
#include "analysis/metodi/StoricoRitardi.h"
#include "analysis/quadratomaltese/Giocate.h"
#include "analysis/quadratomaltese/CinquineFineMese.h"
#include "analysis/quadratomaltese/Metodi_QuadratoMaltese.h"
#include "analysis/rotondario/Accoppiamenti.h"
#include "analysis/rotondario/RicercaFormule.h"
#include "analysis/rotondario/Rotondario.h"
#include "analysis/rotondario/StatisticaFormula.h"
#include "core/Colori.h"
#include "app/Container.h"
#include "app/INIZIO.h"
#include "core/Programma.h"
#include "platform/Dialoghi.h"
#include "platform/Grid.h"
#include "ui/Disposizione.h"
#include "ui/ParametriCiclo.h"
#include "ui/SelettoreRuote.h"
#include "ui/TabelloneNumeri.h"
#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using namespace piattaforma;

using namespace cicliambi;
using namespace ciclo2;
using namespace metodi;
using namespace quadratomaltese;
using namespace rotondario;

namespace {

// What follows a click before the user sees it: the grids' layout and change announcements queued
// for the event loop, then the paint they post.
void ridisegna()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A window manager places and maximises the main window a while after it shows, and each of its
// moves lays out and paints the whole window again: the clicks wait until it is done, as the user
// does, so that no figure takes in a move of the window manager.
void attendiSchermo()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The paints of widgets since it was made: each figure reports those of a click ("disegni"), so that
// one can see the window repainted within the time taken.
struct ContaDisegni : QObject
{
    long disegni = 0;
    ContaDisegni() { qApp->installEventFilter(this); }
    ~ContaDisegni() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        disegni += e->type() == QEvent::Paint;
        return false;
    }
};

// The timed part of every figure, in one function of its own so that a profile can take it alone
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*cliccaEAttendi*').
[[gnu::noinline]] void cliccaEAttendi(QAbstractButton *b)
{
    b->click();
    ridisegna();
}

// A tab page chosen, as a click on its tab does.
[[gnu::noinline]] void cliccaEAttendi(QTabWidget *schede, int pagina)
{
    schede->setCurrentIndex(pagina);
    ridisegna();
}

void contaDisegni(benchmark::State &stato, const ContaDisegni &conta)
{
    stato.counters["disegni"] = benchmark::Counter(double(conta.disegni), benchmark::Counter::kAvgIterations);
}

void chiudiFinestre(Container &c)
{
    c.area()->closeAllSubWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ridisegna();
}

// The tab pages holding `w`, each made the current one, as the user has them before pressing.
void mostraPagina(QWidget *w)
{
    for (QWidget *p = w; p && p->parentWidget(); p = p->parentWidget())
        if (auto *t = qobject_cast<QTabWidget *>(p->parentWidget()->parentWidget()))
            if (t->indexOf(p) >= 0) t->setCurrentWidget(p);
}

QAbstractButton *pulsante(QWidget *finestra, const char *nome)
{
    auto *b = finestra->findChild<QAbstractButton *>(QString::fromLatin1(nome));
    if (!b) qFatal("pulsante %s mancante", nome);
    return b;
}

// The main window as "PROCEDI" leaves it, on the 9,999 draws (in memory and in the archive file),
// with a question answered Yes and an input cancelled.
struct Principale
{
    DialoghiProgrammati dialoghi;
    std::unique_ptr<Container> c;
    Principale()
    {
        SettaValoriBase();
        impostaArchivioProgramma(archivio9999());
        programma().PercorsoArchivio = fileArchivio(archivio9999());   // the archive window's file
        programma().EstrazioneIniziale = 1;
        preparaFigure();   // as the start window does while the user reads it
        c = std::make_unique<Container>();
        c->showMaximized();
        ridisegna();
        attendiSchermo();
    }
    ~Principale() { chiudiFinestre(*c); }
    // The window of a toolbar button, opened and on screen.
    template <class W>
    W *apri(const char *nome)
    {
        pulsante(c.get(), nome)->click();
        ridisegna();
        return qobject_cast<W *>(c->area()->activeSubWindow()->widget());
    }
};

// ---- PROCEDI ----

void Sentito_Procedi(benchmark::State &stato)
{
    SettaValoriBase();
    programma().PercorsoArchivio = fileArchivio(archivio9999());
    programma().EstrazioneIniziale = 1;
    for (auto _ : stato) {
        stato.PauseTiming();
        auto *inizio = new INIZIO;   // it deletes itself as it opens the main window
        inizio->show();
        ridisegna();
        stato.ResumeTiming();
        cliccaEAttendi(inizio->Command2);
        stato.PauseTiming();
        if (!containerPrincipale()) stato.SkipWithError("PROCEDI non ha aperto la finestra principale");
        delete containerPrincipale();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stato.ResumeTiming();
    }
}
BENCHMARK(Sentito_Procedi)->Unit(benchmark::kMillisecond);

// ---- Opening each window ----

void Sentito_Apre(benchmark::State &stato, const char *nome)
{
    Principale p;
    for (auto _ : stato) {
        cliccaEAttendi(pulsante(p.c.get(), nome));
        stato.PauseTiming();
        chiudiFinestre(*p.c);
        stato.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(Sentito_Apre, Archivio, "Command1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sentito_Apre, Rotondario, "Command10")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sentito_Apre, Ciclo2, "Command3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sentito_Apre, RitardiSequenza, "Command4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sentito_Apre, MetodoAmbata, "Command5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sentito_Apre, CicliAMbi, "Command7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sentito_Apre, AmboOltre, "Command8")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sentito_Apre, QuadratoMaltese, "Command9")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sentito_Apre, MiniElenco, "Command2")->Unit(benchmark::kMillisecond);

// The first opening of a window in the process, as the user meets it after PROCEDI: what a window
// does only the first time (the style's pictures decoded, the faces it draws in loaded, memory the
// process has never touched) counts here. One click a process, so one measure a run: run it alone
// and again for more measures. "pagine": pages of memory touched for the first time (minor faults).
void Sentito_PrimaApertura(benchmark::State &stato, const char *nome)
{
    Principale p;
    rusage prima{}, dopo{};
    getrusage(RUSAGE_SELF, &prima);
    for (auto _ : stato) cliccaEAttendi(pulsante(p.c.get(), nome));
    getrusage(RUSAGE_SELF, &dopo);
    stato.counters["pagine"] = double(dopo.ru_minflt - prima.ru_minflt);
}
BENCHMARK_CAPTURE(Sentito_PrimaApertura, Archivio, "Command1")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);
BENCHMARK_CAPTURE(Sentito_PrimaApertura, Rotondario, "Command10")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);
BENCHMARK_CAPTURE(Sentito_PrimaApertura, Ciclo2, "Command3")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

// The archive window's list of every draw, made when its page is first shown after the window opens.
void Sentito_ElencoArchivio(benchmark::State &stato)
{
    Principale p;
    for (auto _ : stato) {
        stato.PauseTiming();
        auto *schede = p.apri<QWidget>("Command1")->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        if (!schede) qFatal("SSTab1 mancante");
        stato.ResumeTiming();
        cliccaEAttendi(schede, 1);
        stato.PauseTiming();
        chiudiFinestre(*p.c);
        stato.ResumeTiming();
    }
}
BENCHMARK(Sentito_ElencoArchivio)->Unit(benchmark::kMillisecond);

// ---- Rotondario: 50 cycles of 60 draws, "Considera" 60, 18 colpi, a list of 100, every wheel ----

Rotondario *rotondarioAlMassimo(Principale &p)
{
    auto *f = p.apri<Rotondario>("Command10");
    f->Combo_Cicli->scegliTesto("50");
    f->Combo_Durata->scegliTesto("60");
    f->ComboConsidera->scegliTesto("60");
    f->ComboColpi->scegliTesto("18");
    f->ComboElenco->scegliTesto("100");
    f->Label6_Click();
    f->Label5_Click();
    return f;
}

ParametriRicerca ricercaAlMassimo(const ArchivioEstrazioni &a)
{
    ParametriRicerca p;
    p.riferimento = a.numeroEstrazioni();
    p.numeroCicli = 50;
    p.durata = 60;
    p.considera = 60;
    p.numeroColpi = 18;
    p.elenco = 100;
    p.ruoteRilevazione.fill(true);
    p.ruoteGioco.fill(true);
    return p;
}

void Motore_RotondarioElabora(benchmark::State &stato)
{
    const ArchivioEstrazioni &a = archivio9999();
    const ParametriRicerca p = ricercaAlMassimo(a);
    for (auto _ : stato) benchmark::DoNotOptimize(cercaFormule(a, p));
}
BENCHMARK(Motore_RotondarioElabora)->Unit(benchmark::kMillisecond);

void Motore_RotondarioAccoppiamenti(benchmark::State &stato)
{
    const ArchivioEstrazioni &a = archivio9999();
    const ParametriRicerca p = ricercaAlMassimo(a);
    const RisultatoRicerca r = cercaFormule(a, p);
    const int limite = limiteFinestra(a, p.stopRiferimento, p.riferimento);
    for (auto _ : stato) {
        std::vector<FormulaValutata> valutate;
        for (size_t i = 0; i < r.formule.size(); ++i)
            valutate.push_back({int(i) + 1, valutaFormula(a, r.cicli, {r.formule[i].formula, r.formule[i].compagni, true},
                                                          p.numeroColpi, limite)});
        benchmark::DoNotOptimize(accoppiaFormule(valutate));
    }
}
BENCHMARK(Motore_RotondarioAccoppiamenti)->Unit(benchmark::kMillisecond);

// ---- Cycle module: 100 cycles, "Colpi" 60, every wheel and position, the cycles taken ----

Ciclo2 *ciclo2AlMassimo(Principale &p)
{
    auto *f = p.apri<Ciclo2>("Command3");
    f->Combo_Cicli->scegliTesto("100");
    f->ComboColpi->scegliTesto("60");
    for (int w = 0; w < NumeroRuote; ++w) f->FgR->scegli(w, true);
    f->Command12_Click();
    return f;
}

const int NumeriAmbetti[] = {2, 11, 19, 28, 37, 46, 55, 64, 73, 82};

// Ten formations of ten numbers with sortes 1 to 5, each included; ten chosen numbers, 180 ambetti.
Ciclo2 *ciclo2ConFormazioni(Principale &p)
{
    Ciclo2 *f = ciclo2AlMassimo(p);
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c)
            f->paginaAmbate()->FgH->setTextMatrix(r, c, QString::number((r * 7 + c * 9) % 90 + 1));
        f->paginaAmbate()->FgH->setTextMatrix(r, 11, QString::number((r - 1) % 5 + 1));
        f->paginaAmbate()->FgH->setCellBackColor(r, 0, ColoreVerde);
    }
    for (int n : NumeriAmbetti) f->paginaAmbetti()->Fg90->segna(n, ColoreGiallo, true);
    f->paginaAmbetti()->ConfiguraAMbetti();
    return f;
}

std::vector<FormazioneGioco> formazioniAlMassimo()
{
    std::vector<FormazioneGioco> v;
    for (int r = 1; r <= 10; ++r) {
        FormazioneGioco g;
        g.riga = r;
        for (int c = 1; c <= 10; ++c) g.numeri |= bitNumero((r * 7 + c * 9) % 90 + 1);
        g.dimensione = 10;
        g.sorte = (r - 1) % 5 + 1;
        v.push_back(g);
    }
    return v;
}

void Motore_Ciclo2(benchmark::State &stato, int dimensione)
{
    Principale p;
    const CopertureNumeri c = ciclo2AlMassimo(p)->copertureTabella();
    for (auto _ : stato) benchmark::DoNotOptimize(miglioriFormazioni(c, dimensione, 200));
}
BENCHMARK_CAPTURE(Motore_Ciclo2, Due, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Motore_Ciclo2, Tre, 3)->Unit(benchmark::kMillisecond);

void Motore_Ciclo2Abbinamenti(benchmark::State &stato)
{
    Principale p;
    const Ciclo2 *f = ciclo2AlMassimo(p);
    const std::vector<FinestraCiclo> cicli = f->cicliTabella();
    const std::vector<FormazioneGioco> formazioni = formazioniAlMassimo();
    for (auto _ : stato)
        benchmark::DoNotOptimize(
            cercaAbbinamenti(archivioInMemoria(), cicli, f->RuoteScelte, f->PosizioniScelte, formazioni));
}
BENCHMARK(Motore_Ciclo2Abbinamenti)->Unit(benchmark::kMillisecond);

void Motore_Ciclo2VerificaAmbetti(benchmark::State &stato)
{
    Principale p;
    const Ciclo2 *f = ciclo2AlMassimo(p);
    const std::vector<FinestraCiclo> cicli = f->cicliTabella();
    const std::vector<Ambetto> ambetti =
        costruisciAmbetti(std::vector<int>(std::begin(NumeriAmbetti), std::end(NumeriAmbetti)));
    for (auto _ : stato)
        benchmark::DoNotOptimize(
            verificaAmbetti(archivioInMemoria(), cicli, f->RuoteScelte, f->PosizioniScelte, ambetti));
}
BENCHMARK(Motore_Ciclo2VerificaAmbetti)->Unit(benchmark::kMillisecond);

// ---- Ambi in cycles: all 90 numbers (4,005 ambi), 100 cycles of 60 draws, every wheel, by "CC" ----

CicliAMbi *cicliAmbiAlMassimo(Principale &p)
{
    auto *f = p.apri<CicliAMbi>("Command7");
    f->Combo_Cicli->scegliTesto("100");
    f->Combo_Durata->scegliTesto("60");
    f->Label6_Click();
    return f;
}

void Motore_CicliAMbi(benchmark::State &stato, int quale)
{
    const ArchivioEstrazioni &a = archivio9999();
    InsiemeNumeri tutti{};
    tutti.fill(true);
    std::array<bool, NumeroRuote> ruote{};
    ruote.fill(true);
    for (auto _ : stato) {
        const auto cicli = tagliaCicliContigui(a.numeroEstrazioni(), 60, 100);
        const std::vector<Ambo> ambi = quale == 0   ? ambiDeiNumeri(tutti)
                                       : quale == 1 ? ambiDelCapogioco(1)
                                                    : ambiDeiDueElenchi(tutti, tutti);
        benchmark::DoNotOptimize(contaColpi(a, cicli, 100, ruote, ambi));
    }
}
BENCHMARK_CAPTURE(Motore_CicliAMbi, Elabora, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Motore_CicliAMbi, CG, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Motore_CicliAMbi, GeneraAmbi, 2)->Unit(benchmark::kMillisecond);

// ---- The Maltese square's month-end method 3: 500 cases asked on the Nazionale (only its month ends
// with numbers make cases), 10 colpi ----

Metodi_QuadratoMaltese *quadratoAlMassimo(Principale &p)
{
    auto *f = p.apri<Metodi_QuadratoMaltese>("Command9");
    f->Combo1->scegli(NZ);
    f->Combo3->scegli(49);   // 500 cases
    f->Combo4->scegli(9);
    return f;
}

void Motore_QuadratoMetodo3(benchmark::State &stato)
{
    const ArchivioEstrazioni &a = archivio9999();
    const bool ultimaDelMese = a.data(a.numeroEstrazioni()).left(2).toInt() > 25;   // answered Yes
    const std::vector<int> casi = casiFineMese(a, a.numeroEstrazioni(), NZ, 500, ultimaDelMese);
    for (auto _ : stato)
        benchmark::DoNotOptimize(elaboraMetodo3(a, casi, {NZ, 10}, Disposizione{1, 3, 5, 2, 4}));
}
BENCHMARK(Motore_QuadratoMetodo3)->Unit(benchmark::kMillisecond);

// ---- Delay sequences: "PRESENZE " with N = 0 on every wheel and position; "PERIODO" at defaults ----

RitardiSequenza *ritardiAlMassimo(Principale &p)
{
    auto *f = p.apri<RitardiSequenza>("Command4");
    for (int w = 0; w < NumeroRuote; ++w) f->FgR->scegli(w, true);
    f->TxtPres->setText("0");
    return f;
}

void Motore_RitardiPeriodo(benchmark::State &stato)
{
    const ArchivioEstrazioni &a = archivio9999();
    ParametriSequenze p;
    p.ruote[BA] = true;
    p.posizioni.fill(true);
    p.fine = a.numeroEstrazioni();
    p.inizio = p.fine - 359;
    for (auto _ : stato) benchmark::DoNotOptimize(calcolaSequenze(a, p));
}
BENCHMARK(Motore_RitardiPeriodo)->Unit(benchmark::kMillisecond);

// ---- Memory with every window open ----

// The resident memory of the process, in MB.
double residenteMB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> campi = f.readAll().split(' ');
    return campi.size() > 1 ? campi[1].toDouble() * double(getpagesize()) / (1024.0 * 1024.0) : 0;
}

// The main window on the 9,999 draws, every window opened in turn (each counter: the growth it
// brought), then the two 420,000-cell tables filled and the archive list shown: what the process
// holds with everything open ("totale").
void Memoria(benchmark::State &stato)
{
    for (auto _ : stato) {
        const double prima = residenteMB();
        Principale p;
        stato.counters["principale"] = residenteMB() - prima;
        const char *finestre[][2] = {{"Command1", "archivio"},   {"Command10", "Rotondario"},
                                     {"Command3", "Ciclo2"},     {"Command4", "RitardiSequenza"},
                                     {"Command5", "MetodoAmbata"}, {"Command7", "CicliAMbi"},
                                     {"Command8", "AmboOltre"},  {"Command9", "QuadratoMaltese"},
                                     {"Command2", "MiniElenco"}};
        for (const auto &f : finestre) {
            const double a = residenteMB();
            cliccaEAttendi(pulsante(p.c.get(), f[0]));
            stato.counters[f[1]] = residenteMB() - a;
        }
        const double a = residenteMB();
        cliccaEAttendi(pulsante(cicliAmbiAlMassimo(p), "Command1"));
        cliccaEAttendi(pulsante(ritardiAlMassimo(p), "Command1"));
        stato.counters["tabelle_420000"] = residenteMB() - a;
        stato.counters["totale"] = residenteMB();
    }
}
BENCHMARK(Memoria)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Every action above, felt ----

using Finestra = QWidget *(*)(Principale &);

// A button of the window `apri` leaves, pressed again and again, its page in view.
void Sentito(benchmark::State &stato, Finestra apri, const char *nome)
{
    Principale p;
    QAbstractButton *b = pulsante(apri(p), nome);
    mostraPagina(b);
    ridisegna();
    ContaDisegni conta;
    for (auto _ : stato) cliccaEAttendi(b);
    contaDisegni(stato, conta);
}

QWidget *ritardiPredefiniti(Principale &p) { return p.apri<RitardiSequenza>("Command4"); }

CicliAMbi *cicliAmbiElaborato(Principale &p)
{
    CicliAMbi *f = cicliAmbiAlMassimo(p);
    f->paginaElenco()->Command1_Click();
    return f;
}

// The first 15 ambi of the complete list moved to the selection, every one active.
QWidget *cicliAmbiSelezione(Principale &p)
{
    CicliAMbi *f = cicliAmbiElaborato(p);
    f->paginaElenco()->Command7_Click();
    return f;
}

QWidget *rotondarioElaborato(Principale &p)
{
    Rotondario *f = rotondarioAlMassimo(p);
    f->Command3_Click();
    return f;
}

#define SENTITO(nome, finestra, pulsante)                                                         \
    BENCHMARK_CAPTURE(Sentito, nome, [](Principale &p) -> QWidget * { return finestra(p); }, pulsante) \
        ->Unit(benchmark::kMillisecond)

SENTITO(Rotondario_Elabora, rotondarioAlMassimo, "Command3");
SENTITO(Rotondario_Accoppiamenti, rotondarioElaborato, "Command6");
SENTITO(Ciclo2_Due, ciclo2AlMassimo, "Command5");
SENTITO(Ciclo2_Tre, ciclo2AlMassimo, "Command6");
SENTITO(Ciclo2_Abbinamenti, ciclo2ConFormazioni, "Command24");
SENTITO(Ciclo2_VerificaAmbetti, ciclo2ConFormazioni, "Command4");
SENTITO(CicliAMbi_Elabora, cicliAmbiAlMassimo, "Command1");
SENTITO(CicliAMbi_CG, cicliAmbiAlMassimo, "Command10");
SENTITO(CicliAMbi_GeneraAmbi, cicliAmbiAlMassimo, "Command20");
SENTITO(CicliAMbi_ElaboraSelezione, cicliAmbiSelezione, "Command6");
SENTITO(Quadrato_Metodo3, quadratoAlMassimo, "Command10");
SENTITO(Ritardi_Presenze, ritardiAlMassimo, "Command1");
SENTITO(Ritardi_Periodo, ritardiPredefiniti, "Command2");

// "Evidenzia ultime negative" over the 200 combinations of "2", the question answered 3: the last
// combination's analysis made on the selection page, and the complete list back in view.
void Sentito_CicliAMbiEvidenzia(benchmark::State &stato)
{
    Principale p;
    CicliAMbi *f = cicliAmbiElaborato(p);
    f->paginaElenco()->cMD_4_Click();
    QAbstractButton *b = f->paginaElenco()->Command22;
    mostraPagina(b);
    ridisegna();
    ContaDisegni conta;
    for (auto _ : stato) {
        p.dialoghi.risposteInput.push_back(QStringLiteral("3"));
        cliccaEAttendi(b);
    }
    contaDisegni(stato, conta);
}
BENCHMARK(Sentito_CicliAMbiEvidenzia)->Unit(benchmark::kMillisecond);

} // namespace
