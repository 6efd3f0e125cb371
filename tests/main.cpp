#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Windows are built for real, on a screen nobody sees.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
