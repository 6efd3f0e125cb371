// The database layer on an archive of real size: the loaders' ordered read, and draws added each
// in a commit of its own, as a single-draw save writes one (each commit synced into the file).
#include "platform/Database.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace piattaforma;

namespace {

// Qt SQL loads its driver through the application object; the benchmark binary has none of its own.
void applicazione()
{
    static int argc = 1;
    static char nome[] = "rotondario_bench";
    static char *argv[] = {nome, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

const char *schema = "CREATE TABLE EstrazioniLotto (DataEstrazione DATE PRIMARY KEY, Ba TEXT, Ca TEXT, "
                     "Fi TEXT, Ge TEXT, Mi TEXT, Na TEXT, Pa TEXT, Ro TEXT, \"To\" TEXT, Ve TEXT, Nz TEXT, "
                     "datareg DATE, orareg TIME)";
const QString ruote[] = {"Ba", "Ca", "Fi", "Ge", "Mi", "Na", "Pa", "Ro", "To", "Ve", "Nz"};

// Adds `n` draws, one every few days from 1939, in one commit or each in its own.
void aggiungi(Database &db, int n, bool unaTransazione)
{
    auto rs = db.openTable(QStringLiteral("EstrazioniLotto"));
    const QDate inizio(1939, 1, 7);
    if (unaTransazione)
        db.transaction();
    for (int i = 0; i < n; ++i) {
        rs->addNew();
        rs->setField(QStringLiteral("DataEstrazione"), inizio.addDays(3 * i));
        for (const QString &r : ruote)
            rs->setField(r, QStringLiteral("05-17-33-48-90"));
        rs->setField(QStringLiteral("datareg"), QDate(2023, 1, 5));
        rs->update();
    }
    if (unaTransazione)
        db.commit();
}

void BM_LetturaArchivio(benchmark::State &state)
{
    applicazione();
    QTemporaryDir cartella;
    auto db = Database::create(cartella.filePath(QStringLiteral("a.mdb")));
    db->execute(QString::fromLatin1(schema));
    aggiungi(*db, 10000, true);
    const QString sql = QStringLiteral(
        "SELECT EstrazioniLotto.DataEstrazione, EstrazioniLotto.Ba, EstrazioniLotto.Ca, EstrazioniLotto.Fi, "
        "EstrazioniLotto.Ge, EstrazioniLotto.Mi, EstrazioniLotto.Na, EstrazioniLotto.Pa, EstrazioniLotto.Ro, "
        "EstrazioniLotto.\"To\", EstrazioniLotto.Ve, EstrazioniLotto.Nz "
        "From EstrazioniLotto ORDER BY EstrazioniLotto.DataEstrazione");
    for (auto _ : state) {
        qint64 somma = 0;
        db->query(sql, {}, [&](const QSqlQuery &q) {
            for (int i = 0; i < 12; ++i)
                somma += q.value(i).toString().size();
            return true;
        });
        benchmark::DoNotOptimize(somma);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_LetturaArchivio)->Unit(benchmark::kMillisecond);

void BM_AggiornamentoUnCommitPerEstrazione(benchmark::State &state)
{
    applicazione();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir cartella;
        auto db = Database::create(cartella.filePath(QStringLiteral("a.mdb")));
        db->execute(QString::fromLatin1(schema));
        state.ResumeTiming();
        aggiungi(*db, int(state.range(0)), false);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AggiornamentoUnCommitPerEstrazione)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
