#include "computation/resources.h"
#include "tests/support/recordingplatform.h"
#include "window/application.h"

#include <gtest/gtest.h>
#include <QTimer>

#include <cstdio>

namespace {

// A file of the Resources folder that cannot be read, met by any handler, shows the error box
// and ends the program with a failure status; the handler goes no further.
TEST(RunTimeErrorDeathTest, AResourceErrorInAHandlerShowsTheBoxAndEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            RecordingPlatform platform;
            platform.onRunTimeError = [](const std::string& text) {
                std::fprintf(stderr, "box shown: %s\n", text.c_str());
            };
            ToldApplication::instance()->setPlatform(platform);
            QTimer::singleShot(0, [] {
                throw ResourceError(ResourceErrorKind::FileNotFound,
                                    "/program/Resources/torque.txt");
            });
            QTimer::singleShot(0, [] { std::fprintf(stderr, "went on\n"); });
            QCoreApplication::exec();
            std::fprintf(stderr, "event loop returned\n");
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "box shown: .*torque\\.txt[^\n]*\n$");
}

} // namespace
