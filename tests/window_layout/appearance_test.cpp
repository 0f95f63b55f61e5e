#include "tests/support/windowfixture.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Appearance = WindowTest<WindowStart::SplashPassedByEnter>;

QImage picture(QWidget* widget)
{
    return widget->grab().toImage();
}

// The colour of a pixel as the screen shows it, eight bits a channel.
QRgb pixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) | 0xff000000u;
}

bool anyPixel(const QImage& image, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pixel(image, x, y) == colour.rgb())
                return true;
    return false;
}

// The Quit buttons show their face flat in exactly their colour, with the caption and, while
// focused, a focus frame in the caption's colour on it.
TEST_F(Appearance, QuitButtonsAreFlatLightRedWithTheirCaptionAndFocusFrame)
{
    for (const char* name : {"cmdQuit", "cmdQuit2"}) {
        SCOPED_TRACE(name);
        const bool checklistPage = std::string(name) == "cmdQuit2";
        window->control("Frame1")->setVisible(!checklistPage);
        window->control("frmChecklist")->setVisible(checklistPage);
        auto* button = window->control<QPushButton>(name);
        const QColor caption = button->palette().color(QPalette::ButtonText);
        QImage face = picture(button);
        for (const QPoint& probe :
             {QPoint(button->width() / 8, button->height() / 2), QPoint(button->width() / 2, 6),
              QPoint(button->width() - 8, button->height() - 8)})
            EXPECT_EQ(face.pixelColor(probe), QColor(255, 120, 120))
                << probe.x() << "," << probe.y();
        const QRect middle = QRect(QPoint(0, 0), button->size()).adjusted(8, 8, -8, -8);
        EXPECT_TRUE(anyPixel(face, middle, caption));
        EXPECT_FALSE(anyPixel(face, QRect(4, 3, button->width() - 8, 1), caption));

        if (std::string(name) == "cmdQuit2")
            window->control("Frame1")->hide(), window->control("frmChecklist")->show();
        button->setFocus(Qt::TabFocusReason);
        face = picture(button);
        EXPECT_TRUE(anyPixel(face, QRect(4, 3, button->width() - 8, 1), caption));
    }
}

// The top line of the Units frame runs clear above the temperature list, across the list's
// columns, as it runs at the frame's right end where no control lies.
TEST_F(Appearance, UnitsFrameTopBorderRunsAboveTheTemperatureList)
{
    QWidget* units = window->control("frmUnits");
    const QRect list = window->control("cmboTEMP")->geometry();
    const QImage image = picture(units);
    const int end = units->width() - 4;
    int top = 0;
    while (top < image.height() && pixel(image, end, top) == pixel(image, end, 0))
        ++top;
    ASSERT_LT(top, list.top());
    const QRgb border = pixel(image, end, top);
    for (int x = list.center().x(); x <= list.right(); ++x)
        EXPECT_EQ(pixel(image, x, top), border) << x;
    // The list itself stands where its row of the table puts it.
    EXPECT_EQ(list, QRect(8, 16, 113, 23));
}

// The unit indicators have the sunken edge: dark above and to the left, light below and to
// the right.
TEST_F(Appearance, UnitIndicatorsHaveASunkenBorder)
{
    for (const char* name : {"txtTempIndicator", "txtweightindicator"}) {
        SCOPED_TRACE(name);
        QWidget* indicator = window->control(name);
        const QPalette& shades = indicator->palette();
        const QImage image = picture(indicator);
        const int w = image.width(), h = image.height();
        EXPECT_EQ(pixel(image, w / 2, 0), shades.color(QPalette::Dark).rgb());
        EXPECT_EQ(pixel(image, 0, h / 2), shades.color(QPalette::Dark).rgb());
        EXPECT_EQ(pixel(image, w / 2, 1), shades.color(QPalette::Shadow).rgb());
        EXPECT_EQ(pixel(image, w / 2, h - 1), shades.color(QPalette::Light).rgb());
        EXPECT_EQ(pixel(image, w - 1, h / 2), shades.color(QPalette::Light).rgb());
    }
}

TEST_F(Appearance, ChecklistBoxesAndLabelsArePaleYellow)
{
    window->control("Frame1")->hide();
    window->control("frmChecklist")->show();
    for (const char* name :
         {"picLeftCheck", "picRightCheck", "lblLeftChecklistLabel", "lblRightChecklistPage"}) {
        QWidget* widget = window->control(name);
        EXPECT_EQ(pixel(picture(widget), 2, widget->height() - 2), qRgb(255, 255, 170)) << name;
    }
}

} // namespace
