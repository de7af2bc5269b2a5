#pragma once
// The orbiter's three glass displays: a dark screen, the green 53-column
// text font, the primary display's tape digits and the symbols the plan
// and profile views move.
#include <optional>

#include "canvas.h"
#include "instrument_images.h"

namespace panel_art {

// Day background (layer -1) or layer image 0 to 3 of an orbiter display.
std::optional<canvas> orbiter_picture(const instrument_image& e, int layer, const font& f);

}  // namespace panel_art
