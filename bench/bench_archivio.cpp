#include "ArchiviBench.h"
#include "archive/archivio.h"
#include "core/Programma.h"
#include "platform/Database.h"
#include "platform/Dialoghi.h"
#include "platform/Servizi.h"
#include <QCalendarWidget>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace piattaforma;

namespace {

// The archive window on its own copy of the real archive (6,800 draws), with the connection the
// start window keeps open.
struct ArchivioAperto
{
    QTemporaryDir cartella;
    DialoghiProgrammati dialoghi;
    ArchivioAperto()
    {
        const QString copia = cartella.filePath(QStringLiteral("archivio.mdb"));
        QFile::copy(fileArchivio(archivioReale()), copia);
        impostaArchivioProgramma(archivioReale());
        DatiProgramma &d = programma();
        d.PercorsoArchivio = copia;
        d.archivioDb = Database::open(copia);
        d.EstrazioniLotto = d.archivioDb->openTable(QStringLiteral("EstrazioniLotto"));
    }
    ~ArchivioAperto()
    {
        programma().EstrazioniLotto.reset();
        programma().archivioDb.reset();
    }
};

} // namespace

// Opening "Gestione archivio": the window's own load of the table, the list of all draws, the
// labels, the bar on the last draw and the calendar of the year.
static void AperturaFinestraArchivio(benchmark::State &s)
{
    ArchivioAperto a;
    for (auto _ : s) {
        auto *w = new class archivio;
        benchmark::DoNotOptimize(w);
        delete w;
    }
}
BENCHMARK(AperturaFinestraArchivio)->Unit(benchmark::kMillisecond);

// One confirmed save of a new draw after the last one, then its modification, then its
// deletion: each a write, the full reload, the list, the labels and the bar.
static void ScrittureFinestraArchivio(benchmark::State &s)
{
    ArchivioAperto a;
    class archivio w;
    const QString numeri = QStringLiteral(
        "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 "
        "34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55");
    w.MonthView1->setSelectedDate(QDate(2023, 12, 1));
    for (auto _ : s) {
        Appunti::impostaTesto(numeri);
        w.Command12_Click();
        w.Command8_Click();   // save
        w.txtin[1]->setText(QStringLiteral("90"));
        w.Command3_Click();   // modify
        w.Command2_Click();   // delete
        a.dialoghi.mostrati.clear();
    }
    if (NumeroEstrazioni() != 6800) s.SkipWithError("the archive did not come back to 6800 draws");
    s.counters["scritture"] = benchmark::Counter(3.0 * double(s.iterations()), benchmark::Counter::kIsRate |
                                                                          benchmark::Counter::kInvert);
}
BENCHMARK(ScrittureFinestraArchivio)->Unit(benchmark::kMillisecond);

// The list of all draws written into its grid from the rows of the last load.
static void ElencoEstrazioni(benchmark::State &s)
{
    ArchivioAperto a;
    class archivio w;
    for (auto _ : s) w.aggiornaElenco();
}
BENCHMARK(ElencoEstrazioni)->Unit(benchmark::kMillisecond);
