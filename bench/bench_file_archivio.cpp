// The archive file's own costs: the quick check of every page, which a failed "PROCEDI" runs to
// tell a damaged file, and a single-draw save while another program reads the file in
// write-ahead-log mode and keeps its snapshot, which no commit may wait for.
#include "ArchiviBench.h"
#include "core/Caricamento.h"
#include "platform/Database.h"
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace piattaforma;

static void ControlloArchivio(benchmark::State &s, const ArchivioEstrazioni &(*quale)())
{
    const QString file = fileArchivio(quale());
    for (auto _ : s) {
        QString motivo;
        if (archivioDanneggiato(file, &motivo)) s.SkipWithError(motivo.toUtf8().constData());
    }
    s.counters["estrazioni"] = quale().numeroEstrazioni();
}
BENCHMARK_CAPTURE(ControlloArchivio, reale, archivioReale)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ControlloArchivio, 9999, archivio9999)->Unit(benchmark::kMillisecond);

// One draw added per iteration, each in a commit of its own, on a copy of the real archive that a
// reader holds in write-ahead-log mode inside a transaction.
static void SalvataggioConUnLettoreNelLog(benchmark::State &s)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("archivio.mdb"));
    QFile::copy(fileArchivio(archivioReale()), file);
    sqlite3 *lettore = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &lettore);
    if (sqlite3_exec(lettore, "PRAGMA journal_mode=WAL; BEGIN; SELECT count(*) FROM EstrazioniLotto", nullptr,
                     nullptr, nullptr) != SQLITE_OK)
        s.SkipWithError("il lettore non tiene il file");
    {
        auto db = Database::open(file);
        auto rs = db->openTable(QStringLiteral("EstrazioniLotto"));
        QDate data(2024, 1, 2);
        for (auto _ : s) {
            rs->addNew();
            rs->setField(QStringLiteral("DataEstrazione"), data);
            rs->setField(QStringLiteral("Ba"), QStringLiteral("05-17-33-48-90"));
            QString errore;
            if (!rs->update(&errore)) s.SkipWithError(errore.toUtf8().constData());
            data = data.addDays(2);
        }
    }
    sqlite3_exec(lettore, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(lettore);
}
BENCHMARK(SalvataggioConUnLettoreNelLog)->Unit(benchmark::kMillisecond);
