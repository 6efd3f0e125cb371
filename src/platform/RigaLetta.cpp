/*
 * Reads the columns of the statement's current row directly from the statement, with nothing kept.
 * testoMostrato turns the stored values into shown text: a fast in-place reordering for ten-byte
 * ISO dates, and dateTextFromIso for other date texts.
 */
#include "platform/RigaLetta.h"
#include "platform/DateIso.h"

#include <QDate>
#include <QVariant>
#include <sqlite3.h>

namespace piattaforma {

int RigaLetta::colonne() const { return sqlite3_column_count(m_stmt); }

QString RigaLetta::nome(int i) const
{
    return QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_name16(m_stmt, i)));
}

bool RigaLetta::nullo(int i) const { return sqlite3_column_type(m_stmt, i) == SQLITE_NULL; }

QUtf8StringView RigaLetta::testo(int i) const
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
    // A NULL column gives a null pointer, so the view is empty.
    if (!t)
        return {};
    return QUtf8StringView(t, sqlite3_column_bytes(m_stmt, i));
}

bool RigaLetta::colonnaData(int i) const
{
    const char *tipo = sqlite3_column_decltype(m_stmt, i);
    return tipo && qstricmp(tipo, "DATE") == 0;
}

QString RigaLetta::testoMostrato(int i, bool data) const
{
    // A number with a fraction as a list shows it: 9, not the engine's own 9.0.
    if (sqlite3_column_type(m_stmt, i) == SQLITE_FLOAT)
        return QVariant(sqlite3_column_double(m_stmt, i)).toString();
    const QUtf8StringView u = testo(i);
    if (data && u.size() == 10) {
        // The ISO date the program stores, turned around in place.
        const char *c = u.data();
        // Built before any check: the day from bytes 8–9, the month from 5–6 and the year from
        // 0–3, joined by slashes. It is returned only if the checks below pass.
        char giorno[10] = {c[8], c[9], '/', c[5], c[6], '/', c[0], c[1], c[2], c[3]};
        const auto numero = [](const char *d, int n) {
            int v = 0;
            for (int k = 0; k < n; ++k) {
                // Any non-digit makes the part -1, which QDate::isValid rejects.
                if (d[k] < '0' || d[k] > '9') return -1;
                v = v * 10 + (d[k] - '0');
            }
            return v;
        };
        if (c[4] == '-' && c[7] == '-' && QDate::isValid(numero(c, 4), numero(c + 5, 2), numero(c + 8, 2)))
            return QString::fromLatin1(giorno, 10);
    }
    const QString t = QString::fromUtf8(u.data(), u.size());
    // A date text that the fast path refused gets a second try through dateTextFromIso. When that
    // gives an empty result, the stored text is shown as it is.
    if (data) {
        const QString giorno = dateTextFromIso(t);
        if (!giorno.isEmpty())
            return giorno;
    }
    return t;
}

qint64 RigaLetta::intero(int i) const { return sqlite3_column_int64(m_stmt, i); }

} // namespace piattaforma
