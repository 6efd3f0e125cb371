// The archive file's own costs: the quick check of every page, which a failed "PROCEDI" runs to
// tell a damaged file; a single-draw save while another program reads the file in write-ahead-log
// mode and keeps its snapshot, which no commit may wait for; the start's check of a journal left by
// a write cut off, and its sweep of the checks a killed program left; the start itself, up to its
// window, with every look at the files beside the settings and the archive.
#include "ArchiviBench.h"
#include "app/Avvio.h"
#include "app/INIZIO.h"
#include "core/PrimoAvvio.h"
#include "core/Caricamento.h"
#include "platform/CartellaDiControllo.h"
#include "platform/ControlloSuCopia.h"
#include "platform/Database.h"
#include "platform/FileAccanto.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace piattaforma;

static void ControlloArchivio(benchmark::State &s, const ArchivioEstrazioni &(*quale)())
{
    const QString file = fileArchivio(quale());
    for (auto _ : s) {
        QString motivo;
        if (controllaArchivio(file, &motivo) != EsitoControllo::Integro) s.SkipWithError(motivo.toUtf8().constData());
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

// The start's check of an archive left with the journal of a write cut off: the copy of the file and
// its journal in a folder of the check's own, what the journal says of the file, the journal taken
// back into the copy and every page of the copy read. The write cut off deleted the draws after 1999.
static void ControlloDelGiornale(benchmark::State &s, const ArchivioEstrazioni &(*quale)())
{
    QTemporaryDir cartella, altrove;
    const QString file = cartella.filePath(QStringLiteral("archivio.mdb"));
    const QString scrivendo = altrove.filePath(QStringLiteral("archivio.mdb"));
    QFile::copy(fileArchivio(quale()), scrivendo);
    sqlite3 *h = nullptr;
    sqlite3_open(QFile::encodeName(scrivendo).constData(), &h);
    sqlite3_exec(h, "PRAGMA cache_size=2; BEGIN; DELETE FROM EstrazioniLotto WHERE DataEstrazione > '2000'", nullptr,
                 nullptr, nullptr);
    // Copied by another process while the write is under way: a descriptor of this one, closed, would
    // drop the writer's locks.
    for (const QString &coda : {QString(), QString(CodaGiornale)})
        QProcess::execute(QStringLiteral("cp"), {scrivendo + coda, file + coda});
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(h);
    if (!QFile::exists(file + CodaGiornale)) s.SkipWithError("nessun giornale");
    const LetturaCopia intero = [](const QString &letto, QString *motivo, TipoMotivo *tipo) {
        const auto db = Database::open(letto, {}, motivo, {}, tipo);
        return db && controlloSuperato(db->controllaPagine(motivo, tipo));
    };
    for (auto _ : s) {
        const ControlloSuCopia c = controllaSuCopia(file, file, intero);
        if (!c.accettato()) s.SkipWithError(c.motivo.toUtf8().constData());
    }
    s.counters["estrazioni"] = quale().numeroEstrazioni();
}
BENCHMARK_CAPTURE(ControlloDelGiornale, reale, archivioReale)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ControlloDelGiornale, 9999, archivio9999)->Unit(benchmark::kMillisecond);

// What every start does beside each database and in the temporary folder: the folders of checks that
// a killed program left, looked for among 2,000 names of other files and folders.
static void PuliziaDeiControlli(benchmark::State &s)
{
    QTemporaryDir cartella;
    for (int i = 0; i < 1000; ++i) {
        QDir(cartella.path()).mkdir(QStringLiteral(".rotondario-controllo-%1").arg(i));
        QFile(cartella.filePath(QStringLiteral("file%1").arg(i))).open(QIODevice::WriteOnly);
    }
    for (auto _ : s) rimuoviCartelleDiControllo(cartella.path());
}
BENCHMARK(PuliziaDeiControlli)->Unit(benchmark::kMillisecond);

// The start on a program folder as the first start leaves it (the settings and the 6,800 real draws):
// the looks at each database and at what is beside it, the settings opened and read, the archive
// opened, up to the start window on screen.
static void AvvioDelProgramma(benchmark::State &s)
{
    QTemporaryDir cartella;
    if (!preparaPrimoAvvio(cartella.path())) s.SkipWithError("primo avvio non preparato");
    for (auto _ : s) {
        if (!AvviaProgramma(cartella.path()) || !finestraIniziale()) s.SkipWithError("avvio non riuscito");
        s.PauseTiming();
        delete finestraIniziale();
        chiudiConnessioni();
        s.ResumeTiming();
    }
}
BENCHMARK(AvvioDelProgramma)->Unit(benchmark::kMillisecond);
