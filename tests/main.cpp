#include <QApplication>
#include <QThreadPool>
#include <gtest/gtest.h>
#include "app/Avvio.h"
#include "ui/Disposizione.h"

int main(int argc, char **argv)
{
    // Windows are built for real, on a screen nobody sees.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    impostaCarattereProgramma();
    // One painting thread, as the program's main sets it (and says why): windows paint here as
    // they do for a user.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    ::testing::InitGoogleTest(&argc, argv);
    const int esito = RUN_ALL_TESTS();
    chiudiConnessioni();   // before the database driver unloads with the application
    return esito;
}
