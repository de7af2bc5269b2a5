#pragma once
// The EFIS moving map's art: its screen, the compass surrounds, the
// turning compass rose, the symbol sheet (pointer frames, map symbols,
// label font and heading digits), the bezel with its heading box, and the
// layer-button strip's plate and key.
#include <optional>

#include "canvas.h"
#include "instrument_images.h"

namespace panel_art {

// Sizes, pixels at instrument scale 1. The screen is one frame of the
// surround strip; the map centre of the expanded layout lies this far
// below the instrument centre (the first point of its instrument specs file).
inline constexpr int efis_screen = 170;
inline constexpr int efis_picture = 180;
inline constexpr float efis_expanded_centre_y = -62.0f;
inline constexpr int efis_rose = 240;        // the rose frame: range = half of it
inline constexpr int efis_centred_rose = 66;  // the rose radius of the centred layout
inline constexpr int efis_bezel_w = 120, efis_bezel_h = 284;
inline constexpr int efis_strip_w = 124, efis_strip_h = 30;

std::optional<canvas> efis_map_layer(const instrument_image& e, int layer, const font& f);

}  // namespace panel_art
