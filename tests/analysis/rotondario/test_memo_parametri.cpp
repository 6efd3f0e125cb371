/*
 * Tests the memo file helpers. percorsoMemo builds a path ending in MemoN.Txt. scriviMemo writes
 * the given integers one per line, each with a space before and after and ended by CR LF.
 * leggiMemo parses such a file back and stops at the first line it cannot read. The local
 * scriviTesto plants raw bytes, so the reader can be tried on malformed content.
 */
#include "analysis/rotondario/MemoParametri.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rotondario;

namespace {
void scriviTesto(const QString &percorso, const QByteArray &testo)
{
    QFile f(percorso);
    // ASSERT_TRUE inside a void helper only returns from the helper, so a failed open lets the
    // calling test go on with whatever file is already there.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
}
} // namespace

TEST(MemoParametri, ScriveCinqueRigheConUnoSpazioPrimaEDopo)
{
    QTemporaryDir cartella;
    const QString percorso = percorsoMemo(cartella.path(), 3);
    EXPECT_TRUE(percorso.endsWith("/Memo3.Txt"));
    ASSERT_TRUE(scriviMemo(percorso, {14, 17, 17, 8, 0}));
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each value keeps a leading and trailing space even when it has one digit, as with " 8 " and
    // " 0 ".
    EXPECT_EQ(f.readAll(), QByteArray(" 14 \r\n 17 \r\n 17 \r\n 8 \r\n 0 \r\n"));
    EXPECT_EQ(leggiMemo(percorso), (std::vector<int>{14, 17, 17, 8, 0}));

    ASSERT_TRUE(scriviMemo(percorso, {1, 2, 3, 4, 5}));   // replaced whole
    EXPECT_EQ(leggiMemo(percorso), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(MemoParametri, LeggeFinoAllaPrimaRigaIlleggibile)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("Memo1.Txt");
    // Reading stops at an unreadable line and keeps only what came before it, so 99999 leaves just
    // {1}. A word or an empty line reads as 0 and does not stop reading.
    struct { QByteArray testo; std::vector<int> attesi; } casi[] = {
        {" 4 \r\n 9 \r\n 2 \r\n", {4, 9, 2}},                         // three lines only
        {"parola\r\n 75 \r\n 3 \r\n 1 \r\n 2 \r\n", {0, 75, 3, 1, 2}},  // a word reads 0
        {" 1 \r\n 99999 \r\n 3 \r\n", {1}},                           // beyond 16 bits
        {" 1 \r\n\r\n 3 \r\n 4 \r\n 5", {1, 0, 3, 4, 5}},              // empty line 0, no final CR LF
    };
    for (const auto &c : casi) {
        scriviTesto(percorso, c.testo);
        EXPECT_EQ(leggiMemo(percorso), c.attesi) << c.testo.constData();
    }
    // A file that does not exist gives an empty vector, not zeros.
    EXPECT_TRUE(leggiMemo(cartella.filePath("Memo5.Txt")).empty());
}

TEST(MemoParametri, CartellaNonScrivibileNonScriveNulla)
{
    // When the directories in the path do not exist, scriviMemo reports failure with false.
    EXPECT_FALSE(scriviMemo("/nonesiste/cartella/Memo1.Txt", {1, 2, 3, 4, 5}));
}
