#pragma once
// A folder with no room left, for the program that a ProvaSeparata runs: a small tmpfs mounted on the
// folder in a mount namespace of the test's own and filled up, so that every file written in it fails
// as on a full disk, and gone with the process. False from `possibile` where no tmpfs can be mounted.
#include "../altroprogramma/prova_separata.h"

class CartellaPiena
{
public:
    explicit CartellaPiena(const QString &cartella)
        : m_cartella(cartella), m_spazi(spaziPerMontare(Riempi, cartella))
    {
    }

    bool possibile() const { return !m_spazi.isEmpty(); }
    // What runs the program with the folder full.
    QStringList involucro() const { return involucroMontato(m_spazi, Riempi, m_cartella); }

private:
    // Filled until a write fails, and shown full: not even a byte more goes in.
    static constexpr const char *Riempi =
        "mount -t tmpfs -o size=64k tmpfs \"$1\" && { cat /dev/zero > \"$1/pieno\"; true; } 2>/dev/null && "
        "! { echo x > \"$1/ancora\"; } 2>/dev/null";

    QString m_cartella;
    QStringList m_spazi;   // the namespaces that unshare makes
};
