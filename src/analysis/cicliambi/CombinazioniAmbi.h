#pragma once
// Combinations of two or three ambi ranked by the cycles they cover together. Each ambo comes as
// the set of cycles in which it came out, one bit per cycle column of its table; a combination
// covers a cycle when at least one of its ambi came out in it, however many and however often.
#include <QStringView>
#include <array>
#include <functional>
#include <vector>

namespace cicliambi {

// Bit k: the ambo came out in the k-th cycle column (k from 0). The window's tables hold at most
// 100 cycle columns; columns past 128 are not represented.
using MascheraCicli = unsigned __int128;
constexpr int MassimoColonneCicli = 128;
constexpr MascheraCicli bitCiclo(int k)
{
    return k >= 0 && k < MassimoColonneCicli ? MascheraCicli(1) << k : MascheraCicli(0);
}
int contaCicli(MascheraCicli m);

// Whether a count cell's text, read as a number (its leading number), is above 0: some digit of the
// leading number is not 0 and its sign is not "-". Read without converting the text, since the
// count tables are read a hundred thousand cells at a time.
bool testoSopraZero(QStringView testo);

// Two or three rows of a list of ambi (positions from 0, the smaller first; -1 for the third of a
// pair) and the cycles they cover together.
struct Combinazione
{
    std::array<int, 3> righe{-1, -1, -1};
    int copertura = 0;
    bool operator==(const Combinazione &) const = default;
};

// Every pair (quanti 2) or triple (quanti 3) of rows i < j (< k) in lexicographic order, each with
// its coverage; none for any other size or a list too short.
std::vector<Combinazione> tutteLeCombinazioni(const std::vector<MascheraCicli> &ambi, int quanti);

// The list of the best combinations, `posti` at most, as it stands after every candidate in
// lexicographic order has been offered to its last place: a candidate takes that place only when it
// covers strictly more cycles than the combination there (an empty place counts 0), and the list is
// then ranked again by coverage, highest first, equal coverages keeping the order in which they
// entered. So on an equal count the combination already listed stays, and a combination covering
// no cycle never enters. `avanzamento(i)` is called before the candidates whose first row is the
// i-th (from 1), once for each first row that has candidates.
std::vector<Combinazione> miglioriCombinazioni(const std::vector<MascheraCicli> &ambi, int quanti,
                                               int posti,
                                               const std::function<void(int)> &avanzamento = {});

} // namespace cicliambi
