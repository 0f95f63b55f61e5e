/*
 * Draws the built-in pictures and probes regions of them by colour, so no stored reference images
 * are needed. A table drives the checks the five pictures share; the later tests each draw one
 * picture and pass a colour predicate and a rectangle to allWhere, anyWhere or countWhere. The
 * rectangles are in pixels of the natural sizes in that table, so a change of layout or size means
 * changing them too.
 */
#include "pictures/pictures.h"
#include "tests/pictures/probes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

struct Picture
{
    const char* name;
    std::function<QImage()> draw;
    int width, height;
};

const std::array pictures{
    Picture{"cardBack", cardBackPicture, 346, 441},
    Picture{"cardFront", cardFrontPicture, 346, 441},
    Picture{"logo", logoPicture, 112, 114},
    Picture{"splash", splashPicture, 500, 300},
    Picture{"icon", iconPicture, 32, 32},
};

TEST(Pictures, HaveTheirNaturalSizesAndComeOutTheSameEveryTime)
{
    for (const Picture& picture : pictures) {
        const QImage image = picture.draw();
        // These expectations don't stop the loop, so one bad picture doesn't hide the next; the
        // name tells which one failed.
        EXPECT_EQ(image.size(), QSize(picture.width, picture.height)) << picture.name;
        EXPECT_TRUE(allWhere(image, image.rect(), [](QRgb p) { return qAlpha(p) == 255; }))
            << picture.name << " has see-through pixels";
        // The second drawing is compared by content, so state left over from the first would show.
        EXPECT_EQ(image, picture.draw()) << picture.name;
    }
}

bool isYellow(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) > 170 && qBlue(p) < 80;
}
bool isRed(QRgb p)
{
    return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80;
}
bool isWhitish(QRgb p)
{
    return qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235;
}
bool isSkyBlue(QRgb p)
{
    // White fails: its blue of 255 is not above its red plus 60, 315.
    return qBlue(p) > 200 && qBlue(p) > qRed(p) + 60;
}
bool isDarkBlue(QRgb p)
{
    return qBlue(p) > 80 && qBlue(p) > qRed(p) + 60 && qGreen(p) < 60;
}
// Camouflage green: green the strongest channel, and not bright.
bool isGreen(QRgb p)
{
    return qGreen(p) > qRed(p) && qGreen(p) > qBlue(p) && qGreen(p) < 140;
}

TEST(Logo, FadesFromWhiteToSkyBlueInsideAYellowFrame)
{
    const QImage logo = logoPicture();
    const QRect r = logo.rect();
    // Strips one pixel thick: row 0, then the rightmost column, x = 111 in a picture 112 wide.
    EXPECT_TRUE(allWhere(logo, columns(0, r.right(), 0), isYellow));
    EXPECT_TRUE(allWhere(logo, rows(0, r.bottom(), r.right()), isYellow));
    // Two points in the same column, so only the height separates white from blue.
    EXPECT_TRUE(isWhitish(logo.pixel(5, 3)));
    EXPECT_TRUE(isSkyBlue(logo.pixel(5, 80)));
    // Blue capitals above dark navy letters, the aircraft's camouflage, the sea below.
    EXPECT_TRUE(anyWhere(logo, QRect(2, 4, 108, 14),
                         [](QRgb p) { return qBlue(p) > 150 && qRed(p) < 60; }));
    EXPECT_TRUE(anyWhere(logo, QRect(2, 20, 108, 20), [](QRgb p) {
        return qBlue(p) < 110 && qBlue(p) > qRed(p) + 40 && qGreen(p) < 50;
    }));
    EXPECT_TRUE(anyWhere(logo, QRect(30, 55, 52, 30), isGreen));
    EXPECT_TRUE(allWhere(logo, QRect(2, 100, 108, 12),
                         [](QRgb p) { return qBlue(p) > 100 && qBlue(p) > qRed(p) + 60; }));
}

TEST(Icon, ShowsTheAircraftAgainstABlueSky)
{
    const QImage icon = iconPicture();
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_TRUE(qBlue(icon.pixel(corner)) > qRed(icon.pixel(corner)) + 80);
    EXPECT_TRUE(anyWhere(icon, QRect(12, 12, 8, 10), isGreen));
}

TEST(Splash, CarriesTheTitleTheWarningAndAThinDarkBlueFrame)
{
    const QImage splash = splashPicture();
    const QRect r = splash.rect();
    // Each strip is two pixels thick: bottom() is 299 here, so the lower one covers rows 298 and
    // 299.
    for (const QRect& edge : {QRect(0, 0, r.width(), 2), QRect(0, r.bottom() - 1, r.width(), 2),
                              QRect(0, 0, 2, r.height()), QRect(r.right() - 1, 0, 2, r.height())})
        EXPECT_TRUE(allWhere(splash, edge, isDarkBlue));
    // Row 2 is the first below the upper strip, which bounds the frame's thickness there.
    EXPECT_FALSE(isDarkBlue(splash.pixel(250, 2)));

    // Large yellow title at the top, centred.
    const QRect titleArea(0, 2, r.width(), 110);
    EXPECT_GT(countWhere(splash, titleArea, isYellow), 3000);
    // No yellow in x 0 to 119 or 380 to 497 leaves the title 120 pixels clear of both sides.
    EXPECT_EQ(countWhere(splash, QRect(0, 2, 120, 110), isYellow), 0);
    EXPECT_EQ(countWhere(splash, QRect(380, 2, 118, 110), isYellow), 0);

    // White credits, then WARNING in red, centred, then the white warning text.
    EXPECT_GT(countWhere(splash, QRect(60, 180, 380, 36), isWhitish), 60);
    const QRect warning(180, 216, 140, 22);
    EXPECT_GT(countWhere(splash, warning, isRed), 100);
    // With the warning's own 180 to 319, these two rectangles span the full width of 500.
    EXPECT_EQ(countWhere(splash, QRect(0, 216, 180, 22), isRed), 0);
    EXPECT_EQ(countWhere(splash, QRect(320, 216, 180, 22), isRed), 0);
    EXPECT_GT(countWhere(splash, QRect(50, 238, 400, 56), isWhitish), 80);
}

} // namespace
