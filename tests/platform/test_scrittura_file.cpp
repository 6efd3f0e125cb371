// The program's one writer of whole files: it writes where the system writes when the name is
// opened for writing, refuses what the system cannot make a file of, and replaces nothing but a
// plain file.
#include "attributi.h"
#include "come_utente.h"
#include "disco_piccolo.h"
#include "disco_pieno.h"
#include "platform/Dialoghi.h"
#include "platform/CauseDiSistema.h"
#include "platform/ProveScrittura.h"
#include "platform/ScritturaFile.h"

#include <QDir>
#include <functional>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace piattaforma;

namespace {

// Every entry under `radice` as it stands, links not followed: a file by its permissions and
// bytes, a link by its target, a folder as such. The files written aside show here too.
QMap<QString, QString> albero(const QString &radice)
{
    QMap<QString, QString> m;
    const std::function<void(const QString &)> visita = [&](const QString &relativo) {
        const QDir d(radice + '/' + relativo);
        for (const QString &nome : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QString r = relativo.isEmpty() ? nome : relativo + '/' + nome;
            const QByteArray p = QFile::encodeName(d.filePath(nome));
            struct stat s{};
            EXPECT_EQ(::lstat(p.constData(), &s), 0) << p.constData();
            if (S_ISLNK(s.st_mode)) {
                // An absolute target is told from the tree's root, the same in every copy.
                char t[4096];
                const ssize_t n = ::readlink(p.constData(), t, sizeof t);
                m[r] = "-> " + QString::fromUtf8(t, n < 0 ? 0 : int(n)).replace(radice, "<radice>");
            } else if (S_ISDIR(s.st_mode)) {
                m[r] = "cartella";
                visita(r);
            } else {
                QFile f(d.filePath(nome));
                m[r] = QString::number(s.st_mode & 07777, 8) + ' ' +
                       (f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : "<illeggibile>");
            }
        }
    };
    visita({});
    return m;
}

// The folders and links of the cases below. The text of a link's path and the system lead to
// different places wherever a link is followed by "..", and where a target ends in "/" or "/.".
void costruisci(const QDir &d)
{
    ASSERT_TRUE(d.mkpath("prog") && d.mkpath("o/deep") && d.mkpath("o/prog") && d.mkpath("z/sub"));
    const auto scrivi = [&](const char *nome, const char *testo, mode_t modo) {
        QFile f(d.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
        f.close();
        ASSERT_EQ(::chmod(QFile::encodeName(f.fileName()).constData(), modo), 0);
    };
    scrivi("prog/file.txt", "vecchio", 0640);
    scrivi("o/prog/file.txt", "altro", 0600);
    const struct { const char *nome, *bersaglio; } collegamenti[] = {
        {"x", "o/deep"},
        {"o/deep/lnk", "../prog/file.txt"},   // as text prog/file.txt; the system: o/prog/file.txt
        {"o/deep/manca", "../prog/nuovo.txt"},   // the system: o/prog/nuovo.txt, made there
        {"o/deep/sotto", "../../prog/file.txt"},
        {"l", "z/sub"},
        {"per-l", "l/../prog/file.txt"},    // the system: z/prog, which is not there
        {"barra", "prog/file.txt/"},
        {"punto", "prog/file.txt/."},
        {"barra-nuovo", "prog/nuovo.txt/"},
        {"pendente", "prog/nuovo.txt"},      // not there yet: the system makes it
        {"catena", "pendente"},
        {"assoluto", ""},                    // filled in below: an absolute target
        {"giro1", "giro2"},
        {"giro2", "giro1"},
        {"nella-cartella", "prog"},
        {"dentro-manca", "nessuna/file.txt"},
    };
    for (const auto &c : collegamenti) {
        const QByteArray bersaglio = *c.bersaglio ? QByteArray(c.bersaglio) : QFile::encodeName(d.filePath("prog/file.txt"));
        ASSERT_EQ(::symlink(bersaglio.constData(), QFile::encodeName(d.filePath(c.nome)).constData()), 0) << c.nome;
    }
    // Chains of links, which the system counts over the whole name, 40 at most: 25 to the folder
    // "prog" and, in it, 15 or 16 more to its file.
    const auto catena = [&](const QString &prefisso, int quanti, const QString &cartella, const QString &fine) {
        for (int i = 1; i <= quanti; ++i)
            ASSERT_TRUE(QFile::link(i < quanti ? prefisso + QString::number(i + 1) : fine,
                                    d.filePath(cartella + prefisso + QString::number(i))));
    };
    catena("k", 25, "", "prog");
    catena("q", 15, "prog/", "file.txt");
    catena("s", 16, "prog/", "file.txt");
}

// `percorso` opened for writing by another process, as the system opens it: true when it could.
bool scriveIlSistema(const QString &percorso)
{
    return QProcess::execute("sh", {"-c", "exec 2>/dev/null; printf nuovo > \"$1\"", "sh", percorso}) == 0;
}

} // namespace

// Each name in two copies of one tree: in one the system writes it (a shell's redirection, in a
// process of its own), in the other the writer. Both trees must end alike: the same file written,
// with the permissions it had, nothing else touched, nothing left aside; where the system cannot
// open the name for writing, the writer refuses it, telling the name given.
TEST(ScritturaFile, ScriveDoveScriveIlSistemaEAltroveNiente)
{
    const char *nomi[] = {
        "prog/file.txt", "prog/nuovo.txt", "x/lnk", "x/manca", "x/sotto", "per-l", "barra", "punto",
        "barra-nuovo", "pendente", "catena", "assoluto", "giro1", "nella-cartella/file.txt",
        "x/../prog/file.txt", "prog/file.txt/", "prog/./file.txt", "dentro-manca", "nessuna/file.txt",
        "k1/q1", "k1/s1",
    };
    for (const char *nome : nomi) {
        QTemporaryDir sistema, scrittore;
        costruisci(QDir(sistema.path()));
        costruisci(QDir(scrittore.path()));
        const auto prima = albero(scrittore.path());
        const bool scritto = scriveIlSistema(sistema.filePath(nome));
        const QString percorso = scrittore.filePath(nome);
        const EsitoScrittura esito = scriviFile(percorso, "nuovo");
        EXPECT_EQ(esito.tipo, scritto ? EsitoScrittura::Scritto : EsitoScrittura::Rifiutato)
            << nome << ": " << esito.motivo.toStdString();
        EXPECT_EQ(albero(scrittore.path()), albero(sistema.path())) << nome;
        if (!scritto) {
            EXPECT_EQ(albero(scrittore.path()), prima) << nome;
            EXPECT_TRUE(esito.motivo.startsWith(percorso + " ")) << nome << ": " << esito.motivo.toStdString();
        }
    }
}

// What is no plain file is never replaced: a FIFO, a device, a socket, a folder, reached by their
// names or through a link. The refusal says what stands there.
TEST(ScritturaFile, NonSostituisceCioCheNonEUnFile)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath("coda")).constData(), 0600), 0);
    ASSERT_TRUE(d.mkdir("sotto"));
    const int presa = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    const QByteArray nomePresa = QFile::encodeName(d.filePath("presa"));
    ASSERT_LT(size_t(nomePresa.size()), sizeof indirizzo.sun_path);
    qstrcpy(indirizzo.sun_path, nomePresa.constData());
    ASSERT_EQ(::bind(presa, reinterpret_cast<sockaddr *>(&indirizzo), sizeof indirizzo), 0);
    ASSERT_TRUE(QFile::link(d.filePath("coda"), d.filePath("alla-coda")));
    const bool dispositivo = ::mknod(QFile::encodeName(d.filePath("nulla")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    const struct { const char *nome; mode_t tipo; } casi[] = {
        {"coda", S_IFIFO}, {"alla-coda", S_IFIFO}, {"presa", S_IFSOCK}, {"sotto", S_IFDIR}, {"sotto/", S_IFDIR},
        {"nulla", S_IFCHR},
    };
    for (const auto &c : casi) {
        if (c.tipo == S_IFCHR && !dispositivo) continue;   // making a device needs root
        const QString percorso = d.filePath(c.nome);
        const EsitoScrittura esito = scriviFile(percorso, "testo");
        EXPECT_EQ(esito.tipo, EsitoScrittura::Rifiutato) << c.nome;
        EXPECT_EQ(esito.motivo, percorso + " non è un file ma " + tipoDiFile(c.tipo) + ": scegliere un altro file");
        struct stat s{};
        ASSERT_EQ(::lstat(QFile::encodeName(d.filePath(QString(c.nome).section('/', 0, 0))).constData(), &s), 0);
        EXPECT_EQ(s.st_mode & S_IFMT, c.nome == QLatin1String("alla-coda") ? S_IFLNK : c.tipo) << c.nome;
    }
    ::close(presa);
    // Nothing was made aside.
    EXPECT_EQ(d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
              dispositivo ? 5 : 4);
}

// A link put at the name once the name is checked is replaced by the file, never followed: the file
// it leads to stays as it was.
TEST(ScritturaFile, UnCollegamentoMessoDopoIlControlloVieneSostituito)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    {
        QFile f(d.filePath("prezioso"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("da non toccare");
    }
    const QString nome = d.filePath("esportato.txt");
    impostaProveScrittura({.primaDellaSostituzione = [&](const QString &percorso) {
        EXPECT_EQ(percorso, nome);
        QFile::remove(nome);
        EXPECT_TRUE(QFile::link(d.filePath("prezioso"), nome));
    }});
    const EsitoScrittura esito = scriviFile(nome, "esportazione");
    impostaProveScrittura({});
    EXPECT_EQ(esito.tipo, EsitoScrittura::Scritto) << esito.motivo.toStdString();
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    const QString nuovo = QString::number(0666 & ~maschera, 8);
    EXPECT_EQ(albero(d.path()), (QMap<QString, QString>{{"esportato.txt", nuovo + " esportazione"},
                                                         {"prezioso", nuovo + " da non toccare"}}));
}

// A name the system will not let the user write is refused while it can still be changed, with the
// system's reason: a file the user may not write, a new name in a folder where the user may not
// make files, either on read-only storage. A file the user may write is not refused, even in a
// folder the user may not write. Each name is tried by the system too (opened for writing, a new
// one made and removed), as the same user, and the two must agree.
TEST(ScritturaFile, RifiutaPrimaCioCheIlSistemaNonLasciaScrivere)
{
    if (!Utente::possibile()) GTEST_SKIP() << "serve root per provare come un altro utente";
    const Utente utente{4001, 4000, {4000}};
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    ASSERT_TRUE(d.mkpath("chiusa") && d.mkpath("aperta") && d.mkpath("protetta"));
    const auto file = [&](const QString &nome, mode_t modo, uid_t proprietario = 0) {
        QFile f(d.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio");
        f.close();
        const QByteArray p = QFile::encodeName(f.fileName());
        ASSERT_EQ(::chown(p.constData(), proprietario, 0), 0);
        ASSERT_EQ(::chmod(p.constData(), modo), 0);
    };
    file("chiusa/scrivibile.txt", 0666);
    file("chiusa/altrui.txt", 0644);
    file("aperta/senza-permesso.txt", 0444, utente.uid);
    file("protetta/scrivibile.txt", 0666);
    const struct { const char *nome; mode_t modo; } cartelle[] = {
        {"", 0755}, {"/chiusa", 0755}, {"/aperta", 0777}, {"/protetta", 0777}};
    for (const auto &c : cartelle) ASSERT_EQ(::chmod(QFile::encodeName(cartella.path() + c.nome).constData(), c.modo), 0);

    // "name, refused, text": the system's answer and the check's, for each name.
    const auto prova = [&](const QStringList &nomi) {
        return [&d, nomi] {
            QByteArray uscita;
            for (const QString &nome : nomi) {
                const QString percorso = d.filePath(nome);
                const QByteArray p = QFile::encodeName(percorso);
                const bool esiste = ::access(p.constData(), F_OK) == 0;
                const int fd = ::open(p.constData(), esiste ? O_WRONLY : O_WRONLY | O_CREAT | O_EXCL, 0600);
                const int numero = fd < 0 ? errno : 0;
                if (fd >= 0) {
                    ::close(fd);
                    if (!esiste) ::unlink(p.constData());
                }
                const QString atteso =
                    numero == 0 ? QString()
                    : esiste    ? percorso + " non può essere scritto (" + causaDiSistema(numero) + "): scegliere un altro file"
                                : percorso + " non può essere creato nella sua cartella (" + causaDiSistema(numero) +
                                   "): scegliere un altro file";
                uscita += (nome + '\t' + (numero ? "rifiutato" : "scritto") + '\t' +
                           (rifiutoScrittura(percorso) == atteso ? "d'accordo" : rifiutoScrittura(percorso)) + '\n')
                              .toUtf8();
            }
            return uscita;
        };
    };
    const std::optional<QByteArray> libera =
        utente.esegue(prova({"chiusa/scrivibile.txt", "chiusa/altrui.txt", "chiusa/nuovo.txt",
                             "aperta/senza-permesso.txt", "aperta/nuovo.txt"}));
    ASSERT_TRUE(libera);
    EXPECT_EQ(QString::fromUtf8(*libera), "chiusa/scrivibile.txt\tscritto\td'accordo\n"
                                          "chiusa/altrui.txt\trifiutato\td'accordo\n"
                                          "chiusa/nuovo.txt\trifiutato\td'accordo\n"
                                          "aperta/senza-permesso.txt\trifiutato\td'accordo\n"
                                          "aperta/nuovo.txt\tscritto\td'accordo\n");
    const std::optional<QByteArray> protetta =
        utente.esegue(prova({"protetta/scrivibile.txt", "protetta/nuovo.txt"}), d.filePath("protetta"));
    ASSERT_TRUE(protetta) << "la cartella in sola lettura non si è potuta preparare";
    EXPECT_EQ(QString::fromUtf8(*protetta), "protetta/scrivibile.txt\trifiutato\td'accordo\n"
                                            "protetta/nuovo.txt\trifiutato\td'accordo\n");

    // The save dialog refuses such a name and stays open for the next one.
    const std::optional<QByteArray> dialogo = utente.esegue([&] {
        DialoghiProgrammati dialoghi;
        dialoghi.risposteFile = {d.filePath("chiusa/nuovo.txt"), d.filePath("aperta/nuovo.txt")};
        const std::optional<QString> scelto = dialoghi.salvaFile(nullptr, OpzioniFile());
        QByteArray uscita = scelto.value_or("<annullato>").toUtf8();
        for (const MessaggioMostrato &m : dialoghi.mostrati) uscita += '\n' + m.tipo.toUtf8() + ": " + m.testo.toUtf8();
        return uscita;
    });
    ASSERT_TRUE(dialogo);
    EXPECT_EQ(QString::fromUtf8(*dialogo), d.filePath("aperta/nuovo.txt") + "\nsalva: \nmessaggio: " +
                                               d.filePath("chiusa/nuovo.txt") + " non può essere creato nella sua "
                                               "cartella (" + causaDiSistema(EACCES) + "): scegliere un altro file");
    // Nothing was left anywhere.
    EXPECT_EQ(albero(d.path()).keys(), QStringList({"aperta", "aperta/senza-permesso.txt", "chiusa", "chiusa/altrui.txt",
                                                    "chiusa/scrivibile.txt", "protetta", "protetta/scrivibile.txt"}));
}

// A name through a link of the system's process folders (/proc/PID/fd/N, /dev/fd/N, a process's
// cwd) is refused, with the reason: the system takes such a link to the file it holds, while its
// text may name another file, or none ("NAME (deleted)"). Nothing is made, nothing written.
TEST(ScritturaFile, NonSegueICollegamentiDeiProcessi)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    const QByteArray cancellato = QFile::encodeName(d.filePath("a.Txt"));
    const int fd = ::open(cancellato.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::unlink(cancellato.constData()), 0);
    {
        QFile f(d.filePath("presente.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("presente");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    const int presente = ::open(QFile::encodeName(d.filePath("presente.txt")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(presente, 0);
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(d.path()));
    const QString nomi[] = {
        QStringLiteral("/dev/fd/%1").arg(fd),
        QStringLiteral("/proc/self/fd/%1").arg(fd),
        QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(presente),
        QStringLiteral("/proc/self/cwd/nuovo.txt"),
    };
    for (const QString &nome : nomi) {
        const EsitoScrittura esito = scriviFile(nome, "esportazione");
        EXPECT_EQ(esito.tipo, EsitoScrittura::Rifiutato) << nome.toStdString();
        EXPECT_EQ(esito.motivo, nome + " passa per un collegamento di un processo del sistema (in /proc), che non "
                                       "indica un file per nome: scegliere un altro file");
    }
    QDir::setCurrent(cwd);
    ::close(fd);
    ::close(presente);
    EXPECT_EQ(albero(d.path()), (QMap<QString, QString>{{"presente.txt", "644 presente"}}));
}

namespace {

// A file's access list as the system stores it (empty: none).
QByteArray listaDiAccesso(const QString &percorso, const char *quale = "system.posix_acl_access")
{
    QByteArray valore(1024, '\0');
    const ssize_t n = ::getxattr(QFile::encodeName(percorso).constData(), quale, valore.data(), size_t(valore.size()));
    return n < 0 ? QByteArray() : valore.left(n);
}

// An access list in the system's form: the owner, the user `utente`, the group, the mask, the others.
QByteArray listaConUtente(uid_t utente, int proprietario, int altro, int gruppo, int maschera, int altri)
{
    QByteArray b;
    const auto voce = [&](int etichetta, int permessi, quint32 id) {
        const quint16 e = quint16(etichetta), p = quint16(permessi);
        b.append(reinterpret_cast<const char *>(&e), 2).append(reinterpret_cast<const char *>(&p), 2);
        b.append(reinterpret_cast<const char *>(&id), 4);
    };
    const quint32 versione = 2, nessuno = quint32(-1);
    b.append(reinterpret_cast<const char *>(&versione), 4);
    voce(0x01, proprietario, nessuno);
    voce(0x02, altro, utente);
    voce(0x04, gruppo, nessuno);
    voce(0x10, maschera, nessuno);
    voce(0x20, altri, nessuno);
    return b;
}

QString descrive(const QString &percorso)
{
    struct stat s{};
    if (::stat(QFile::encodeName(percorso).constData(), &s) != 0) return "<manca>";
    QFile f(percorso);
    const QByteArray testo = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illeggibile>");
    return QStringLiteral("%1:%2 %3 %4 nomi, %5").arg(s.st_uid).arg(s.st_gid).arg(s.st_mode & 07777, 0, 8).arg(s.st_nlink)
        .arg(QString::fromUtf8(testo));
}

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<manca>");
}

// A file of `byte` at `percorso`, with the permissions `modo`.
void crea(const QString &percorso, const QByteArray &byte, mode_t modo)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
    ASSERT_EQ(f.write(byte), byte.size());
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(percorso).constData(), modo), 0);
}

// The file on disk that a name stands for (0: none).
ino_t inode(const QString &percorso)
{
    struct stat s{};
    return ::stat(QFile::encodeName(percorso).constData(), &s) == 0 ? s.st_ino : 0;
}

} // namespace

// In a shared folder (sticky and writable by others, as /tmp) another user plants names before the
// user writes there: a link to the user's private file, a link to a file not yet there, a link to a
// private folder, a file of that user's own, open to all. The writer follows the system's rule for
// such folders, whatever the machine's setting: a link is followed only when it belongs to the user
// or to the folder's owner, at every link of the name, and a file there that belongs to neither is
// refused, not written into; each refusal names the link or the file and says it belongs to another
// user. A folder of a group, sticky, is shared so for files alone: a colleague's file there (made by
// that colleague, open to all or to the group) is refused in the same words, in a folder of root's
// or of the user's own, while a colleague's link there is followed. The user, the colleague and root
// run in processes of their own; the files are looked at from outside.
TEST(ScritturaFile, NellaCartellaCondivisaNullaDiAltruiVieneSeguitoNeScritto)
{
    if (!Utente::possibile()) GTEST_SKIP() << "serve root per provare come altri utenti";
    const uid_t io = 4001, altro = 4002;
    const gid_t squadra = 4000;   // a group of both
    const Utente utente{io, io, {squadra}}, collega{altro, squadra, {}};
    QTemporaryDir temporanea;
    const QString radice = QFileInfo(temporanea.path()).canonicalFilePath();
    const QDir d(radice);
    ASSERT_EQ(::chmod(QFile::encodeName(radice).constData(), 0755), 0);
    const auto cartella = [&](const QString &nome, uid_t proprietario, gid_t gruppo, mode_t modo) {
        const QByteArray p = QFile::encodeName(d.filePath(nome));
        ASSERT_TRUE(d.mkpath(nome));
        ASSERT_EQ(::chown(p.constData(), proprietario, gruppo), 0);
        ASSERT_EQ(::chmod(p.constData(), modo), 0);
    };
    const auto file = [&](const QString &nome, uid_t proprietario, mode_t modo, const QByteArray &byte) {
        crea(d.filePath(nome), byte, modo);
        ASSERT_EQ(::chown(QFile::encodeName(d.filePath(nome)).constData(), proprietario, proprietario), 0);
    };
    const auto collegamento = [&](const QString &nome, const QString &bersaglio, uid_t proprietario) {
        const QByteArray p = QFile::encodeName(d.filePath(nome));
        ASSERT_EQ(::symlink(QFile::encodeName(d.filePath(bersaglio)).constData(), p.constData()), 0) << nome.toStdString();
        ASSERT_EQ(::lchown(p.constData(), proprietario, proprietario), 0);
    };
    cartella("comune", 0, 0, 01777);            // root's, as /tmp
    cartella("aperta", 0, 0, 0777);             // writable by all, not sticky: nothing is protected there
    cartella("casa", io, io, 0700);
    cartella("gruppo", 0, squadra, 01775);      // the group's, in root's care
    cartella("squadra", io, squadra, 03770);    // the user's, kept for the group (its files take the group)
    cartella("insieme", 0, squadra, 0775);      // the group's, not sticky: nothing is protected there
    file("casa/segreto.txt", io, 0600, "segreto");
    file("radice.txt", 0, 0600, "di root");
    collegamento("comune/estrazioni.txt", "casa/segreto.txt", altro);
    collegamento("comune/pendente.txt", "casa/nuovo.txt", altro);
    collegamento("comune/dentro", "casa", altro);
    collegamento("comune/di-root.txt", "radice.txt", altro);
    file("comune/stampa.txt", altro, 0666, "dell'altro");
    // What is followed or written: the user's own link, the folder owner's, the folder owner's file,
    // and another user's link where the folder is not sticky.
    collegamento("comune/mio.txt", "casa/mio.txt", io);
    collegamento("comune/del-proprietario.txt", "casa/del-proprietario.txt", 0);
    file("comune/comune.txt", 0, 0666, "di tutti");
    collegamento("aperta/estrazioni.txt", "casa/aperta.txt", altro);
    // The colleague's own: files made open to all or to the group, and a link to a file of the user's.
    const std::optional<QByteArray> fatti = collega.esegue([&] {
        QByteArray mancati;
        const struct
        {
            const char *nome;
            mode_t modo;
        } suoi[] = {{"gruppo/stampa.txt", 0666}, {"gruppo/esportazione.txt", 0664}, {"squadra/dati32.txt", 0664},
                    {"insieme/esportazione.txt", 0664}};
        for (const auto &f : suoi) {
            const int fd = ::open(QFile::encodeName(d.filePath(f.nome)).constData(), O_WRONLY | O_CREAT | O_EXCL, f.modo);
            if (fd < 0 || ::write(fd, "del collega", 11) != 11 || ::fchmod(fd, f.modo) != 0) mancati += f.nome;
            if (fd >= 0) ::close(fd);
        }
        if (::symlink(QFile::encodeName(d.filePath("casa/collegato.txt")).constData(),
                      QFile::encodeName(d.filePath("gruppo/collegato.txt")).constData()) != 0)
            mancati += "gruppo/collegato.txt";
        return mancati;
    });
    ASSERT_TRUE(fatti);
    ASSERT_EQ(fatti->toStdString(), "");
    const auto albero = [&] {
        QStringList l;
        for (const char *sotto : {"casa", "comune", "gruppo", "squadra", "insieme", "."})
            for (const QFileInfo &f : QDir(d.filePath(sotto)).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
                l << QLatin1String(sotto) + '/' + f.fileName() + ' ' + (f.isSymLink() ? "-> " + f.symLinkTarget() : QString::fromUtf8(leggi(f.filePath())));
        return l;
    };

    const QString cartellaComune = " e sta in una cartella in cui tutti possono creare file";
    const auto suo = [&](const QString &nome) {
        return d.filePath(nome) + " non può essere scritto (è un collegamento che appartiene a un altro utente" +
               cartellaComune + ", dove non viene seguito): scegliere un altro file";
    };
    const auto altrui = [&](const QString &nome) {
        return d.filePath(nome) + " non può essere scritto (il file appartiene a un altro utente" +
               (nome.startsWith("comune/") ? cartellaComune
                                           : QStringLiteral(" e sta in una cartella in cui gli utenti del suo gruppo "
                                                            "possono creare file")) +
               ", dove non viene scritto): scegliere un altro file";
    };
    const struct
    {
        QString nome, atteso;   // the refusal, empty where the name is written
    } casi[] = {
        {"comune/estrazioni.txt", suo("comune/estrazioni.txt")},
        {"comune/pendente.txt", suo("comune/pendente.txt")},
        {"comune/dentro/segreto.txt", d.filePath("comune/dentro/segreto.txt") + " non può essere scritto (il "
                                      "collegamento " + d.filePath("comune/dentro") + " appartiene a un altro utente" +
                                      cartellaComune + ", dove non viene seguito): scegliere un altro file"},
        {"comune/stampa.txt", altrui("comune/stampa.txt")},
        {"gruppo/stampa.txt", altrui("gruppo/stampa.txt")},
        {"gruppo/esportazione.txt", altrui("gruppo/esportazione.txt")},
        {"squadra/dati32.txt", altrui("squadra/dati32.txt")},
        {"comune/mio.txt", ""},
        {"comune/del-proprietario.txt", ""},
        {"comune/comune.txt", ""},
        {"aperta/estrazioni.txt", ""},
        {"gruppo/collegato.txt", ""},
        {"insieme/esportazione.txt", ""},
    };
    const QStringList prima = albero();
    const std::optional<QByteArray> comeUtente = utente.esegue([&] {
        QByteArray uscita;
        for (const auto &c : casi) {
            const EsitoScrittura esito = scriviFile(d.filePath(c.nome), "esportazione");
            const QString detto = esito.tipo == EsitoScrittura::Rifiutato ? esito.motivo
                                  : esito.tipo == EsitoScrittura::Scritto ? QString()
                                                                          : "<non scritto> " + esito.motivo;
            if (detto != c.atteso) uscita += (c.nome + ": " + detto + '\n').toUtf8();
        }
        // The save dialog refuses each name, saying why, and stays open for another.
        DialoghiProgrammati dialoghi;
        dialoghi.risposteFile = {d.filePath("comune/estrazioni.txt"), d.filePath("gruppo/stampa.txt"),
                                 d.filePath("comune/mio.txt")};
        const std::optional<QString> scelto = dialoghi.salvaFile(nullptr, OpzioniFile());
        if (scelto != d.filePath("comune/mio.txt") || dialoghi.mostrati.size() != 3 ||
            dialoghi.mostrati[1].testo != suo("comune/estrazioni.txt") ||
            dialoghi.mostrati[2].testo != altrui("gruppo/stampa.txt"))
            uscita += "dialogo: " + scelto.value_or("<annullato>").toUtf8();
        return uscita;
    });
    ASSERT_TRUE(comeUtente);
    EXPECT_EQ(comeUtente->toStdString(), "");
    // Root too follows no other user's link there, and writes no colleague's file of the group's folder.
    for (const auto &[nome, atteso] : {std::pair(QStringLiteral("comune/di-root.txt"), suo("comune/di-root.txt")),
                                       std::pair(QStringLiteral("gruppo/stampa.txt"), altrui("gruppo/stampa.txt"))}) {
        EXPECT_EQ(rifiutoScrittura(d.filePath(nome)).toStdString(), atteso.toStdString());
        EXPECT_EQ(scriviFile(d.filePath(nome), "esportazione").tipo, EsitoScrittura::Rifiutato) << nome.toStdString();
    }

    // What was refused stands as it stood; what was written is there, and nothing beside it.
    QStringList dopo = prima;
    for (const char *scritto :
         {"casa/mio.txt", "casa/del-proprietario.txt", "comune/comune.txt", "insieme/esportazione.txt"}) {
        dopo.removeIf([&](const QString &r) { return r.startsWith(QLatin1String(scritto) + ' '); });
        dopo << QLatin1String(scritto) + " esportazione";
    }
    dopo << "casa/aperta.txt esportazione" << "casa/collegato.txt esportazione";
    dopo.sort();
    QStringList ora = albero();
    ora.sort();
    EXPECT_EQ(ora, dopo);
}

// A file written over by a user who is not all it is to others stays what it was to them: written in
// place where a rename would change it (the system not granting the file aside what the old file
// has among the reasons), renamed where the user can give the new file all the old one was. Each case is written by that user, in a process of its own, and looked at from outside:
// owner, group, permissions (a set-group-id bit too), access list, names, bytes.
TEST(ScritturaFile, UnFileSostituitoRestaQuelloCheEraPerGliAltri)
{
    if (!Utente::possibile()) GTEST_SKIP() << "serve root per provare come un altro utente";
    const uid_t altro = 4001, io = 4002, terzo = 4003;
    const gid_t gruppo = 4000;
    const Utente utente{io, io, {gruppo}};
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    ASSERT_EQ(::chmod(QFile::encodeName(d.path()).constData(), 0755), 0);
    const auto prepara = [&](const QString &nome, const QString &dentro, uid_t u, gid_t g, mode_t modo) {
        if (!d.exists(dentro)) EXPECT_TRUE(d.mkdir(dentro));
        const QString percorso = d.filePath(dentro + '/' + nome);
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio");
        f.close();
        EXPECT_EQ(::chown(QFile::encodeName(percorso).constData(), u, g), 0);
        EXPECT_EQ(::chmod(QFile::encodeName(percorso).constData(), modo), 0);
        return percorso;
    };
    const auto cartellaDi = [&](const QString &nome, uid_t u, gid_t g, mode_t modo) {
        const QByteArray p = QFile::encodeName(d.filePath(nome));
        EXPECT_EQ(::chown(p.constData(), u, g), 0);
        EXPECT_EQ(::chmod(p.constData(), modo), 0);
    };
    // Another user's file in a folder of the group: its owner stays, and so can read it.
    const QString condiviso = prepara("condiviso.txt", "gruppo", altro, gruppo, 0660);
    cartellaDi("gruppo", 0, gruppo, 0770);
    // The user's own file of a group the user is in besides the user's own, set-group-id.
    const QString diGruppo = prepara("sgid.txt", "mia", io, gruppo, 02664);
    // The user's own file of a group the user is not in: the file aside cannot be given it.
    const QString gruppoAltrui = prepara("gruppo-altrui.txt", "mia", io, 4999, 0640);
    // The user's own file with an entry for another user in its access list.
    const QString conLista = prepara("lista.txt", "mia", io, io, 0640);
    const QByteArray lista = listaConUtente(terzo, 6, 6, 4, 6, 0);
    ASSERT_EQ(::setxattr(QFile::encodeName(conLista).constData(), "system.posix_acl_access", lista.constData(),
                         size_t(lista.size()), 0),
              0);
    const QByteArray listaPrima = listaDiAccesso(conLista);
    // The user's own file with a second name.
    const QString doppio = prepara("doppio.txt", "mia", io, io, 0644);
    ASSERT_EQ(::link(QFile::encodeName(doppio).constData(), QFile::encodeName(d.filePath("mia/secondo-nome.txt")).constData()), 0);
    cartellaDi("mia", io, io, 0755);
    // The user's own file in a folder the user may not write.
    const QString chiuso = prepara("chiuso.txt", "chiusa", io, io, 0644);
    cartellaDi("chiusa", 0, 0, 0755);

    const QStringList nomi = {condiviso, diGruppo, gruppoAltrui, conLista, doppio, chiuso};
    const ino_t inodeGruppoAltrui = inode(gruppoAltrui);
    const std::optional<QByteArray> esiti = utente.esegue([&] {
        QByteArray uscita;
        for (const QString &nome : nomi) {
            const EsitoScrittura e = scriviFile(nome, "nuovo");
            uscita += QByteArray::number(e.tipo) + ' ' + e.motivo.toUtf8() + '\n';
        }
        return uscita;
    });
    ASSERT_TRUE(esiti);
    EXPECT_EQ(*esiti, QByteArray("0 \n").repeated(nomi.size()));
    EXPECT_EQ(descrive(condiviso), QStringLiteral("%1:%2 660 1 nomi, nuovo").arg(altro).arg(gruppo));
    EXPECT_EQ(descrive(diGruppo), QStringLiteral("%1:%2 2664 1 nomi, nuovo").arg(io).arg(gruppo));
    EXPECT_EQ(descrive(gruppoAltrui), QStringLiteral("%1:4999 640 1 nomi, nuovo").arg(io));
    EXPECT_EQ(inode(gruppoAltrui), inodeGruppoAltrui);   // written in place
    EXPECT_EQ(descrive(conLista), QStringLiteral("%1:%1 660 1 nomi, nuovo").arg(io));
    EXPECT_EQ(listaDiAccesso(conLista), listaPrima);
    EXPECT_EQ(descrive(doppio), QStringLiteral("%1:%1 644 2 nomi, nuovo").arg(io));
    EXPECT_EQ(descrive(d.filePath("mia/secondo-nome.txt")), descrive(doppio));
    EXPECT_EQ(descrive(chiuso), QStringLiteral("%1:%1 644 1 nomi, nuovo").arg(io));
    // Its owner reads the file of the group.
    const std::optional<QByteArray> letto = Utente{altro, altro, {gruppo}}.esegue([&] {
        QFile f(condiviso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illeggibile>");
    });
    EXPECT_EQ(letto, QByteArray("nuovo"));
    // Nothing was left aside anywhere.
    EXPECT_EQ(albero(d.path()).keys(),
              QStringList({"chiusa", "chiusa/chiuso.txt", "gruppo", "gruppo/condiviso.txt", "mia", "mia/doppio.txt",
                           "mia/gruppo-altrui.txt", "mia/lista.txt", "mia/secondo-nome.txt", "mia/sgid.txt"}));
}

// A file replaced keeps the flags its owner gave it (no dump, no access time, synchronous writes):
// the new file that takes its name has them, and none of them that the old one had not, though its
// folder gives them to every file made in it.
TEST(ScritturaFile, UnFileSostituitoTieneISuoiAttributi)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    ASSERT_TRUE(d.mkpath("semplice") && d.mkpath("segnata"));
    constexpr int dAS = FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL;
    if (!cambiaAttributi(d.filePath("segnata"), dAS))
        GTEST_SKIP() << "il file system delle prove non tiene gli attributi d, A e S (chattr): "
                     << d.path().toStdString();
    const struct
    {
        const char *nome;
        int attributi;
    } casi[] = {
        {"semplice/segnato.txt", dAS},
        {"semplice/solo-d.txt", FS_NODUMP_FL},
        {"segnata/solo-S.txt", FS_SYNC_FL},
        {"segnata/senza.txt", 0},
    };
    for (const auto &c : casi) {
        const QString percorso = d.filePath(c.nome);
        crea(percorso, "vecchio", 0644);
        ASSERT_TRUE(cambiaAttributi(percorso, c.attributi, dAS & ~c.attributi)) << c.nome;
        const ino_t prima = inode(percorso);
        const EsitoScrittura esito = scriviFile(percorso, "nuovo");
        EXPECT_EQ(esito.tipo, EsitoScrittura::Scritto) << c.nome << ": " << esito.motivo.toStdString();
        EXPECT_EQ(leggi(percorso), "nuovo") << c.nome;
        EXPECT_EQ(attributi(percorso).value_or(-1) & dAS, c.attributi) << c.nome;
        // Renamed onto the name: the new bytes are in a new file.
        EXPECT_NE(inode(percorso), prima) << c.nome;
    }
}

// A user's own file whose flags a rename could lose: the user may not give the new file one of
// them (journaled data takes a privilege of the system's), or may not even read them (a file the user
// may write but not read).
struct CasoAttributi
{
    const char *nome;
    mode_t modo;
    int attributi;
};

void PrintTo(const CasoAttributi &c, std::ostream *os)
{
    *os << c.nome;
}

class AttributiNonDati : public ::testing::TestWithParam<CasoAttributi>
{
};

// Such a file is written in place, by that user: the same file, with its flags and permissions, and
// nothing is left aside.
TEST_P(AttributiNonDati, ScriveNelFile)
{
    if (!Utente::possibile()) GTEST_SKIP() << "serve root per provare come un altro utente";
    const CasoAttributi &c = GetParam();
    const Utente io{4002, 4002, {}};
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    ASSERT_EQ(::chmod(QFile::encodeName(d.path()).constData(), 0755), 0);
    ASSERT_TRUE(d.mkdir("mia"));
    ASSERT_EQ(::chown(QFile::encodeName(d.filePath("mia")).constData(), io.uid, io.gid), 0);
    const QString percorso = d.filePath(QStringLiteral("mia/%1.txt").arg(c.nome));
    crea(percorso, "vecchio", c.modo);
    ASSERT_EQ(::chown(QFile::encodeName(percorso).constData(), io.uid, io.gid), 0);
    if (!cambiaAttributi(percorso, c.attributi))
        GTEST_SKIP() << "qui nemmeno root dà al file i suoi attributi (chattr): " << d.path().toStdString();
    const ino_t prima = inode(percorso);
    const std::optional<QByteArray> esito = io.esegue([&] {
        const EsitoScrittura e = scriviFile(percorso, "nuovo");
        return QByteArray::number(e.tipo) + ' ' + e.motivo.toUtf8();
    });
    EXPECT_EQ(esito, QByteArray("0 "));
    EXPECT_EQ(inode(percorso), prima);
    EXPECT_EQ(leggi(percorso), "nuovo");
    EXPECT_EQ(attributi(percorso).value_or(0) & c.attributi, c.attributi);
    struct stat s{};
    EXPECT_EQ(::stat(QFile::encodeName(percorso).constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, c.modo);
    EXPECT_EQ(QDir(d.filePath("mia")).entryList(QDir::Files | QDir::Hidden),
              QStringList({QFileInfo(percorso).fileName()}));
}

INSTANTIATE_TEST_SUITE_P(ScritturaFile, AttributiNonDati,
                         ::testing::Values(CasoAttributi{"illeggibile", 0200, FS_NODUMP_FL},
                                           CasoAttributi{"giornale", 0644, FS_JOURNAL_DATA_FL | FS_NODUMP_FL}),
                         [](const ::testing::TestParamInfo<CasoAttributi> &i) { return std::string(i.param.nome); });

// A file whose own flag forbids writing it (immutable, or open only to additions at its end) is
// refused before anything is written, with that flag named: its permissions say it may be written,
// and the flag holds for root too. It stays as it was, and nothing is left beside it.
TEST(ScritturaFile, UnFileImmutabileOSoloAggiuntaERifiutatoDicendoPerche)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    const struct
    {
        const char *nome;
        int attributo;
        const char *perche;
    } casi[] = {
        {"immutabile.txt", FS_IMMUTABLE_FL,
         "il file è immutabile: un suo attributo ne vieta ogni modifica, quali che siano i permessi"},
        {"aggiunte.txt", FS_APPEND_FL,
         "il file è in modalità solo aggiunta: un suo attributo consente soltanto di aggiungere in fondo, quali che "
         "siano i permessi"},
    };
    for (const auto &c : casi) {
        const QString percorso = d.filePath(c.nome);
        crea(percorso, "vecchio", 0666);
        if (!cambiaAttributi(percorso, c.attributo))
            GTEST_SKIP() << "serve root, su un file system che tiene gli attributi i e a (chattr)";
        const QString atteso = percorso + " non può essere scritto (" + QString::fromUtf8(c.perche) +
                               "): scegliere un altro file";
        EXPECT_EQ(rifiutoScrittura(percorso).toStdString(), atteso.toStdString());
        const EsitoScrittura esito = scriviFile(percorso, "nuovo");
        EXPECT_EQ(esito.tipo, EsitoScrittura::Rifiutato) << c.nome;
        EXPECT_EQ(esito.motivo.toStdString(), atteso.toStdString());
        EXPECT_TRUE(cambiaAttributi(percorso, 0, c.attributo)) << c.nome;
        EXPECT_EQ(leggi(percorso), "vecchio") << c.nome;
    }
    EXPECT_EQ(d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"aggiunte.txt", "immutabile.txt"}));
}

namespace {

// The two ways a file aside is made: without a name, and, on a file system that makes none so, under a
// hidden name of its own from the start.
struct ModoAParte
{
    const char *nome;
    ProveScrittura prove;
};

const ModoAParte modiAParte[] = {
    {"senza nome", {}},
    {"con un nome", {.senzaNome = [](int, mode_t) {
                         errno = EOPNOTSUPP;
                         return -1;
                     }}},
};

} // namespace

// While the bytes are written aside, the file aside is never wider than the file it replaces, nor than
// 0600 for a new name: a plain 0600 file replaced gets its permissions back only once complete, a new
// one those the system gives a new file there (its mask, or the folder's default access list), as a
// file made by the system in a twin folder shows. So with a file aside without a name and with one
// named from the start. A file with an access list: below, by its users.
TEST(ScritturaFile, NienteEPiuLargoDelFileSostituitoMentreSiScrive)
{
    for (const ModoAParte &modo : modiAParte) {
        impostaProveScrittura(modo.prove);
        QTemporaryDir cartella;
        const QDir d(cartella.path());
        ASSERT_TRUE(d.mkpath("semplice") && d.mkpath("con-lista"));
        // A default access list: the owner rw, user 4003 rw, the group r, mask rw, others r.
        QByteArray lista = listaConUtente(4003, 6, 6, 4, 6, 4);
        ASSERT_EQ(::setxattr(QFile::encodeName(d.filePath("con-lista")).constData(), "system.posix_acl_default",
                             lista.constData(), size_t(lista.size()), 0),
                  0);
        // The permissions of the file aside, seen through the writer's descriptor, and of every file in
        // the folder but the one replaced, which are wider than 0600.
        const auto larghi = [&](const QString &sotto, ScritturaFile &file) {
            QStringList l;
            struct stat s{};
            if (::fstat(file.prepara(), &s) != 0 || (s.st_mode & 0077)) l << "<a parte>";
            for (const QFileInfo &f : QDir(d.filePath(sotto)).entryInfoList(QDir::Files | QDir::Hidden))
                if (f.fileName() != "segreto.txt" && (f.permissions() & (QFile::ReadGroup | QFile::WriteGroup |
                                                                         QFile::ReadOther | QFile::WriteOther)))
                    l << f.fileName();
            return l;
        };
        for (const QString &sotto : {QStringLiteral("semplice"), QStringLiteral("con-lista")}) {
            const std::string caso = sotto.toStdString() + ", " + modo.nome;
            // A 0600 file replaced.
            const QString vecchio = d.filePath(sotto + "/segreto.txt");
            crea(vecchio, "vecchio", 0600);
            {
                ScritturaFile file(vecchio);
                ASSERT_TRUE(file.scrivi("nuovo segreto"));
                EXPECT_EQ(larghi(sotto, file), QStringList()) << caso;
                EXPECT_EQ(file.completa().tipo, EsitoScrittura::Scritto);
            }
            struct stat s{};
            ASSERT_EQ(::stat(QFile::encodeName(vecchio).constData(), &s), 0);
            EXPECT_EQ(s.st_mode & 07777, 0600u) << caso;
            // A new file, and one the system makes beside it.
            const QString nuovo = d.filePath(sotto + "/nuovo.txt"), diSistema = d.filePath(sotto + "/di-sistema.txt");
            {
                ScritturaFile file(nuovo);
                ASSERT_TRUE(file.scrivi("nuovo"));
                EXPECT_EQ(larghi(sotto, file), QStringList()) << caso;
                EXPECT_EQ(file.completa().tipo, EsitoScrittura::Scritto);
            }
            const int fd = ::open(QFile::encodeName(diSistema).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            ASSERT_GE(fd, 0);
            ::close(fd);
            struct stat s1{}, s2{};
            ASSERT_EQ(::stat(QFile::encodeName(nuovo).constData(), &s1), 0);
            ASSERT_EQ(::stat(QFile::encodeName(diSistema).constData(), &s2), 0);
            EXPECT_EQ(s1.st_mode, s2.st_mode) << caso;
            EXPECT_EQ(listaDiAccesso(nuovo), listaDiAccesso(diSistema)) << caso;
        }
        EXPECT_FALSE(listaDiAccesso(d.filePath("con-lista/di-sistema.txt")).isEmpty());
        impostaProveScrittura({});
    }
}

// While the bytes are written aside, no user opens the file aside who may not open the file it
// replaces: a file with an access list has that list on the file aside before its bytes are written,
// and what the folder's default list would give more does not hold, with the old file's list or
// without one. Once in place, the file opens to each user as the old one did. Each user tries the
// files in a process of its own: a file aside without a name through the writer's descriptor, which
// that process inherits, one named from the start by its name.
TEST(ScritturaFile, MentreSiScriveLoApreSoloChiApriva)
{
    if (!Utente::possibile()) GTEST_SKIP() << "serve root per provare come altri utenti";
    const gid_t gruppo = 4000;
    const Utente utenti[] = {{4001, 4001, {gruppo}}, {4003, 4003, {}}, {4005, 4005, {}}};
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    ASSERT_EQ(::chmod(QFile::encodeName(d.path()).constData(), 0755), 0);
    ASSERT_TRUE(d.mkpath("semplice") && d.mkpath("con-lista"));
    // What is made in the folder: user 4005 may read and write it.
    const QByteArray predefinita = listaConUtente(4005, 6, 6, 4, 6, 0);
    ASSERT_EQ(::setxattr(QFile::encodeName(d.filePath("con-lista")).constData(), "system.posix_acl_default",
                         predefinita.constData(), size_t(predefinita.size()), 0),
              0);
    // The old files, 0640 of the group: the owner writes, the group reads, and user 4003 reads by
    // the list where there is one.
    const QByteArray lista = listaConUtente(4003, 6, 4, 4, 4, 0);
    const struct
    {
        const char *nome;
        bool conLista;
    } casi[] = {{"semplice/lista.txt", true}, {"con-lista/lista.txt", true}, {"con-lista/senza-lista.txt", false}};
    // Read and write, of each file in `file`, as `u`.
    const auto apre = [](const Utente &u, const QStringList &file) {
        return u.esegue([&] {
            QByteArray r;
            for (const QString &f : file)
                for (const int modo : {O_RDONLY, O_WRONLY}) {
                    const int fd = ::open(QFile::encodeName(f).constData(), modo | O_CLOEXEC);
                    r += fd >= 0 ? '1' : '0';
                    if (fd >= 0) ::close(fd);
                }
            return r;
        });
    };
    for (const ModoAParte &modo : modiAParte)
    for (const auto &c : casi) {
        impostaProveScrittura(modo.prove);
        const std::string caso = std::string(c.nome) + ", " + modo.nome;
        const QString percorso = d.filePath(c.nome);
        const QByteArray p = QFile::encodeName(percorso);
        crea(percorso, "vecchio", 0640);
        ASSERT_EQ(::chown(p.constData(), 0, gruppo), 0);
        if (c.conLista)
            ASSERT_EQ(::setxattr(p.constData(), "system.posix_acl_access", lista.constData(), size_t(lista.size()), 0),
                      0);
        else
            ::removexattr(p.constData(), "system.posix_acl_access");   // the one its folder gave it
        ScritturaFile scrittura(percorso);
        ASSERT_TRUE(scrittura.scrivi("nuovo"));
        impostaProveScrittura({});
        const QFileInfo info(percorso);
        const QStringList nomiAParte =
            info.dir().entryList(QStringList{'.' + info.fileName() + ".*"}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(nomiAParte.size(), modo.prove.senzaNome ? 1 : 0) << caso;
        const QString aParte = nomiAParte.isEmpty() ? "/proc/self/fd/" + QString::number(scrittura.prepara())
                                                    : info.dir().filePath(nomiAParte[0]);
        QMap<uid_t, QByteArray> prima;
        for (const Utente &u : utenti) {
            const std::optional<QByteArray> r = apre(u, {percorso, aParte});
            ASSERT_TRUE(r && r->size() == 4) << caso << ' ' << u.uid;
            EXPECT_LE(r->at(2), r->at(0)) << caso << ": l'utente " << u.uid << " legge il file a parte";
            EXPECT_LE(r->at(3), r->at(1)) << caso << ": l'utente " << u.uid << " scrive il file a parte";
            prima[u.uid] = r->left(2);
        }
        // The group, and the user the list names, do read the old file: the file aside had something to
        // keep from them.
        EXPECT_EQ(prima[4001], "10") << caso;
        EXPECT_EQ(prima[4003], c.conLista ? "10" : "00") << caso;
        EXPECT_EQ(scrittura.completa().tipo, EsitoScrittura::Scritto) << caso;
        EXPECT_EQ(leggi(percorso), "nuovo") << caso;
        for (const Utente &u : utenti) EXPECT_EQ(apre(u, {percorso}), prima[u.uid]) << caso << ": l'utente " << u.uid;
    }
}

// Written in place (a file with a second name): a full disk is met when the room is reserved, before
// a byte is written into the file, and both names keep the old bytes; something put at the name after
// the check is not written into; with room, both names get the new bytes, and the file stays one.
TEST(ScritturaFile, AlPostoLoSpazioPrimaDeiByte)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    const QString file = d.filePath("dati.txt"), secondo = d.filePath("secondo.txt");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio");
    }
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(secondo).constData()), 0);
    const QByteArray lungo(100000, 'x');
    {
        ScritturaFile scrittura(file);
        ASSERT_TRUE(scrittura.scrivi(lungo));
        EsitoScrittura esito;
        int scritture = 0;
        impostaProveScrittura({.scritturaAlPosto = [&](int fd, const void *byte, size_t quanti, off_t posto) {
            ++scritture;
            return ::pwrite(fd, byte, quanti, posto);
        }});
        {
            DiscoPieno disco(1000);
            esito = scrittura.completa();
        }
        impostaProveScrittura({});
        EXPECT_EQ(scritture, 0);
        EXPECT_EQ(esito.tipo, EsitoScrittura::Fallito);
        EXPECT_EQ(esito.motivo, causaDiSistema(EFBIG));
        EXPECT_TRUE(esito.precedente);
        EXPECT_FALSE(esito.precedenteToccato);
    }
    EXPECT_EQ(leggi(file), "vecchio");
    EXPECT_EQ(leggi(secondo), "vecchio");

    // Another file, then a link to it, put at the name as the bytes are about to go in.
    QFile::remove(d.filePath("altro.txt"));
    {
        QFile f(d.filePath("altro.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("altro");
    }
    for (const bool collegamento : {false, true}) {
        impostaProveScrittura({.primaDellaSostituzione = [&](const QString &) {
            QFile::remove(file);
            EXPECT_TRUE(collegamento ? QFile::link(d.filePath("altro.txt"), file) : QFile::copy(d.filePath("altro.txt"), file));
        }});
        const EsitoScrittura esito = scriviFile(file, lungo);
        impostaProveScrittura({});
        EXPECT_EQ(esito.tipo, EsitoScrittura::Fallito) << collegamento;
        EXPECT_EQ(esito.motivo, "mentre veniva scritto, al suo posto è stato messo un altro file: ripetere l'operazione");
        EXPECT_EQ(leggi(d.filePath("altro.txt")), "altro");
        EXPECT_EQ(leggi(file), "altro");
        QFile::remove(file);
        ASSERT_EQ(::link(QFile::encodeName(secondo).constData(), QFile::encodeName(file).constData()), 0);
    }

    EXPECT_EQ(scriviFile(file, lungo).tipo, EsitoScrittura::Scritto);
    EXPECT_EQ(leggi(file), lungo);
    EXPECT_EQ(leggi(secondo), lungo);
    EXPECT_EQ(scriviFile(secondo, "corto").tipo, EsitoScrittura::Scritto);
    EXPECT_EQ(leggi(file), "corto");
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"altro.txt", "dati.txt", "secondo.txt"}));
}

// Written in place, a file with holes (bytes that do not take room on the disk) takes room when its
// holes are written over, though it grows no longer: on a full disk that room is asked for before an
// old byte is overwritten, and the file stays as it was, for new bytes as long as the old or shorter.
// Run on a small disk, in a process of its own.
TEST(ScritturaFile, AlPostoUnFileConBuchiSuUnDiscoPienoRestaComEra)
{
    DiscoPiccolo(1024 * 1024, 16).esegui("ScritturaFile.DISABLED_AlPostoUnFileConBuchiSulDiscoPiccolo");
}

TEST(ScritturaFile, DISABLED_AlPostoUnFileConBuchiSulDiscoPiccolo)
{
    const SulDiscoPiccolo disco;
    ASSERT_TRUE(disco.montato());
    const QString file = disco.filePath("dati.txt"), secondo = disco.filePath("secondo.txt");
    crea(file, "vecchio", 0644);
    ASSERT_TRUE(QFile::resize(file, 256 * 1024));   // a hole after "vecchio"
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(secondo).constData()), 0);
    ASSERT_TRUE(disco.riempi());
    const QByteArray vecchio = leggi(file);
    for (const qsizetype lunghezza : {256 * 1024, 128 * 1024}) {
        const EsitoScrittura esito = scriviFile(file, QByteArray(lunghezza, 'n'));
        EXPECT_EQ(esito.tipo, EsitoScrittura::Fallito) << lunghezza;
        EXPECT_EQ(esito.motivo.toStdString(), causaDiSistema(ENOSPC).toStdString()) << lunghezza;
        EXPECT_FALSE(esito.precedenteToccato) << lunghezza;
        EXPECT_EQ(leggi(file), vecchio) << lunghezza;
        EXPECT_EQ(leggi(secondo), vecchio) << lunghezza;
    }
}

// Written in place, the file at the name is told overwritten in part only once a write has changed
// one of its bytes. A write into it that fails (a disk error) before that leaves it as it was, its
// length too (new bytes beyond its old end, written first, go): "rimasto com'era". One that fails
// after: "sovrascritto solo in parte", and so it is.
TEST(ScritturaFile, AlPostoIlFileEToccatoSoloDaUnaScritturaRiuscita)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    const QString file = d.filePath("dati.txt"), secondo = d.filePath("secondo.txt");
    const QByteArray vecchio(200000, 'v');
    const struct
    {
        const char *caso;
        qsizetype nuovi;
        int riuscite;   // writes into the old bytes that go through before the one that fails
        bool toccato;
    } casi[] = {
        {"più corto, fallisce la prima scrittura", 100000, 0, false},
        {"più lungo, fallisce la prima scrittura sui byte vecchi", 300000, 0, false},
        {"più corto, fallisce la seconda scrittura", 100000, 1, true},
    };
    const QString cosa = "l'esportazione non è stata salvata";
    for (const auto &c : casi) {
        QFile::remove(file);
        QFile::remove(secondo);
        crea(file, vecchio, 0644);
        ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(secondo).constData()), 0);
        int sulVecchio = 0;
        impostaProveScrittura({.scritturaAlPosto = [&](int fd, const void *byte, size_t quanti, off_t posto) -> ssize_t {
            if (posto < vecchio.size() && sulVecchio++ == c.riuscite) {
                errno = EIO;
                return -1;
            }
            return ::pwrite(fd, byte, quanti, posto);
        }});
        const EsitoScrittura esito = scriviFile(file, QByteArray(c.nuovi, 'n'));
        impostaProveScrittura({});
        EXPECT_EQ(esito.tipo, EsitoScrittura::Fallito) << c.caso;
        EXPECT_EQ(esito.precedenteToccato, c.toccato) << c.caso;
        EXPECT_EQ(esito.testo(cosa).toStdString(),
                  ("Attenzione: " + cosa + ".\nIl file " + file + " non può essere scritto: " + causaDiSistema(EIO) +
                   (c.toccato ? "\nIl file già presente con lo stesso nome è stato sovrascritto solo in parte: va "
                                "scritto di nuovo."
                              : "\nIl file già presente con lo stesso nome è rimasto com'era."))
                      .toStdString())
            << c.caso;
        if (c.toccato) EXPECT_NE(leggi(secondo), vecchio) << c.caso;
        else EXPECT_EQ(leggi(secondo), vecchio) << c.caso;
        EXPECT_EQ(leggi(file), leggi(secondo)) << c.caso;
    }
}

// A failure of the system while the file aside is made (here no room left on the disk for one more
// file) ends the write: no descriptor is handed out to be written, nothing is put at the name, and
// the file there stays as it was, told so with the reason. Only a file that a rename would change for
// others is written in place. Run on a small disk, in a process of its own.
TEST(ScritturaFile, UnGuastoNelFareIlFileAParteFinisceLaScrittura)
{
    DiscoPiccolo(64 * 1024, 8).esegui("ScritturaFile.DISABLED_UnGuastoNelFareIlFileAParteSulDiscoPiccolo");
}

TEST(ScritturaFile, DISABLED_UnGuastoNelFareIlFileAParteSulDiscoPiccolo)
{
    const SulDiscoPiccolo disco;
    ASSERT_TRUE(disco.montato());
    const QString file = disco.filePath("dati.txt");
    crea(file, "vecchio", 0644);
    ASSERT_TRUE(disco.riempi());
    const ino_t prima = inode(file);
    {
        ScritturaFile scrittura(file);
        EXPECT_EQ(scrittura.prepara(), -1);
        EXPECT_EQ(scrittura.esito().tipo, EsitoScrittura::Fallito);
        EXPECT_FALSE(scrittura.scrivi("nuovo"));
        const EsitoScrittura esito = scrittura.completa();
        EXPECT_EQ(esito.tipo, EsitoScrittura::Fallito);
        EXPECT_EQ(esito.testo("l'esportazione non è stata salvata").toStdString(),
                  ("Attenzione: l'esportazione non è stata salvata.\nIl file " + file + " non può essere scritto: " +
                   causaDiSistema(ENOSPC) + "\nIl file già presente con lo stesso nome è rimasto com'era.")
                      .toStdString());
    }
    EXPECT_EQ(scriviFile(file, "nuovo").tipo, EsitoScrittura::Fallito);
    EXPECT_EQ(leggi(file), "vecchio");
    EXPECT_EQ(inode(file), prima);
}

// A file of the system's own file systems (a process's settings in /proc) is no place for data:
// writing into it would change what the system does. It is refused.
TEST(ScritturaFile, UnFileDelSistemaERifiutato)
{
    EXPECT_EQ(rifiutoScrittura("/proc/self/comm"),
              "/proc/self/comm è un file del sistema, non un file di dati: scegliere un altro file");
}

namespace {

// The names in the folder `cartella` as the disk holds them, bytes and all.
QList<QByteArray> nomiNellaCartella(const QString &cartella)
{
    QList<QByteArray> nomi;
    DIR *d = ::opendir(QFile::encodeName(cartella).constData());
    while (const dirent *voce = d ? ::readdir(d) : nullptr)
        if (qstrcmp(voce->d_name, ".") != 0 && qstrcmp(voce->d_name, "..") != 0) nomi << voce->d_name;
    if (d) ::closedir(d);
    return nomi;
}

// `a` followed by 120 letters of two bytes each and ".txt": 245 bytes, a name every disk here takes.
const QString NomeLungo = "a" + QString(120, u'è') + ".txt";

// Writes a file new and then over the old one at NomeLungo in `cartella`, the file aside named from
// the start; where the name is at, the file aside's hidden name, seen while it stands beside the
// name, must be whole characters: "" when all went so, otherwise what did not.
QString scriveIlNomeLungo(const QString &cartella)
{
    const QString file = cartella + '/' + NomeLungo;
    QStringList male;
    for (const QByteArray &byte : {QByteArray("primo"), QByteArray("secondo, più lungo")}) {
        QList<QByteArray> accanto;
        impostaProveScrittura({.primaDellaSostituzione = [&](const QString &) { accanto = nomiNellaCartella(cartella); },
                               .senzaNome = [](int, mode_t) {
                                   errno = EOPNOTSUPP;
                                   return -1;
                               }});
        const EsitoScrittura esito = scriviFile(file, byte);
        impostaProveScrittura({});
        if (esito.tipo != EsitoScrittura::Scritto) male << byte + ": " + esito.motivo;
        for (const QByteArray &nome : accanto)
            if (nome.startsWith('.') && QString::fromUtf8(nome).toUtf8() != nome) male << byte + ": nome tagliato " + nome.toHex();
        if (leggi(file) != byte) male << byte + ": letto " + leggi(file);
    }
    if (nomiNellaCartella(cartella) != QList<QByteArray>{QFile::encodeName(NomeLungo)})
        male << "nella cartella: " + QString::fromUtf8(nomiNellaCartella(cartella).join(" | "));
    return male.join("; ");
}

} // namespace

// A long name of accented letters that the disk takes is written, new and over an older file: the
// file aside's hidden name, made from it, is cut at a character's edge and within the disk's limit
// for a name. Seen here by the name itself; on an exFAT, which keeps names as characters and refuses
// one cut inside a character, by the file written.
TEST(ScritturaFile, UnNomeLungoDiLettereAccentate)
{
    QTemporaryDir cartella;
    EXPECT_EQ(scriveIlNomeLungo(cartella.path()).toStdString(), "");
    DiscoPiccolo(DiscoPiccolo::ExFat{16 << 20}).esegui("ScritturaFile.DISABLED_UnNomeLungoSullExFat");
}

TEST(ScritturaFile, DISABLED_UnNomeLungoSullExFat)
{
    const SulDiscoPiccolo disco;
    ASSERT_TRUE(disco.montato());
    const QString cartella = disco.filePath("programma");
    ASSERT_TRUE(QDir().mkpath(cartella));
    EXPECT_EQ(scriveIlNomeLungo(cartella).toStdString(), "");
}

// A disk that keeps no permissions (vfat through its FUSE driver, which lacks the call that gives
// them): a new file is written, and so is one over an older file, whose permissions cannot be kept
// there either; nothing is left beside them.
TEST(ScritturaFile, UnDiscoCheNonTienePermessi)
{
    DiscoPiccolo(DiscoPiccolo::Vfat{16 << 20}).esegui("ScritturaFile.DISABLED_UnDiscoCheNonTienePermessiSulVfat");
}

TEST(ScritturaFile, DISABLED_UnDiscoCheNonTienePermessiSulVfat)
{
    const SulDiscoPiccolo disco;
    ASSERT_TRUE(disco.montato());
    const QString file = disco.filePath("dati.txt");
    {
        const int fd = ::open(QFile::encodeName(disco.filePath("prova")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const int numero = ::fchmod(fd, 0644) == 0 ? 0 : errno;
        ::close(fd);
        ASSERT_TRUE(QFile::remove(disco.filePath("prova")));
        if (numero != ENOSYS && numero != EOPNOTSUPP) GTEST_SKIP() << "questo disco dà i permessi ai file";
    }
    for (const QByteArray byte : {QByteArray("nuovo"), QByteArray("scritto sopra il vecchio")}) {
        const EsitoScrittura esito = scriviFile(file, byte);
        EXPECT_EQ(esito.tipo, EsitoScrittura::Scritto) << byte.constData() << ": " << esito.motivo.toStdString();
        EXPECT_EQ(leggi(file), byte);
    }
    EXPECT_EQ(nomiNellaCartella(disco.filePath("")), QList<QByteArray>{"dati.txt"});
}

// Every failure of the system that a write or a save can meet is told in words, never by its number:
// those of disks through a driver of their own (FUSE) or over the network, which may lack a call,
// refuse a name or go away, among them.
TEST(ScritturaFile, OgniCausaSiDiceAParole)
{
    const int cause[] = {EACCES,    EPERM,    ENOSPC,    EDQUOT,       EROFS,        EIO,       ENOENT,   ENOTDIR,
                         EISDIR,    ELOOP,    ENAMETOOLONG, EEXIST,    EBUSY,        ETXTBSY,   EFBIG,    EMFILE,
                         ENFILE,    ENOMEM,   EXDEV,     ENXIO,        ENODEV,       EAGAIN,    ESTALE,   EINVAL,
                         EINTR,     ENOTEMPTY, EMLINK,   ENOLCK,       ENOSYS,       EOPNOTSUPP, EILSEQ,  ECONNABORTED,
                         ENOTCONN,  ESHUTDOWN, ECONNRESET, ETIMEDOUT,  EHOSTDOWN,    ENETUNREACH, EREMOTEIO, ENOMEDIUM,
                         EUCLEAN,   EBADMSG,  EOVERFLOW, ENOKEY,       ERANGE,       E2BIG,     ENODATA,  ECANCELED,
                         EBADF,     EDEADLK};
    for (const int numero : cause) {
        const QString testo = causaDiSistema(numero);
        EXPECT_FALSE(testo.isEmpty() || testo.contains(QString::number(numero))) << numero << ": " << testo.toStdString();
    }
    EXPECT_NE(causaDiSistema(ETXTBSY), causaDiSistema(EBUSY));
}

// A write says where it stands: under way until it ends, nothing being at the name yet, and then how
// it ended, which nothing asked of it afterwards changes: a file written and then given up stays
// written, a write given up or refused stays so.
TEST(ScritturaFile, UnoStatoAllaVolta)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    const QString file = d.filePath("dati.txt");
    crea(file, "vecchio", 0644);
    {
        ScritturaFile scrittura(file);
        EXPECT_EQ(scrittura.esito().tipo, EsitoScrittura::InCorso);
        ASSERT_TRUE(scrittura.scrivi("nuovo"));
        EXPECT_EQ(scrittura.esito().tipo, EsitoScrittura::InCorso);
        EXPECT_FALSE(scrittura.esito().scritto());
        EXPECT_EQ(scrittura.completa().tipo, EsitoScrittura::Scritto);
        const EsitoScrittura dopo = scrittura.abbandona("la stampa non è riuscita");
        EXPECT_EQ(dopo.tipo, EsitoScrittura::Scritto);
        EXPECT_EQ(dopo.testo("la stampa non è stata salvata"), QString());
        EXPECT_EQ(scrittura.prepara(), -1);
    }
    EXPECT_EQ(leggi(file), "nuovo");
    {
        ScritturaFile abbandonata(file);
        ASSERT_TRUE(abbandonata.scrivi("altro"));
        EXPECT_EQ(abbandonata.abbandona("la stampa non è riuscita").tipo, EsitoScrittura::Fallito);
        EXPECT_EQ(abbandonata.completa().tipo, EsitoScrittura::Fallito);
        EXPECT_EQ(abbandonata.esito().motivo, "la stampa non è riuscita");
    }
    {
        ScritturaFile rifiutata(d.path());   // a folder
        EXPECT_EQ(rifiutata.esito().tipo, EsitoScrittura::Rifiutato);
        EXPECT_EQ(rifiutata.abbandona("la stampa non è riuscita").tipo, EsitoScrittura::Rifiutato);
        EXPECT_EQ(rifiutata.completa().tipo, EsitoScrittura::Rifiutato);
    }
    EXPECT_EQ(leggi(file), "nuovo");
    EXPECT_EQ(d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"dati.txt"}));
}

// A failure of the system while the file aside is given what the old file has (its owner and group,
// the old file opened again to read the rest, an extended attribute, its flags read or given) ends
// the write, as one while the file aside is made does: the file at the name stays as it was, told so
// with the reason, and nothing is left aside.
TEST(ScritturaFile, UnGuastoMentreIlFileAParteDiventaIlPrecedenteFinisceLaScrittura)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    const QString file = d.filePath("dati.txt");
    // A group that the file aside does not get by itself: any for root, else another of the user's.
    gid_t altroGruppo = ::geteuid() == 0 ? 4000 : ::getegid();
    gid_t gruppi[64];
    for (int i = 0, n = ::getgroups(64, gruppi); ::geteuid() != 0 && i < n; ++i)
        if (gruppi[i] != ::getegid()) altroGruppo = gruppi[i];
    // What makes each step happen on the old file; false where it cannot be had here.
    const auto prepara = [&](PassoAParte passo) {
        const QByteArray p = QFile::encodeName(file);
        switch (passo) {
        case PassoAParte::Proprietario:
            return altroGruppo != ::getegid() && ::chown(p.constData(), uid_t(-1), altroGruppo) == 0;
        case PassoAParte::AttributoEsteso:
            return ::setxattr(p.constData(), "user.rotondario", "prova", 5, 0) == 0;
        case PassoAParte::ScritturaFlag:
            return cambiaAttributi(file, FS_NODUMP_FL);
        case PassoAParte::Riapertura:
        case PassoAParte::LetturaFlag:
            break;
        }
        return true;
    };
    const struct
    {
        const char *passo;
        PassoAParte quale;
        const char *senza;   // why it cannot be had where it cannot
    } casi[] = {
        {"proprietario e gruppo", PassoAParte::Proprietario, "l'utente non ha un secondo gruppo"},
        {"riapertura del file", PassoAParte::Riapertura, ""},
        {"attributo esteso", PassoAParte::AttributoEsteso, "il file system non tiene gli attributi user."},
        {"lettura dei flag", PassoAParte::LetturaFlag, ""},
        {"scrittura dei flag", PassoAParte::ScritturaFlag, "il file system non tiene il flag d (chattr)"},
    };
    QStringList saltati;
    for (const auto &c : casi) {
        QFile::remove(file);
        crea(file, "vecchio", 0644);
        if (!prepara(c.quale)) {
            saltati << QStringLiteral("%1: %2").arg(c.passo, c.senza);
            continue;
        }
        const ino_t prima = inode(file);
        bool raggiunto = false;
        impostaProveScrittura({.guastoAParte = [&](PassoAParte passo) {
            if (passo != c.quale) return 0;
            raggiunto = true;
            return EIO;
        }});
        const EsitoScrittura esito = scriviFile(file, "nuovo");
        impostaProveScrittura({});
        EXPECT_TRUE(raggiunto) << c.passo;
        EXPECT_EQ(esito.tipo, EsitoScrittura::Fallito) << c.passo;
        EXPECT_EQ(esito.testo("l'esportazione non è stata salvata").toStdString(),
                  ("Attenzione: l'esportazione non è stata salvata.\nIl file " + file + " non può essere scritto: " +
                   causaDiSistema(EIO) + "\nIl file già presente con lo stesso nome è rimasto com'era.")
                      .toStdString())
            << c.passo;
        EXPECT_EQ(leggi(file), "vecchio") << c.passo;
        EXPECT_EQ(inode(file), prima) << c.passo;
        EXPECT_EQ(d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"dati.txt"}))
            << c.passo;
    }
    if (!saltati.isEmpty()) GTEST_SKIP() << "non provati qui: " << saltati.join("; ").toStdString();
}

namespace {

// Folders given a flag by a test (chattr's a or i), which lose it at the end of the test, whatever
// happens, so that their temporary folder can go.
struct CartelleSegnate
{
    QStringList cartelle;
    ~CartelleSegnate()
    {
        for (const QString &c : cartelle) cambiaAttributi(c, 0, FS_APPEND_FL | FS_IMMUTABLE_FL);
    }
};

QStringList voci(const QString &cartella)
{
    return QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

const QString CartellaImmutabile = "la cartella è immutabile: un suo attributo vieta di crearvi, rinominarvi o togliervi "
                                   "file, quali che siano i permessi";
const QString CartellaSoloAggiunta = "la cartella è in modalità solo aggiunta: un suo attributo consente di crearvi file "
                                     "ma non di rinominarli né di toglierli, quali che siano i permessi";

} // namespace

// A folder whose flag lets files be added but never renamed nor removed (append-only, chattr's a),
// where a file aside would stay for good: a file there is written in place, the very file with its
// permissions; a new name is given to a file made without one, written through the descriptor handed
// out as a printer writes, with the permissions a file made there by the system gets. Where the new
// file cannot be written whole (a disk error as its bytes are made sure on disk), nothing is made at
// the name. On a disk that makes no file without a name, a new name there is refused with the flag
// named, before anything is made, and a file there is still written in place. A folder whose flag
// forbids every change of its names (immutable) is written nowhere: a new name and a file there are
// refused with the flag named, before anything is made. Nothing is ever left beside.
TEST(ScritturaFile, UnaCartellaCheNonLasciaRinominareNonTieneNienteAccanto)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    CartelleSegnate segnate;
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    const struct
    {
        const char *cartella;
        int flag;
    } casi[] = {{"aggiunte", FS_APPEND_FL}, {"immutabile", FS_IMMUTABLE_FL}};
    for (const auto &c : casi) {
        const QString dentro = d.filePath(c.cartella), presente = dentro + "/presente.txt", nuovo = dentro + "/nuovo.txt";
        ASSERT_TRUE(d.mkpath(c.cartella));
        crea(presente, "vecchio", 0640);
        if (!cambiaAttributi(dentro, c.flag))
            GTEST_SKIP() << "serve root, su un file system che tiene gli attributi a e i delle cartelle (chattr): "
                         << d.path().toStdString();
        segnate.cartelle << dentro;
        const ino_t prima = inode(presente);
        const EsitoScrittura esito = scriviFile(presente, "nuovo");
        if (c.flag == FS_APPEND_FL) {
            EXPECT_EQ(esito.tipo, EsitoScrittura::Scritto) << esito.motivo.toStdString();
            EXPECT_EQ(leggi(presente), "nuovo");
        } else {
            EXPECT_EQ(esito.tipo, EsitoScrittura::Rifiutato);
            EXPECT_EQ(esito.motivo.toStdString(),
                      (presente + " non può essere scritto (" + CartellaImmutabile + "): scegliere un altro file")
                          .toStdString());
            EXPECT_EQ(leggi(presente), "vecchio");
        }
        EXPECT_EQ(inode(presente), prima) << c.cartella;
        struct stat s{};
        ASSERT_EQ(::stat(QFile::encodeName(presente).constData(), &s), 0);
        EXPECT_EQ(s.st_mode & 07777, 0640u) << c.cartella;

        ScritturaFile stampa(nuovo);
        if (c.flag == FS_APPEND_FL) {
            const int fd = stampa.prepara();
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, "stampa", 6), 6);
            EXPECT_EQ(stampa.completa().tipo, EsitoScrittura::Scritto) << stampa.esito().motivo.toStdString();
            EXPECT_EQ(leggi(nuovo), "stampa");
            ASSERT_EQ(::stat(QFile::encodeName(nuovo).constData(), &s), 0);
            EXPECT_EQ(s.st_mode & 07777, 0666 & ~maschera);
            EXPECT_EQ(voci(dentro), QStringList({"nuovo.txt", "presente.txt"}));

            // A disk error as the bytes are made sure on disk.
            const QString lungo = dentro + "/lungo.txt";
            impostaProveScrittura({.sincroniaFile = [](int) {
                errno = EIO;
                return -1;
            }});
            const EsitoScrittura fallita = scriviFile(lungo, QByteArray(200000, 'x'));
            impostaProveScrittura({});
            EXPECT_EQ(fallita.tipo, EsitoScrittura::Fallito);
            EXPECT_EQ(fallita.testo("l'esportazione non è stata salvata").toStdString(),
                      ("Attenzione: l'esportazione non è stata salvata.\nIl file " + lungo +
                       " non può essere scritto: " + causaDiSistema(EIO))
                          .toStdString());
            EXPECT_EQ(voci(dentro), QStringList({"nuovo.txt", "presente.txt"}));

            // A disk that makes no file without a name: so found by the check, or by the write itself
            // where the check found otherwise.
            const QString altro = dentro + "/altro.txt";
            ScritturaFile controllata(altro);
            impostaProveScrittura(modiAParte[1].prove);
            EXPECT_EQ(controllata.prepara(), -1);
            EXPECT_EQ(controllata.esito().tipo, EsitoScrittura::Rifiutato);
            const QString atteso = altro + " non può essere creato nella sua cartella (" + CartellaSoloAggiunta +
                                   ", e il suo disco non consente di scrivere un file per intero prima di dargli il "
                                   "nome): scegliere un altro file";
            EXPECT_EQ(rifiutoScrittura(altro).toStdString(), atteso.toStdString());
            const EsitoScrittura rifiutata = scriviFile(altro, "altro");
            const EsitoScrittura alPosto = scriviFile(presente, "ancora");
            impostaProveScrittura({});
            EXPECT_EQ(rifiutata.tipo, EsitoScrittura::Rifiutato);
            EXPECT_EQ(rifiutata.motivo.toStdString(), atteso.toStdString());
            EXPECT_EQ(controllata.esito().motivo.toStdString(), atteso.toStdString());
            EXPECT_EQ(alPosto.tipo, EsitoScrittura::Scritto) << alPosto.motivo.toStdString();
            EXPECT_EQ(leggi(presente), "ancora");
            EXPECT_EQ(inode(presente), prima);
            EXPECT_EQ(voci(dentro), QStringList({"nuovo.txt", "presente.txt"}));
        } else {
            EXPECT_EQ(stampa.esito().tipo, EsitoScrittura::Rifiutato);
            EXPECT_EQ(stampa.rifiuto().toStdString(),
                      (nuovo + " non può essere creato nella sua cartella (" + CartellaImmutabile +
                       "): scegliere un altro file")
                          .toStdString());
            EXPECT_EQ(stampa.prepara(), -1);
            EXPECT_EQ(voci(dentro), QStringList({"presente.txt"}));
        }
    }
}

namespace {

// `byte` written at the new name `nuovo`, in an empty folder that lets names be added and nothing else,
// on a disk that cannot hold them: the write fails as on a full disk, and nothing is at the name.
void nienteAlNome(const QString &nuovo, const QByteArray &byte)
{
    const EsitoScrittura esito = scriviFile(nuovo, byte);
    EXPECT_EQ(esito.tipo, EsitoScrittura::Fallito);
    EXPECT_EQ(esito.testo("l'esportazione non è stata salvata").toStdString(),
              ("Attenzione: l'esportazione non è stata salvata.\nIl file " + nuovo + " non può essere scritto: " +
               causaDiSistema(ENOSPC))
                  .toStdString());
    EXPECT_EQ(voci(QFileInfo(nuovo).path()), QStringList());
}

} // namespace

// A new name in an append-only folder on a disk with no room for its bytes: the write ends while its
// file has no name yet, and nothing is made at the name, where nothing could then be removed. Run on
// a small disk, in a process of its own.
TEST(ScritturaFile, UnNomeNuovoSenzaSpazioNonSiFaNellaCartellaSoloAggiunta)
{
    DiscoPiccolo(256 * 1024, 64).esegui("ScritturaFile.DISABLED_UnNomeNuovoSenzaSpazioSulDiscoPiccolo");
}

TEST(ScritturaFile, DISABLED_UnNomeNuovoSenzaSpazioSulDiscoPiccolo)
{
    const SulDiscoPiccolo disco;
    ASSERT_TRUE(disco.montato());
    const QString dentro = disco.filePath("aggiunte");
    ASSERT_TRUE(QDir().mkdir(dentro));
    if (!cambiaAttributi(dentro, FS_APPEND_FL))
        GTEST_SKIP() << "serve root fuori da uno spazio utente, e un tmpfs che tiene l'attributo a delle cartelle "
                        "(chattr)";
    ASSERT_TRUE(disco.riempi(false));
    nienteAlNome(dentro + "/nuovo.txt", QByteArray(64 * 1024, 'n'));
}

// A new name in an append-only folder on an ext4 with room for root and none for a user, written as
// root: the disk shows more free blocks than root may take (those it keeps for itself among them), so
// an export as large as that count cannot be held. Nothing is made at the name, which nothing could
// then remove; one that fits in root's room is written there. Run on a small disk, in a process of
// its own.
TEST(ScritturaFile, UnNomeNuovoCheIlDiscoNonTieneNonSiFaNellaCartellaSoloAggiunta)
{
    if (!Utente::possibile()) GTEST_SKIP() << "serve root, per riempire il disco come un altro utente";
    DiscoPiccolo(DiscoPiccolo::Ext4{16 * 1024 * 1024, 5})
        .esegui("ScritturaFile.DISABLED_UnNomeNuovoCheIlDiscoNonTieneSullExt4");
}

TEST(ScritturaFile, DISABLED_UnNomeNuovoCheIlDiscoNonTieneSullExt4)
{
    const SulDiscoPiccolo disco;
    ASSERT_TRUE(disco.montato());
    CartelleSegnate segnate;
    const QString dentro = disco.filePath("aggiunte");
    ASSERT_TRUE(QDir().mkdir(dentro));
    ASSERT_TRUE(cambiaAttributi(dentro, FS_APPEND_FL));
    segnate.cartelle << dentro;
    // Filled by a user: what is left is root's.
    const QByteArray radice = QFile::encodeName(disco.filePath(""));
    ASSERT_EQ(::chmod(radice.constData(), 01777), 0);
    const Utente utente{4001, 4001, {}};
    EXPECT_EQ(utente.esegue([&] { return QByteArray(disco.riempi(false) ? "pieno" : "no"); }), QByteArray("pieno"));
    struct statvfs v{};
    ASSERT_EQ(::statvfs(radice.constData(), &v), 0);
    EXPECT_LT(v.f_bavail * v.f_frsize, 4096u);   // not a page for a user
    ASSERT_GT(v.f_bfree * v.f_frsize, 64 * 1024u);

    const QString nuovo = dentro + "/nuovo.txt";
    nienteAlNome(nuovo, QByteArray(qsizetype(v.f_bfree * v.f_frsize), 'n'));

    const QByteArray piccolo(qsizetype(v.f_bfree * v.f_frsize / 4), 'p');
    EXPECT_EQ(scriviFile(nuovo, piccolo).tipo, EsitoScrittura::Scritto);
    EXPECT_EQ(leggi(nuovo), piccolo);
    EXPECT_EQ(voci(dentro), QStringList({"nuovo.txt"}));
}

// A write killed at any moment before its file takes the name leaves the folder as it was: an older
// file at the name with its bytes and permissions, and nothing beside it (no file aside, under a name
// no later run knows). Killed (SIGKILL) in a process of its own while its bytes are written and while
// they are made sure on disk, onto a file there and onto a new name, and onto a new name in an
// append-only folder.
TEST(ScritturaFile, UnaScritturaUccisaNonLasciaNulla)
{
    QTemporaryDir cartella;
    const QDir d(cartella.path());
    CartelleSegnate segnate;
    ASSERT_TRUE(d.mkpath("semplice") && d.mkpath("aggiunte"));
    crea(d.filePath("semplice/dati.txt"), "vecchio", 0640);
    const bool soloAggiunta = cambiaAttributi(d.filePath("aggiunte"), FS_APPEND_FL);
    if (soloAggiunta) segnate.cartelle << d.filePath("aggiunte");
    const struct
    {
        const char *nome, *quando;
    } casi[] = {
        {"semplice/dati.txt", "sincronia"}, {"semplice/dati.txt", "scrittura"}, {"semplice/nuovo.txt", "sincronia"},
        {"semplice/nuovo.txt", "scrittura"}, {"aggiunte/nuovo.txt", "sincronia"},
    };
    const auto prima = albero(d.path());
    for (const auto &c : casi) {
        if (!soloAggiunta && QLatin1String(c.nome).startsWith(QLatin1String("aggiunte"))) continue;
        ProvaSeparata uccisa("ScritturaFile.DISABLED_ScritturaDaUccidere",
                             {"ROT_UCCIDI=" + d.filePath(c.nome), QStringLiteral("ROT_UCCIDI_DURANTE=") + c.quando});
        ASSERT_TRUE(uccisa.attendi(c.quando)) << c.nome << ", " << c.quando << ": " << uccisa.uscita();
        ASSERT_EQ(::kill(pid_t(uccisa.pid()), SIGKILL), 0);
        uccisa.fine();
        const auto dopo = albero(d.path());
        EXPECT_TRUE(dopo == prima) << c.nome << ", ucciso durante la " << c.quando << ": nella cartella "
                                   << dopo.keys().join(", ").toStdString();
    }
    if (!soloAggiunta) GTEST_SKIP() << "non provata la cartella in sola aggiunta: serve root, su un file system che "
                                       "tiene l'attributo a delle cartelle (chattr)";
}

// The write that the test above kills: an export of 748,000 bytes, stopped after half of its bytes
// are written aside, or as they are made sure on disk.
TEST(ScritturaFile, DISABLED_ScritturaDaUccidere)
{
    const QString file = qEnvironmentVariable("ROT_UCCIDI"), quando = qEnvironmentVariable("ROT_UCCIDI_DURANTE");
    ASSERT_FALSE(file.isEmpty());
    const auto ferma = [&] {
        std::printf("%s\n", qPrintable(quando));
        std::fflush(stdout);
        ::pause();
    };
    impostaProveScrittura({.sincroniaFile = [&](int) {
        ferma();
        return -1;
    }});
    ScritturaFile scrittura(file);
    const QByteArray byte(374000, 'n');
    ASSERT_TRUE(scrittura.scrivi(byte));
    if (quando == "scrittura") ferma();
    ASSERT_TRUE(scrittura.scrivi(byte));
    scrittura.completa();
}
