#pragma once
// One row of a read made on a read-only connection (ConnessioneSolaLettura): the values as the file
// holds them, handed over without copies; texts are valid only during the call that received the
// row.
#include <QString>
#include <QUtf8StringView>

struct sqlite3_stmt;

namespace piattaforma {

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
    friend class ConnessioneSolaLettura;
    explicit RigaLetta(sqlite3_stmt *s) : m_stmt(s) {}
    sqlite3_stmt *m_stmt;
};

} // namespace piattaforma
