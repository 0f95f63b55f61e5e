#pragma once

#include <QImage>

// The built-in pictures, drawn in code at their natural pixel sizes.
QImage cardBackPicture();  // 346 x 441: the back of the card, conditions and computations
QImage cardFrontPicture(); // 346 x 441: the front of the card, take-off and landing
QImage logoPicture();      // 112 x 114
QImage splashPicture();    // 500 x 300: the splash and About windows
QImage iconPicture();      // 32 x 32: the window icon
