#include "window/application.h"

#include <QApplication>
#include <gtest/gtest.h>

// Window tests run the real widgets without a screen.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    setUpApplication();
    return RUN_ALL_TESTS();
}
