#pragma once

// Application-wide set-up done once before the first window: the font substitutions that
// map the card's Windows font names to the fonts installed here.
void setUpApplication();
