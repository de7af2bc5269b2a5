#pragma once
// Runway designators and short painted labels in a blocky 5 x 7 face,
// drawn as filled cells so they stay legible when the texture is shrunk.
#include <cstdint>
#include <string>

#include "sheet_canvas.h"

namespace world_art {

// Draws text (digits and the letters A B C D E F G H J L N O R S T U)
// centred in box, as large as fits; other characters are left blank.
void draw_designator(interface_sheet::sheet_canvas& canvas, const interface_sheet::texel_rect& box,
                     const std::string& text, std::uint32_t rgba);

}  // namespace world_art
