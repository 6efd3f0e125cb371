#include <QApplication>
#include "app/Avvio.h"
#include "ui/Disposizione.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    impostaCarattereProgramma();
    impostaPittura();
    if (!AvviaProgramma(QCoreApplication::applicationDirPath()))
        return 1;
    return app.exec();
}
