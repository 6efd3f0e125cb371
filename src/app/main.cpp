#include <QApplication>
#include "core/Avvio.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!AvviaProgramma(QCoreApplication::applicationDirPath()))
        return 1;
    return app.exec();
}
