#pragma once
// Files for journals that do not belong to the file beside them, made by real writes cut off: the
// demo archive at one state and one commit later, with an update cut off on the later state; a
// settings file as a first start makes it, and a larger one cut off in the middle of a write.
#include "../altroprogramma/altro_programma.h"
#include "scrittura_interrotta.h"
#include "core/PrimoAvvio.h"
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>

// The commit between the two states of the archive: its first and last draws changed.
inline const char *const PrimaEUltima =
    "UPDATE EstrazioniLotto SET Ba = '01.02.03.04.05' WHERE DataEstrazione IN ((SELECT min(DataEstrazione) "
    "FROM EstrazioniLotto), (SELECT max(DataEstrazione) FROM EstrazioniLotto))";

// An update of the archive: the last draws corrected, new ones added after them.
inline const char *const Aggiornamento =
    "UPDATE EstrazioniLotto SET Ba = '90.89.88.87.86' WHERE DataEstrazione > '2023-06'; "
    "INSERT INTO EstrazioniLotto (DataEstrazione, Ba, Ca) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
    "FROM n WHERE i < 300) SELECT date('2023-11-28', '+' || (i * 7) || ' days'), '11.22.33.44.55', "
    "'66.77.88.89.90' FROM n";

// The file's change counter, from its header.
inline quint32 modifica(const QString &file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    const QByteArray testa = f.read(28);
    return testa.size() == 28 ? qFromBigEndian<quint32>(testa.constData() + 24) : 0;
}

// In the folder `cartella`: the demo archive at its first start's name (the state S0), "s1.mdb" one
// commit later (S1), and "interrotto.mdb" with its journal, S1 cut off in the middle of an update.
inline void statiDellArchivio(const QString &cartella)
{
    const QString s0 = cartella + '/' + NomeArchivioDemo, s1 = cartella + "/s1.mdb";
    ASSERT_TRUE(creaArchivioDemo(s0));
    ASSERT_EQ(QProcess::execute("cp", {s0, s1}), 0);
    ASSERT_TRUE(AltroProgramma(s1, PrimaEUltima).riuscito);
    scritturaInterrotta(s1, cartella + "/interrotto.mdb", Aggiornamento);
}

// In the folder `cartella`: "grandi.mdb" with its journal, settings with 1,000 configurations cut
// off while a line of each was written again, as long as it was (nothing is added or freed, and
// the pages of the file's beginning, its tables' roots, stay as they were).
inline void impostazioniGrandiInterrotte(const QString &cartella)
{
    const QString grandi = cartella + "/grandi-intere.mdb";
    ASSERT_TRUE(creaDatabaseImpostazioni(grandi, cartella + '/' + NomeArchivioDemo));
    ASSERT_TRUE(AltroProgramma(grandi, "INSERT INTO Ambatadinamica (Denominazione, Riga1) WITH RECURSIVE n(i) AS "
                                       "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) SELECT "
                                       "hex(randomblob(50)), hex(randomblob(50)) FROM n")
                    .riuscito);
    scritturaInterrotta(grandi, cartella + "/grandi.mdb", "UPDATE Ambatadinamica SET Riga1 = hex(randomblob(50))");
}
