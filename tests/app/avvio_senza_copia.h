#pragma once
// The words of a start that could not check the journal of a write cut off, for want of a copy.
#include <QFileInfo>
#include <QString>
#include <string>

// What a start says of the settings or the archive `file`, cut off in the middle of a write, where
// neither the temporary folder `temporanea` nor the file's folder could take the copy of the check:
// each folder with its cause, then the remedy. The settings close the program; the archive is
// refused.
inline std::string avvioSenzaCopia(bool archivio, const QString &file, const QString &temporanea,
                                   const QString &causaTemporanea, const QString &causaAccanto, const QString &rimedio)
{
    const QString motivo = "Il giornale " + file + "-journal, lasciato da una scrittura interrotta, va provato su una "
                           "copia prima di essere riportato nel file " + file + ", ma la copia non si è potuta fare "
                           "né nella cartella temporanea " + temporanea + " (" + causaTemporanea + ") né nella "
                           "cartella del file, " + QFileInfo(file).absolutePath() + " (" + causaAccanto + "). Il "
                           "file e il giornale sono rimasti come erano: " + rimedio + " e riavviare il programma.";
    return (archivio ? "Attenzione, l'archivio non può essere aperto.\n" + motivo
                     : "Attenzione, impossibile aprire il database delle impostazioni " + file + ".\n" + motivo +
                           "\nIl programma verrà chiuso.")
        .toStdString();
}
