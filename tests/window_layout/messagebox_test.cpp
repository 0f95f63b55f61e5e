#include "tests/support/windowfixture.h"
#include "window/frmsplash.h"
#include "window/platform.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The box of a recorded message as the desktop makes it, kept instead of waiting for its OK.
std::unique_ptr<QDialog> desktopBox(const RecordingPlatform::Box& message)
{
    return makeMessageBox(message.text, QStyle::SP_MessageBoxInformation, message.title);
}

// The lines the label shows at the width it has: its text laid out, wrapping where a line
// does not fit, in the label's own rectangle.
int shownLines(const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    const QRect laidOut =
        metrics.boundingRect(label.contentsRect(), Qt::TextWordWrap | Qt::AlignLeft, label.text());
    return qRound(double(laidOut.height()) / metrics.lineSpacing());
}

// The window after its Load, with the start-up warning still recorded.
using MessageBox = WindowTest<WindowStart::Loaded>;

constexpr const char* testName = "StartUpWarningTemperatureAndRunwayBoxesShowTheirOwnLines";

// The start-up warning, the temperature box and the runway warning, whose lines are the widest
// of all, on the screen this program runs on. Run again by the test below on screens of the
// sizes it names.
TEST_F(MessageBox, StartUpWarningTemperatureAndRunwayBoxesShowTheirOwnLines)
{
    if (FrmSplash* splash = splashWindow())
        splash->close();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QLineEdit* temperature = textBox(Field::txtOAT);
    temperature->setFocus(Qt::TabFocusReason);
    temperature->setText("99");
    QTest::keyClick(temperature, Qt::Key_Tab);
    trigger("mnuCompute"); // the runway warning, the widest line
    ASSERT_EQ(platform.boxes.size(), 3u);

    const QString screen = qEnvironmentVariable("TOLD_TEST_SCREEN");
    const int lines[] = {3, 2, 1};
    for (std::size_t i = 0; i < platform.boxes.size(); ++i) {
        const std::unique_ptr<QDialog> made = desktopBox(platform.boxes[i]);
        QDialog* box = made.get();
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        auto* label = box->findChild<QLabel*>("messageText");
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_EQ(label->text().count(QLatin1Char('\n')) + 1, lines[i]);
        EXPECT_EQ(shownLines(*label), lines[i]);
        EXPECT_TRUE(box->rect().contains(label->geometry()));
        if (!screen.isEmpty()) {
            const QRect available = box->screen()->availableGeometry();
            EXPECT_EQ(QString("%1x%2").arg(available.width()).arg(available.height()), screen);
            EXPECT_TRUE(available.contains(box->frameGeometry())) << box->width();
        }
        box->hide();
    }
}

// The toolkit's box set its width by the screen's; these boxes keep their lines on the smallest
// and on a larger desktop screen. The test above runs again in a program of its own whose
// offscreen screen has that size; this one needs no window of its own.
TEST(MessageBoxScreens, KeepsItsLinesOnSmallAndLargeScreens)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        const QString size = QString("%1x%2").arg(width).arg(height);
        SCOPED_TRACE(size.toStdString());
        const QString config = folder.filePath(size + ".json");
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, )"
                           R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
        file.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        environment.insert("TOLD_TEST_SCREEN", size);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString("--gtest_filter=MessageBox.") + testName});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
    }
}

} // namespace
