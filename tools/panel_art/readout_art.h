#pragma once
// The panel clock and the hour meter: faces, hands, drums and covers.
#include <optional>

#include "canvas.h"
#include "instrument_images.h"

namespace panel_art {

// layer -1 the background, 0 to 3 the layer images; lit the back-lit form.
std::optional<canvas> readout_picture(const instrument_image& e, int layer, bool lit, const font& f);

}  // namespace panel_art
