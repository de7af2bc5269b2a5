#pragma once
// The square gauges, the cabin pressurisation controller's selectors and
// dials, the lightning detector, the thruster buttons and the weapon
// console plate.
#include <optional>

#include "canvas.h"
#include "instrument_images.h"

namespace panel_art {

// layer -1 the background, 0 to 3 the layer images "-1" to "-4"; lit the
// back-lit form of the dials (markings and needles only, glowing); empty
// where the entry has no such picture.
std::optional<canvas> cabin_systems_picture(const instrument_image& e, int layer, bool lit, const font& f);

}  // namespace panel_art
