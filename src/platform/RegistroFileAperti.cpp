#include "platform/Database.h"
#include "platform/DatabaseInterno.h"

#include <algorithm>

namespace piattaforma {

namespace interno {

std::vector<FileAperto> &fileAperti()
{
    // Never destroyed: a database that the program's data still holds at exit leaves the list
    // after the list's own static objects would have gone.
    static auto *aperti = new std::vector<FileAperto>;
    return *aperti;
}

void dimenticaFile(const void *chi)
{
    auto &a = fileAperti();
    a.erase(std::remove_if(a.begin(), a.end(), [&](const FileAperto &f) { return f.chi == chi; }), a.end());
}

void registraFile(const void *chi, sqlite3 *h, const QString &percorso)
{
    dimenticaFile(chi);
    fileAperti().push_back({chi, h, percorso});
}

QString percorsoDi(sqlite3 *h)
{
    for (const FileAperto &f : fileAperti())
        if (f.h == h)
            return f.percorso;
    return h ? QString::fromUtf8(sqlite3_db_filename(h, "main")) : QString();
}

} // namespace interno

QStringList Database::percorsiAperti()
{
    QStringList percorsi;
    for (const interno::FileAperto &f : interno::fileAperti())
        if (!f.percorso.isEmpty() && !percorsi.contains(f.percorso))
            percorsi << f.percorso;
    return percorsi;
}

} // namespace piattaforma
