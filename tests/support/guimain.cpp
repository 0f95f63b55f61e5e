#include "window/application.h"

#include <gtest/gtest.h>

// Window tests run the real widgets without a screen, in the application the program uses.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    ToldApplication app(argc, argv);
    setUpApplication();
    return RUN_ALL_TESTS();
}
