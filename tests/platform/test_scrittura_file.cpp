// The program's one writer of whole files: it writes where the system writes when the name is
// opened for writing, refuses what the system cannot make a file of, and replaces nothing but a
// plain file.
#include "platform/CauseDiSistema.h"
#include "platform/ScritturaFile.h"

#include <QDir>
#include <functional>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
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
    };
    for (const char *nome : nomi) {
        QTemporaryDir sistema, scrittore;
        costruisci(QDir(sistema.path()));
        costruisci(QDir(scrittore.path()));
        const auto prima = albero(scrittore.path());
        const bool scritto = scriveIlSistema(sistema.filePath(nome));
        QString errore;
        const QString percorso = scrittore.filePath(nome);
        EXPECT_EQ(scriviFile(percorso, "nuovo", &errore), scritto) << nome << ": " << errore.toStdString();
        EXPECT_EQ(albero(scrittore.path()), albero(sistema.path())) << nome;
        if (!scritto) {
            EXPECT_EQ(albero(scrittore.path()), prima) << nome;
            EXPECT_TRUE(errore.startsWith(percorso + " ")) << nome << ": " << errore.toStdString();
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
        QString errore;
        EXPECT_FALSE(scriviFile(percorso, "testo", &errore)) << c.nome;
        EXPECT_EQ(errore, percorso + " non è un file ma " + tipoDiFile(c.tipo) + ": scegliere un altro file");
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
    impostaPrimaDellaSostituzione([&](const QString &percorso) {
        EXPECT_EQ(percorso, nome);
        QFile::remove(nome);
        EXPECT_TRUE(QFile::link(d.filePath("prezioso"), nome));
    });
    QString errore;
    const bool scritto = scriviFile(nome, "esportazione", &errore);
    impostaPrimaDellaSostituzione({});
    EXPECT_TRUE(scritto) << errore.toStdString();
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    const QString nuovo = QString::number(0666 & ~maschera, 8);
    EXPECT_EQ(albero(d.path()), (QMap<QString, QString>{{"esportato.txt", nuovo + " esportazione"},
                                                         {"prezioso", nuovo + " da non toccare"}}));
}
