#pragma once
// Program folders as a user may find them at a start, each made in `cartella` from a first start's:
// - "pulita": as the first start leaves it;
// - "archivio", "impostazioni": with that file cut off in the middle of a write, its journal beside it;
// - "archivio-altrui", "impostazioni-altrui": with the journal of the other file's write cut off put
//   beside it (a folder put back together after a crash);
// - "cartella-propria": the archive chosen in a folder of its own ("archivi/Mio.mdb", written anew by
//   another program, as a file saved elsewhere comes), the settings' journal put beside it.
#include "../altroprogramma/altro_programma.h"
#include "scrittura_interrotta.h"
#include "core/PrimoAvvio.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline const char *const CartelleDiProva[] = {"pulita",          "archivio",           "impostazioni",
                                             "archivio-altrui", "impostazioni-altrui", "cartella-propria"};

// The archive of the program folder `cartella`, as a first start leaves it, moved to `mio` (written anew
// by another program, as a file saved elsewhere comes), and the settings set to keep it there.
inline void archivioAltrove(const QString &cartella, const QString &mio)
{
    const QString archivio = cartella + '/' + NomeArchivioDemo;
    ASSERT_TRUE(AltroProgramma(archivio, "VACUUM INTO '" + mio + "'").riuscito);
    ASSERT_TRUE(QFile::remove(archivio));
    ASSERT_TRUE(AltroProgramma(cartella + '/' + NomeDatabaseImpostazioni, "UPDATE ParametriProgramma SET Valore1 = '" +
                                                                             mio + "' WHERE Parametro = 'PercorsoArchivio'")
                    .riuscito);
}

inline void preparaCartella(const QString &cartella, const QString &caso)
{
    ASSERT_TRUE(preparaPrimoAvvio(cartella));
    QTemporaryDir intatti;
    for (const QString &nome : {NomeDatabaseImpostazioni, NomeArchivioDemo})
        ASSERT_TRUE(QFile::copy(cartella + '/' + nome, intatti.filePath(nome)));
    const QString impostazioni = cartella + '/' + NomeDatabaseImpostazioni, archivio = cartella + '/' + NomeArchivioDemo;
    // The journal of a write cut off on a copy of the settings, or of the archive.
    const auto giornaleDi = [&](const QString &nome, void (*interrompi)(const QString &, const QString &)) {
        const QString interrotto = intatti.filePath("interrotto-" + nome);
        interrompi(intatti.filePath(nome), interrotto);
        return interrotto + "-journal";
    };
    if (caso == QLatin1String("archivio")) {
        archivioInterrotto(intatti.filePath(NomeArchivioDemo), archivio);
    } else if (caso == QLatin1String("impostazioni")) {
        impostazioniInterrotte(intatti.filePath(NomeDatabaseImpostazioni), impostazioni);
    } else if (caso == QLatin1String("archivio-altrui")) {
        ASSERT_TRUE(QFile::copy(giornaleDi(NomeDatabaseImpostazioni, impostazioniInterrotte), archivio + "-journal"));
    } else if (caso == QLatin1String("impostazioni-altrui")) {
        ASSERT_TRUE(QFile::copy(giornaleDi(NomeArchivioDemo, archivioInterrotto), impostazioni + "-journal"));
    } else if (caso == QLatin1String("cartella-propria")) {
        const QString mio = cartella + "/archivi/Mio.mdb";
        ASSERT_TRUE(QDir(cartella).mkdir("archivi"));
        ASSERT_NO_FATAL_FAILURE(archivioAltrove(cartella, mio));
        ASSERT_TRUE(QFile::copy(giornaleDi(NomeDatabaseImpostazioni, impostazioniInterrotte), mio + "-journal"));
    } else {
        ASSERT_EQ(caso, QLatin1String("pulita"));
    }
}
