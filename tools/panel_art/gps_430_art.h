#pragma once
// The 430-class GPS/NAV/COM unit: its bezel and its four layer images, laid
// out where the unit's drawing code looks for them (pixel positions count
// from the picture's bottom row, as the textures hold them).
#include "canvas.h"
#include "instrument_images.h"

namespace panel_art {

// The bezel with the screen recess and the two knob pairs.
canvas gps_430_bezel(const instrument_image& e, const font& f);
// Layer 1: 32 frames of 36 x 16, the keys (normal, pressed), the range key
// and the powered mark.
canvas gps_430_keys();
// Layer 2: six 96 x 64 screen frames (start-up, COM selected, NAV
// selected), with the small font, the map symbols and the CDI source
// labels at fixed pixels behind the third frame.
canvas gps_430_screen();
// Layer 3: page pictures, 10 columns x 6 rows of 72 x 62.
canvas gps_430_pages();
// Layer 4: digits, 16 columns x 8 colour rows of 4 x 6.
canvas gps_430_digits();

// One glyph of the unit's 3 x 5 pixel font painted with its top-left pixel
// at (x, y) (canvas rows, top down); text advances 4 pixels a character.
void pixel_text(canvas& c, float x, float y, const char* text, colour col);

}  // namespace panel_art
