/*
 * Holds the one program-wide DatiProgramma, created on first use, and works on two parts of it.
 * One is the model archive, whose positions 1..NumeroArchivioModello map to draw indices. The
 * other is the settings rows of ParametriProgramma, each found by a seek on its name and read or
 * written in column Valore1.
 */
#include "core/Programma.h"

using namespace piattaforma;

DatiProgramma &programma()
{
    static DatiProgramma dati;
    return dati;
}

int indiceArchivioModello(int posizione)
{
    const DatiProgramma &d = programma();
    // Position 0, anything past the count and anything past the vector's end all give 0, so a
    // vector shorter than the count is never indexed out of range.
    if (posizione < 1 || posizione > d.NumeroArchivioModello ||
        posizione >= int(d.IndiciArchivioModello.size()))
        return 0;
    return d.IndiciArchivioModello[posizione];
}

QString dataArchivioModello(int posizione)
{
    return archivioInMemoria().data(indiceArchivioModello(posizione));
}

void archivioModelloTutto()
{
    DatiProgramma &d = programma();
    const int n = d.estrazioni.numeroEstrazioni();
    // The vector gets n+1 entries so that position p indexes it directly, and entry 0 stays 0:
    // with 3 draws it becomes {0,1,2,3}.
    d.IndiciArchivioModello.assign(n + 1, 0);
    for (int p = 1; p <= n; ++p) d.IndiciArchivioModello[p] = p;
    d.NumeroArchivioModello = n;
}

std::optional<QString> leggiParametro(const QString &nome, QString *errore, TipoMotivo *tipo)
{
    Recordset *rs = programma().ParametriProgramma.get();
    QVariant valore;
    if (!rs || !rs->seek("=", nome, errore, tipo) || rs->noMatch() || !rs->field("Valore1", &valore, errore, tipo))
        return std::nullopt;
    return valore.toString();
}

bool scriviParametro(const QString &nome, const QString &valore, QString *errore)
{
    Recordset *rs = programma().ParametriProgramma.get();
    // A seek that the file refuses fails with its reason; only a missing row fails quietly.
    if (!rs || !rs->seek("=", nome, errore) || rs->noMatch()) return false;
    rs->edit();
    rs->setField("Valore1", valore);
    return rs->update(errore);
}
