#pragma once
// A disk that fails under some files, as SQLite meets it: for the life of the object, SQLite's reads
// of the files whose name `guasto` picks fail with an I/O error (EIO), as a bad disk makes them;
// every read of them, or only the k-th read among them, once.
#include "platform/GuastiDelDisco.h"
#include <cerrno>
#include <functional>

class LetturaGuasta
{
public:
    explicit LetturaGuasta(std::function<bool(const char *nome)> guasto, int k = 0)
    {
        piattaforma::impostaGuastoLettura([guasto = std::move(guasto), k, letture = 0](const char *nome) mutable {
            if (!guasto(nome)) return 0;
            return k == 0 || ++letture == k ? EIO : 0;
        });
    }
    ~LetturaGuasta() { piattaforma::impostaGuastoLettura({}); }
    LetturaGuasta(const LetturaGuasta &) = delete;
    LetturaGuasta &operator=(const LetturaGuasta &) = delete;
};

// How many reads of the files that `quali` picks SQLite makes while `fai` runs.
inline int lettureDi(const std::function<bool(const char *nome)> &quali, const std::function<void()> &fai)
{
    int letture = 0;
    piattaforma::impostaGuastoLettura([&](const char *nome) {
        if (quali(nome)) ++letture;
        return 0;
    });
    fai();
    piattaforma::impostaGuastoLettura({});
    return letture;
}
