#pragma once
// The head-up display's images, in the combiner's green: the horizon's
// 35-rung pitch ladder, its 11-frame symbol sheet and window, and the
// tapes' window and digits. Pictures the HUD turns a quarter clockwise are
// drawn here a quarter the other way.
#include <optional>

#include "canvas.h"

namespace panel_art {

inline constexpr int hud_ladder_frames = 35, hud_symbol_frames = 11;
// The tapes' drum cells (14 cells of 14 texels a drum) and marker frames.
inline constexpr int hud_drum_cell = 14, hud_drum_cells = 14, hud_marker_px = 16;

std::optional<canvas> hud_horizon_layer(int layer, const font& f);
// The airspeed tape's images, or the altitude tape's: drums, markers,
// window and the digits of the tape's numbers.
std::optional<canvas> hud_tape_layer(int layer, bool airspeed, const font& f);
// The radar's scope, its 6-frame aircraft strip (0 own aircraft, 3 another,
// 4 a marked one) and its 3-row font; the weapon readout's frame and font.
std::optional<canvas> hud_radar_layer(int layer, const font& f);
std::optional<canvas> hud_weapons_layer(int layer, const font& f);

}  // namespace panel_art
