#include "platform/ConnessioniAperte.h"

#include <algorithm>
#include <sqlite3.h>

namespace piattaforma {

namespace {

std::vector<ConnessioniAperte::Connessione> &aperte()
{
    // Never destroyed: a database that the program's data still holds at exit leaves the list
    // after the list's own static objects would have gone.
    static auto *aperte = new std::vector<ConnessioniAperte::Connessione>;
    return *aperte;
}

} // namespace

void ConnessioniAperte::dimentica(const void *chi)
{
    auto &a = aperte();
    a.erase(std::remove_if(a.begin(), a.end(), [&](const Connessione &c) { return c.chi == chi; }), a.end());
}

void ConnessioniAperte::registra(const void *chi, sqlite3 *h, const QString &percorso)
{
    dimentica(chi);
    aperte().push_back({chi, h, percorso});
}

const std::vector<ConnessioniAperte::Connessione> &ConnessioniAperte::elenco() { return aperte(); }

QStringList ConnessioniAperte::percorsi()
{
    QStringList percorsi;
    for (const Connessione &c : aperte())
        if (!c.percorso.isEmpty() && !percorsi.contains(c.percorso))
            percorsi << c.percorso;
    return percorsi;
}

QString ConnessioniAperte::percorsoDi(sqlite3 *h)
{
    for (const Connessione &c : aperte())
        if (c.h == h)
            return c.percorso;
    return h ? QString::fromUtf8(sqlite3_db_filename(h, "main")) : QString();
}

} // namespace piattaforma
