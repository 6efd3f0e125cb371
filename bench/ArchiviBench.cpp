/*
 * Builds each benchmark archive once (the real draws, and one filled to MassimoEstrazioni), makes
 * one the program-wide archive, and writes one to a database file under a temporary folder, cached
 * by the archive's address so each archive is written at most once.
 */
#include "ArchiviBench.h"
#include "../tests/analysis/rotondario/ArchivioReale.h"
#include "core/Caricamento.h"
#include "core/PrimoAvvio.h"
#include "core/Programma.h"
#include "platform/Database.h"
#include "platform/DateIso.h"
#include <QDate>
#include <QTemporaryDir>
#include <map>

using namespace piattaforma;

namespace {
// Empty when the wheel was not drawn; otherwise five zero-padded numbers, e.g. 5, 12, 40, 7, 90
// gives "05-12-40-07-90".
QString campo(const ArchivioEstrazioni &a, int e, int r)
{
    if (!a.ruotaEstratta(e, r)) return {};
    QStringList n;
    for (int p = 1; p <= 5; ++p) n << QStringLiteral("%1").arg(a.numero(e, r, p), 2, 10, QChar('0'));
    return n.join('-');
}
}

const ArchivioEstrazioni &archivioReale()
{
    static const ArchivioEstrazioni a = caricaArchivioReale();
    return a;
}

const ArchivioEstrazioni &archivio9999()
{
    static const ArchivioEstrazioni a = [] {
        const ArchivioEstrazioni &reale = archivioReale();
        ArchivioEstrazioni b = reale;
        QDate d = QDate::fromString(reale.data(reale.numeroEstrazioni()), "dd/MM/yyyy");
        for (int i = reale.numeroEstrazioni() + 1, k = 1; i <= MassimoEstrazioni; ++i, ++k) {
            // Steps repeat +2, +2, +3 days after the last real date.
            d = d.addDays(k % 3 == 0 ? 3 : 2);
            NumeriEstrazione n{};
            for (int r = 0; r < NumeroRuote; ++r)
                for (int p = 1; p <= 5; ++p) n[r][p - 1] = reale.numero(k, r, p);
            b.aggiungi(d.toString("dd/MM/yyyy"), n);
        }
        b.calcolaProgressivi();
        return b;
    }();
    return a;
}

void impostaArchivioProgramma(const ArchivioEstrazioni &a)
{
    programma().estrazioni = a;
    archivioModelloTutto();
}

QString fileArchivio(const ArchivioEstrazioni &a)
{
    static QTemporaryDir dir;
    static std::map<const ArchivioEstrazioni *, QString> fatti;
    auto it = fatti.find(&a);
    if (it != fatti.end()) return it->second;
    // Names follow cache size: archivio0.mdb, archivio1.mdb, and so on.
    const QString percorso = dir.filePath(QStringLiteral("archivio%1.mdb").arg(fatti.size()));
    auto db = Database::create(percorso);
    creaTabellaArchivio(*db);
    // One transaction wraps every insert.
    db->transaction();
    for (int e = 1; e <= a.numeroEstrazioni(); ++e) {
        QVariantList v{isoFromDateText(a.data(e))};
        for (int r = 0; r < NumeroRuote; ++r) v << campo(a, e, r);
        db->execute("INSERT INTO EstrazioniLotto (DataEstrazione, Ba, Ca, Fi, Ge, Mi, Na, Pa, Ro, \"To\", "
                    "Ve, Nz) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", v);
    }
    db->commit();
    return fatti[&a] = percorso;
}
