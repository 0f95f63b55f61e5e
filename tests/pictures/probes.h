#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

// Pixel probes over the built-in pictures.

inline bool isBlack(QRgb pixel)
{
    return (pixel & 0xffffff) == 0;
}
inline bool isWhite(QRgb pixel)
{
    return (pixel & 0xffffff) == 0xffffff;
}
// Anything drawn in black, antialiased letters included.
inline bool isInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

// The first pixel of area for which test holds, as "x,y", or an empty text.
inline QString firstWhere(const QImage& image, const QRect& area,
                          const std::function<bool(QRgb)>& test)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y)))
                return QString("%1,%2").arg(x).arg(y);
    return {};
}

inline bool anyWhere(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    return !firstWhere(image, area, test).isEmpty();
}

inline bool allWhere(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    return firstWhere(image, area, [&](QRgb p) { return !test(p); }).isEmpty();
}

inline int countWhere(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// A span of pixel columns or rows, both ends included.
inline QRect columns(int left, int right, int row)
{
    return QRect(QPoint(left, row), QPoint(right, row));
}
inline QRect rows(int top, int bottom, int column)
{
    return QRect(QPoint(column, top), QPoint(column, bottom));
}
