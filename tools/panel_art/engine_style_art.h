#pragma once
// The engine gauges in their bar, glass round and filled-sector styles, the
// systems dials, the Mach dial and the airspeed and Mach tapes: every
// quantity of a style has its own entry, built from the style and the
// quantity's name and digit count, so a new head needs one row here.
#include <optional>
#include <span>

#include "canvas.h"
#include "instrument_images.h"

namespace panel_art {

// The entries of these heads, for the generator to write.
std::span<const instrument_image> engine_style_images();

// Their pictures: layer -1 the background, 0 to 3 the layer images; empty
// where the entry has no such picture.
std::optional<canvas> draw_engine_style(const instrument_image& e, int layer, bool lit, const font& f);

}  // namespace panel_art
