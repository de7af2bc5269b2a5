#pragma once
// The panel clock, the hour meter and the altitude and vertical-speed
// selector: faces, hands, drums, covers, legends and digits.
#include <optional>

#include "canvas.h"
#include "instrument_images.h"

namespace panel_art {

// layer -1 the background, 0 to 3 the layer images; lit the back-lit form.
std::optional<canvas> readout_picture(const instrument_image& e, int layer, bool lit, const font& f);

}  // namespace panel_art
