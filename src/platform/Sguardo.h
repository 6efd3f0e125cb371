#pragma once
// A look at a name, with the three answers the system can give: something is there (and what), nothing
// is there (the name, or a folder on the way to it, is missing: ENOENT, ENOTDIR), or the system could
// not look (any other errno: a disk error, a folder that may not be searched, too many files open),
// which says nothing of what is there. A decision that rests on a look takes the third answer as a
// refusal, told by its cause: never as nothing there, never as something there.
#include "platform/TipoMotivo.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/stat.h>

namespace piattaforma {

struct Sguardo
{
    enum Esito { Presente, Assente, NonVisto };
    Esito esito = NonVisto;
    int errore = 0;        // NonVisto: the errno
    struct stat stato{};   // Presente: what is there, links followed
    QString percorso;      // the name looked at

    bool presente() const { return esito == Presente; }
    bool assente() const { return esito == Assente; }
    bool nonVisto() const { return esito == NonVisto; }

    // NonVisto: the words for it, naming the name ("Impossibile accedere a ...: errore del disco"), and
    // its kind (the system's, with the errno).
    QString testo() const;
    TipoMotivo tipo() const { return {TipoMotivo::Sistema, errore}; }
};

// What stands at `percorso`, links followed.
Sguardo guarda(const QString &percorso);

// Where `percorso` leads: the file itself, links followed, as an absolute name without links, "." nor
// "..", in `dove` when it is there.
Sguardo doveConduce(const QString &percorso, QString *dove);

// Whether this user may write `percorso` (the system's own answer, access()): Presente when so, Assente
// when not (no permission, a read-only disk, nothing at the name), NonVisto when the system could not
// tell.
Sguardo scrivibile(const QString &percorso);

// The same look at a name as SQLite asks it of its files, by the name SQLite gives; the stat where
// `stato` is given.
Sguardo guardaNome(const char *nome, struct stat *stato = nullptr);

// A seam for tests: asked before each look above with the name looked at; an errno returned fails the
// look as the system would fail it with that errno, 0 lets it run. Empty: every look runs.
void impostaGuastoSguardo(std::function<int(const QByteArray &nome)> guasto);

} // namespace piattaforma
