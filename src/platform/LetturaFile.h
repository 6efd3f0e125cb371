#pragma once
// A database file read alone, on a read-only connection of its own, and the rows such a read hands
// over as the file holds them.
#include <QString>
#include <QStringList>
#include <QUtf8StringView>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace piattaforma {

// One row of a read made with Database::leggiFile: the values as the file holds them, handed over
// without copies; texts are valid only during the call that received the row.
class RigaLetta
{
public:
    int colonne() const;
    QString nome(int i) const;          // the column's name in the result
    bool nullo(int i) const;
    // The stored text as the file holds it, UTF-8, read without conversion (empty for a field with
    // no value).
    QUtf8StringView testo(int i) const;
    // Whether column i comes from a column declared DATE.
    bool colonnaData(int i) const;
    // The text a list shows: dates of DATE columns as "DD/MM/YYYY", numbers with a fraction as
    // written ("9", "2.5"), an empty field as "".
    // `data`: the column is a DATE one (colonnaData, asked once for all the rows).
    QString testoMostrato(int i, bool data) const;
    qint64 intero(int i) const;

private:
    friend class LetturaFile;
    explicit RigaLetta(sqlite3_stmt *s) : m_stmt(s) {}
    sqlite3_stmt *m_stmt;
};

// A database file opened read-only on a connection of its own, for reads that all see the file as
// it stood at the first of them (a load counts the records, then reads them). It writes nothing, so
// it reads a file on storage that cannot be written too.
class LetturaFile
{
public:
    explicit LetturaFile(const QString &percorso);
    ~LetturaFile();
    LetturaFile(const LetturaFile &) = delete;
    LetturaFile &operator=(const LetturaFile &) = delete;

    // False, with the reason, when the file is missing, a folder, empty, no database, or does not
    // open.
    bool aperta(QString *error = nullptr) const;
    // Whether the file did not open because it is there but holds no database: a folder, a device
    // or a FIFO, an empty file, bytes SQLite does not take for a database. False for a file that
    // could not be opened or read (missing, held by another writer, a disk error).
    bool nonDatabase() const { return m_nonDatabase; }
    // Whether SQLite's quick check, a read of every page of the file, finds the file damaged: true,
    // with the reason naming the file, when a page does not hold what SQLite wrote there; false
    // when the file is whole, or could not be checked (it did not open, say).
    bool danneggiato(QString *error = nullptr);
    // Runs `sql`, handing each row to `riga` (which may return false to stop); `nomiColonne`, when
    // given, receives the names of the result's columns, rows or none. False with the reason when
    // the file is not open or the SQL fails.
    bool leggi(const QString &sql, const std::function<bool(const RigaLetta &)> &riga,
               QString *error = nullptr, QStringList *nomiColonne = nullptr);

private:
    sqlite3 *m_h = nullptr;
    QString m_percorso;
    QString m_errore;
    bool m_nonDatabase = false;
    bool m_lettura = false;   // the read transaction that holds the file as it stood
};

} // namespace piattaforma
