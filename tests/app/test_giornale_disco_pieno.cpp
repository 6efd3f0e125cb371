// The start's check of a journal left by a write cut off, on a disk that is really full: a small
// tmpfs of the test's own, filled up, where writes fail with ENOSPC as on a user's disk (a limit on
// the size of files, disco_pieno.h, fails them with EFBIG instead). The temporary folder and the
// program folder are both on it: the user is told that the disk is full in each and to make room,
// and the files stay as they were.
#include "../platform/disco_piccolo.h"
#include "avvio_senza_copia.h"
#include "impronte.h"
#include "programma_avviato.h"
#include "scrittura_interrotta.h"
#include "core/PrimoAvvio.h"
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace piattaforma;

namespace {

// Punches a hole in each page of the database `file` but the first (whose change counter the check
// reads) that differs from `intatto`, the file before the write that was cut off: pages the journal
// gives back. The bytes those pages took, or -1 when a hole could not be made.
qint64 bucaLePagineCambiate(const QString &file, const QString &intatto)
{
    QFile prima(intatto), dopo(file);
    if (!prima.open(QIODevice::ReadOnly) || !dopo.open(QIODevice::ReadWrite)) return -1;
    const QByteArray vecchio = prima.readAll(), nuovo = dopo.readAll();
    const qint64 pagina = qint64(quint8(nuovo[16])) << 8 | qint64(quint8(nuovo[17])) << 16;
    qint64 bucati = 0;
    for (qint64 da = pagina; da + pagina <= std::min(vecchio.size(), nuovo.size()); da += pagina) {
        if (vecchio.mid(da, pagina) == nuovo.mid(da, pagina)) continue;
        if (::fallocate(dopo.handle(), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, da, pagina) != 0) return -1;
        bucati += pagina;
    }
    return bucati;
}

// The bytes of the disk that `file` takes.
qint64 occupati(const QString &file)
{
    struct stat s{};
    return ::stat(QFile::encodeName(file).constData(), &s) == 0 ? qint64(s.st_blocks) * 512 : -1;
}

// The bytes left on the disk of `cartella`.
qint64 liberi(const QString &cartella)
{
    struct statvfs s{};
    return ::statvfs(QFile::encodeName(cartella).constData(), &s) == 0 ? qint64(s.f_bavail) * qint64(s.f_frsize) : -1;
}

} // namespace

// Run on the disk of a DiscoPiccolo: a program folder and a temporary folder on it, the settings or
// the archive (ROT_FILE) cut off in the middle of a write, the disk then filled as ROT_RIEMPIMENTO
// says: "byte", every byte taken; "voci", every entry too; "riporto", the pages the journal gives
// back made holes in the file, and room left for the copy of the check (which keeps holes) but not
// for those pages, so that the disk fills as the journal goes back into the copy. The start must tell
// a full disk in both folders and leave the files as they were.
TEST(GiornaleDiscoPieno, DISABLED_Avvio)
{
    const SulDiscoPiccolo disco;
    if (!disco.montato()) GTEST_SKIP() << "si esegue su un disco in memoria, da GiornaleDiscoPieno";
    const bool archivio = qEnvironmentVariable("ROT_FILE") == QLatin1String("archivio");
    const QString riempimento = qEnvironmentVariable("ROT_RIEMPIMENTO");
    const QString cartella = disco.filePath("programma"), temporanea = disco.filePath("temporanea");
    ASSERT_TRUE(QDir().mkdir(cartella) && QDir().mkdir(temporanea));
    ASSERT_TRUE(preparaPrimoAvvio(cartella));
    const QString file = cartella + '/' + (archivio ? NomeArchivioDemo : NomeDatabaseImpostazioni);
    QTemporaryDir intatti;   // off the disk
    const QString intatto = intatti.filePath("intatto.mdb");
    ASSERT_TRUE(QFile::copy(file, intatto));
    if (archivio)
        archivioInterrotto(intatto, file);
    else
        impostazioniInterrotte(intatto, file);
    ASSERT_FALSE(HasFatalFailure());

    if (riempimento == QLatin1String("riporto")) {
        const qint64 daRiportare = bucaLePagineCambiate(file, intatto);
        ASSERT_GT(daRiportare, 0) << "nessuna pagina bucata";
        ASSERT_TRUE(riportatoIntero(file)) << "senza il disco pieno il giornale non tornerebbe nel file";
        // Room for the copy and for half those pages: the disk can fill only as the journal goes back.
        const qint64 copia = occupati(file) + occupati(file + "-journal");
        ASSERT_TRUE(disco.riempi(false));
        QFile riempito(disco.filePath(".riempimento"));
        ASSERT_TRUE(riempito.resize(riempito.size() - copia - daRiportare / 2));
        ASSERT_GE(liberi(cartella), copia) << "la copia non ci starebbe";
        ASSERT_LT(liberi(cartella), copia + daRiportare) << "le pagine del giornale ci starebbero";
    } else {
        ASSERT_TRUE(disco.riempi(riempimento == QLatin1String("voci")));
    }
    const auto prima = impronte(cartella);
    qputenv("TMPDIR", QFile::encodeName(temporanea));

    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    dialoghi.risposteFile.push_back(std::nullopt);   // the choice of another archive, cancelled
    const bool avviato = AvviaProgramma(cartella);
    ASSERT_FALSE(dialoghi.mostrati.empty());
    const QString pieno = "il disco è pieno";
    EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(),
              avvioSenzaCopia(archivio, file, temporanea, pieno, pieno, "liberare spazio in una delle due cartelle"));
    EXPECT_EQ(avviato, archivio);
    EXPECT_EQ(cambiati(prima, impronte(cartella)), "");
    EXPECT_EQ(nascosti(cartella), QStringList());
    EXPECT_EQ(nascosti(temporanea), QStringList());
}

// No room at all for the copy of the check, in the temporary folder nor beside the file: no byte
// left, or no entry either (the check's folder cannot be made then). The settings and the archive
// alike.
TEST(GiornaleDiscoPieno, UnDiscoPienoDiceDiLiberareSpazio)
{
    const struct
    {
        const char *file, *riempimento;
    } casi[] = {{"impostazioni", "byte"}, {"archivio", "byte"}, {"impostazioni", "voci"}, {"archivio", "voci"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.file) + ", " + c.riempimento);
        DiscoPiccolo(8 * 1024 * 1024, 256)
            .esegui("GiornaleDiscoPieno.DISABLED_Avvio",
                    {QStringLiteral("ROT_FILE=") + c.file, QStringLiteral("ROT_RIEMPIMENTO=") + c.riempimento});
    }
}

// Room for the copy, not for the pages that the journal gives back to it: taking the journal back
// writes into the copy, and a disk that fills meanwhile is the folder's want of room, told as for
// the copy, never a copy that cannot be read back.
TEST(GiornaleDiscoPieno, UnDiscoCheSiRiempieMentreIlGiornaleTornaNellaCopia)
{
    DiscoPiccolo(8 * 1024 * 1024, 256)
        .esegui("GiornaleDiscoPieno.DISABLED_Avvio", {"ROT_FILE=archivio", "ROT_RIEMPIMENTO=riporto"});
}

// Run on the disk of a DiscoPiccolo: the archive cut off in the middle of a write, in a program folder
// on the disk, the pages that the journal gives back made holes, and the disk filled; the temporary
// folder elsewhere, with room for the check's copy. The check passes the journal, which then cannot go
// back into the file itself: the start says that the disk is full, and so does "PROCEDI", until the
// next start; the journal stays, and still makes a whole archive of the file.
TEST(GiornaleDiscoPieno, DISABLED_AvvioSenzaPostoNelFile)
{
    const SulDiscoPiccolo disco;
    if (!disco.montato()) GTEST_SKIP() << "si esegue su un disco in memoria, da GiornaleDiscoPieno";
    const QString cartella = disco.filePath("programma");
    ASSERT_TRUE(QDir().mkdir(cartella));
    ASSERT_TRUE(preparaPrimoAvvio(cartella));
    const QString file = cartella + '/' + NomeArchivioDemo;
    QTemporaryDir intatti, temporanea;   // off the disk
    const QString intatto = intatti.filePath("intatto.mdb");
    ASSERT_TRUE(QFile::copy(file, intatto));
    archivioInterrotto(intatto, file);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(bucaLePagineCambiate(file, intatto), 0) << "nessuna pagina bucata";
    ASSERT_TRUE(riportatoIntero(file));
    ASSERT_TRUE(disco.riempi(false));
    qputenv("TMPDIR", QFile::encodeName(temporanea.path()));

    DialoghiProgrammati dialoghi;
    FineProgramma fine;
    dialoghi.risposteFile.push_back(std::nullopt);   // the choice of another archive, cancelled
    ASSERT_TRUE(AvviaProgramma(cartella));
    const QString pieno = "Il file " + file + " non può essere scritto: il disco è pieno";
    ASSERT_FALSE(dialoghi.mostrati.empty());
    EXPECT_EQ(dialoghi.mostrati[0].testo.toStdString(),
              ("Attenzione, l'archivio non può essere aperto.\n" + pieno).toStdString());
    finestraIniziale()->Command2_Click();   // "PROCEDI"
    EXPECT_FALSE(containerPrincipale());
    EXPECT_EQ(dialoghi.mostrati.back().testo.toStdString(),
              ("Attenzione, l'archivio non può essere caricato.\n" + pieno).toStdString());
    EXPECT_TRUE(QFileInfo::exists(file + "-journal"));
    EXPECT_TRUE(riportatoIntero(file));
}

TEST(GiornaleDiscoPieno, UnGiornaleCheNonTornaNelFilePerIlDiscoPienoFermaProcedi)
{
    DiscoPiccolo(8 * 1024 * 1024, 256).esegui("GiornaleDiscoPieno.DISABLED_AvvioSenzaPostoNelFile");
}
