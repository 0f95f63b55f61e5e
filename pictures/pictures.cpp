/*
 * Each picture function returns a plain white image of its own fixed size, made by one shared
 * helper that draws nothing on it.
 */
#include "pictures/pictures.h"

namespace {
QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}
} // namespace

QImage cardBackPicture() { return blank(346, 441); }
QImage cardFrontPicture() { return blank(346, 441); }
QImage logoPicture() { return blank(112, 114); }
QImage splashPicture() { return blank(500, 300); }
QImage iconPicture() { return blank(32, 32); }
