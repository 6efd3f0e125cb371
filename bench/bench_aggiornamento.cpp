// Update of the archive from the published file: the check of the whole file against the
// archive table and the adding of every draw to an empty archive; exports; calendar of a year.
#include "ArchiviBench.h"
#include "archive/Aggiornamento.h"
#include "archive/ControlloAggiornamenti.h"
#include "archive/ElencoCalendario.h"
#include "archive/Esportazioni.h"
#include "core/PrimoAvvio.h"
#include "platform/Database.h"
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace piattaforma;

namespace {
// The published file of the real draws, 1939 to 2023.
QByteArray fileReale()
{
    QFile f(":/data/archivio-1939-2023.txt");
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

std::vector<RigaPubblicata> righeReali() { return leggiTestoPubblicato(QString::fromLatin1(fileReale())); }

struct Archivio_
{
    QTemporaryDir cartella;
    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> rs;
    Archivio_()
    {
        db = Database::create(cartella.filePath("a.mdb"));
        creaTabellaArchivio(*db);
        rs = db->openTable("EstrazioniLotto");
    }
};

std::vector<RigaDaAggiornare> tutteMancanti(const std::vector<RigaPubblicata> &righe)
{
    std::vector<RigaDaAggiornare> v;
    for (const RigaPubblicata &r : righe) v.push_back({r, true, false});
    return v;
}

QDateTime adesso() { return QDateTime(QDate(2023, 11, 30), QTime(9, 0), Qt::UTC); }

void BM_LetturaFile(benchmark::State &s)
{
    const QString testo = QString::fromLatin1(fileReale());
    for (auto _ : s) benchmark::DoNotOptimize(leggiTestoPubblicato(testo));
}
BENCHMARK(BM_LetturaFile)->Unit(benchmark::kMillisecond);

// "AGGIORNA DA FILE" reading what the user picked: the real file (6800 draws) from disk, and what
// is refused before it is read: /dev/zero and a sparse file of 1 GB.
void BM_LetturaFileScelto(benchmark::State &s)
{
    QTemporaryDir cartella;
    QString percorso = QStringLiteral("/dev/zero");
    if (s.range(0) == 0) {
        QFile copia(cartella.filePath("reale.txt"));
        copia.open(QIODevice::WriteOnly);
        copia.write(fileReale());
        percorso = copia.fileName();
    } else if (s.range(0) == 2) {
        QFile sparso(cartella.filePath("giga.txt"));
        sparso.open(QIODevice::WriteOnly);
        sparso.resize(qint64(1) << 30);
        percorso = sparso.fileName();
    }
    s.SetLabel(s.range(0) == 0 ? "file reale" : s.range(0) == 1 ? "/dev/zero" : "sparso 1 GB");
    for (auto _ : s) {
        QString errore;
        const std::optional<QString> testo = leggiTestoFile(percorso, &errore);
        if (bool(testo) != (s.range(0) == 0)) s.SkipWithError("esito inatteso");
        benchmark::DoNotOptimize(testo);
    }
}
BENCHMARK(BM_LetturaFileScelto)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_AggiornamentoArchivioVuoto(benchmark::State &s)
{
    const auto righe = tutteMancanti(righeReali());
    for (auto _ : s) {
        s.PauseTiming();
        auto a = std::make_unique<Archivio_>();
        s.ResumeTiming();
        RisultatoAggiornamento r =
            applicaAggiornamento(righe, false, *a->db, *a->rs, adesso);
        if (r.aggiunte != 6800) s.SkipWithError("non tutte aggiunte");
        // The new file and its folder go away outside the time taken.
        s.PauseTiming();
        a.reset();
        s.ResumeTiming();
    }
}
BENCHMARK(BM_AggiornamentoArchivioVuoto)->Unit(benchmark::kMillisecond);

void BM_ControlloArchivioCompleto(benchmark::State &s)
{
    const auto righe = righeReali();
    Archivio_ a;
    applicaAggiornamento(tutteMancanti(righe), false, *a.db, *a.rs, adesso);
    for (auto _ : s) {
        TabellaEstrazioni t(*a.db);
        RisultatoControllo r = controllaAggiornamenti(righe, t);
        if (r.messaggi.size() != 1) s.SkipWithError("anomalie inattese");
    }
}
BENCHMARK(BM_ControlloArchivioCompleto)->Unit(benchmark::kMillisecond);
}

namespace {
void BM_CalendarioAnno(benchmark::State &s)
{
    const ArchivioEstrazioni &a = archivioReale();
    for (auto _ : s) benchmark::DoNotOptimize(calendarioAnno(a, 2023));
}
BENCHMARK(BM_CalendarioAnno)->Unit(benchmark::kMillisecond);

void BM_EsportazioneDatiIII(benchmark::State &s)
{
    const ArchivioEstrazioni &a = archivioReale();
    QTemporaryDir cartella;
    for (auto _ : s) scriviDatiIII(cartella.filePath("Dati.iii"), a);
}
BENCHMARK(BM_EsportazioneDatiIII)->Unit(benchmark::kMillisecond);
}
