#pragma once
// The pictures of one aircraft's panel: the painted panel with a recess
// where each instrument sits, its lit (night) layer, and the light overlay
// planes that shade the panel under the glareshield and pool a flood light
// over the flight instruments.
#include <cstdint>
#include <vector>

#include "canvas.h"
#include "panel_layouts.h"

namespace panel_art {

canvas draw_panel(const panel_layout& layout, const font& f);
canvas draw_panel_lit(const panel_layout& layout, const font& f);

// Single-channel planes the size of the panel, top row first: the shadow
// mask ("-1") and the first spot light ("-2").
std::vector<std::uint8_t> shadow_plane(const panel_layout& layout);
std::vector<std::uint8_t> flood_plane(const panel_layout& layout);

}  // namespace panel_art
