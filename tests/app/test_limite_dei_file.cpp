// The program as the user starts it, its own executable and main(), under a limit on the size of its
// files (ulimit -f): a write that meets the limit fails and is told, and the system's signal for it
// (SIGXFSZ), which would end the program with no word, is ignored from the start.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Whether the process `pid` ignores `segnale`, as the system says in /proc/PID/status; nullopt while
// that cannot be read.
std::optional<bool> ignora(qint64 pid, int segnale)
{
    QFile stato(QStringLiteral("/proc/%1/status").arg(pid));
    if (!stato.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const QByteArray &riga : stato.readAll().split('\n'))
        if (riga.startsWith("SigIgn:")) {
            bool ok = false;
            const quint64 maschera = riga.mid(7).trimmed().toULongLong(&ok, 16);
            if (ok) return (maschera >> (segnale - 1)) & 1;
        }
    return std::nullopt;
}

} // namespace

// The first start in a folder of its own builds the demo archive, larger than the limit: a program
// that did not ignore the signal from the start would be ended by it there. This one ignores it
// before anything is written, as the system shows.
TEST(LimiteDeiFile, IlProgrammaNonVieneTerminatoDalSegnale)
{
    QTemporaryDir cartella;
    // The program folder is the executable's: a copy of its own keeps the build's folder clean.
    const QString eseguibile = cartella.filePath("Rotondario");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ROT_PROGRAMMA), eseguibile));
    ASSERT_TRUE(QFile::setPermissions(eseguibile, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcess programma;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programma.setProcessEnvironment(ambiente);
    programma.setChildProcessModifier([] {
        rlimit limite{};
        ::getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = 100 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &limite);
        // As a user's shell starts it, whatever this process does with the signal.
        std::signal(SIGXFSZ, SIG_DFL);
    });
    programma.start(eseguibile, {});
    ASSERT_TRUE(programma.waitForStarted()) << programma.errorString().toStdString();
    std::optional<bool> ignorato;
    for (int i = 0; i < 3000 && !ignorato.value_or(false); ++i) {
        if (programma.waitForFinished(20)) break;
        ignorato = ignora(programma.processId(), SIGXFSZ);
    }
    const bool finito = programma.state() == QProcess::NotRunning;
    EXPECT_FALSE(finito) << "il programma è terminato: "
                         << (programma.exitStatus() == QProcess::CrashExit ? "ucciso da un segnale" : "uscito con ")
                         << programma.exitCode();
    EXPECT_TRUE(ignorato.value_or(false)) << "il programma non ignora SIGXFSZ";
    if (!finito) {
        programma.kill();
        programma.waitForFinished();
    }
}
