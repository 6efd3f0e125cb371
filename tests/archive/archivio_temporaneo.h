/*
 * Each test gets its own archive from this fixture. The constructor creates the database file in
 * the temporary folder, adds the program's archive table and opens a recordset on EstrazioniLotto.
 * metti writes draws through that recordset, while conta and campi read them back through the
 * database. A failure of any step fails the current test with the database's error text.
 */
#pragma once
// A fresh, empty archive database in a temporary folder, with the program's archive table.
#include "archive/ControlloAggiornamenti.h"
#include "core/PrimoAvvio.h"
#include "platform/Database.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct ArchivioTemporaneo
{
    // Declared first so that it is destroyed last, after the recordset and the database whose file
    // lives inside it.
    QTemporaryDir cartella;
    std::unique_ptr<piattaforma::Database> db;
    std::unique_ptr<piattaforma::Recordset> estrazioni;

    ArchivioTemporaneo()
    {
        QString errore;
        db = piattaforma::Database::create(cartella.filePath(QStringLiteral("archivio.mdb")), &errore);
        EXPECT_TRUE(db) << errore.toStdString();
        EXPECT_TRUE(creaTabellaArchivio(*db, &errore)) << errore.toStdString();
        estrazioni = db->openTable(QStringLiteral("EstrazioniLotto"));
    }

    // Writes one draw whose every wheel field holds the same text `ruote`. The row is stored only
    // when update succeeds; otherwise the test fails with the error.
    void metti(const QString &data, const QString &ruote)
    {
        estrazioni->addNew();
        estrazioni->setField(QStringLiteral("DataEstrazione"), data);
        for (const QString &c : CampiRuote) estrazioni->setField(c, ruote);
        QString errore;
        EXPECT_TRUE(estrazioni->update(&errore)) << errore.toStdString();
    }

    int conta()
    {
        // Stays -1 unless the callback runs, so a count that could not be read never equals an
        // expected number.
        int n = -1;
        db->query(QStringLiteral("SELECT count(*) FROM EstrazioniLotto"), {},
                  [&](const QSqlQuery &q) { n = q.value(0).toInt(); return true; });
        return n;
    }

    // The stored fields of one draw, nullopt when it is not stored.
    std::optional<CampiArchivio> campi(const QString &data)
    {
        // Reads the row through TabellaEstrazioni, which reports each field as stored, with an
        // empty optional for a field that has no value.
        TabellaEstrazioni t(*db);
        std::optional<CampiArchivio> c;
        QString errore;
        EXPECT_TRUE(t.cerca(data, c, &errore)) << errore.toStdString();
        return c;
    }
};
