#pragma once
// The glass primary flight display's images: the dark bezel with its soft
// keys and knobs, the attitude picture, the 32-frame symbol sheet, the
// face and the six-row font. Its layout unit is the face's width / 314.
#include <optional>

#include "canvas.h"

namespace panel_art {

// A layout unit of 0.8 pixels: the layout gives a character five units,
// so the font's cells are 4 pixels wide.
inline constexpr int pfd_face_width = 251;
inline constexpr int pfd_width = 304, pfd_height = 256;

std::optional<canvas> glass_pfd_layer(int layer, const font& f);

}  // namespace panel_art
